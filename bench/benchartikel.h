/*
 * Builds article rows in memory and appends them to the table Artikel of an open database. The
 * generator and the append step are separate, so a caller can produce the rows first and choose
 * the database itself. Field names and row values are tied together by position alone, so both
 * lists have to change together. The values come from one random stream drawn row after row, so a
 * smaller set equals the beginning of a larger one made from the same seed.
 */
#pragma once
// Articles for the benchmarks of the article unit and the programs that carry it: rows of
// the table Artikel with the field widths a catalogue import gives (DATANORM-like keys,
// designations of 30 to 40 characters, prices as point-decimal texts), from a fixed seed,
// so every run and every benchmark gets the same articles.
#include "articles/artikeldatenbank.h"
#include "platform/datenbank_zusatz.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The fields the generator fills, in the order of its rows.
inline QStringList benchartikel_felder() {
    // Value n of a generated row belongs to name n here, so a field added, removed or moved needs
    // the same change in benchartikel_erzeugen.
    return {QStringLiteral("kurztext"),
            QStringLiteral("material"),
            QStringLiteral("lager"),
            QStringLiteral("fremd"),
            QStringLiteral("maschinen"),
            QStringLiteral("lohn"),
            QStringLiteral("f_material"),
            QStringLiteral("f_lager"),
            QStringLiteral("f_fremd"),
            QStringLiteral("f_maschinen"),
            QStringLiteral("f_lohn"),
            QStringLiteral("langtext"),
            QStringLiteral("lieferant"),
            QStringLiteral("warengruppe"),
            QStringLiteral("datum"),
            QStringLiteral("ersatz1"),
            QStringLiteral("ersatz2"),
            QStringLiteral("Liste"),
            QStringLiteral("Rabatt1"),
            QStringLiteral("A_Status"),
            QStringLiteral("A_EAN"),
            QStringLiteral("A_Hersteller_Artikel_Nummer"),
            QStringLiteral("A_Grosshaendler_Artikel_Nr"),
            QStringLiteral("A_Bezeichnung1"),
            QStringLiteral("A_Bezeichnung2"),
            QStringLiteral("A_Herstellername"),
            QStringLiteral("B_Warengruppe"),
            QStringLiteral("B_Katalog"),
            QStringLiteral("B_ME"),
            QStringLiteral("B_Preiseinheit"),
            QStringLiteral("B_Preis"),
            QStringLiteral("B_Waehrung"),
            QStringLiteral("B_Rabattgruppe"),
            QStringLiteral("B_Matchcode")};
}

// The key of article i: "A" and seven digits, so key prefixes pick out tens, hundreds, ...
inline QString benchartikel_schluessel(int i) { return QStringLiteral("A%1").arg(i, 7, 10, QLatin1Char('0')); }

// anzahl articles, keys A0000000 upwards, values from the seed.
inline std::vector<QVariantList> benchartikel_erzeugen(int anzahl, quint32 saat = 4711) {
    // The article window benchmark searches for "kabel" as a frequent term and "Zylinder" as one
    // without a match. About one article in 16 gets Kabel, some 6,250 of 100,000; adding Zylinder
    // to these words or the additions below would spoil the second case.
    static const char* const woerter[] = {
        "Kupferrohr", "Winkel",   "Muffe",  "Kabel",   "Schalter", "Steckdose",   "Verteiler",   "Klemme",
        "Dübel",      "Schraube", "Mutter", "Scheibe", "Leuchte",  "Rohrschelle", "Isolierband", "Sicherung"};
    static const char* const zusaetze[] = {"verzinkt", "Edelstahl", "weiß", "grau",    "NYM-J 3x1,5", "DN 15",
                                           "M8x40",    "IP44",      "16 A", "Messing", "Kunststoff",  "für Feuchtraum"};
    static const char* const lieferanten[] = {"Elektro Großhandel Süd GmbH", "Sanitär Müller KG", "Baustoffe Weber",
                                              "Haustechnik Schäfer"};
    static const char* const hersteller[] = {"Hagemeyer", "Viega", "Geberit", "Busch-Jaeger", "Fischer", "Würth"};
    static const char* const einheiten[] = {"Stück", "m", "kg", "lfdm"};
    QRandomGenerator z(saat);
    // The upper bound is exclusive: preis(500) gives 0.01 to 4.99, and a draw of 1234 gives
    // "12.34". QString::number writes a point whatever the locale.
    auto preis = [&z](int bis_cent) { return QString::number(z.bounded(1, bis_cent) / 100.0, 'f', 2); };
    const auto auswahl = [&z](const auto& liste) {
        // The length comes from the array itself, so a list can grow without a change here, though
        // that shifts the values drawn. The umlauts need the literals to be UTF-8.
        return QString::fromUtf8(liste[z.bounded(static_cast<int>(std::size(liste)))]);
    };
    std::vector<QVariantList> zeilen;
    zeilen.reserve(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        const QString wort = auswahl(woerter);
        const QString zusatz = auswahl(zusaetze);
        const QString bezeichnung = (wort + QLatin1Char(' ') + zusatz).left(40);
        // Drawn once and used for both warengruppe and B_Warengruppe, padded to three digits: 7
        // becomes WG007, and the highest is WG399.
        const QString warengruppe = QStringLiteral("WG%1").arg(z.bounded(1, 400), 3, 10, QLatin1Char('0'));
        QVariantList r;
        r.reserve(34);
        // The key comes from i, not from the stream, so keys are unique and ascending. An added or
        // moved draw changes the values after it, in later rows too. B_Rabattgruppe runs from R100
        // to R998, inside the groups R100 to R999 that the batch run benchmark stores rates for;
        // it expects every article to change. B_Matchcode is cut to ten characters, so Rohrschelle
        // gives ROHRSCHELL.
        r << benchartikel_schluessel(i) << preis(100000) << preis(500) << QString() << QString() << preis(5000)
          << QStringLiteral("1.25") << QStringLiteral("1.10") << QStringLiteral("1") << QStringLiteral("1")
          << QStringLiteral("1.35")
          << (bezeichnung + QStringLiteral(" nach DIN, Lieferung in handelsüblicher Verpackung. ") + zusatz)
          << auswahl(lieferanten) << warengruppe << (45000.0 + z.bounded(2000))
          << QStringLiteral("%1-%2").arg(z.bounded(100000, 999999)).arg(z.bounded(10, 99)) << bezeichnung
          << QVariant(static_cast<int>(z.bounded(2) ? -1 : 0)) << QStringLiteral("%1").arg(z.bounded(0, 45))
          << QVariant(0) << QStringLiteral("40%1").arg(z.bounded(100000000, 999999999) * 10 + z.bounded(10))
          << QStringLiteral("H%1").arg(z.bounded(1000000, 9999999))
          << QStringLiteral("G%1").arg(z.bounded(1000000, 9999999)) << bezeichnung << zusatz.left(40)
          << auswahl(hersteller) << warengruppe << QStringLiteral("S%1").arg(z.bounded(1, 2000)) << auswahl(einheiten)
          << QVariant(z.bounded(0, 3)) << preis(200000) << QStringLiteral("EUR")
          << QStringLiteral("R%1").arg(z.bounded(100, 999)) << wort.left(10).toUpper();
        zeilen.push_back(std::move(r));
    }
    return zeilen;
}

// Adds the articles to the open database in one go.
inline void benchartikel_anfuegen(const Datenbank& db, const std::vector<QVariantList>& zeilen) {
    zeilen_anfuegen(db, QStringLiteral("Artikel"), benchartikel_felder(), zeilen);
}
