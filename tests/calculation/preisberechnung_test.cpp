// The pricing of documents against sums worked out by hand: every line kind, titles,
// VAT from the net and from the gross amount, wage minutes at the hourly rates, the cost
// sums and the contribution margins.
#include "kalkulationstest.h"

#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"

#include <QRandomGenerator>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

class PreisTest : public KalkulationsTest {};

QString text_von(const Anzeigetexte& texte, const char* label) {
    for (const auto& [name, text] : texte)
        if (name == QLatin1String(label)) return text;
    ADD_FAILURE() << "no label " << label;
    return {};
}

}  // namespace

TEST_F(PreisTest, DerEinheitspreisAusAllenKostenartenUndDemLohnZumStundensatz) {
    Dokumentzeile z;
    z.Material = 10;
    z.Faktor_Material = 1.5;  // 15
    z.Lager = 2;
    z.Faktor_Lager = 1.25;  // 2.5
    z.Fremd = 4;
    z.Faktor_Fremd = 1.1;  // 4.4
    z.Maschinen = 3;
    z.Faktor_Maschinen = 2;  // 6
    z.Lohn = 45;             // 45 minutes at 80 per hour = 60
    z.Satzindex = 1;
    z.Faktor_Lohn = 1.2;  // 72
    EXPECT_DOUBLE_EQ(kostenpreis(Dokument, z), 99.9);
    EXPECT_DOUBLE_EQ(einheitspreis(Dokument, z), 99.9);

    // Cents rounded half up, a negative half as far down, from the costs only.
    for (const auto& [material, erwartet] : {std::pair{0.125, 0.13}, {0.124, 0.12}, {0.005, 0.01}, {-0.125, -0.13}}) {
        Dokumentzeile c;
        c.Material = material;
        c.Faktor_Material = 1;
        EXPECT_DOUBLE_EQ(einheitspreis(Dokument, c), erwartet) << material;
    }
}

TEST_F(PreisTest, ZwischensummenSummeMehrwertsteuerUndZuschlag) {
    auto p = [](double gp) { return position(1, gp, 1); };
    Dokumentzeile zuschlag = zeile_der_art(ZA_ZUSCHLAG);
    zuschlag.Zuschlag_Prozent = QStringLiteral("10 %");
    Dokumentzeile alternativ = position(3, 7, 1);
    alternativ.Zeilenart = ZA_ALTERNATIV;
    alternativ.GP = 999;  // an alternative keeps what it had and adds to nothing
    dokument_fuellen({p(10), p(20), p(30), zeile_der_art(ZA_ZWISCHENSUMME),  // 1..4
                      p(5), p(5), zeile_der_art(ZA_ZWISCHENSUMME),           // 5..7
                      zeile_der_art(ZA_ZWISCHENSUMME),                       // 8: nothing since 7
                      alternativ,                                            // 9
                      zeile_der_art(ZA_MWST),                                // 10: on line 9's GP
                      p(200), zuschlag,                                      // 11, 12
                      zeile_der_art(ZA_SUMME)});                             // 13
    dokument_berechnen();
    const auto& d = Dokument;
    EXPECT_DOUBLE_EQ(d.zeile(4).GP, 60);
    EXPECT_DOUBLE_EQ(d.zeile(4).EK_Summe, 60);
    EXPECT_DOUBLE_EQ(d.zeile(7).GP, 10);
    EXPECT_DOUBLE_EQ(d.zeile(8).GP, 0);
    EXPECT_DOUBLE_EQ(d.zeile(9).EP, 7);
    EXPECT_DOUBLE_EQ(d.zeile(9).GP, 999);
    EXPECT_DOUBLE_EQ(d.zeile(10).GP, 999 * 0.15);
    EXPECT_DOUBLE_EQ(d.zeile(12).GP, 20);
    EXPECT_DOUBLE_EQ(d.zeile(12).EK_Summe, 20);
    // Positions and VAT lines up to here; subtotals, the alternative and the surcharge do not count.
    EXPECT_DOUBLE_EQ(d.zeile(13).GP, 270 + 999 * 0.15);
    EXPECT_DOUBLE_EQ(d.zeile(13).EP, d.zeile(13).GP);
    EXPECT_DOUBLE_EQ(Nettosumme, 270);
    // The gross total is the net above the last VAT line plus that VAT.
    EXPECT_DOUBLE_EQ(Bruttosumme, 70 + 999 * 0.15);
}

TEST_F(PreisTest, MehrwertsteuerAusNettoUndAusBruttoBleibtBeimNeuberechnen) {
    Dokumentzeile brutto = zeile_der_art(ZA_MWST);
    brutto.Zeilen_Reserve1 = MWST_AUS_BRUTTO;
    dokument_fuellen({position(1, 100, 1), zeile_der_art(ZA_ZWISCHENSUMME), zeile_der_art(ZA_MWST),
                      zeile_der_art(ZA_SUMME), position(1, 115, 1), brutto});
    for (int runde = 0; runde < 3; ++runde) {
        dokument_berechnen();
        EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 15);
        EXPECT_DOUBLE_EQ(Dokument.zeile(3).EP, 15);
        EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 115);
        // 115 gross at 15 % holds 15.00 VAT, however often the document is priced again.
        EXPECT_NEAR(Dokument.zeile(6).GP, 15, 1e-9);
    }
}

TEST_F(PreisTest, OhneMehrwertsteuerzeileIstBruttoGleichNetto) {
    dokument_fuellen({position(2, 50, 1), zeile_der_art(ZA_MWST)});
    dokument_berechnen();
    EXPECT_DOUBLE_EQ(Bruttosumme, 115);
    // The next document has no VAT line: nothing of the one before stays.
    dokument_fuellen({position(1, 40, 1)});
    dokument_berechnen();
    EXPECT_DOUBLE_EQ(Nettosumme, 40);
    EXPECT_DOUBLE_EQ(Bruttosumme, 40);
}

TEST_F(PreisTest, TitelsummenUndTitelzusammenstellung) {
    Dokumentzeile lohn = position(2, 0, 0);
    lohn.Lohn = 30;  // 30 minutes at 80 = 40 per unit, factor 1.5
    lohn.Satzindex = 1;
    lohn.Faktor_Lohn = 1.5;
    Dokumentzeile zusammen1 = zeile_der_art(ZA_TITELZUSAMMENSTELLUNG);
    zusammen1.Titel = 1;
    Dokumentzeile zusammen2 = zusammen1;
    zusammen2.Titel = 2;
    dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")),   // 1
                      position(1, 80, 1.25), position(1, 40, 1.25),            // 2, 3: GP 100 and 50
                      zeile_der_art(ZA_TITELSUMME),                            // 4
                      zeile_der_art(ZA_TITELKOPF, QStringLiteral("Elektro")),  // 5
                      lohn, zeile_der_art(ZA_TITELSUMME),                      // 6, 7
                      zusammen1, zusammen2});                                  // 8, 9
    dokument_berechnen();
    const Dokumentzeile& t1 = Dokument.zeile(4);
    EXPECT_DOUBLE_EQ(t1.GP, 150);
    EXPECT_DOUBLE_EQ(t1.EP, 150);
    EXPECT_DOUBLE_EQ(t1.Material, 120);
    EXPECT_DOUBLE_EQ(t1.Faktor_Material, 1.25);
    EXPECT_DOUBLE_EQ(t1.EK_Summe, 120);
    // Empty cost kinds give factor 0, not a division by zero.
    EXPECT_EQ(t1.Faktor_Lager, 0);
    EXPECT_EQ(t1.Faktor_Lohn, 0);
    const Dokumentzeile& t2 = Dokument.zeile(7);
    EXPECT_DOUBLE_EQ(t2.Lohn, 80);  // wage money: 2 × 30 min at 80 per hour
    EXPECT_DOUBLE_EQ(t2.Faktor_Lohn, 1.5);
    EXPECT_DOUBLE_EQ(t2.GP, 120);
    EXPECT_EQ(Dokument.zeile(8).Langtext, QStringLiteral("Rohbau"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(8).GP, 150);
    EXPECT_EQ(Dokument.zeile(9).Langtext, QStringLiteral("Elektro"));
    EXPECT_DOUBLE_EQ(Dokument.zeile(9).GP, 120);
    EXPECT_DOUBLE_EQ(Titelliste[2].Lohn_Summe, 80);
    EXPECT_EQ(Titelanzahl, 2);

    // Title sums before the first head go into entry 0; priced again and again, the
    // summary stays what it is.
    Dokument.zeile(1) = position(1, 10, 1);
    Dokument.zeile(2) = zeile_der_art(ZA_TITELSUMME);  // 10
    Dokument.zeile(8).Titel = 0;                       // with line 4: 10 + 50
    for (int runde = 0; runde < 3; ++runde) {
        dokument_berechnen();
        EXPECT_DOUBLE_EQ(Dokument.zeile(8).GP, 60);
    }
}

// A title summary line shows the name of the title its number names, and follows that name
// when the title head's words change; a line whose number names no title with a name (none
// typed, one beyond the heads, a head without words) keeps its own words, priced again and
// again. Both in the text it shows, its long text or its short text ("Kurztext").
TEST_F(PreisTest, TitelzusammenstellungBehaeltIhreWorteOhneTitelnamen) {
    const struct {
        int16_t titel;
        const char* kopf;  // the words of the document's one title head
        const char* gezeigt;
    } faelle[] = {
        {1, "Rohbau", "Rohbau"},  // the title's name
        {0, "Rohbau", "Eigene"},  // no title
        {2, "Rohbau", "Eigene"},  // beyond the heads
        {1, "", "Eigene"},        // a head without words
        {1, "  ", "Eigene"},      // blanks only
    };
    for (const auto& fall : faelle) {
        for (const int16_t wahl : {0, 1}) {
            SCOPED_TRACE(testing::Message() << fall.titel << " \"" << fall.kopf << "\" " << (wahl ? "Kurztext" : ""));
            Dokumentzeile zusammen =
                zeile_der_art(ZA_TITELZUSAMMENSTELLUNG, wahl ? QString() : QStringLiteral("Eigene"));
            zusammen.Textwahl = wahl;
            if (wahl) zusammen.Kurztext = QStringLiteral("Eigene");
            zusammen.Titel = fall.titel;
            dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QString::fromLatin1(fall.kopf)), position(1, 40, 1),
                              zeile_der_art(ZA_TITELSUMME), zusammen});
            for (int runde = 0; runde < 2; ++runde) {
                dokument_berechnen();
                const Dokumentzeile& z = Dokument.zeile(4);
                EXPECT_EQ(wahl ? z.Kurztext : z.Langtext, QString::fromLatin1(fall.gezeigt));
                EXPECT_EQ(zeilentext(z), QString::fromLatin1(fall.gezeigt));
                EXPECT_DOUBLE_EQ(z.GP, fall.titel == 1 ? 40 : 0);
            }
        }
    }
    // The head's words changed: the line follows them.
    Dokumentzeile zusammen = zeile_der_art(ZA_TITELZUSAMMENSTELLUNG, QStringLiteral("Eigene"));
    zusammen.Titel = 1;
    dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), zusammen});
    dokument_berechnen();
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Rohbau"));
    Dokument.zeile(1).Langtext = QStringLiteral("Ausbau");
    dokument_berechnen();
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Ausbau"));
}

TEST_F(PreisTest, TitelnummernAusserhalbDerTitellisteSindKeinTitel) {
    Dokumentzeile zusammen = zeile_der_art(ZA_TITELZUSAMMENSTELLUNG);
    zusammen.Titel = 1500;
    Dokumentzeile negativ = zusammen;
    negativ.Titel = -3;
    std::vector<Dokumentzeile> zeilen;
    // 1001 title heads, each with its sum: the heads beyond the list's last entry add to it.
    for (int t = 0; t < 1001; ++t) {
        zeilen.push_back(zeile_der_art(ZA_TITELKOPF, QStringLiteral("T%1").arg(t + 1)));
        zeilen.push_back(position(1, 1, 1));
        zeilen.push_back(zeile_der_art(ZA_TITELSUMME));
    }
    zeilen.push_back(zusammen);
    zeilen.push_back(negativ);
    dokument_fuellen(zeilen);
    dokument_berechnen();
    EXPECT_EQ(Titelanzahl, TITEL_LETZTER);
    EXPECT_DOUBLE_EQ(Titelliste[999].GP, 3);
    EXPECT_EQ(Titelliste[999].Titeltext, QStringLiteral("T999"));
    const int n = Dokument.Zeilenanzahl;
    EXPECT_EQ(Dokument.zeile(n - 1).GP, 0);
    EXPECT_EQ(Dokument.zeile(n).GP, 0);
}

TEST_F(PreisTest, ZeileNullGehoertZuKeinerSumme) {
    // Line 0 is never shown: a priced position there must not reach any total.
    Dokument.zeile(0) = position(1, 1000, 1);
    Dokument.zeile(0).GP = 1000;
    Dokument.zeile(0).EK_Summe = 1000;
    Dokumentzeile zusammen = zeile_der_art(ZA_TITELZUSAMMENSTELLUNG);
    Dokument.zeile(0).Zeilenart = ZA_POSITION;
    dokument_fuellen({zeile_der_art(ZA_MWST), zeile_der_art(ZA_ZUSCHLAG), position(1, 10, 1), zeile_der_art(ZA_SUMME),
                      zeile_der_art(ZA_TITELSUMME), zusammen});
    Dokument.zeile(2).Zuschlag_Prozent = QStringLiteral("50");
    dokument_berechnen();
    EXPECT_EQ(Dokument.zeile(1).GP, 0);
    EXPECT_EQ(Dokument.zeile(2).GP, 0);
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 10);
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).GP, 10);
    EXPECT_DOUBLE_EQ(Dokument.zeile(6).GP, 10);
    EXPECT_DOUBLE_EQ(Nettosumme, 10);
    EXPECT_EQ(Kostensumme.Material_EK, Geld::aus_cent(1000));
}

TEST_F(PreisTest, KostensummenRechnenDenLohnInGeldUndZeigenIhnInMinuten) {
    Dokumentzeile a = position(2, 10, 1.5);  // material 20, sale 30
    a.Lohn = 30;                             // 60 minutes in all, at 80: 80 money, factor 1.2: 96
    a.Satzindex = 1;
    a.Faktor_Lohn = 1.2;
    a.Lager = 5;  // 10, factor 2: 20
    a.Faktor_Lager = 2;
    Dokumentzeile b = position(1, 0, 0);
    b.Lohn = 60;  // 60 minutes at 45: 45 money, factor 1: 45
    b.Satzindex = 2;
    b.Faktor_Lohn = 1;
    Dokumentzeile alternativ = a;
    alternativ.Zeilenart = ZA_ALTERNATIV;  // counts nowhere
    dokument_fuellen({a, b, alternativ});
    dokument_berechnen();
    const Kostensummen& k = Kostensumme;
    EXPECT_EQ(k.Material_EK, Geld::aus_cent(2000));
    EXPECT_EQ(k.Material_VK, Geld::aus_cent(3000));
    EXPECT_DOUBLE_EQ(k.Material_Faktor, 1.5);
    EXPECT_EQ(k.Lager_EK, Geld::aus_cent(1000));
    EXPECT_EQ(k.Lager_VK, Geld::aus_cent(2000));
    EXPECT_DOUBLE_EQ(k.Lohn_EK, 120);  // minutes
    EXPECT_DOUBLE_EQ(k.Lohn_VK, 132);  // minutes × factor
    EXPECT_EQ(k.EK_gesamt, Geld::aus_cent((20 + 10 + 80 + 45) * 100));
    EXPECT_EQ(k.VK_gesamt, Geld::aus_cent((30 + 20 + 96 + 45) * 100));
    EXPECT_DOUBLE_EQ(k.Faktor_gesamt, 191.0 / 155.0);

    const Kostenanteile& t = Kostenanteil;
    EXPECT_EQ(t.K, Geld::aus_cent(3000));
    EXPECT_EQ(t.V, Geld::aus_cent(5000));
    EXPECT_DOUBLE_EQ(t.W, 120);
    EXPECT_DOUBLE_EQ(t.WV, 132);
    EXPECT_DOUBLE_EQ(*t.kosten_prozent, 155.0 / 191.0 * 100);
    EXPECT_DOUBLE_EQ(*t.zuschlag_prozent, 36.0 / 191.0 * 100);
    EXPECT_DOUBLE_EQ(*t.material_prozent, 30.0 / 155.0 * 100);
    EXPECT_DOUBLE_EQ(*t.lohn_prozent, 125.0 / 155.0 * 100);
    EXPECT_DOUBLE_EQ(*t.material_vk_prozent, 50.0 / 191.0 * 100);
    EXPECT_DOUBLE_EQ(*t.lohn_vk_prozent, 141.0 / 191.0 * 100);

    // Shown: the totals in money (in the Euro display converted), the wage cells in minutes.
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    const Anzeigetexte summen = kostensummen_texte();
    EXPECT_EQ(text_von(summen, "Label46"), QStringLiteral("77,50"));
    EXPECT_EQ(text_von(summen, "Label47"), QStringLiteral("95,50"));
    EXPECT_EQ(text_von(summen, "Label79"), QStringLiteral("18,00"));
    EXPECT_EQ(text_von(summen, "Label40"), QStringLiteral("120,00"));
    EXPECT_EQ(text_von(summen, "label78"), QStringLiteral(" 1.10"));
    EXPECT_EQ(text_von(summen, "label76"), QString());  // no bought-in services: no factor
    const Anzeigetexte anteile = kostenanteile_texte();
    EXPECT_EQ(text_von(anteile, "Label10"), QStringLiteral("77,50"));
    EXPECT_EQ(text_von(anteile, "Label5"), QStringLiteral("120,00"));

    // The position dialog's sums: costs with the wage in money, the wage cell in minutes.
    const Anzeigetexte pos = positionskosten_texte(Dokument, 1);
    EXPECT_EQ(text_von(pos, "Label31"), QStringLiteral("27,50"));
    EXPECT_EQ(text_von(pos, "Label32"), QStringLiteral("36,50"));
    EXPECT_EQ(text_von(pos, "Label36"), QStringLiteral("36,00"));
}

TEST_F(PreisTest, EinLeeresDokumentHatLeereProzentzellen) {
    dokument_berechnen();
    EXPECT_FALSE(Kostenanteil.kosten_prozent.has_value());
    EXPECT_FALSE(Kostenanteil.lohn_vk_prozent.has_value());
    for (const auto& [name, text] : kostenanteile_texte()) EXPECT_EQ(text, QString()) << name.toStdString();
    for (const auto& [name, text] : kostensummen_texte()) EXPECT_EQ(text, QString()) << name.toStdString();
    EXPECT_EQ(Kostensumme.Faktor_gesamt, 0);
    // Only labour, no material: the material share is 0 %, its cell holds no figure.
    Dokumentzeile lohn = position(1, 0, 0);
    lohn.Lohn = 60;
    dokument_fuellen({lohn});
    dokument_berechnen();
    EXPECT_DOUBLE_EQ(*Kostenanteil.lohn_prozent, 100);
    EXPECT_FALSE(Kostenanteil.lohn_vk_prozent.has_value());  // factor 0: nothing is sold
}

TEST_F(PreisTest, PositionBerechnenNimmtDenGetipptenPreis) {
    dokument_fuellen({position(3, 10, 1.2)});
    position_berechnen(1, QStringLiteral("7.5"), ZA_POSITION);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 7.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 22.5);
    position_berechnen(1, QString(), ZA_ALTERNATIV);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 12);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 22.5);  // an alternative gets no GP
    position_berechnen(1, QStringLiteral("abc"), ZA_TEXT);
    EXPECT_EQ(Dokument.zeile(1).EP, 0);
    EXPECT_EQ(Dokument.zeile(1).GP, 0);
}

// Lines that come to half cents (12,5 × 0,37 = 4,625; 0,5 × 0,37 = 0,185): each line's total
// and purchase sum is rounded half up to cents where it is priced, as its unit price is, and
// every sum adds the rounded amounts: the title's sum and its summary, the subtotal, the VAT,
// "Summe", the surcharge, the net and the gross total. The totals a document holds are
// added as they stand until it is priced again.
TEST_F(PreisTest, ZeilensummenAufCentUndSummenAusDenGerundeten) {
    Dokumentzeile zuschlag = zeile_der_art(ZA_ZUSCHLAG);
    zuschlag.Zuschlag_Prozent = QStringLiteral("2.5");
    Dokumentzeile zusammen = zeile_der_art(ZA_TITELZUSAMMENSTELLUNG);
    zusammen.Titel = 1;
    dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Befestigung")),                // 1
                      position(12.5, 0.37, 1), position(12.5, 0.37, 1), position(0.5, 0.37, 1),  // 2..4
                      zeile_der_art(ZA_TITELSUMME), zeile_der_art(ZA_ZWISCHENSUMME),             // 5, 6
                      zeile_der_art(ZA_MWST), zeile_der_art(ZA_SUMME), zuschlag, zusammen});     // 7..10
    dokument_berechnen();
    const auto gp = [](int n) { return Dokument.zeile(n).GP; };
    for (int n : {2, 3}) {
        EXPECT_DOUBLE_EQ(Dokument.zeile(n).EP, 0.37);
        EXPECT_DOUBLE_EQ(gp(n), 4.63) << n;
        EXPECT_DOUBLE_EQ(Dokument.zeile(n).EK_Summe, 4.63) << n;
    }
    EXPECT_DOUBLE_EQ(gp(4), 0.19);
    EXPECT_DOUBLE_EQ(gp(5), 9.45);  // the title: 4,63 + 4,63 + 0,19, not 9,435
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).EK_Summe, 9.45);
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).Material, 9.45);  // its costs in cents too, not 9,435
    EXPECT_DOUBLE_EQ(gp(6), 9.45);
    EXPECT_DOUBLE_EQ(gp(7), 1.42);   // 15 % of 9,45 = 1,4175
    EXPECT_DOUBLE_EQ(gp(8), 10.87);  // 9,45 + 1,42
    EXPECT_DOUBLE_EQ(gp(9), 0.27);   // 2,5 % of 10,87 = 0,27175
    EXPECT_DOUBLE_EQ(gp(10), 9.45);
    EXPECT_DOUBLE_EQ(Nettosumme, 9.45);
    EXPECT_DOUBLE_EQ(Bruttosumme, 10.87);

    // A document's totals as they stand (an earlier version kept them unrounded): added in
    // whole cents, each with its cents, no line changed; priced again, each is rounded.
    Dokument.zeile(2).GP = Dokument.zeile(3).GP = 4.625;
    dokumentsummen_addieren(Dokument);
    EXPECT_DOUBLE_EQ(gp(2), 4.625);
    EXPECT_DOUBLE_EQ(Nettosumme, 9.45);  // 4,63 + 4,63 + 0,19
    dokumentsummen_berechnen();
    EXPECT_DOUBLE_EQ(gp(2), 4.63);
    EXPECT_DOUBLE_EQ(Nettosumme, 9.45);
}

// A line's total is the exact decimal product of its quantity (4 decimals) and its unit price
// (cents), rounded half up to the cent with its sign, also where 15 significant digits of the
// double product hold no cents; a sum line adds the totals in whole cents.
TEST_F(PreisTest, ZeilensummeIstDasGenaueProduktAufDenCent) {
    // Quantity in 10^-4, price in cents.
    const std::pair<int64_t, int64_t> faelle[] = {
        {2325348895, 8714663816},
        {12287939500, 1096479554},
        {8055358270, 1315920533},
        {52885138617, 270431724},
        {-2879396075, 4688743318},
        {125000, 37},
        {5000, 1},
        {99999999999, 9999999},
    };
    std::vector<Dokumentzeile> zeilen;
    __extension__ using Gross = __int128;
    Gross summe = 0;
    for (const auto& [menge, preis] : faelle) {
        SCOPED_TRACE(testing::Message() << menge << " x " << preis);
        const Gross exakt = static_cast<Gross>(menge) * preis;  // 10^-6
        const Gross betrag = exakt < 0 ? -exakt : exakt;
        const auto cent = static_cast<int64_t>((betrag + 5000) / 10000) * (exakt < 0 ? -1 : 1);
        summe += cent;
        EXPECT_EQ(in_cent(gesamtpreis(static_cast<double>(menge) / 10000, static_cast<double>(preis) / 100)), cent);
        Dokumentzeile z = position(static_cast<double>(menge) / 10000, static_cast<double>(preis) / 100, 1);
        zeilen.push_back(z);
    }
    zeilen.push_back(zeile_der_art(ZA_SUMME));
    dokument_fuellen(zeilen);
    dokument_berechnen();
    EXPECT_EQ(in_cent(Dokument.zeile(static_cast<int>(zeilen.size())).GP), static_cast<int64_t>(summe));
}

// Whole documents of random positions within the limit (quantities of 4 decimals, prices in
// cents, negatives among them) at several VAT rates: the net, the VAT and the gross are those
// of exact integer arithmetic, the VAT the net's rate rounded once, half up with its sign.
TEST_F(PreisTest, NettoMwStUndBruttoGanzerDokumenteAufDenCent) {
    __extension__ using Gross = __int128;
    const auto halb_auf = [](Gross zaehler, Gross nenner) {
        const Gross b = zaehler < 0 ? -zaehler : zaehler;
        const Gross r = (2 * b + nenner) / (2 * nenner);
        return static_cast<int64_t>(zaehler < 0 ? -r : r);
    };
    QRandomGenerator zufall(131);
    const double satz_vorher = MWST_1;
    // Rates in hundredths of a percent.
    for (const int satz : {1900, 700, 1650, 550}) {
        for (int runde = 0; runde < 6; ++runde) {
            MWST_1 = satz / 100.0;
            std::vector<Dokumentzeile> zeilen;
            Gross netto = 0;
            const int anzahl = 1 + static_cast<int>(zufall.bounded(8));
            for (int i = 0; i < anzahl; ++i) {
                // Each line below 2 × 10^12 €: eight of them stay within the limit with their VAT.
                const int64_t menge = static_cast<int64_t>(zufall.bounded(Q_INT64_C(1000000000))) *
                                      (zufall.bounded(4) == 0 ? -1 : 1);                            // 10^-4, up to 10^5
                const int64_t preis = static_cast<int64_t>(zufall.bounded(Q_INT64_C(2000000000)));  // cents
                const Gross exakt = static_cast<Gross>(menge) * preis;
                if (exakt / 10000 / 100 > 2000000000000 || exakt / 10000 / 100 < -2000000000000) continue;
                netto += halb_auf(exakt, 10000);
                zeilen.push_back(position(static_cast<double>(menge) / 10000, static_cast<double>(preis) / 100, 1));
            }
            zeilen.push_back(zeile_der_art(ZA_SUMME));
            zeilen.push_back(zeile_der_art(ZA_MWST));
            zeilen.push_back(zeile_der_art(ZA_SUMME));
            dokument_fuellen(zeilen);
            dokument_berechnen();
            const int64_t mwst = halb_auf(netto * satz, 10000);
            SCOPED_TRACE(testing::Message() << satz << " " << static_cast<int64_t>(netto));
            const int n = static_cast<int>(zeilen.size());
            EXPECT_EQ(in_cent(Dokument.zeile(n - 2).GP), static_cast<int64_t>(netto));
            EXPECT_EQ(in_cent(Dokument.zeile(n - 1).GP), mwst);
            EXPECT_EQ(in_cent(Nettosumme), static_cast<int64_t>(netto));
            EXPECT_EQ(in_cent(Bruttosumme), static_cast<int64_t>(netto) + mwst);
            EXPECT_EQ(in_cent(Dokument.zeile(n).GP), static_cast<int64_t>(netto) + mwst);
        }
    }
    MWST_1 = satz_vorher;
}

// A title's sum and purchase sum add the totals its positions show, a title summary the sums of
// its title lines, and a surcharge is its percent (in hundredths) of the line above on the exact
// decimal product: each to the cent of exact integer arithmetic, also where a double sum of cents
// near 3 × 10^13 loses them (many cents beside one large total, in either order) and where 15
// significant digits of the double product hold none.
TEST_F(PreisTest, TitelsummenUndZuschlagAufDenCentDerGezeigtenZeilen) {
    using Posten = std::pair<int64_t, int64_t>;  // quantity in 10^-4, price in cents
    const std::vector<Posten> cente(100, Posten{10000, 1});
    std::vector<Posten> cente_dann_gross = cente;
    cente_dann_gross.push_back({10000, 3000000000000000});
    const struct {
        const char* name;
        std::vector<std::vector<Posten>> titelsummen;  // the positions above each title line
        int zuschlag;                                  // percent in hundredths, on the last title line
    } faelle[] = {
        {"viele Cent über einem großen Posten", {cente_dann_gross}, 250},
        {"Zuschlag auf einen großen Titel", {{{10000, 2482506349067419}}}, 250},
        {"Einkauf ohne Cent im Double-Produkt", {{{320969753, 464541519}, {570109858, 211914895}}}, 1250},
        {"viele Cent-Titel nach einem großen",
         [&] {
             std::vector<std::vector<Posten>> t{{{10000, 3000000000000000}}};
             for (const Posten& p : cente) t.push_back({p});
             return t;
         }(),
         750},
    };
    __extension__ using Gross = __int128;
    const auto halb_auf = [](Gross zaehler, Gross nenner) {
        const Gross b = zaehler < 0 ? -zaehler : zaehler;
        const Gross r = (2 * b + nenner) / (2 * nenner);
        return static_cast<int64_t>(zaehler < 0 ? -r : r);
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<Dokumentzeile> zeilen{zeile_der_art(ZA_TITELKOPF, QStringLiteral("Titel"))};
        std::vector<std::pair<int, int64_t>> titel;  // line and cents
        int64_t alle = 0;
        for (const std::vector<Posten>& posten : fall.titelsummen) {
            int64_t cent = 0;
            for (const auto& [menge, preis] : posten) {
                cent += halb_auf(static_cast<Gross>(menge) * preis, 10000);
                zeilen.push_back(position(static_cast<double>(menge) / 10000, static_cast<double>(preis) / 100, 1));
            }
            zeilen.push_back(zeile_der_art(ZA_TITELSUMME));
            titel.emplace_back(static_cast<int>(zeilen.size()), cent);
            alle += cent;
        }
        Dokumentzeile zuschlag = zeile_der_art(ZA_ZUSCHLAG);
        zuschlag.Zuschlag_Prozent = QString::number(fall.zuschlag / 100.0);
        Dokumentzeile zusammen = zeile_der_art(ZA_TITELZUSAMMENSTELLUNG);
        zusammen.Titel = 1;
        zeilen.push_back(zuschlag);
        zeilen.push_back(zusammen);
        dokument_fuellen(zeilen);
        dokument_berechnen();
        for (const auto& [n, cent] : titel) {
            EXPECT_EQ(in_cent(Dokument.zeile(n).GP), cent) << n;
            EXPECT_EQ(in_cent(Dokument.zeile(n).EK_Summe), cent) << n;
        }
        const int n = static_cast<int>(zeilen.size());
        const int64_t aufschlag = halb_auf(static_cast<Gross>(titel.back().second) * fall.zuschlag, 10000);
        EXPECT_EQ(in_cent(Dokument.zeile(n - 1).GP), aufschlag);
        EXPECT_EQ(in_cent(Dokument.zeile(n - 1).EK_Summe), aufschlag);
        EXPECT_EQ(in_cent(Dokument.zeile(n).GP), alle);
    }
}

// A title sum shows the costs its positions add as the printouts add them: each cost times its
// quantity rounded to the cent, in whole cents, so that its material is its purchase sum and the
// cost sums of the document's sum line (two positions of 0,125 give 0,26, 1,5 × 0,37 twice,
// 0,75 × 12,34 and 0,5 × 5,05 give 12,91); its factor stays the mean factor of the costs.
TEST_F(PreisTest, TitelsummeZeigtIhreKostenAufDenCentDerZeilen) {
    struct Fall {
        std::vector<std::pair<double, double>> posten;  // quantity, material cost (factor 1,5)
        double material;
    };
    const Fall faelle[] = {{{{1, 0.125}, {1, 0.125}}, 0.26},
                           {{{1.5, 0.37}, {1.5, 0.37}, {0.75, 12.34}, {0.5, 5.05}}, 12.91}};
    for (const Fall& fall : faelle) {
        std::vector<Dokumentzeile> zeilen{zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau"))};
        for (const auto& [menge, material] : fall.posten) zeilen.push_back(position(menge, material, 1.5));
        zeilen.push_back(zeile_der_art(ZA_TITELSUMME));
        dokument_fuellen(zeilen);
        dokument_berechnen();
        const Dokumentzeile& t = Dokument.zeile(Dokument.Zeilenanzahl);
        EXPECT_EQ(t.Material, fall.material);
        EXPECT_EQ(t.EK_Summe, fall.material);
        EXPECT_DOUBLE_EQ(t.Faktor_Material, 1.5);
    }
}

namespace {

// Positions of one kind in the overview's test documents: anzahl positions of quantity 1 with
// a cost of `cent` in kind art (0 material, 1 storage, 2 bought-in, 3 machines, 4 wage minutes
// at 60 per hour, so a minute is one unit of money) at a whole factor.
struct Posten {
    int anzahl;
    int art;
    int64_t cent;
    int faktor;
};

struct Uebersichtsfall {
    const char* name;
    std::vector<Posten> posten;
};

// An amount as the overview shows it, from whole cents worked out apart from the code under test:
// decimal comma, no grouping, empty for 0.
std::string cent_anzeige(int64_t cent) {
    if (cent == 0) return {};
    const int64_t betrag = cent < 0 ? -cent : cent;
    QString t = QStringLiteral("%1,%2").arg(betrag / 100).arg(betrag % 100, 2, 10, QLatin1Char('0'));
    if (t.startsWith(QLatin1String("0,"))) t.remove(0, 1);
    return (cent < 0 ? QLatin1Char('-') + t : t).toStdString();
}

// The overview's figures of a case added in whole integers; true when the double sums of the
// same costs, each kind and the totals added as doubles position by position, miss a cent of them.
struct Uebersichtssollwerte {
    std::array<int64_t, 5> ek{}, vk{};
    bool doppelt_daneben = false;
};

Uebersichtssollwerte sollwerte(const Uebersichtsfall& f) {
    Uebersichtssollwerte s;
    std::array<double, 5> ek_doppelt{}, vk_doppelt{};
    double alle_ek = 0, alle_vk = 0;
    for (const Posten& p : f.posten)
        for (int i = 0; i < p.anzahl; ++i) {
            const auto a = static_cast<size_t>(p.art);
            s.ek[a] += p.cent;
            s.vk[a] += p.cent * p.faktor;
            ek_doppelt[a] += static_cast<double>(p.cent) / 100.0;
            vk_doppelt[a] += static_cast<double>(p.cent) / 100.0 * p.faktor;
            alle_ek += static_cast<double>(p.cent) / 100.0;
            alle_vk += static_cast<double>(p.cent) / 100.0 * p.faktor;
        }
    int64_t ek = 0, vk = 0;
    for (size_t a = 0; a < 5; ++a) {
        ek += s.ek[a];
        vk += s.vk[a];
        s.doppelt_daneben |= in_cent(ek_doppelt[a]) != s.ek[a] || in_cent(vk_doppelt[a]) != s.vk[a];
    }
    s.doppelt_daneben |= in_cent(alle_ek) != ek || in_cent(alle_vk) != vk;
    return s;
}

void uebersichtsfall_fuellen(const Uebersichtsfall& f) {
    std::vector<Dokumentzeile> zeilen;
    for (const Posten& p : f.posten) {
        Dokumentzeile z = position(1, 0, 0);
        double Dokumentzeile::*kosten[] = {&Dokumentzeile::Material, &Dokumentzeile::Lager, &Dokumentzeile::Fremd,
                                           &Dokumentzeile::Maschinen, &Dokumentzeile::Lohn};
        double Dokumentzeile::*faktoren[] = {&Dokumentzeile::Faktor_Material, &Dokumentzeile::Faktor_Lager,
                                             &Dokumentzeile::Faktor_Fremd, &Dokumentzeile::Faktor_Maschinen,
                                             &Dokumentzeile::Faktor_Lohn};
        z.*kosten[p.art] = static_cast<double>(p.cent) / 100.0;
        z.*faktoren[p.art] = p.faktor;
        z.Satzindex = 0;  // 60 per hour
        zeilen.insert(zeilen.end(), static_cast<size_t>(p.anzahl), z);
    }
    dokument_fuellen(zeilen);
}

// Every money cell of the overview's cost table and contribution-margin table against the case's
// sums in whole integers.
void uebersicht_pruefen(const Uebersichtsfall& f) {
    SCOPED_TRACE(f.name);
    const Uebersichtssollwerte s = sollwerte(f);
    uebersichtsfall_fuellen(f);
    dokument_berechnen();
    const Anzeigetexte summen = kostensummen_texte();
    const char* reihen[4][3] = {{"Label39", "Label84", "Label43"},
                                {"Label67", "Label89", "Label70"},
                                {"Label68", "Label90", "Label71"},
                                {"Label69", "Label91", "Label72"}};
    int64_t k = 0, v = 0;
    for (size_t a = 0; a < 4; ++a) {
        EXPECT_EQ(text_von(summen, reihen[a][0]).toStdString(), cent_anzeige(s.ek[a])) << reihen[a][0];
        EXPECT_EQ(text_von(summen, reihen[a][1]).toStdString(), cent_anzeige(s.vk[a] - s.ek[a])) << reihen[a][1];
        EXPECT_EQ(text_von(summen, reihen[a][2]).toStdString(), cent_anzeige(s.vk[a])) << reihen[a][2];
        k += s.ek[a];
        v += s.vk[a];
    }
    const int64_t lohn = s.ek[4], lohn_vk = s.vk[4];
    EXPECT_EQ(text_von(summen, "Label46").toStdString(), cent_anzeige(k + lohn));
    EXPECT_EQ(text_von(summen, "Label79").toStdString(), cent_anzeige(v + lohn_vk - k - lohn));
    EXPECT_EQ(text_von(summen, "Label47").toStdString(), cent_anzeige(v + lohn_vk));
    const Anzeigetexte anteile = kostenanteile_texte();
    EXPECT_EQ(text_von(anteile, "Label4").toStdString(), cent_anzeige(k));
    EXPECT_EQ(text_von(anteile, "Label9").toStdString(), cent_anzeige(v - k));
    EXPECT_EQ(text_von(anteile, "Label18").toStdString(), cent_anzeige(v));
    EXPECT_EQ(text_von(anteile, "Label10").toStdString(), cent_anzeige(k + lohn));
    EXPECT_EQ(text_von(anteile, "Label16").toStdString(), cent_anzeige(v + lohn_vk - k - lohn));
    EXPECT_EQ(text_von(anteile, "Label23").toStdString(), cent_anzeige(v + lohn_vk));
}

}  // namespace

TEST_F(PreisTest, DieUebersichtAddiertKostenUndVerkaufswerteInGanzenCent) {
    const Uebersichtsfall faelle[] = {
        {"a billion plus 3000 x 0,01 material at factor 1", {{1, 0, 100000000000000, 1}, {3000, 0, 1, 1}}},
        {"near 10^13 bought-in at factor 2, 2000 x 0,03 more", {{1, 2, 499999999999999, 2}, {2000, 2, 3, 2}}},
        {"storage and machines near the limit, 1500 x 0,07 each",
         {{1, 1, 1700000000000011, 1}, {1, 3, 1700000000000013, 1}, {1500, 1, 7, 1}, {1500, 3, 7, 1}}},
        {"900 billion of wage money plus 3000 x 0,01 at factor 3", {{1, 4, 90000000000000, 3}, {3000, 4, 1, 3}}},
    };
    for (const Uebersichtsfall& f : faelle) {
        ASSERT_TRUE(sollwerte(f).doppelt_daneben) << f.name << ": the case must miss a cent in doubles";
        uebersicht_pruefen(f);
    }
}

TEST_F(PreisTest, DieUebersichtZufaelligerDokumenteBisZurGrenzeStimmtAufDenCent) {
    QRandomGenerator zufall(138);
    int daneben = 0;
    for (int fall = 0; fall < 12; ++fall) {
        Uebersichtsfall f{"random", {}};
        // In every kind one amount of 10^12 to 2 * 10^12, then 300 of a few cents in any kind, at
        // factors 1 to 3: every sum stays below the limit of money.
        for (int art = 0; art < 5; ++art)
            f.posten.push_back({1, art, Q_INT64_C(100000000000000) + zufall.bounded(Q_INT64_C(100000000000000)),
                                static_cast<int>(zufall.bounded(3)) + 1});
        for (int i = 0; i < 300; ++i)
            f.posten.push_back({1, static_cast<int>(zufall.bounded(5)), zufall.bounded(Q_INT64_C(99)) + 1,
                                static_cast<int>(zufall.bounded(3)) + 1});
        if (sollwerte(f).doppelt_daneben) ++daneben;
        const std::string name = "random case " + std::to_string(fall);
        f.name = name.c_str();
        uebersicht_pruefen(f);
    }
    // The cases this is about were met: sums that doubles added miss by a cent.
    EXPECT_GT(daneben, 0);
}
