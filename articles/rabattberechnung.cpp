/*
 * Sets each article's material price to its list price less the discount rate of its discount
 * group, and converts rate rows between percent and factor for display and entry.
 * rabatte_berechnen asks the user, opens the article database and reports; rabatte_berechnen_lauf
 * does the work between. The run first loads the rates into a map, then hands
 * artikel_blockweise_berechnen a function that looks up one article's group and returns its new
 * fields and a counter. A rate row holds either a percentage (kind 1) or a price factor (kind 2),
 * and rabatt_prozent brings both to percent before any price is computed.
 */
#include "articles/rabattberechnung.h"

#include "articles/artikeldatenbank.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QStringList>

#include <map>
#include <optional>

namespace {

const QString RABATT_TABELLE = QStringLiteral("RABATTE");

// The rows of RABATTE by group, compared as the database compares texts (case and
// trailing blanks ignored).
struct RabattGruppenvergleich {
    bool operator()(const QString& a, const QString& b) const { return jet_vergleichen(a, b) < 0; }
};
struct RabattZeile {
    QString kennziffer;
    QString satz;
    // The rate in percent as the formatter rounds it (the rate the prices are computed
    // with) and its text for B_Rabattsatz; none for a kind neither 1 nor 2.
    std::optional<double> prozent;
    QString satztext;
};
using RabattGruppen = std::map<QString, RabattZeile, RabattGruppenvergleich>;

// The first row of each group in supplier order.
RabattGruppen rabatt_gruppen_lesen(const Datenbank& db) {
    RabattGruppen gruppen;
    db.spalten_lesen(Abfrage{RABATT_TABELLE, {}, {{QStringLiteral("Firma"), false}}},
                     {QStringLiteral("Warengruppe"), QStringLiteral("Kennziffer"), QStringLiteral("Satz")},
                     [&](int64_t, const QVariantList& w) {
                         const QString gruppe = w.at(0).toString();
                         // A blank group is left out here and again at the lookup, so articles
                         // without a group cannot pick up a rate.
                         if (rechts_trimmen(gruppe).isEmpty()) return;
                         // try_emplace keeps the entry already there, so with several rows for one
                         // group the first supplier's rate wins.
                         gruppen.try_emplace(gruppe, RabattZeile{w.at(1).toString(), w.at(2).toString(), {}, {}});
                     });
    for (auto& [gruppe, zeile] : gruppen) {
        zeile.prozent = rabatt_prozent(zeile.kennziffer, zeile.satz);
        if (!zeile.prozent) continue;
        // The formatter works on this copy and rounds it to four decimals; the rounded value goes
        // back into the row for the prices. The text is cut, not rounded, to five characters:
        // 12.3456 is stored as 12.34 while prices use 12.3456.
        double prozent = *zeile.prozent;
        zeile.satztext = trimmen(betrag_formatieren(prozent, 1, -1, 0, 4)).left(5);
        zeile.prozent = prozent;
    }
    return gruppen;
}

// The material price of the discount calculation as its field takes it: four decimals, or
// as many as fit; empty when it does not fit.
QString rabatt_materialtext(double wert) {
    double w = wert;
    const QString t = trimmen(betrag_formatieren(w, 1, -1, 0, 4));
    // Exactly 15 characters still fit. A longer text is rendered again to that limit, and an empty
    // result makes the run count the article as RABATT_ZU_GROSS.
    if (t.size() <= 15) return t;
    return trimmen(zahl_text_fuer_feld(w, 15));
}

}  // namespace

// Kind 1 is taken as it stands. Kind 2 is a factor on the price: 0.65 gives (1 - 0.65) x 100 = 35
// percent, and a factor above 1 gives a negative rate, which raises the price.
std::optional<double> rabatt_prozent(const QString& kennziffer, const QString& satz) {
    const QString art = trimmen(kennziffer);
    if (art == QLatin1String("1")) return zahl_lesen(satz);
    if (art == QLatin1String("2")) return (1 - zahl_lesen(satz)) * 100;
    return std::nullopt;
}

QString rabattzahl_zeigen(double wert) { return betrag_formatieren(wert, 1, -1, 0, 4); }

// 35 percent gives 0.65. The four decimals limit the way back: 33.3333 gives 0.6667, which
// rabattprozent_aus_faktor turns into 33.33.
QString rabattfaktor_aus_prozent(const QString& prozent) { return rabattzahl_zeigen(1 - zahl_lesen(prozent) / 100); }

QString rabattprozent_aus_faktor(const QString& faktor) { return rabattzahl_zeigen(100 - zahl_lesen(faktor) * 100); }

// The positions are shared with rabatteingaben_setzen: 5 holds the percentage and 6 the factor,
// one read from Satz and the other derived from it. The date stays empty when it is null or
// invalid.
Rabatteingaben rabattsatz_anzeigetexte(const Recordset& r) {
    Rabatteingaben t;
    t[0] = trimmen(r.text(QStringLiteral("Firma")));
    t[1] = trimmen(r.text(QStringLiteral("Warengruppe")));
    t[2] = trimmen(r.text(QStringLiteral("Bezeichnung1")));
    t[3] = trimmen(r.text(QStringLiteral("Bezeichnung2")));
    t[4] = trimmen(r.text(QStringLiteral("Kennziffer")));
    const QString satz = r.text(QStringLiteral("Satz"));
    if (t[4] == QLatin1String("2")) {
        t[5] = rabattprozent_aus_faktor(satz);
        t[6] = rabattzahl_zeigen(zahl_lesen(satz));
    } else {
        t[5] = rabattzahl_zeigen(zahl_lesen(satz));
        t[6] = rabattfaktor_aus_prozent(satz);
    }
    if (!r.ist_null(QStringLiteral("datum"))) {
        const QDate d = datum_aus_tagzahl(r.zahl(QStringLiteral("datum")));
        if (d.isValid()) t[7] = d.toString(QStringLiteral("dd.MM.yy"));
    }
    return t;
}

// Blank texts and an invalid date leave their fields in the record untouched; longer texts are cut
// to the lengths given here.
void rabatteingaben_setzen(Recordset& r, const Rabatteingaben& e) {
    const char* const textfelder[] = {"Firma", "Warengruppe", "Bezeichnung1", "Bezeichnung2"};
    for (size_t i = 0; i < 4; ++i) {
        const QString& text = e[i];
        if (!trimmen(text).isEmpty()) r.setzen(QString::fromUtf8(textfelder[i]), text.left(40));
    }
    // Only kind 1 stores the percentage; every other entry stores the factor and is written as
    // kind 2, so Satz and Kennziffer are chosen by the same test.
    const bool prozent = trimmen(e[4]) == QLatin1String("1");
    const QString satz = prozent ? e[5] : e[6];
    if (!trimmen(satz).isEmpty()) r.setzen(QStringLiteral("Satz"), satz.left(15));
    r.setzen(QStringLiteral("Kennziffer"), prozent ? QStringLiteral("1") : QStringLiteral("2"));
    QString datum = e[7];
    const QDate d = datum_lesen(datum_pruefen(datum, 0));
    if (d.isValid()) r.setzen(QStringLiteral("datum"), static_cast<double>(tagnummer(d)));
}

Rabattergebnis rabatte_berechnen_lauf(Datenbank& db, const Laufmelder& melder, int64_t block) {
    Rabattergebnis ergebnis;
    RabattGruppen gruppen;
    try {
        // The rates are read before the first article, so a failure here ends the run with no
        // article changed.
        gruppen = rabatt_gruppen_lesen(db);
    } catch (const Laufzeitfehler& f) {
        ergebnis.lauf.gescheitert = true;
        ergebnis.lauf.fehlernummer = f.nummer;
        ergebnis.lauf.fehlertext = f.text;
        return ergebnis;
    }
    std::optional<Rabatttreffer> treffer;
    // The fields of an article the calculation reads, in this order.
    enum { GRUPPE, PREIS, SATZ, MATERIAL };
    // The order must match the enum above, whose values index both the values read and the fields
    // written back.
    const QStringList felder = {QStringLiteral("B_Rabattgruppe"), QStringLiteral("B_Preis"),
                                QStringLiteral("B_Rabattsatz"), QStringLiteral("material")};
    const Artikelrechner rechner = [&](const Artikelwerte& a) {
        Artikelberechnung b;
        const QString& gruppe = a[GRUPPE];
        const auto zeile = rechts_trimmen(gruppe).isEmpty() ? gruppen.end() : gruppen.find(gruppe);
        // The result line follows the articles: one without a row of its group empties it.
        if (zeile == gruppen.end()) treffer.reset();
        // A row whose kind is neither 1 nor 2 counts like a missing row, but leaves the previous
        // hit standing.
        if (zeile == gruppen.end() || !zeile->second.prozent) {
            b.zaehler = RABATT_KEIN_SATZ;
            return b;
        }
        const double prozent = *zeile->second.prozent;
        // Set before the price is checked, so an article without a list price can still be the
        // last hit.
        treffer = Rabatttreffer{trimmen(gruppe), trimmen(zeile->second.satz), prozent};
        const QString& preis = a[PREIS];
        if (trimmen(preis).isEmpty()) {
            b.zaehler = RABATT_OHNE_PREIS;
            return b;
        }
        // A list price of 200 at 35 percent gives 200 x 0.65 = 130.
        const QString material = rabatt_materialtext(zahl_lesen(preis) * (1 - prozent / 100));
        if (material.isEmpty()) {
            b.zaehler = RABATT_ZU_GROSS;
            return b;
        }
        b.zaehler = RABATT_BERECHNET;
        // Rate and material price are returned together, so an article passed over above keeps
        // both old values.
        b.felder = {{SATZ, zeile->second.satztext}, {MATERIAL, material}};
        return b;
    };
    ergebnis.lauf = artikel_blockweise_berechnen(db, {}, felder, rechner, melder, block);
    // Read only after the run, because the function above fills it article by article.
    ergebnis.letzter_treffer = treffer;
    return ergebnis;
}

std::optional<Rabattergebnis> rabatte_berechnen(const Laufmelder& melder) {
    if (meldung_zeigen(
            QStringLiteral("Die Berechnung der Artikel-Rabatte kann längere Zeit dauern. Wollen Sie beginnen ?"),
            MB_JANEIN + MB_FRAGE, QStringLiteral("Rabatte berechnen")) != ANTWORT_JA)
        return std::nullopt;
    if (!artikeldatenbank_oeffnen(0, 0)) return std::nullopt;
    // The progress display opens first, so that the busy state shows no wait window over it.
    if (melder) melder(Laufstand{});
    warten_beginnen();
    // A failed run is also reported and returned; the result is empty only when the user declines
    // or the database does not open.
    Rabattergebnis e = rabatte_berechnen_lauf(Artikeldatenbank, melder);
    warten_beenden();
    meldung_zeigen(laufbericht(e.lauf, QStringLiteral("Rabatt-Berechnung"),
                               {QStringLiteral("mit dem Rabatt-Satz ihrer Rabattgruppe berechnet"),
                                QStringLiteral("ohne passenden Rabatt-Satz (unverändert)"),
                                QStringLiteral("ohne Listenpreis (unverändert)"),
                                QStringLiteral("mit einem Materialpreis, der nicht in sein Feld passt (unverändert)")}),
                   e.lauf.gescheitert ? MB_KRITISCH : MB_INFORMATION, QStringLiteral("Rabatte berechnen"));
    return e;
}
