// The calculation overview Form101 driven by its control names: labour counted in minutes
// in its own row, the mean factors, and "Berechnen" giving every position the same factor
// per cost kind while an empty factor box leaves that factor alone.
#include "kalkulationstest.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/Form101.h"
#include "calculation/worksheet/kalkulationsuebersicht.h"
#include "platform/meldung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <vector>

using namespace kalkulation;

namespace {

class KalkulationsuebersichtTest : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Kostenarten = {QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremd"),
                       QStringLiteral("Maschinen"), QStringLiteral("Lohn")};
    }
    std::unique_ptr<Form101> uebersicht_oeffnen() {
        auto f = std::make_unique<Form101>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    }
};

QString uebersicht_text(const Form101& f, const char* name) {
    if (auto* l = f.findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
    if (auto* b = f.findChild<QLineEdit*>(QString::fromLatin1(name))) return b->text();
    ADD_FAILURE() << "no control " << name;
    return {};
}

}  // namespace

TEST_F(KalkulationsuebersichtTest, ZeigtLohnInMinutenUndDieMittlerenFaktoren) {
    Dokumentzeile lohn = position(1, 0, 0);
    lohn.Lohn = 90;
    lohn.Faktor_Lohn = 1.5;
    Dokumentzeile alternativ = position(5, 100, 9);
    alternativ.Zeilenart = ZA_ALTERNATIV;  // not counted in the overview
    dokument_fuellen({lohn, position(2, 10, 1.5), position(1, 20, 2), alternativ});
    dokument_berechnen();
    auto f = uebersicht_oeffnen();
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Kosten_Art(0)"))->text(), QStringLiteral("EK-Material"));
    EXPECT_EQ(uebersicht_text(*f, "Label40"), QStringLiteral("90,00"));
    EXPECT_EQ(uebersicht_text(*f, "Label44"), QStringLiteral("135,00"));
    EXPECT_EQ(uebersicht_text(*f, "label78"), QStringLiteral("1.5000"));
    // Material: EK 2×10 + 20 = 40, VK 30 + 40 = 70, mean factor 1.75.
    EXPECT_EQ(uebersicht_text(*f, "Label39"), QStringLiteral("40,00"));
    EXPECT_EQ(uebersicht_text(*f, "Label43"), QStringLiteral("70,00"));
    EXPECT_EQ(uebersicht_text(*f, "label41"), QStringLiteral("1.7500"));
    EXPECT_EQ(uebersicht_text(*f, "Label84"), QStringLiteral("30,00"));
    // Storage is used by no position: its box stays empty.
    EXPECT_EQ(uebersicht_text(*f, "label42"), QString());
}

TEST_F(KalkulationsuebersichtTest, BerechnenGibtJederPositionDenFaktorJeKostenart) {
    Dokumentzeile lager = position(1, 10, 1.5);
    lager.Lager = 4;
    lager.Faktor_Lager = 3;  // storage box stays empty: this factor is kept
    Dokumentzeile alternativ = position(1, 10, 9);
    alternativ.Zeilenart = ZA_ALTERNATIV;
    dokument_fuellen({lager, position(2, 20, 2), alternativ, zeile_der_art(ZA_ZWISCHENSUMME)});
    dokument_berechnen();
    auto f = uebersicht_oeffnen();
    f->Faktorboxen[1]->clear();
    box_tippen(f->Faktorboxen[0], QStringLiteral("1,3"));
    EXPECT_EQ(f->Faktorboxen[0]->text(), QStringLiteral("1.3"));
    f->befehl2->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 1.3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Lager, 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 25);  // 13 + 12
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 26);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).Faktor_Material, 1.3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).EP, 13);
    // The subtotal below sees the new prices: 25 + 2 × 26.
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 77);
    EXPECT_EQ(Dokument_gespeichert, 0);
    EXPECT_EQ(uebersicht_text(*f, "label41"), QStringLiteral("1.3000"));
}

TEST_F(KalkulationsuebersichtTest, OhneNormalePositionenBleibenAlternativenUnveraendert) {
    Dokumentzeile alternativ = position(1, 10, 2);
    alternativ.Zeilenart = ZA_ALTERNATIV;
    alternativ.EP = 20;
    dokument_fuellen({alternativ});
    dokument_berechnen();
    auto f = uebersicht_oeffnen();
    for (QLineEdit* box : f->Faktorboxen) EXPECT_EQ(box->text(), QString());
    f->befehl2->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 20);
}

TEST_F(KalkulationsuebersichtTest, BerechnenGibtNurDieGeaendertenFaktorenUndOhneEingabeNichts) {
    // Mean factors with more decimals than two: material 1.2345 on every line, storage 3 and 1
    // (mean 20 / 12).
    Dokumentzeile eins = position(1, 10, 1.2345);
    eins.Lager = 4;
    eins.Faktor_Lager = 3;
    Dokumentzeile zwei = position(2, 20, 1.2345);
    zwei.Lager = 4;
    zwei.Faktor_Lager = 1;
    dokument_fuellen({eins, zwei, zeile_der_art(ZA_ZWISCHENSUMME)});
    dokument_berechnen();
    const auto vorher = Dokument.Zeilen;
    const double netto = Nettosumme;
    Dokument_gespeichert = -1;
    auto f = uebersicht_oeffnen();
    EXPECT_EQ(uebersicht_text(*f, "label41"), QStringLiteral("1.2345"));
    EXPECT_EQ(uebersicht_text(*f, "label42"), QStringLiteral("1.66666666666667"));
    f->befehl2->click();
    EXPECT_EQ(geaenderte_zeilen(vorher), std::vector<int>());
    EXPECT_DOUBLE_EQ(Nettosumme, netto);
    EXPECT_EQ(Dokument_gespeichert, -1);

    // One factor changed: every position takes it, the storage factors stay each line's own.
    box_tippen(f->Faktorboxen[0], QStringLiteral("1,5"));
    f->befehl2->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Lager, 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Lager, 1);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 27);  // 15 + 12
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 34);  // 30 + 4
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).GP, 95);
    EXPECT_EQ(Dokument_gespeichert, 0);
    EXPECT_EQ(uebersicht_text(*f, "label41"), QStringLiteral("1.5000"));
}

// A factor typed key by key that would price a line or the document's sum past what its 8-byte
// numbers keep to the cent (35.184.372.088.831,99) is refused in words naming the line or the
// sum and the limit, and nothing changes; a factor within it is taken.
TEST_F(KalkulationsuebersichtTest, BerechnenUeberDieGrenzeWirdInWortenAbgelehnt) {
    struct Fall {
        const char* faktor;
        double wert;
        int zeilen;             // positions of 1.000.000 × 30.000.000,00 material
        const char* abgelehnt;  // what the refusal names (nullptr: taken)
    };
    const Fall faelle[] = {
        {"1,1", 1.1, 1, nullptr},
        {"1,2", 1.2, 1, "Zeile 1"},
        {"0,5", 0.5, 2, nullptr},
        {"0,6", 0.6, 2, "Summe des Dokuments"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.faktor);
        dokument_fuellen(std::vector<Dokumentzeile>(static_cast<size_t>(fall.zeilen), position(1000000, 30000000, 1)));
        dokument_berechnen();
        const auto vorher = Dokument.Zeilen;
        meldungen_.leeren();
        meldungen_.antworten({ANTWORT_OK});
        auto f = uebersicht_oeffnen();
        box_tippen(f->Faktorboxen[0], QString::fromUtf8(fall.faktor));
        f->befehl2->click();
        if (!fall.abgelehnt) {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, fall.wert);
            continue;
        }
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const QString text = meldungen_.meldungen()[0].text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(fall.abgelehnt))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("35.184.372.088.831,99"))) << text.toStdString();
        EXPECT_EQ(geaenderte_zeilen(vorher), std::vector<int>());
    }
}

// The overview's purchase sum of a cost kind is the sum the calculation printout and the order
// printout add: each position's cost times its quantity rounded to the cent (two positions of
// material 0,125 give 0,26, and 1,5 × 0,37 twice, 0,75 × 12,34 and 0,5 × 5,05 give 12,91).
TEST_F(KalkulationsuebersichtTest, EinkaufssummenAusDenAufDenCentGerundetenZeilen) {
    struct Fall {
        std::vector<std::pair<double, double>> posten;  // quantity, material cost
        const char* summe;
    };
    const Fall faelle[] = {{{{1, 0.125}, {1, 0.125}}, ",26"},
                           {{{1.5, 0.37}, {1.5, 0.37}, {0.75, 12.34}, {0.5, 5.05}}, "12,91"},
                           {{{-1, 0.125}, {3, 0.125}}, ",25"}};
    for (const Fall& fall : faelle) {
        std::vector<Dokumentzeile> zeilen;
        for (const auto& [menge, material] : fall.posten) zeilen.push_back(position(menge, material, 2));
        dokument_fuellen(zeilen);
        dokument_berechnen();
        auto f = uebersicht_oeffnen();
        EXPECT_EQ(uebersicht_text(*f, "Label39"), QString::fromLatin1(fall.summe));
    }
}
