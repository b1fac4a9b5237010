#include "catalog_import/windows/Form137a.h"

Form137a::Form137a(QWidget* eltern) : Katalogassistent(Art::Datanorm, eltern) {
    setWindowTitle(QStringLiteral("DATANORM-Übernahme-Schnittstelle"));
}
