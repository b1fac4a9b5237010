/*
 * Writes a structure as text rows at fixed column positions, turning the numeric codes of each
 * line into words and its level into the place of an "X". Codes without a word leave their column
 * empty.
 */
#include "accounts/windows/gliederungsdruck.h"

#include "platform/laufzeit.h"
#include "printing/druckmodul.h"

#include <algorithm>

namespace {

QString gliederungsdruck_abschnitt(int16_t art3) {
    switch (art3) {
        case 0: return QStringLiteral("AKTIV");
        case 1: return QStringLiteral("PASSIV");
        case 2: return QStringLiteral("GUV");
        case 3: return QStringLiteral("ohne");
        default: return {};
    }
}

QString gliederungsdruck_abschluss(int16_t art) {
    switch (art) {
        case 0: return QStringLiteral("SBK");
        case 1: return QStringLiteral("GUV");
        case 2: return QStringLiteral("UNTERKONTO");
        case 3: return QStringLiteral("SYSTEM");
        default: return {};
    }
}

// Each level below 4 moves the mark half a centimetre to the right: level 3 gives 0.5, so its "X"
// stands at 18.0.
double gliederungsdruck_versatz(int16_t kommentar) {
    switch (kommentar) {
        case 4: return 0;
        case 3: return 0.5;
        case 2: return 1;
        case 1: return 1.5;
        case 0: return 2;
        default: return 2.5;
    }
}

}  // namespace

void bilanzgliederung_drucken(int16_t ziel, const Gliederung& gliederung) {
    constexpr double OBEN = 2.0, ZEILE = 0.5, UNTEN = 2.0;
    druck_ansicht_zuruecksetzen();
    // Brings the height to the centimetres of the positions: 16838 / 567 is about 29.7.
    double hoehe = druck_hoehe_lesen(ziel) / 567.0;
    // Such a height leaves no room for a row between the margins, and the loop would start a page
    // for each line.
    if (hoehe <= OBEN + UNTEN) hoehe = 29.7;
    double y = OBEN;
    const int letzte = std::min<int>(gliederung.letzte_zeile, GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE);
    for (int i = 0; i <= letzte; ++i) {
        const KontenartSatz& z = gliederung.zeilen[static_cast<size_t>(i)];
        // Tested before the row is drawn: at 29.7 the limit is 27.7, so a row at 27.0 still fits
        // and one at 27.5 starts a new page.
        if (y + ZEILE > hoehe - UNTEN) {
            druck_seite_neu(ziel, -1);
            y = OBEN;
        }
        druck_text_ausgeben(ziel, 1.0, y, rechts_trimmen(kontenart_zeilentext(z)));
        druck_text_ausgeben(ziel, 10.5, y, gliederungsdruck_abschnitt(z.ART3));
        druck_text_ausgeben(ziel, 12.5, y, gliederungsdruck_abschluss(z.ART));
        druck_text_ausgeben(ziel, 15.0, y, kontenkennung_name(z.ART2));
        druck_text_ausgeben(ziel, 17.5 + gliederungsdruck_versatz(z.KOMMENTAR), y, QStringLiteral("X"));
        y += ZEILE;
    }
    druck_beenden(ziel);
}

void bilanzgliederung_drucken(int16_t ziel) { bilanzgliederung_drucken(ziel, aktive_gliederung()); }
