// Document-wide commands: one factor per cost kind, numbering and the text shown.
#include "kalkulationstest.h"

#include "calculation/worksheet/dokumentweit.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/einstellungswerte.h"
#include "platform/laufzeit.h"

#include <gtest/gtest.h>

namespace {

class Dokumentweit_Test : public KalkulationsTest {};

}  // namespace

TEST_F(Dokumentweit_Test, EinheitlicherFaktorErsetztDenFaktorUndPreistNeu) {
    Dokumentzeile text = zeile_der_art(ZA_TEXT, QStringLiteral("Hinweis"));
    text.Material = 7;
    text.Faktor_Material = 1;
    dokument_fuellen({position(2, 10, 1), text, zeile_der_art(ZA_ZWISCHENSUMME)});
    Dokument_gespeichert = -1;
    einheitlichen_faktor_setzen(Dokument, 0, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 15);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 30);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 30);
    EXPECT_EQ(Dokument_gespeichert, 0);

    // The wage factor prices the minutes at the line's hourly rate (80 for rate 1).
    Dokument.zeile(1).Lohn = 30;
    Dokument.zeile(1).Satzindex = 1;
    einheitlichen_faktor_setzen(Dokument, 4, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 15 + 80);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 1.5);
}

// The uniform factor takes a line past the boxes' bound: 100.000 × 99.999.999,99 (a cost of 1
// at the factor 99.999.999,99) and the VAT at 19 % of the net are kept to the cent.
TEST_F(Dokumentweit_Test, EinheitlicherFaktorHaeltGrosseZeilenAufDenCent) {
    const double satz_vorher = MWST_1;
    MWST_1 = 19;
    dokument_fuellen({position(100000, 1, 1), position(-0.5, 3, 1), zeile_der_art(ZA_SUMME), zeile_der_art(ZA_MWST),
                      zeile_der_art(ZA_SUMME)});
    EXPECT_EQ(einheitlichen_faktor_setzen(Dokument, 0, 99999999.99), QString());
    dokument_berechnen(Dokument);
    __extension__ using Gross = __int128;
    const Gross preis = 9999999999;                                  // cents
    const Gross netto = 100000 * preis + (-5 * preis * 3 - 5) / 10;  // −0,5 × 299.999.999,97, half up
    const Gross mwst = (netto * 19 + 50) / 100;
    EXPECT_EQ(in_cent(Dokument.zeile(1).GP), static_cast<int64_t>(100000 * preis));
    EXPECT_EQ(in_cent(Nettosumme), static_cast<int64_t>(netto));
    EXPECT_EQ(in_cent(Dokument.zeile(4).GP), static_cast<int64_t>(mwst));
    EXPECT_EQ(in_cent(Bruttosumme), static_cast<int64_t>(netto + mwst));
    MWST_1 = satz_vorher;
}

// A factor that would take a line or the document's sum past 35.184.372.088.831,99 is refused
// in words; no line changes and the document does not count as changed.
TEST_F(Dokumentweit_Test, EinheitlicherFaktorUeberDerGrenzeAendertNichts) {
    const struct {
        std::vector<Dokumentzeile> zeilen;
        int zeile;  // the line the refusal names
    } faelle[] = {
        {{position(1000000, 1, 1)}, 1},                                                  // one line of 10^14
        {{position(300000, 1, 1), position(300000, 1, 1), zeile_der_art(ZA_SUMME)}, 2},  // 3 + 3 × 10^13
    };
    for (const auto& f : faelle) {
        dokument_fuellen(f.zeilen);
        dokument_berechnen(Dokument);
        Dokument_gespeichert = -1;
        const std::vector<Dokumentzeile> vorher(Dokument.Zeilen.begin(), Dokument.Zeilen.begin() + 4);
        const QString grund = einheitlichen_faktor_setzen(Dokument, 0, 99999999.99);
        EXPECT_TRUE(grund.contains(QStringLiteral("35.184.372.088.831,99"))) << grund.toStdString();
        EXPECT_TRUE(grund.contains(QStringLiteral("Zeile %1").arg(f.zeile))) << grund.toStdString();
        EXPECT_EQ(geaenderte_zeilen(vorher), std::vector<int>{});
        EXPECT_EQ(Dokument_gespeichert, -1);
    }
}

TEST_F(Dokumentweit_Test, NummeriertPositionenMitPreis) {
    Dokumentzeile a = position(1, 5, 1), alternativ = position(1, 3, 1), ohne_preis = position(1, 0, 1);
    a.EP = 5;
    alternativ.Zeilenart = ZA_ALTERNATIV;
    alternativ.EP = 3;
    ohne_preis.Position = QStringLiteral("alt");
    dokument_fuellen({a, zeile_der_art(ZA_TEXT, QStringLiteral("Text")), alternativ, ohne_preis});
    positionen_durchnummerieren(Dokument);
    EXPECT_EQ(Dokument.zeile(1).Position, QStringLiteral(" 1.)"));
    EXPECT_EQ(Dokument.zeile(2).Position, QString());
    EXPECT_EQ(Dokument.zeile(3).Position, QStringLiteral(" 2.)"));
    EXPECT_EQ(Dokument.zeile(4).Position, QStringLiteral("alt"));
    EXPECT_EQ(Dokument_gespeichert, 0);

    textwahl_alle_setzen(Dokument, 1);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Dokument.zeile(n).Textwahl, 1);
}

// The uniform factor's and the surcharge's input boxes read a number as the edit panel reads
// it: "1.250" without a comma is 1,25 in the plain form, a German number is taken as such.
TEST(Dokumentweit_Eingabe, ZahlenWieDasEingabefeldSieLiest) {
    const struct {
        const char* text;
        std::optional<double> wert;
    } faelle[] = {{"1,24", 1.24},        {"1.24", 1.24},          {" 2 ", 2.0},          {"1.250", 1.25},
                  {"0.850", 0.85},       {"1.000,5", 1000.5},     {"abc", std::nullopt}, {"1,2x", std::nullopt},
                  {"12a", std::nullopt}, {"1e400", std::nullopt}, {"--1", std::nullopt}, {"1,2,3", std::nullopt}};
    for (const Zahlregel& regel : {faktorregel(), prozentregel()})
        for (const auto& f : faelle) {
            const Zahlbefund b = zahltext_lesen(QString::fromUtf8(f.text), regel);
            EXPECT_EQ(b.art == Zahlbefund::Art::Zahl ? std::optional(b.wert) : std::nullopt, f.wert) << f.text;
        }
}
