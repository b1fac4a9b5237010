/*
 * Prints two lists of the month closing: the month rows held in Monatstabelle, and the table of
 * profit-and-loss accounts by twelve months held in Erfolgsuebersicht. Each run sets the table
 * font, measures the column ends with the real amounts, prints the page head, then the rows, and
 * closes the page with rules and a new head when it is full. The column ends and the height of the
 * table head are kept in file-wide variables, so the measuring must come before the first head.
 * The current-year functions load the data first and print nothing if that fails.
 */
#include "closing/monatsabschluss_druck.h"

#include "closing/erfolgsauswertung.h"
#include "closing/monatsabschluss.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "books/buecherdateien.h"
#include "platform/laufzeit.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace {

// Column ends (twips right of the left margin), measured in the table font on the target:
// c0 the width of eleven "N", each next column the width of `stellen` "0" further, or of its
// widest amount (betraege, one list per column after c0) and a digit where that is wider.
std::vector<double> monatsspalten_messen(int16_t ziel, int anzahl, int stellen,
                                         const std::vector<QStringList>& betraege) {
    // The result has anzahl entries and needs anzahl - 1 lists; at() throws when one is missing.
    // Widths depend on the font set at the time, so callers set it beforehand.
    std::vector<double> c{textbreite(ziel, QString(11, QLatin1Char('N')))};
    const QString muster(stellen, QLatin1Char('0'));
    for (int k = 1; k < anzahl; ++k)
        c.push_back(c.back() + betragsspalte_breite(ziel, muster, betraege.at(size_t(k - 1))));
    return c;
}
// Kept between calls because the head and the page end need the same columns as the rows; valid
// only for the run that measured them.
std::vector<double> aufstellung_spalten, uebersicht_spalten;
double aufstellung_tabellenkopf = 0, uebersicht_tabellenkopf = 0;

// The layout margins are in centimetres, 567 twips each: a margin of 2 gives 1134.
double links_twips() { return DruckLayout.Rand_links * 567; }
QString heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// The column rules and the frame before a page break, then the new page.
void seite_abschliessen(int16_t ziel, const std::vector<double>& spalten, double tabellenkopf, double rahmen_links,
                        double rahmen_rechts) {
    const double y = druck_y_lesen(ziel);
    for (const double c : spalten)
        druck_hilfslinie_ziehen(ziel, links_twips() + c, tabellenkopf, links_twips() + c, y, 0);
    druck_hilfslinie_ziehen(ziel, rahmen_links, 0, rahmen_rechts, y, 1);
    druck_seite_neu(ziel, 0);
}

void betrag_am_ende(int16_t ziel, double ende, double y, double wert) {
    const QString t = listenbetrag(wert);
    druck_text_twips_ausgeben(ziel, druck_rechtsbuendig_berechnen(ziel, ende, t), y, t);
}

void lauf_beenden(int16_t ziel) {
    druck_beenden(ziel);
    druck_status_zuruecksetzen();
}

}  // namespace

void monatsaufstellung_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    // The heads stand two lines below the title.
    listenseite_unter_titel_einrichten(ziel, l.STAMM_DRUCKEN, 14, l.ZEICHEN_TAB, 2);
    // The rows in memory may be those of an earlier year the month-closing window showed.
    const QString jahr = Monatstabelle_Jahr.isEmpty() ? Buchungsjahr : Monatstabelle_Jahr;
    druck_text_ausgeben(
        ziel, l.Rand_links, l.Zeichen_oben,
        QStringLiteral("Monatsabschluß: Monatsaufstellung: ") + jahr + QStringLiteral(", Stand: ") + heute());
    druck_leerzeile_ausgeben(ziel);
    querlinie_ziehen(ziel, true);
    // Column ends are in twips and the heads are placed in centimetres, hence the division. A head
    // starts where the column before it ends: Aufwand starts at c[0], while its amounts end at
    // c[1].
    const auto& c = aufstellung_spalten;
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{l.Rand_links, QStringLiteral("Monat")},
                                  {l.Rand_links + c[0] / 567, QStringLiteral("Aufwand")},
                                  {l.Rand_links + c[1] / 567, QStringLiteral("Ertrag")},
                                  {l.Rand_links + c[2] / 567, QStringLiteral("Verlust")},
                                  {l.Rand_links + c[3] / 567, QStringLiteral("Gewinn")},
                                  {l.Rand_links + c[4] / 567, QString()}});
    aufstellung_tabellenkopf = druck_y_lesen(ziel);
}

void monatsaufstellung_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    if (Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
    listenlauf_beginnen(ziel);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    // Six column ends need five lists; the fifth stays empty, as the last column carries no
    // amounts.
    std::vector<QStringList> betraege(5);
    for (int m = 1; m <= 12; ++m) {
        const MonatsabschlussSatz& z = Monatstabelle[size_t(m)];
        betraege[0] << listenbetrag(z.SummeSoll);
        betraege[1] << listenbetrag(z.SummeHaben);
        betraege[2] << listenbetrag(z.SaldoSoll);
        betraege[3] << listenbetrag(z.SaldoHaben);
    }
    aufstellung_spalten = monatsspalten_messen(ziel, 6, 14, betraege);
    monatsaufstellung_kopf_drucken(ziel);
    const auto& c = aufstellung_spalten;
    for (int m = 1; m <= 12; ++m) {
        // Tested before each row, so a new page opens only when another row follows; the rules
        // must be drawn before the page changes.
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            seite_abschliessen(ziel, c, aufstellung_tabellenkopf, 0, Druckzustand.Seitenbreite);
            monatsaufstellung_kopf_drucken(ziel);
        }
        const MonatsabschlussSatz& z = Monatstabelle[size_t(m)];
        const double y = druck_y_lesen(ziel);
        druck_text_twips_ausgeben(ziel, links_twips(), y, Monatsnamen.value(m));
        betrag_am_ende(ziel, links_twips() + c[1], y, z.SummeSoll);
        betrag_am_ende(ziel, links_twips() + c[2], y, z.SummeHaben);
        betrag_am_ende(ziel, links_twips() + c[3], y, z.SaldoSoll);
        betrag_am_ende(ziel, links_twips() + c[4], y, z.SaldoHaben);
    }
    lauf_beenden(ziel);
}

void gesamtuebersicht_kopf_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    // The heads stand two lines below the title.
    listenseite_unter_titel_einrichten(ziel, l.FO_KA_KOPF, 2, l.ZEICHEN_TAB, 2);
    druck_text_ausgeben(
        ziel, l.Rand_links, l.Zeichen_oben,
        QStringLiteral("Monatsabschluß: Gesamtübersicht : ") + Buchungsjahr + QStringLiteral(", Stand: ") + heute());
    druck_leerzeile_ausgeben(ziel);
    randlinie_ziehen(ziel, true);
    const double y = druck_y_lesen(ziel);
    druck_text_twips_ausgeben(ziel, links_twips(), y, QStringLiteral("Name"));
    for (int m = 1; m <= 12; ++m)
        druck_text_twips_ausgeben(ziel, links_twips() + uebersicht_spalten[size_t(m - 1)], y, Monatsnamen.value(m));
    querlinie_ziehen(ziel, false);
    uebersicht_tabellenkopf = druck_y_lesen(ziel);
}

void gesamtuebersicht_drucken(int16_t ziel) {
    DruckLayoutSatz& l = DruckLayout;
    if (Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
    listenlauf_beginnen(ziel);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    std::vector<QStringList> betraege(12);
    // The rows the loop below prints, and their sums.
    const int zeilen = std::min(int(erfolgskonten().size()), ERFOLGSZEILEN - 1);
    for (int m = 1; m <= 12; ++m) {
        for (int r = 1; r <= zeilen; ++r)
            betraege[size_t(m - 1)] << listenbetrag(Erfolgsuebersicht[size_t(m)][size_t(r)]);
        betraege[size_t(m - 1)] << listenbetrag(erfolgsuebersicht_summe(m, zeilen));
    }
    // Where wide amounts would take the columns past the right margin, the sheet takes a
    // smaller type (down to 5 points), so that the twelve months stay on the paper (landscape or
    // A3, as announced) with every amount whole; never narrower than its ordinary columns.
    const double groesse = l.ZEICHEN_TAB.Groesse;
    // The second value is the width of the ordinary columns, measured with empty lists at full
    // size before any shrinking. A list no wider than that keeps its type even on narrower paper.
    // A negative right margin counts as 0.
    const double platz = std::max(druck_breite_lesen(ziel) - std::max(0.0, l.Rand_rechts) * 567 - links_twips(),
                                  monatsspalten_messen(ziel, 13, 13, std::vector<QStringList>(12)).back());
    uebersicht_spalten = monatsspalten_messen(ziel, 13, 13, betraege);
    // Goes down half a point at a time, 6.2 to 5.7 to 5.2 to 5. The size is changed in the layout
    // itself because the page head passes ZEICHEN_TAB on as well. At 5 points the loop ends even
    // if the columns are still too wide.
    while (uebersicht_spalten.back() > platz && l.ZEICHEN_TAB.Groesse > 5) {
        l.ZEICHEN_TAB.Groesse = std::max(5.0, l.ZEICHEN_TAB.Groesse - 0.5);
        listenschrift_setzen(ziel, l.ZEICHEN_TAB);
        uebersicht_spalten = monatsspalten_messen(ziel, 13, 13, betraege);
    }
    gesamtuebersicht_kopf_drucken(ziel);
    const auto& c = uebersicht_spalten;
    const double rechts = Druckzustand.Seitenbreite - l.Rand_rechts * 567;
    int r = 0;
    for (const Erfolgskonto& e : erfolgskonten()) {
        if (r + 1 >= ERFOLGSZEILEN) break;
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            seite_abschliessen(ziel, c, uebersicht_tabellenkopf, links_twips(), rechts);
            gesamtuebersicht_kopf_drucken(ziel);
        }
        // r is the account's row in Erfolgsuebersicht, so erfolgskonten() has to give the accounts
        // in the order the table was filled in.
        ++r;
        const KontoSatz& k = e.satz();
        const double y = druck_y_lesen(ziel);
        druck_text_twips_ausgeben(ziel, links_twips(), y,
                                  rechts_trimmen(text_fest(k.Nummer, 5) + QLatin1Char(' ') + k.Kurzzeichen));
        for (int m = 1; m <= 12; ++m)
            betrag_am_ende(ziel, links_twips() + c[size_t(m)], y, Erfolgsuebersicht[size_t(m)][size_t(r)]);
    }
    const double y = druck_y_lesen(ziel);
    druck_linie_ziehen(ziel, links_twips(), y, rechts, y, 0);
    druck_text_twips_ausgeben(ziel, links_twips(), y, QStringLiteral("Summe"));
    // r now equals the number of rows printed, so the sum leaves out accounts beyond the limit.
    for (int m = 1; m <= 12; ++m) betrag_am_ende(ziel, links_twips() + c[size_t(m)], y, erfolgsuebersicht_summe(m, r));
    lauf_beenden(ziel);
    l.ZEICHEN_TAB.Groesse = groesse;
}

void gesamtuebersicht_ausgeben() {
    druck_breitdruck_hinweisen(1);
    const int16_t ziel = druckziel_waehlen(QStringLiteral("Ausdruck der Gesamt-Übersicht ..."));
    Druckzustand.Druckziel_gemerkt = ziel;
    // Every choice other than the printer goes to the screen, while the choice itself is
    // remembered unchanged.
    gesamtuebersicht_drucken(ziel == ZIEL_DRUCKER ? ZIEL_DRUCKER : ZIEL_BILDSCHIRM);
}

void monatsaufstellung_des_jahres_drucken() {
    // Reloads the table, since memory may still hold another year's rows.
    if (!monatsabschluss_lesen(aktuelles_jahr(), -1)) return;
    monatsaufstellung_drucken(druckziel_waehlen(QStringLiteral("Ausdruck der Monatsaufstellung ...")));
}

void gesamtuebersicht_des_jahres_drucken() {
    warten_beginnen();
    const int zeilen = erfolgsuebersicht_fuellen();
    warten_beenden();
    if (zeilen < 0) return;  // an account file could not be read: said, nothing printed
    gesamtuebersicht_ausgeben();
}
