/*
 * Lays the document out as a table of finished texts, one list of cells per line, with a matching
 * list of column heads. Amounts, minutes and factors each go through their own formatting
 * function, so a column looks the same in every row. The document is only read.
 */
#include "calculation/worksheet/gesamtuebersicht.h"

#include "articles/artikelbefehle.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"

#include <algorithm>

namespace {

QString gesamtuebersicht_betrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, preis_dezimalen()); }
QString gesamtuebersicht_minuten(double wert) { return betrag_formatieren(wert, 0, 0, 0, 2); }
QString gesamtuebersicht_faktor(double wert) { return betrag_formatieren(wert, 0, 0, 0, 4); }

}  // namespace

QStringList gesamtuebersicht_koepfe() {
    QStringList k = {QStringLiteral("Bezeichnung"), QStringLiteral("Menge"), QStringLiteral("Artikel-Nr."),
                     QStringLiteral("EP"), QStringLiteral("GP")};
    // The pairs have to come in the order in which the rows put out the cost kinds: material,
    // storage, bought-in, machines, labour.
    for (const QString& art : Kostenarten) k << art << art + QStringLiteral(" %");
    return k;
}

QList<QStringList> gesamtuebersicht_zeilen(const Kalkulationsdokument& d) {
    QList<QStringList> zeilen;
    // One row more than there are lines: three lines give four rows, and an empty document or a
    // negative count gives one.
    const int bis = std::max<int>(d.Zeilenanzahl, 0) + 1;
    for (int n = 1; n <= bis; ++n) {
        QStringList r;
        // In a full document the extra row lies past the last line that may be read, so it is made
        // of blank cells.
        if (n > ZEILEN_HOECHSTZAHL) {
            for (int s = 0; s < GESAMTUEBERSICHT_SPALTEN; ++s) r << QString();
            zeilen << r;
            continue;
        }
        const Dokumentzeile& z = d.zeile(n);
        // Both stay empty for line kinds the switch does not name, so text lines show no price.
        QString ep, gp;
        switch (z.Zeilenart) {
        case ZA_POSITION:
            ep = gesamtuebersicht_betrag(z.EP);
            gp = gesamtuebersicht_betrag(z.GP);
            break;
        case ZA_ALTERNATIV:
            ep = gesamtuebersicht_betrag(z.EP);
            // A priced alternative shows this mark in place of its total; without a price the cell
            // stays blank.
            if (z.EP > 0) gp = QStringLiteral("NEP");
            break;
        case ZA_ZWISCHENSUMME:
        case ZA_SUMME:
        case ZA_MWST:
        case ZA_ZUSCHLAG: gp = gesamtuebersicht_betrag(z.GP); break;
        case ZA_STRICH: gp = QStringLiteral("----------"); break;
        case ZA_DOPPELSTRICH: gp = QStringLiteral("=========="); break;
        default: break;
        }
        // Five cells, then an amount and a factor for each cost kind, in the order of the heads.
        // Labour is the exception among the amounts: it is put out as minutes with two decimals,
        // not with the decimals of a price.
        r << z.Langtext << betrag_formatieren(z.Menge, 0, 0, 0, mengen_dezimalen(z.Menge)) << z.Artikelnummer << ep
          << gp << gesamtuebersicht_betrag(z.Material) << gesamtuebersicht_faktor(z.Faktor_Material)
          << gesamtuebersicht_betrag(z.Lager) << gesamtuebersicht_faktor(z.Faktor_Lager)
          << gesamtuebersicht_betrag(z.Fremd) << gesamtuebersicht_faktor(z.Faktor_Fremd)
          << gesamtuebersicht_betrag(z.Maschinen) << gesamtuebersicht_faktor(z.Faktor_Maschinen)
          << gesamtuebersicht_minuten(z.Lohn) << gesamtuebersicht_faktor(z.Faktor_Lohn);
        zeilen << r;
    }
    return zeilen;
}
