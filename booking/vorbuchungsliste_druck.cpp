/*
 * Prints the booking templates as one list on the given print target. The heading routine sets up
 * the page and runs at the start and again after each page break, while the loop walks the
 * template table from entry 0 between listenlauf_beginnen and listenlauf_beenden.
 */
#include "booking/vorbuchungsliste_druck.h"

#include "books/nebendateien.h"
#include "foundation/druckeinstellungen.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <algorithm>

namespace {
void vorbuchungsliste_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, 0, 0);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    druck_text_ausgeben(ziel, l.Rand_links, l.Zeichen_oben, listentitel(QStringLiteral("Vorbuchungen")));
    querlinie_ziehen(ziel, true);
    druck_leerzeile_ausgeben(ziel);
}
}  // namespace

void vorbuchungsliste_drucken(int16_t ziel) {
    const DruckLayoutSatz& l = DruckLayout;
    listenlauf_beginnen(ziel);
    vorbuchungsliste_kopf_drucken(ziel);
    // The last index is forced into 0 to VORBUCHUNGEN_MAX before it is used on the table: -1
    // becomes 0, so entry 0 is still printed.
    const int letzter = std::clamp<int>(Vorbuchungen_Letzter, 0, VORBUCHUNGEN_MAX);
    for (int i = 0; i <= letzter; ++i) {
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            druck_seite_neu(ziel, 0);
            vorbuchungsliste_kopf_drucken(ziel);
        }
        const VorbuchungSatz& v = Vorbuchungsliste[size_t(i)];
        listenzeile_drucken(ziel, {{l.Rand_links, v.Name},
                                   {7, v.Text1},
                                   {14, v.Soll},
                                   {16, v.Haben},
                                   {19, listenbetrag(v.Betrag, true), true}});
        folgezeilen_drucken(ziel, l.Rand_links, {v.Text2, v.Text3});
    }
    listenlauf_beenden(ziel);
}
