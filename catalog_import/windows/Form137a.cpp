/*
 * Builds the import wizard in its DATANORM variant and titles the window.
 */
#include "catalog_import/windows/Form137a.h"

namespace katalog {

Form137a::Form137a(QWidget* eltern) : Katalogassistent(Art::Datanorm, eltern) {
    setWindowTitle(QStringLiteral("DATANORM-Übernahme-Schnittstelle"));
}

}  // namespace katalog
