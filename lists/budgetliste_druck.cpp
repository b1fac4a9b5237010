/*
 * Prints the lines of Budgetliste as a table with vertical column rules, closed by the sums of
 * both amount columns. The column positions are measured once per run and kept in file-level state
 * that the head, the rows, the sums and the rules share. The table font must therefore be set
 * before measuring, and measuring must come before the first head. Column rules are drawn last on
 * a page, because their lower end is known only when its rows are printed.
 */
#include "lists/budgetliste_druck.h"

#include "books/nebendateien.h"
#include "books/budgetsummen.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "platform/laufzeit.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"
#include "printing/listenrahmen.h"

#include <QDate>

#include <array>

namespace {

// Column positions p0 to p4 (twips), measured in the table font on the target.
std::array<double, 5> budget_spalten{};
// The y (twips) where the column rules start.
double budget_tabellenkopf = 0;

// The amount columns widen where their widest amount, the sum included, needs more than
// their 14 digits; the columns after them move.
void budget_spalten_messen(int16_t ziel) {
    const Druckschrift tabelle = druck_schrift_lesen(ziel);
    const auto breite = [&tabelle](int n, char c) {
        return schriftmetrik().textbreite(tabelle, QString(n, QLatin1Char(c)));
    };
    QStringList soll_texte, ist_texte;
    // Entry 0 is not a budget line. The second bound ends the loop at the list's real size should
    // Budget_Letzter be larger.
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i) {
        soll_texte << listenbetrag(Budgetliste[i].BetragSoll);
        ist_texte << listenbetrag(Budgetliste[i].BetragIst);
    }
    // The sums are measured too, as they can be wider than any single amount: two lines of 600,00
    // add up to 1200,00.
    const Budgetsummen summen = budget_summen();
    soll_texte << listenbetrag(summen.Soll.wert(), true);
    ist_texte << listenbetrag(summen.Ist.wert(), true);
    const QString vierzehn(14, QLatin1Char('0'));
    budget_spalten[0] = breite(6, 'W');
    budget_spalten[1] = budget_spalten[0] + breite(6, 'W');
    // Each position is the right end of one column and the left edge of the next: Soll runs from
    // p[0 + 1] to p[2], Ist from there to p[3].
    budget_spalten[2] = budget_spalten[1] + betragsspalte_breite(ziel, vierzehn, soll_texte);
    budget_spalten[3] = budget_spalten[2] + betragsspalte_breite(ziel, vierzehn, ist_texte);
    budget_spalten[4] = budget_spalten[3] + breite(41, 'N');
}

void budget_spaltenlinien(int16_t ziel, double y) {
    const auto& p = budget_spalten;
    // The positions are in twips and the call takes centimetres, at 567 twips each: 1134 becomes
    // 2.
    spaltenlinien_ziehen(ziel, budget_tabellenkopf, y, {p[0] / 567, p[1] / 567, p[2] / 567, p[3] / 567, p[4] / 567});
}

void budgetliste_kopf_drucken(int16_t ziel, const QString& name) {
    DruckLayoutSatz& l = DruckLayout;
    // The heads stand one line below the title.
    listenseite_unter_titel_einrichten(ziel, l.STAMM_DRUCKEN, 12, l.ZEICHEN_TAB, 1);
    druck_text_ausgeben(ziel, l.Rand_links, l.Zeichen_oben,
                        QStringLiteral("Budget-Liste ") + name + QStringLiteral(", Stand: ") +
                            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    querlinie_ziehen(ziel, true);
    const auto& p = budget_spalten;
    druck_tabellenzeile_ausgeben(ziel, zeile_y_cm(ziel),
                                 {{0, QStringLiteral("Konto")},
                                  {p[0] / 567, QStringLiteral("Kurzz.")},
                                  {p[1] / 567, QStringLiteral("Soll")},
                                  {p[2] / 567, QStringLiteral("Ist")},
                                  {p[3] / 567 + 0.5, QStringLiteral("Text")}});
    // Taken after the head row, and anew on every page, so the column rules start below the heads.
    budget_tabellenkopf = druck_y_lesen(ziel);
}

void budget_rechtsbuendig(int16_t ziel, double ende, double y, const QString& text) {
    // The start is worked out from the text's width, so that the text finishes at ende.
    druck_text_twips_ausgeben(ziel, druck_rechtsbuendig_berechnen(ziel, ende, text), y, text);
}

}  // namespace

void budgetliste_drucken(int16_t ziel, const QString& name) {
    DruckLayoutSatz& l = DruckLayout;
    listenlauf_beginnen(ziel);
    listenschrift_setzen(ziel, l.ZEICHEN_TAB);
    budget_spalten_messen(ziel);
    budgetliste_kopf_drucken(ziel, name);
    const auto& p = budget_spalten;
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i) {
        if (seitenumbruch_faellig(ziel, l.Rand_unten)) {
            // Read before the page changes: both the frame line and the column rules must reach
            // down to the last row of the old page.
            const double y = druck_y_lesen(ziel);
            druck_hilfslinie_ziehen(ziel, 0, 0, Druckzustand.Seitenbreite, y, 1);
            budget_spaltenlinien(ziel, y);
            druck_seite_neu(ziel, 0);
            budgetliste_kopf_drucken(ziel, name);
        }
        const BudgetSatz& s = Budgetliste[i];
        // All cells of the row share this y, since printing a cell may move the current position.
        const double y = druck_y_lesen(ziel);
        druck_text_twips_ausgeben(ziel, 0, y, rechts_trimmen(s.Konto));
        druck_text_twips_ausgeben(ziel, p[0], y, rechts_trimmen(s.Kurzzeichen));
        // Amounts are placed by the right end of their column, hence p[2] for Soll, although its
        // head starts at p[1].
        budget_rechtsbuendig(ziel, p[2], y, listenbetrag(s.BetragSoll));
        budget_rechtsbuendig(ziel, p[3], y, listenbetrag(s.BetragIst));
        druck_text_twips_ausgeben(ziel, p[3] + 100, y, rechts_trimmen(s.Text1));
        // The third text follows the second, as in the other lists.
        folgezeilen_drucken(ziel, (p[3] + 100) / 567, {s.Text2, s.Text3});
    }
    druck_linie_ziehen(ziel, 0, druck_y_lesen(ziel), Druckzustand.Seitenbreite, druck_y_lesen(ziel), 0);
    // Read again after the closing line, and shared by both sums so that they stand side by side.
    const double y = druck_y_lesen(ziel);
    // The sums in whole cents, as the window shows them.
    const Budgetsummen summen = budget_summen();
    budget_rechtsbuendig(ziel, p[2], y, listenbetrag(summen.Soll.wert(), true));
    budget_rechtsbuendig(ziel, p[3], y, listenbetrag(summen.Ist.wert(), true));
    querlinie_ziehen(ziel, true);
    // The page break draws the column rules just for full pages; the last page gets its own here,
    // before the run ends.
    budget_spaltenlinien(ziel, druck_y_lesen(ziel));
    listenlauf_beenden(ziel);
}
