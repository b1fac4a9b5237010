// The position dialog Form103 driven by its control names: the boxes filled from the line,
// the unit price from the costs rounded to cents, typed commas, empty boxes, the note kept
// on one line, lines that are no position, and the text choice that stays on cancel.
#include "kalkulationstest.h"

#include "articles/artikelbefehle.h"
#include "calculation/windows/Form103.h"
#include "calculation/worksheet/positionskalkulation.h"
#include "calculation/worksheet/zeilenbefehle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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

    // A changed factor prices the line: 10 × 1.5 + 30 minutes at 80.
    f->Text17->setText(QStringLiteral("1.5"));
    f->befehl1->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 55);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 110);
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
    box_tippen(f->Text14, QStringLiteral("12,5"));
    EXPECT_EQ(f->Text14->text(), QStringLiteral("12.5"));
    box_tippen(f->Text17, QStringLiteral("1,2"));
    f->Text19->clear();  // bought-in cost empty: 0
    f->Text20->setPlainText(QStringLiteral("erste Zeile\nzweite Zeile"));
    f->befehl1->click();
    const Dokumentzeile& n = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(n.Material, 12.5);
    EXPECT_DOUBLE_EQ(n.Faktor_Material, 1.2);
    EXPECT_DOUBLE_EQ(n.Fremd, 0);
    EXPECT_DOUBLE_EQ(n.EP, 15);
    EXPECT_EQ(n.Zuschlag_Prozent, QStringLiteral("erste Zeile zweite Zeile"));
}

TEST_F(PositionskalkulationTest, DerEinheitspreisWirdKaufmaennischAufCentGerundet) {
    for (const auto& [material, ep] : {std::pair{10.125, 10.13}, {10.124, 10.12}, {0.0, 0.0}}) {
        dokument_fuellen({position(1, 0, 0)});
        Dokumentzeile wert = Dokument.zeile(1);
        wert.Material = material;
        wert.Faktor_Material = 1;
        ASSERT_TRUE(position_uebernehmen(Dokument, 1, wert));
        EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, ep) << material;
    }
    // A zero factor makes the cost kind contribute nothing.
    Dokumentzeile ohne = Dokument.zeile(1);
    ohne.Material = 99;
    ohne.Faktor_Material = 0;
    ohne.Lohn = 60;
    ohne.Faktor_Lohn = 1;  // one hour at 60 (Satzindex 0)
    ASSERT_TRUE(position_uebernehmen(Dokument, 1, ohne));
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 60);
}

// OK with nothing typed on a line priced from its costs changes nothing, because the figures are
// the same: the boxes show every decimal the costs have (0,333 is not cut to 0,33), and the unit
// price of what they show is the one the line has. OK and "Abbrechen" alike leave the document
// stored.
TEST_F(PositionskalkulationTest, OkOhneEingabeAnBerechneterZeileAendertNichts) {
    // Three costs of 0.333 at factor 1: 0.999, the unit price 1.00; three of them 3.00.
    Dokumentzeile z = position(3, 0.333, 1);
    z.Lager = z.Fremd = 0.333;
    z.Faktor_Lager = z.Faktor_Fremd = 1;
    dokument_fuellen({z, position(1, 10, 1)});
    dokument_berechnen();
    ASSERT_DOUBLE_EQ(Dokument.zeile(1).EP, 1);
    ASSERT_DOUBLE_EQ(Nettosumme, 13);
    const std::vector<Dokumentzeile> vorher = Dokument.Zeilen;
    Dokument_gespeichert = -1;
    for (const std::pair<int, int>& fall : {std::pair{1, 1}, {2, 1}, {1, 2}}) {
        const int n = fall.first, knopf = fall.second;
        // As the worksheet opens it: modal, the document priced again once it closes.
        Aktuelle_Zeile = static_cast<int16_t>(n);
        QStringList gezeigt;
        QTimer::singleShot(0, [&gezeigt, knopf] {
            auto* f = dynamic_cast<Form103*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            for (QLineEdit* b : {f->Text14, f->Text17, f->Text24, f->Text19, f->Text16}) gezeigt << b->text();
            (knopf == 1 ? f->befehl1 : f->befehl2)->click();
        });
        positionskalkulation_zeigen(nullptr);
        if (n == 1) {
            // Every decimal the line has; a factor with 4 at least.
            EXPECT_EQ(gezeigt, QStringList({QStringLiteral(".333"), QStringLiteral("1.0000"), QStringLiteral(".333"),
                                            QStringLiteral(".333"), QString()}));
        }
        EXPECT_EQ(geaenderte_zeilen(vorher), std::vector<int>()) << n;
        EXPECT_DOUBLE_EQ(Nettosumme, 13) << n;
        EXPECT_EQ(Dokument_gespeichert, -1) << n;
    }
}

TEST_F(PositionskalkulationTest, VerkaufswerteUndSummenFolgenDemTippen) {
    dokument_fuellen({position(2, 10, 1.25)});
    dokument_berechnen();
    auto f = positionskalkulation_oeffnen(1);
    EXPECT_EQ(positionskalkulation_label(*f, "Label35"), QStringLiteral("12,50"));
    box_tippen(f->Text17, QStringLiteral("2"));
    box_tippen(f->Text16, QStringLiteral("30"));
    box_tippen(f->Text18, QStringLiteral("1,5"));
    // 10 × 2; 30 minutes × 1.5 (the column in minutes); the sums price the minutes at 60 an hour.
    EXPECT_EQ(positionskalkulation_label(*f, "Label35"), QStringLiteral("20,00"));
    EXPECT_EQ(positionskalkulation_label(*f, "Label36"), QStringLiteral("45,00"));
    EXPECT_EQ(positionskalkulation_label(*f, "Label31"), QStringLiteral("40,00"));
    EXPECT_EQ(positionskalkulation_label(*f, "Label32"), QStringLiteral("65,00"));
    f->befehl1->click();
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Material, 2);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Faktor_Lohn, 1.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 65);
    EXPECT_DOUBLE_EQ(Nettosumme, 130);
}

TEST_F(PositionskalkulationTest, DieBoxenWeisenAbWasDieZeileNichtSpeichernKann) {
    Statuszeilenaufnahme status;
    dokument_fuellen({position(1, 10, 1)});
    dokument_berechnen();
    const Dokumentzeile vorher = Dokument.zeile(1);
    auto f = positionskalkulation_oeffnen(1);
    f->show();
    // Typed: a decimal too many, a figure beyond what a line holds, an exponent; each stays as
    // typed with its words beside the box, and OK refuses it.
    const struct {
        QLineEdit* box;
        const char* getippt;
        const char* steht;
        const char* worte;
    } faelle[] = {{f->Text14, "0,12345", "0.12345", "Kosten und Faktoren haben höchstens 4 Nachkommastellen ..."},
                  {f->Text24, "1000000000", "1000000000", "Beträge sind höchstens 99.999.999,99 ..."},
                  {f->Text19, "1e4", "1e4", "Keine Zahl: "}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        const QString vorher_text = fall.box->text();
        box_tippen(fall.box, QString::fromLatin1(fall.getippt));
        EXPECT_EQ(fall.box->text(), QString::fromLatin1(fall.steht));
        const auto* hinweis = f->findChild<QLabel*>(QStringLiteral("Zahlhinweis"));
        ASSERT_NE(hinweis, nullptr);
        EXPECT_TRUE(hinweis->isVisible());
        EXPECT_TRUE(hinweis->text().startsWith(QString::fromUtf8(fall.worte))) << hinweis->text().toStdString();
        f->befehl1->click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Dokument.zeile(1), vorher);
        fall.box->setText(vorher_text);
        EXPECT_FALSE(hinweis->isVisible());
    }
    // A unit price beyond what a line holds (90,000,000 × 2), and a text set from elsewhere that is
    // no number: OK says why and stores nothing.
    f->Text14->setText(QStringLiteral("90000000"));
    f->Text17->setText(QStringLiteral("2"));
    status.texte.clear();
    f->befehl1->click();
    EXPECT_TRUE(status.texte.join(QLatin1Char('\n')).contains(QStringLiteral("Der Einzelpreis ist höchstens")));
    f->Text17->setText(QStringLiteral("1 , 2"));
    status.texte.clear();
    f->befehl1->click();
    EXPECT_TRUE(status.texte.join(QLatin1Char('\n')).contains(QStringLiteral("\"1 , 2\" ist keine Zahl")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Dokument.zeile(1), vorher);
}

// The figure that makes a line one no line holds, beside whose box its words stand: the
// quantity, the price typed, or for a price its costs give the cost of the kind that adds most
// (its factor where that is the larger figure); a figure that is no number is itself the cause.
TEST_F(PositionskalkulationTest, DieUrsacheEinerZeileOhnePlatz) {
    using Feld = Eingabefehler::Feld;
    const auto zeile = [](double menge, const std::vector<std::pair<int, double>>& kosten) {
        Dokumentzeile z = position(menge, 0, 0);
        for (const auto& [feld, wert] : kosten) z.*Positionskostenfelder[static_cast<size_t>(feld)] = wert;
        return z;
    };
    const auto getippt = [](Dokumentzeile z, double preis) {
        z.EP = preis;
        return Eingabezeile{z, Preisherkunft::Getippt};
    };
    const auto aus_kosten = [](const Dokumentzeile& z) { return Eingabezeile{z, Preisherkunft::Kosten}; };
    const struct {
        const char* fall;
        Eingabezeile e;
        std::optional<std::pair<Feld, int>> ursache;
    } faelle[] = {
        {"passt", aus_kosten(zeile(2, {{0, 10}, {1, 1.5}})), std::nullopt},
        {"Menge", getippt(zeile(10000000, {}), 1), std::pair{Feld::Menge, -1}},
        {"Preis", getippt(zeile(2, {{0, 10}, {1, 1}}), 99999999.99), std::pair{Feld::Preis, -1}},
        {"Material", aus_kosten(zeile(2, {{0, 99999999.99}, {1, 1}, {2, 10}, {3, 1}})), std::pair{Feld::Kosten, 0}},
        {"Faktor", aus_kosten(zeile(2, {{0, 1}, {1, 99999999.99}})), std::pair{Feld::Kosten, 1}},
        {"Lager", aus_kosten(zeile(2, {{0, 10}, {1, 1}, {2, 60000000}, {3, 1}})), std::pair{Feld::Kosten, 2}},
        {"Preis allein", aus_kosten(zeile(1, {{6, 100000000}, {7, 1}})), std::pair{Feld::Kosten, 6}},
        {"keine Zahl", aus_kosten(zeile(2, {{0, 10}, {1, 1}, {9, std::nan("")}})), std::pair{Feld::Kosten, 9}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        const std::optional<Eingabefehler> f = eingabefehler(Dokument, fall.e);
        ASSERT_EQ(f.has_value(), fall.ursache.has_value());
        EXPECT_EQ(eingabe_pruefen(Dokument, fall.e).has_value(), fall.ursache.has_value());
        if (!f) continue;
        EXPECT_EQ(f->feld, fall.ursache->first);
        EXPECT_EQ(f->kostenfeld, fall.ursache->second);
        EXPECT_FALSE(f->grund.isEmpty());
    }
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
