// The lines that structure a document: totals, subtotals, VAT, surcharges, rules, titles,
// the title summary and the macros, on the document the worksheet holds.
#include "kalkulationstest.h"

#include "calculation/worksheet/summenzeilen.h"
#include "foundation/einstellungswerte.h"

#include <gtest/gtest.h>

namespace {

// The tests share the global document, so each one builds its lines and then checks what the
// append functions put below them. Line numbers count from 1, and the VAT amounts worked out here
// rest on a rate of 15 percent, which this class does not set itself.
class Summenzeilen_Test : public KalkulationsTest {};

// EP and GP are filled by hand, so a sum appended right afterwards finds an amount without the
// document being priced first.
Dokumentzeile summenzeilen_position(double gp) {
    Dokumentzeile z = position(1, gp, 1);
    z.EP = z.GP = gp;
    return z;
}

// Reads from line ab to the last line in use, so comparing the result with a full list also
// catches a line too many. Empty when ab lies past the end.
std::vector<int16_t> summenzeilen_arten(int ab) {
    std::vector<int16_t> arten;
    for (int n = ab; n <= Dokument.Zeilenanzahl; ++n) arten.push_back(Dokument.zeile(n).Zeilenart);
    return arten;
}

}  // namespace

TEST_F(Summenzeilen_Test, ZwischensummeZaehltDiePositionenSeitDerLetzten) {
    dokument_fuellen({summenzeilen_position(10), summenzeilen_position(20), summenzeilen_position(30)});
    ASSERT_TRUE(zwischensumme_anhaengen());
    EXPECT_EQ(Dokument.zeile(4).Zeilenart, ZA_ZWISCHENSUMME);
    EXPECT_EQ(Dokument.zeile(4).Langtext, QStringLiteral("Zwischen-Summe"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 60);
    // No position stands between the two subtotals, so the second starts from the first and comes
    // to 0, not to 60 again.
    ASSERT_TRUE(zwischensumme_anhaengen());
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).GP, 0);
    // Appending marks the document as changed.
    EXPECT_EQ(Dokument_gespeichert, 0);
}

TEST_F(Summenzeilen_Test, GesamtsummeNimmtPositionenUndMehrwertsteuer) {
    Dokumentzeile mwst = zeile_der_art(ZA_MWST, QStringLiteral("Mehrwertsteuer"));
    // A fixed amount, so the total of 100 + 15 = 115 does not hang on the VAT rate. The
    // alternative position of 500 must stay out of it.
    mwst.GP = 15;
    Dokumentzeile alternativ = summenzeilen_position(500);
    alternativ.Zeilenart = ZA_ALTERNATIV;
    dokument_fuellen({summenzeilen_position(100), mwst, alternativ});
    ASSERT_TRUE(gesamtsumme_anhaengen());
    EXPECT_EQ(Dokument.zeile(4).Zeilenart, ZA_SUMME);
    EXPECT_EQ(Dokument.zeile(4).Langtext, QStringLiteral("Summe"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 115);
}

// VAT out of the gross amount keeps its basis when the document is priced again (a store
// prices first), and net-based VAT stays net-based.
TEST_F(Summenzeilen_Test, MehrwertsteuerBehaeltIhreGrundlageBeimNeuberechnen) {
    dokument_fuellen({summenzeilen_position(115)});
    ASSERT_TRUE(gesamtsumme_anhaengen());
    ASSERT_TRUE(mehrwertsteuer_anhaengen(true));
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 15);
    EXPECT_EQ(Dokument.zeile(3).Zeilen_Reserve1, MWST_AUS_BRUTTO);
    // The mark in Zeilen_Reserve1 has to survive this: 115 * 15 / 115 gives 15, while the same
    // line taken as net-based would come to 17.25.
    dokument_berechnen();
    EXPECT_NEAR(Dokument.zeile(3).GP, 15, 1e-9);

    ASSERT_TRUE(mehrwertsteuer_anhaengen(false));
    // The basis is the line directly above, here the VAT line itself: 15 percent of 15 is 2.25.
    EXPECT_NEAR(Dokument.zeile(4).GP, 2.25, 1e-9);
    EXPECT_EQ(Dokument.zeile(4).Zeilen_Reserve1, 0);
}

TEST_F(Summenzeilen_Test, MakroSummeMwstSummeHaengtSechsZeilenAn) {
    dokument_fuellen({summenzeilen_position(60), summenzeilen_position(40)});
    makro_summe_mwst_summe();
    EXPECT_EQ(summenzeilen_arten(3),
              (std::vector<int16_t>{ZA_STRICH, ZA_SUMME, ZA_MWST, ZA_STRICH, ZA_SUMME, ZA_DOPPELSTRICH}));
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 100);
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).GP, 15);
    EXPECT_DOUBLE_EQ(Dokument.zeile(7).GP, 115);

    Dokument = Kalkulationsdokument{};
    dokument_fuellen({summenzeilen_position(115)});
    makro_summe_mwst_aus_brutto();
    EXPECT_EQ(summenzeilen_arten(2), (std::vector<int16_t>{ZA_STRICH, ZA_SUMME, ZA_MWST}));
    // The 115 is already gross, so the VAT of 15 is only shown as contained in it and no second
    // sum follows.
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 15);

    Dokument = Kalkulationsdokument{};
    dokument_fuellen({summenzeilen_position(10)});
    makro_nur_summe();
    EXPECT_EQ(summenzeilen_arten(2), (std::vector<int16_t>{ZA_STRICH, ZA_SUMME, ZA_DOPPELSTRICH}));
}

TEST_F(Summenzeilen_Test, ZuschlagRechnetAufDieZeileDarueber) {
    dokument_fuellen({summenzeilen_position(200)});
    ASSERT_TRUE(zuschlag_anhaengen(QStringLiteral("Kleinmengenzuschlag"), 2.5));
    const Dokumentzeile& z = Dokument.zeile(2);
    EXPECT_EQ(z.Zeilenart, ZA_ZUSCHLAG);
    EXPECT_EQ(z.Langtext, QStringLiteral("Kleinmengenzuschlag"));
    // 2.5 percent of the 200 above. The rate is kept as text, with a leading blank and a decimal
    // point.
    EXPECT_DOUBLE_EQ(z.GP, 5);
    EXPECT_EQ(z.Zuschlag_Prozent, QStringLiteral(" 2.5"));
}

TEST_F(Summenzeilen_Test, TitelzeilenUndZusammenstellung) {
    dokument_fuellen({});
    ASSERT_TRUE(panelzeile_anhaengen(ZA_TITELKOPF));
    Dokument.zeile(1).Langtext = QStringLiteral("Elektro");
    Dokument.zeile(++Dokument.Zeilenanzahl) = summenzeilen_position(100);
    ASSERT_TRUE(panelzeile_anhaengen(ZA_TITELSUMME));
    ASSERT_TRUE(panelzeile_anhaengen(ZA_TITELKOPF));
    Dokument.zeile(4).Langtext = QStringLiteral("Sanitär");
    Dokument.zeile(++Dokument.Zeilenanzahl) = summenzeilen_position(40);
    ASSERT_TRUE(panelzeile_anhaengen(ZA_TITELSUMME));
    ASSERT_TRUE(panelzeile_anhaengen(ZA_SEITENVORSCHUB));
    EXPECT_EQ(Dokument.zeile(3).Langtext, QStringLiteral("Titelsumme"));
    EXPECT_EQ(Dokument.zeile(7).Zeilenart, ZA_SEITENVORSCHUB);
    // The kind for the next line falls back to a position after a panel line is appended.
    EXPECT_EQ(Neue_Zeilenart, ZA_POSITION);
    dokument_berechnen();

    const int vorher = Dokument.Zeilenanzahl;
    ASSERT_TRUE(titelzusammenstellung_anhaengen());
    // One blank line, one heading with its rule in the same text, and one line for each of the two
    // titles.
    ASSERT_EQ(Dokument.Zeilenanzahl, vorher + 4);
    EXPECT_EQ(Dokument.zeile(vorher + 1).Langtext, QString());
    EXPECT_EQ(Dokument.zeile(vorher + 2).Langtext,
              QStringLiteral("Titelzusammenstellung\r\n") + QString(40, QLatin1Char('-')));
    EXPECT_EQ(Dokument.zeile(vorher + 3).Zeilenart, ZA_TITELZUSAMMENSTELLUNG);
    EXPECT_EQ(Dokument.zeile(vorher + 3).Langtext, QStringLiteral("Elektro"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(vorher + 3).GP, 100);
    EXPECT_EQ(Dokument.zeile(vorher + 4).Langtext, QStringLiteral("Sanitär"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(vorher + 4).GP, 40);
    EXPECT_EQ(Dokument.zeile(vorher + 4).Titel, 2);
}

TEST_F(Summenzeilen_Test, AmZeilenmaximumWirdNichtsAngehaengt) {
    // Two titles need four lines and only two are free. The summary is refused as a whole, with
    // one message, instead of being cut off halfway.
    Dokument.Zeilenanzahl = ZEILEN_HOECHSTZAHL - 2;
    Dokument.zeile(1).Zeilenart = ZA_TITELKOPF;
    Dokument.zeile(2).Zeilenart = ZA_TITELSUMME;
    Dokument.zeile(3).Zeilenart = ZA_TITELKOPF;
    Dokument.zeile(4).Zeilenart = ZA_TITELSUMME;
    EXPECT_FALSE(titelzusammenstellung_anhaengen());
    EXPECT_EQ(Dokument.Zeilenanzahl, ZEILEN_HOECHSTZAHL - 2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);

    // A macro at the limit keeps what fitted and reports each refused step.
    meldungen_.leeren();
    // One line is free: the rule takes it, then the sum and the double rule are each refused,
    // which makes the two messages.
    Dokument.Zeilenanzahl = ZEILEN_HOECHSTZAHL - 1;
    makro_nur_summe();
    EXPECT_EQ(Dokument.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
    EXPECT_EQ(Dokument.zeile(ZEILEN_HOECHSTZAHL).Zeilenart, ZA_STRICH);
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
}

TEST_F(Summenzeilen_Test, EinTausendsterTitelkopfWirdAbgelehnt) {
    Dokument.Zeilenanzahl = TITEL_LETZTER;
    // Every title number is used up by a head of its own, so the next head is refused with one
    // message and the line count stays.
    for (int n = 1; n <= TITEL_LETZTER; ++n) Dokument.zeile(n).Zeilenart = ZA_TITELKOPF;
    EXPECT_FALSE(panelzeile_anhaengen(ZA_TITELKOPF));
    EXPECT_EQ(Dokument.Zeilenanzahl, TITEL_LETZTER);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    // A title sum read with a number beyond the list counts as no title.
    Dokument.zeile(2).Zeilenart = ZA_TITELSUMME;
    Dokument.zeile(2).Titel = 4000;
    // The summary has to pass over the number 4000 and still succeed, not refuse the document
    // because of it.
    EXPECT_TRUE(titelzusammenstellung_anhaengen());
}
