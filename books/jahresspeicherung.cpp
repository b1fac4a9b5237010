/*
 * Saves the open year, looking up the port at each call, so one installed later serves the next
 * store.
 */
#include "books/jahresspeicherung.h"

#include "books/buecherports.h"
#include "books/jahr_anlegen.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

bool jahresspeicherung_ausfuehren() {
    if (Buecherports.jahr_speichern) return Buecherports.jahr_speichern();
    return jahresdaten_schreiben();
}
