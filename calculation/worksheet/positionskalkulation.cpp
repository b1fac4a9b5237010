/*
 * Turns the costs and factors of a position into the texts of its boxes, and puts an edited copy
 * of a line back into the document. Checking and storing both build the resulting line with
 * position_mit_wert, so the line that is stored is the one that was checked. The document changes
 * only in position_uebernehmen, after that check.
 */
#include "calculation/worksheet/positionskalkulation.h"

#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/formate.h"

#include <QHash>

#include <algorithm>
#include <vector>

QString positionsfeld_text(double wert, int dezimalen) {
    return betrag_formatieren(wert, 1, 0, 0, dezimalen).trimmed();
}

// The minimum only fills up: with 4, the value 1.5 is shown with 4 decimals and 1.234567 with 6.
QString kostenfeld_text(double wert, int mindestens, bool null_zeigen) {
    return betrag_formatieren(wert, 1, null_zeigen ? -1 : 0, 0, std::max(mindestens, dezimalstellen(wert))).trimmed();
}

int kostenfeld_stellen(double geladen) { return std::max(FAKTOR_MINDESTSTELLEN, dezimalstellen(geladen)); }

QString verkaufswert_text(int kostenart, double kosten, double faktor, double stundensatz) {
    return betrag_formatieren(verkaufswert(kostenart, kosten, faktor, stundensatz), 1, 0, 0, preis_dezimalen());
}

Anzeigetexte positionskosten_texte(const Kalkulationsdokument& d, const Dokumentzeile& z,
                                   const std::array<bool, 10>& lesbar) {
    // Each figure and the boxes it is computed from: a kind's sales value from its cost and
    // factor, the sum of the costs from the five costs, the sum of the sales values from all.
    static const QHash<QString, std::vector<int>> aus = {{QStringLiteral("Label35"), {0, 1}},
                                                         {QStringLiteral("Label59"), {2, 3}},
                                                         {QStringLiteral("Label60"), {4, 5}},
                                                         {QStringLiteral("Label61"), {6, 7}},
                                                         {QStringLiteral("Label36"), {8, 9}},
                                                         {QStringLiteral("Label31"), {0, 2, 4, 6, 8}},
                                                         {QStringLiteral("Label32"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}};
    // All figures are computed first, then those resting on an unreadable box are cleared. If box
    // 3 is unreadable, Label59 and Label32 are emptied while Label31 stands, since it uses only
    // the costs. A name without an entry in the table keeps its text.
    Anzeigetexte texte = positionskosten_texte(d, z);
    for (auto& [name, text] : texte)
        for (const int feld : aus.value(name))
            if (!lesbar[static_cast<size_t>(feld)]) text.clear();
    return texte;
}

// `feld` must be 0 to 9. Even indices are costs and odd ones factors, which decides the fewest
// decimals.
QString positionsfeld_anzeige(const Dokumentzeile& z, int feld) {
    return kostenfeld_text(z.*Positionskostenfelder[static_cast<size_t>(feld)],
                           feld % 2 == 0 ? KOSTEN_MINDESTSTELLEN : FAKTOR_MINDESTSTELLEN);
}

QString positionsnotiz(const QString& text) {
    QString notiz = text;
    // The pair goes first; otherwise one such break would leave two blanks.
    notiz.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    notiz.replace(QLatin1Char('\r'), QLatin1Char(' '));
    notiz.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return notiz;
}

namespace {

// Line n with what the value changed in it and the unit price of its costs.
Dokumentzeile position_mit_wert(const Kalkulationsdokument& d, int n, const Dokumentzeile& wert) {
    // Starts from the stored line, so a difference in any other field of `wert`, such as quantity
    // or text, is not taken over. The note is converted only if it differs, which leaves an
    // untouched note exactly as stored.
    Dokumentzeile z = d.zeile(n);
    for (double Dokumentzeile::*feld : Positionskostenfelder) z.*feld = wert.*feld;
    if (wert.Zuschlag_Prozent != z.Zuschlag_Prozent) z.Zuschlag_Prozent = positionsnotiz(wert.Zuschlag_Prozent);
    z.EP = einheitspreis(d, z);
    return z;
}

bool position_zeile(int n) { return n >= 1 && n <= ZEILEN_HOECHSTZAHL; }

}  // namespace

std::optional<Eingabefehler> position_pruefen(const Kalkulationsdokument& d, int n, const Dokumentzeile& wert) {
    if (!position_zeile(n)) return std::nullopt;
    // The line's price is that of its costs: what makes it one a line cannot hold is a cost.
    return eingabefehler(d, Eingabezeile{position_mit_wert(d, n, wert), Preisherkunft::Kosten});
}

bool position_uebernehmen(Kalkulationsdokument& d, int n, const Dokumentzeile& wert) {
    // The row check must stand first, because the next condition already reads the line.
    if (!position_zeile(n) || !position_kalkulierbar(d.zeile(n)) || position_pruefen(d, n, wert)) return false;
    const Dokumentzeile z = position_mit_wert(d, n, wert);
    // Compares whole lines, the unit price included: with the same costs it still counts as a
    // change if the stored price was not the one they give.
    if (z == d.zeile(n)) return false;
    d.zeile(n) = z;
    return true;
}

QString Faktorfeld::text(bool null_zeigen) const {
    return wert ? kostenfeld_text(*wert, FAKTOR_MINDESTSTELLEN, null_zeigen) : QString();
}
