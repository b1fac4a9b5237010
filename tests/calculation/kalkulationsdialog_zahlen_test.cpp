// The number boxes of the calculation program's dialogs, each through its real window: the
// position dialog Form103, the overview Form101 and the title calculation Form109. Every text
// typed key by key reads as the same text pasted, the same number or the same refusal; a refusal
// is said in words in the dialog, and its command takes nothing; what the position dialog stores
// is the number its box showed.
#include "hinweislage.h"
#include "kalkulationstest.h"
#include "zahlboxtest.h"
#include "zahlfaelle.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/Form101.h"
#include "calculation/windows/Form103.h"
#include "calculation/windows/Form109.h"
#include "calculation/worksheet/zeilenbefehle.h"
#include "foundation/windows/zahlbox.h"
#include "foundation/zahleingabe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace kalkulation;

namespace {

class Kalkulationsdialog_Zahlen : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Kostenarten = {QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremd"),
                       QStringLiteral("Maschinen"), QStringLiteral("Lohn")};
        dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), titelposition()});
        dokument_berechnen();
    }
    static Dokumentzeile titelposition() {
        // A material of 1: every factor a box takes gives a unit price a line holds.
        Dokumentzeile z = position(1, 1, 1);
        z.Titel = 1;
        return z;
    }
    // The position dialog shown over the position z, line 2 of a document under a title head.
    static std::unique_ptr<Form103> positionsdialog(const Dokumentzeile& z) {
        dokument_fuellen({zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau")), z});
        dokument_berechnen();
        Aktuelle_Zeile = 2;
        auto f = std::make_unique<Form103>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        return f;
    }
};

}  // namespace

TEST_F(Kalkulationsdialog_Zahlen, Positionsdialog) {
    Aktuelle_Zeile = 2;
    {
        Form103 f;
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        zahlboxen_pruefen(
            f, {"Text14", "Text17", "Text24", "Text27", "Text19", "Text25", "Text23", "Text26", "Text16", "Text18"}, 4,
            BETRAG_HOECHSTENS);
    }
    // OK stores the material factor the box showed, or refuses it with the line unchanged.
    for (const Zahlfall& fall : zahlfaelle())
        for (const Zahlweg weg : {Zahlweg::getippt, Zahlweg::eingefuegt}) {
            SCOPED_TRACE(std::string("\"") + fall.text + "\" " + zahlweg_name(weg));
            const std::unique_ptr<Form103> dialog = positionsdialog(titelposition());
            Form103& f = *dialog;
            const Dokumentzeile vorher = Dokument.zeile(2);
            zahl_geben(f.Text17, QString::fromUtf8(fall.text), weg);
            f.befehl1->click();
            const std::optional<double> erwartet = zahlfall_erwartet(fall, 4, BETRAG_HOECHSTENS, true);
            if (!erwartet) {
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(Dokument.zeile(2), vorher);
                continue;
            }
            EXPECT_FALSE(f.isVisible());
            EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, *erwartet);
        }
}

// "12a" in a box of the position dialog: every figure computed from it shows nothing (the sales
// value of its kind, the sum of the costs where it is a cost, the sum of the sales values), the
// others stand; the box's number in its place brings them back.
TEST_F(Kalkulationsdialog_Zahlen, PositionsdialogZeigtKeineSummeEinesAbgelehntenTextes) {
    Dokumentzeile z = position(2, 10, 1.2);
    z.Lager = 3, z.Faktor_Lager = 1.1, z.Fremd = 4, z.Faktor_Fremd = 1, z.Maschinen = 5, z.Faktor_Maschinen = 1.5;
    z.Lohn = 30, z.Faktor_Lohn = 1;
    const std::unique_ptr<Form103> dialog = positionsdialog(z);
    Form103& f = *dialog;
    const std::array<QLineEdit*, 10> boxen = {f.Text14, f.Text17, f.Text24, f.Text27, f.Text19,
                                              f.Text25, f.Text23, f.Text26, f.Text16, f.Text18};
    const std::array<const char*, 5> verkaufswerte = {"Label35", "Label59", "Label60", "Label61", "Label36"};
    const auto leer = [&f](const char* name) {
        return f.findChild<QLabel*>(QLatin1String(name))->text().trimmed().isEmpty();
    };
    for (size_t feld = 0; feld < boxen.size(); ++feld) {
        SCOPED_TRACE(feld);
        const QString vorher = boxen[feld]->text();
        zahl_tippen(boxen[feld], QStringLiteral("12a"));
        for (size_t k = 0; k < verkaufswerte.size(); ++k) EXPECT_EQ(leer(verkaufswerte[k]), k == feld / 2) << k;
        EXPECT_EQ(leer("Label31"), feld % 2 == 0);
        EXPECT_TRUE(leer("Label32"));
        zahl_tippen(boxen[feld], vorher);
        for (const char* name : verkaufswerte) EXPECT_FALSE(leer(name)) << name;
        EXPECT_FALSE(leer("Label31"));
        EXPECT_FALSE(leer("Label32"));
    }
}

// The largest material a box takes in a line of quantity 2, whose total no line holds: OK stores
// nothing and says why in words beside the material box, over nothing else; the next edit takes
// the words back.
TEST_F(Kalkulationsdialog_Zahlen, EineSummeOhnePlatzWirdNebenDemMaterialAbgelehnt) {
    const std::unique_ptr<Form103> dialog = positionsdialog(position(2, 10, 1));
    Form103& f = *dialog;
    const Dokumentzeile vorher = Dokument.zeile(2);
    zahl_tippen(f.Text14, QStringLiteral("99.999.999,99"));
    f.befehl1->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Dokument.zeile(2), vorher);
    const auto* hinweis = f.findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(
        hinweis->text(),
        QStringLiteral("Menge × Einzelpreis ergibt mehr als 99.999.999,99: die Zeile wird nicht gespeichert ..."));
    EXPECT_TRUE(hinweis_neben(hinweis, f.Text14));
    EXPECT_TRUE(hinweis_ganz(&f, hinweis));
    zahl_tippen(f.Text17, QStringLiteral("0,4"));
    EXPECT_FALSE(hinweis->isVisible());
    f.befehl1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Material, 99999999.99);
}

TEST_F(Kalkulationsdialog_Zahlen, Uebersicht) {
    Form101 f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    zahlboxen_pruefen(f, {"label41", "label42", "label76", "label77", "label78"}, 4, BETRAG_HOECHSTENS);
    // "Berechnen" with a box that holds no number changes nothing.
    const Kalkulationsdokument vorher = Dokument;
    auto* material = f.findChild<QLineEdit*>(QStringLiteral("label41"));
    zahl_tippen(material, QStringLiteral("12a"));
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    EXPECT_EQ(Dokument.zeile(2), vorher.zeile(2));
    // A number in its place is taken.
    zahl_tippen(material, QStringLiteral("1.000,5"));
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    EXPECT_NE(Dokument.zeile(2), vorher.zeile(2));
}

TEST_F(Kalkulationsdialog_Zahlen, Titelkalkulation) {
    Form109 f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    f.titel_waehlen(1);
    zahlboxen_pruefen(f, {"Text1", "Text2", "Text3", "Text4", "Text5"}, 4, BETRAG_HOECHSTENS);
    const Kalkulationsdokument vorher = Dokument;
    ASSERT_EQ(f.Titelwahl, 1);
    auto* material = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    zahl_tippen(material, QStringLiteral("12a"));
    f.befehl3->click();
    EXPECT_EQ(Dokument.zeile(2), vorher.zeile(2));
    // A number in its place is taken: the title's material factor.
    zahl_tippen(material, QStringLiteral("1.000,5"));
    f.befehl3->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Faktor_Material, 1000.5);
}
