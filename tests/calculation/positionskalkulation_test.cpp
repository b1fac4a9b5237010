// The position dialog Form103 driven by its control names: the boxes filled from the line,
// the unit price from the costs rounded to cents, typed commas, empty boxes, the note kept
// on one line, lines that are no position, and the text choice that stays on cancel.
#include "kalkulationstest.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/Form103.h"
#include "calculation/worksheet/positionskalkulation.h"
#include "calculation/worksheet/zeilenbefehle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace kalkulation;

namespace {

class PositionskalkulationTest : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Kostenarten = {QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremd"),
                       QStringLiteral("Maschinen"), QStringLiteral("Lohn")};
    }
    // The dialog for line n, as the worksheet opens it.
    std::unique_ptr<Form103> positionskalkulation_oeffnen(int n) {
        Aktuelle_Zeile = static_cast<int16_t>(n);
        auto f = std::make_unique<Form103>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    }
};

QString positionskalkulation_label(const Form103& f, const char* name) {
    auto* l = f.findChild<QLabel*>(QString::fromLatin1(name));
    if (!l) {
        ADD_FAILURE() << "no label " << name;
        return {};
    }
    return l->text();
}

void positionskalkulation_tippen(QLineEdit* feld, const QString& text) {
    for (QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
    }
}

}  // namespace

TEST_F(PositionskalkulationTest, FuelltDieBoxenUndSetztDenEinheitspreisAusDenKosten) {
    Dokumentzeile z = position(2, 10, 1.25);
    z.Lohn = 30;
    z.Faktor_Lohn = 1;
    z.Satzindex = 1;  // 80 an hour
    dokument_fuellen({z});
    auto f = positionskalkulation_oeffnen(1);
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("Frame3D1"))->isHidden());
    EXPECT_EQ(f->Text14->text(), QStringLiteral("10.00"));
    EXPECT_EQ(f->Text17->text(), QStringLiteral("1.2500"));
    EXPECT_EQ(f->Text16->text(), QStringLiteral("30.00"));
    EXPECT_EQ(f->Text24->text(), QString());  // zero shows empty
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Kosten_Art2(4)"))->text(), QStringLiteral("Lohn-Faktoren"));
    // The labour value alone stays in minutes; the sums price the minutes at the hourly rate.
    EXPECT_EQ(positionskalkulation_label(*f, "Label35"), QStringLiteral("12,50"));
    EXPECT_EQ(positionskalkulation_label(*f, "Label36"), QStringLiteral("30,00"));
    EXPECT_EQ(positionskalkulation_label(*f, "Label31"), QStringLiteral("50,00"));
    EXPECT_EQ(positionskalkulation_label(*f, "Label32"), QStringLiteral("52,50"));

    f->befehl1->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 52.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 105);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Menge, 2);
    EXPECT_EQ(Dokument.zeile(1).Satzindex, 1);
    EXPECT_EQ(Dokument_gespeichert, 0);
}

TEST_F(PositionskalkulationTest, KommaWirdPunktLeereBoxenSindNullUndDieNotizBleibtEinzeilig) {
    Dokumentzeile z = position(1, 7, 3);
    z.Fremd = 5;
    z.Faktor_Fremd = 2;
    dokument_fuellen({z});
    auto f = positionskalkulation_oeffnen(1);
    f->Text14->clear();
    positionskalkulation_tippen(f->Text14, QStringLiteral("12,5"));
    EXPECT_EQ(f->Text14->text(), QStringLiteral("12.5"));
    f->Text17->setText(QStringLiteral("1 , 2"));  // only the leading number counts: 1
    f->Text19->clear();                           // bought-in cost empty: 0
    f->Text20->setPlainText(QStringLiteral("erste Zeile\nzweite Zeile"));
    f->befehl1->click();
    const Dokumentzeile& n = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(n.Material, 12.5);
    EXPECT_DOUBLE_EQ(n.Faktor_Material, 1);
    EXPECT_DOUBLE_EQ(n.Fremd, 0);
    EXPECT_DOUBLE_EQ(n.EP, 12.5);
    EXPECT_EQ(n.Zuschlag_Prozent, QStringLiteral("erste Zeile zweite Zeile"));
}

TEST_F(PositionskalkulationTest, DerEinheitspreisWirdKaufmaennischAufCentGerundet) {
    for (const auto& [material, ep] : {std::pair{10.125, 10.13}, {10.124, 10.12}, {0.0, 0.0}}) {
        dokument_fuellen({position(1, 0, 0)});
        Positionsfelder felder;
        felder[0] = QString::number(material, 'f', 3);
        felder[1] = QStringLiteral("1");
        ASSERT_TRUE(positionsfelder_uebernehmen(Dokument, 1, felder, {}));
        EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, ep) << material;
    }
    // A zero factor makes the cost kind contribute nothing.
    Positionsfelder ohne;
    ohne[0] = QStringLiteral("99");
    ohne[1] = QStringLiteral("0");
    ohne[8] = QStringLiteral("60");
    ohne[9] = QStringLiteral("1");  // one hour at 60 (Satzindex 0)
    ASSERT_TRUE(positionsfelder_uebernehmen(Dokument, 1, ohne, {}));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 60);
}

TEST_F(PositionskalkulationTest, ZeilenOhnePositionZeigenNurDieKnoepfeUndBleibenUnveraendert) {
    for (int16_t art : {ZA_TEXT, ZA_ZWISCHENSUMME, ZA_TITELKOPF}) {
        Dokumentzeile z = zeile_der_art(art, QStringLiteral("Zeile"));
        z.Material = 4;
        dokument_fuellen({z});
        const Dokumentzeile vorher = Dokument.zeile(1);
        auto f = positionskalkulation_oeffnen(1);
        EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("Frame3D1"))->isHidden()) << art;
        f->Text14->setText(QStringLiteral("77"));
        f->befehl1->click();
        EXPECT_EQ(Dokument.zeile(1), vorher) << art;
    }
}

TEST_F(PositionskalkulationTest, AbbrechenSchreibtNichtsZurueckDieTextwahlBleibt) {
    dokument_fuellen({position(1, 10, 2)});
    Dokument.zeile(1).EP = 20;
    Dokument_gespeichert = -1;
    auto f = positionskalkulation_oeffnen(1);
    EXPECT_TRUE(f->SSOption1[0]->isChecked());
    f->Text14->setText(QStringLiteral("500"));
    f->SSOption1[1]->click();
    f->befehl2->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Material, 10);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 20);
    EXPECT_EQ(Dokument.zeile(1).Textwahl, 1);
    EXPECT_EQ(Dokument_gespeichert, 0);
}

TEST_F(PositionskalkulationTest, DieVorschauDesEingabefeldsRechnetJedeKostenartUndDenVorschlagspreis) {
    struct Fall {
        int kostenart;
        double kosten;
        double faktor;
        double stundensatz;
        const char* gezeigt;
    };
    const Fall faelle[] = {
        {0, 10, 1.2, 60, " 12.00"},      // cost × factor; the rate prices no material
        {3, 0.5, 0.25, 60, " .13"},      // 0.125 rounded up to the cent
        {4, 30, 1, 60, " 30.00"},        // half an hour at 60
        {4, 45, 1.2, 80, " 72.00"},      // 45 minutes at 80 = 60, × 1.2
        {4, 30, 1, 0, ""},               // no rate: the wage is worth nothing
        {1, -3, 1, 60, "-3.00"},         // a minus sign in place of the blank
        {2, 7, 0, 60, ""},               // a factor 0, and zero shows nothing
        {0, 12.412, 1.3, 60, " 16.14"},  // every decimal of the cost counts
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(verkaufswert_text(f.kostenart, f.kosten, f.faktor, f.stundensatz), QString::fromLatin1(f.gezeigt))
            << f.kostenart << " " << f.kosten << " × " << f.faktor;

    // The unit price proposed is the engine's price of the values, not the sum of the values as
    // shown: three parts of 0.125 are 0.38, though each shows 0.13.
    Dokument.Stundensaetze = {60, 0, 0};
    Eingabezeile e;
    e.zeile.Material = e.zeile.Lager = e.zeile.Fremd = 0.5;
    e.zeile.Faktor_Material = e.zeile.Faktor_Lager = e.zeile.Faktor_Fremd = 0.25;
    EXPECT_DOUBLE_EQ(eingabepreis(Dokument, e), 0.38);
    e.zeile.Lohn = 30;
    e.zeile.Faktor_Lohn = 1;
    EXPECT_DOUBLE_EQ(eingabepreis(Dokument, e), 30.38);
    // A price kept or typed is the line's, whatever its costs give.
    e.zeile.EP = 58;
    e.preis = Preisherkunft::Getippt;
    EXPECT_DOUBLE_EQ(eingabepreis(Dokument, e), 58);
}
