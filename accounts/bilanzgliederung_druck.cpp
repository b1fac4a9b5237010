/*
 * Prints a balance-sheet structure as a table, one row per structure line, and repeats the head
 * after a page break. A run resets the shared gliederungslauf, sets the table font and measures
 * the column positions from it. The head then places its titles at those positions and stores the
 * y from which the vertical rules start. The row loop reads the same state, so the head may be
 * drawn only after the measuring.
 */
#include "accounts/bilanzgliederung_druck.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "platform/laufzeit.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <algorithm>
#include <array>

namespace {
// The list kind of the page set-up.
constexpr int16_t GLIEDERUNGSLISTE_ART = 11;

// The run of one print: the structure's number for the title, the column positions
// (twips) and the table top (twips).
struct Gliederungslauf {
    int nummer = GLIEDERUNG_KOMPLEX;
    std::array<double, 5> spalten{};
    double tabellenkopf = 0;
};
Gliederungslauf gliederungslauf;

// Positions are kept in twips, 567 to the centimetre, because the rules are drawn in twips while
// the text calls take centimetres: 1134 becomes 2.0.
double gliederungsspalte_cm(size_t i) { return gliederungslauf.spalten[i] / 567; }

// Positions 0 to 4: 35 letters "N", then 8, 12, 12 and 3 more, in the target's table font.
void gliederungsspalten_messen(int16_t ziel) {
    const Druckschrift tabelle = druck_schrift_lesen(ziel);
    const auto breite = [&tabelle](int n) { return schriftmetrik().textbreite(tabelle, QString(n, QLatin1Char('N'))); };
    constexpr std::array<int, 5> buchstaben{35, 8, 12, 12, 3};
    // The widths are added up, so entry i is the right edge of column i and the left edge of the
    // next one. With an N of 100 twips the positions are 3500, 4300, 5500, 6700 and 7000; the last
    // carries a rule but no text.
    double x = 0;
    for (size_t i = 0; i < buchstaben.size(); ++i) {
        x += breite(buchstaben[i]);
        gliederungslauf.spalten[i] = x;
    }
}

QString gliederungsliste_seite(int16_t art3) {
    switch (art3) {
    case 0: return QStringLiteral("AKTIV");
    case 1: return QStringLiteral("PASSIV");
    case 2: return QStringLiteral("GUV");
    case 3: return QStringLiteral("ohne");
    default: return {};
    }
}

QString gliederungsliste_abschluss(int16_t art) {
    switch (art) {
    case 0: return QStringLiteral("SBK");
    case 1: return QStringLiteral("GUV");
    case 2: return QStringLiteral("UNTERKONTO");
    case 3: return QStringLiteral("SYSTEM");
    default: return {};
    }
}

// The indent (blanks) of the text and the offset (cm) of the level's cross.
int gliederungsliste_einzug(int16_t kommentar) { return kommentar >= 0 && kommentar <= 4 ? 2 * (4 - kommentar) : 10; }
// Level 4 gives no blanks and 0 cm, level 1 gives 6 blanks and 1.5 cm, and a value outside 0 to 4
// gives 10 blanks and 2.5 cm. Dividing by 4.0 keeps the half centimetres.
double gliederungsliste_versatz(int16_t kommentar) { return gliederungsliste_einzug(kommentar) / 4.0; }

void gliederungsliste_seite_schliessen(int16_t ziel) {
    // Read once before the first rule, so that the verticals all end at the same height. They
    // start at the current page's tabellenkopf, so this must run before the next head overwrites
    // it.
    const double y = druck_y_lesen(ziel);
    for (const double x : gliederungslauf.spalten)
        druck_hilfslinie_ziehen(ziel, x, gliederungslauf.tabellenkopf, x, y, 0);
    druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
}
}  // namespace

void bilanzgliederung_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    listenseite_einrichten(ziel, l.STAMM_DRUCKEN, GLIEDERUNGSLISTE_ART);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    const QString art =
        gliederungslauf.nummer == GLIEDERUNG_EINFACH ? QStringLiteral("einfache") : QStringLiteral("komplexe");
    druck_text_ausgeben(ziel, l.Rand_links, l.Zeichen_oben, art + QStringLiteral(" Bilanzgliederung"));
    druck_leerzeile_ausgeben(ziel);
    querlinie_ziehen(ziel, true);
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{0, QStringLiteral("Bezeichnung")},
                                  {gliederungsspalte_cm(0), QStringLiteral("Glied.")},
                                  {gliederungsspalte_cm(1), QString::fromUtf8("Abschluß auf")},
                                  {gliederungsspalte_cm(2), QStringLiteral("offene Posten")},
                                  {gliederungsspalte_cm(3), QStringLiteral("Ebene")}});
    gliederungslauf.tabellenkopf = druck_y_lesen(ziel);
}

void bilanzgliederung_drucken(int16_t ziel, const Gliederung& gliederung, int nummer) {
    DruckLayoutSatz& l = DruckLayout;
    gliederungslauf = {};
    gliederungslauf.nummer = nummer;
    listenlauf_beginnen(ziel);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    gliederungsspalten_messen(ziel);
    bilanzgliederung_kopf_drucken(ziel);
    const int letzte = std::clamp<int>(gliederung.letzte_zeile, 0, GLIEDERUNG_LETZTE_MOEGLICHE_ZEILE);
    for (int i = 0; i <= letzte; ++i) {
        // A due break is dealt with before y is read, so the row lands below the new page's head
        // and not at the old height.
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            gliederungsliste_seite_schliessen(ziel);
            druck_seite_neu(ziel, 0);
            bilanzgliederung_kopf_drucken(ziel);
        }
        const KontenartSatz& z = gliederung.zeilen[static_cast<size_t>(i)];
        const double y = zeile_y_cm(ziel);
        // Trimming on the right only keeps the leading blanks that form the indent.
        druck_text_ausgeben(ziel, 0, y,
                            rechts_trimmen(QString(gliederungsliste_einzug(z.KOMMENTAR), QLatin1Char(' ')) + z.TEXT));
        druck_text_ausgeben(ziel, gliederungsspalte_cm(0), y, gliederungsliste_seite(z.ART3));
        druck_text_ausgeben(ziel, gliederungsspalte_cm(1), y, gliederungsliste_abschluss(z.ART));
        druck_text_ausgeben(ziel, gliederungsspalte_cm(2), y, rechts_trimmen(kontenkennung_name(z.ART2)));
        druck_text_ausgeben(ziel, gliederungsspalte_cm(3) + gliederungsliste_versatz(z.KOMMENTAR), y,
                            QStringLiteral("X"));
    }
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

void bilanzgliederung_drucken(int16_t ziel) {
    bilanzgliederung_drucken(ziel, aktive_gliederung(), aktive_gliederungsnummer());
}
