#include "books/jahresspeicherung.h"

#include "books/buecherdateien.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

bool jahresspeicherung_ausfuehren() {
    if (Jahresspeicherung) return Jahresspeicherung();
    try {
        kopfdatei_oeffnen();
        Satzdatei& kopf = buecherdatei(3);
        kopf.sperren_warten();
        kopfsatz_schreiben(1, QStringLiteral("FIBU") + VERSIONSKENNUNG, 3);
        kopfsatz_schreiben(2, Buchungsjahr.isEmpty() ? aktuelles_jahr() : Buchungsjahr, 3);
        kopfsatz_schreiben(3, zugriffsmarke(), 3);
        kopf.entsperren();
        buecherdatei_schliessen(3);
    } catch (const Laufzeitfehler& f) {
        buecherdatei_schliessen(3);
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return false;
    }
    return konten_speichern();
}
