/*
 * Opens a printed page on one target in a fixed order, leaving the page size and the height
 * reached after the letterhead in the shared Druckzustand.
 */
#include "printing/seitenkopf.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/globale.h"
#include "printing/briefkopf.h"
#include "printing/druckmodul.h"

void druck_seite_einrichten(int16_t einrichten, int16_t briefkopf, int16_t ziel, int16_t listenart, double& rand_links,
                            double rand_oben, int16_t nullrand) {
    if (nullrand == -1) rand_links = 0;
    if (einrichten == 1 || einrichten == -1) {
        ModalerDialog = -1;
        if (druckbeobachter().druckeinrichtung_zeigen) druckbeobachter().druckeinrichtung_zeigen();
        ModalerDialog = 0;
    }
    druck_sanduhr_zeigen(ziel);
    SchriftSatz& grundschrift = listenart == 14 ? DruckLayout.RE_KOPF_A1 : DruckLayout.ZEICHEN_FIRMA1;
    // The size is read after the set-up call, so whatever that call changes is in place before the
    // frame and the letterhead are drawn.
    Druckzustand.Seitenbreite = druck_breite_lesen(ziel);
    Druckzustand.Seitenhoehe = druck_hoehe_lesen(ziel);
    if (ziel == ZIEL_BILDSCHIRM || Kontroll_Linie == -1)
        druck_linie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, Druckzustand.Seitenhoehe, 1);
    druck_position_setzen(ziel, 0, 0);
    druck_schrift_setzen(ziel, grundschrift.Fett, grundschrift.Kursiv, grundschrift.Name, grundschrift.Groesse, 0);
    druck_leerzeile_ausgeben(ziel);
    if (briefkopf == -1) druck_firmenkopf_ausgeben(ziel);
    // Taken between letterhead and header line, so Block_y leaves the header line out.
    Druckzustand.Block_y = druck_y_lesen(ziel);
    if (listenart != 13) druck_kopfzeile_ausgeben(ziel, briefkopf);
}
