/*
 * Sets up the shared catalogue wizard for ELDANORM under its own title.
 */
#include "catalog_import/windows/Form134.h"

namespace katalog {

Form134::Form134(QWidget* eltern) : Katalogassistent(Art::Eldanorm, eltern) {
    setWindowTitle(QStringLiteral("ELDANorm-Übernahme-Schnittstelle"));
}

}  // namespace katalog
