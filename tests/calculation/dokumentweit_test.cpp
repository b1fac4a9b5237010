// Document-wide commands: one factor per cost kind, numbering and the text shown.
#include "kalkulationstest.h"

#include "calculation/worksheet/dokumentweit.h"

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
