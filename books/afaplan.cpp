/*
 * Computes an asset's depreciation year by year and sets the result as text lines. For the lines,
 * the table is turned into texts once; the column widths are measured on those same texts, so that
 * width and print agree.
 */
#include "books/afaplan.h"

#include "foundation/formate.h"
#include "platform/laufzeit.h"

#include <algorithm>

namespace {

QString afa_anzeigebetrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }

// The texts of the schedule's columns: years, AB, AFA, EB.
struct AfaTexte {
    QStringList jahre, ab, afa, eb;
};

AfaTexte afa_texte(const QList<AfaJahr>& tabelle) {
    AfaTexte t;
    for (const AfaJahr& j : tabelle) {
        t.jahre << QString::number(j.Jahr);
        t.ab << afa_anzeigebetrag(j.AB);
        t.afa << afa_anzeigebetrag(j.AFA);
        t.eb << afa_anzeigebetrag(j.EB);
    }
    return t;
}

AfaSpalten afa_spaltenbreiten(const AfaTexte& t) {
    return {zahlspalte_breite(3, t.jahre), zahlspalte_breite(13, t.ab), zahlspalte_breite(13, t.afa),
            zahlspalte_breite(13, t.eb)};
}

}  // namespace

bool afa_degressiv(int16_t methode) { return methode == 1 || methode == -1; }

QList<AfaJahr> afa_tabelle_berechnen(const AfaSatz& s) {
    const bool halbjahr = s.Halbjahresregel != 0;
    // Example: 4 years with the half-year rule give 5 rows. A life of 0 or less gives none, and
    // 250 is cut to 100, or 101 rows with the rule.
    const int n = std::clamp<int>(s.Laufzeit, 0, AFA_LAUFZEIT_MAX) + (halbjahr && s.Laufzeit > 0 ? 1 : 0);
    QList<AfaJahr> tabelle;
    double ab = cent_runden(s.Anschaffungswert);
    for (int k = 1; k <= n; ++k) {
        // Linear, 1000 over 4 years at 250 with the half-year rule: 125, 250, 250, 250, 125,
        // closing at 0.
        double afa = afa_degressiv(s.Methode) ? ab * s.SatzProzent / 100 : s.SatzDM;
        if (halbjahr && (k == 1 || k == n)) afa /= 2;
        afa = cent_runden(afa);
        const double eb = cent_runden(ab - afa);
        tabelle << AfaJahr{k, ab, afa, eb};
        // The rounded closing value is carried on, so each row opens with exactly what the last
        // one closed.
        ab = eb;
    }
    return tabelle;
}

AfaSpalten afa_spaltenbreiten(const QList<AfaJahr>& tabelle) { return afa_spaltenbreiten(afa_texte(tabelle)); }

// The widths are measured on this row alone.
QString afa_tabellenzeile(const AfaJahr& j) { return afa_tabellenzeilen({j}).constFirst(); }

QStringList afa_tabellenzeilen(const QList<AfaJahr>& tabelle) {
    const AfaTexte t = afa_texte(tabelle);
    const AfaSpalten b = afa_spaltenbreiten(t);
    QStringList zeilen;
    for (qsizetype i = 0; i < tabelle.size(); ++i)
        zeilen << zahl_rechtsbuendig(t.jahre[i], b.Jahr) + QStringLiteral("  ") + zahl_rechtsbuendig(t.ab[i], b.AB) +
                      zahl_rechtsbuendig(t.afa[i], b.AFA) + zahl_rechtsbuendig(t.eb[i], b.EB);
    return zeilen;
}
