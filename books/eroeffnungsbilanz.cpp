#include "books/eroeffnungsbilanz.h"

#include "books/jahresspeicherung.h"
#include "foundation/zugriffscodes.h"

#include <QString>

void eroeffnungsbilanz_vorbereiten() {
    if (Eroeffnungsbilanzvorbereitung) {
        Eroeffnungsbilanzvorbereitung();
        return;
    }
    jahresspeicherung_ausfuehren();
    fenster_zeigen(QStringLiteral("Form69"));
}
