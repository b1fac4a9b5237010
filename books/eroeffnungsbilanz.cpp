/*
 * Hands the takeover preparation to the installed port; without one, the year is stored before
 * Form69 is shown.
 */
#include "books/eroeffnungsbilanz.h"

#include "books/buecherports.h"
#include "books/jahresspeicherung.h"
#include "foundation/zugriffscodes.h"

#include <QString>

void eroeffnungsbilanz_vorbereiten() {
    if (Buecherports.eroeffnungsbilanz_vorbereiten) {
        Buecherports.eroeffnungsbilanz_vorbereiten();
        return;
    }
    jahresspeicherung_ausfuehren();
    fenster_zeigen(QStringLiteral("Form69"));
}
