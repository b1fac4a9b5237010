// The lists of all costs and all services by their windows: rows by project number with
// the project's short text, quantities weighting the row totals and the kind sums alike,
// the Euro display, one project through the input box (a quote in it lists no row and
// breaks nothing), cancelling, and the main window's menu items that open them.
#include "projekttest.h"

#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "platform/eingabebox.h"
#include "programs/TASKV_NT/projekthost.h"
#include "projects/projektdatenbank.h"
#include "projects/projektlisten.h"
#include "projects/windows/Form203.h"
#include "projects/windows/Form204.h"
#include "programs/TASKV_NT/projekthauptfenster.h"

#include <QPushButton>
#include <QTableView>

#include <tuple>

using namespace projekte;
using namespace projektprogramm;

namespace {

class ProjektlistenTest : public ProjektTest {
protected:
    void SetUp() override {
        ProjektTest::SetUp();
        projekt_hostmodul_einrichten();
        projekttest_projekt(QStringLiteral("B"), QStringLiteral("Bad"));
        projekttest_projekt(QStringLiteral("A"), QStringLiteral("Anbau"));
        projekttest_kosten(QStringLiteral("B"), QStringLiteral("Fliesen"), 1, {QString(), QStringLiteral("200")});
        projekttest_kosten(QStringLiteral("A"), QStringLiteral("Holz"), 2.5, {QStringLiteral("10")});
        projekttest_kosten(QStringLiteral("A"), QStringLiteral("Montage"), 0,
                           {QStringLiteral("5"), QString(), QString(), QString(), QStringLiteral("20")});
        projekttest_leistung(QStringLiteral("A"), QStringLiteral("Abschlag"), QStringLiteral("150"));
        projekttest_leistung(QStringLiteral("B"), QStringLiteral("leer"), QStringLiteral(" "));
    }
    void TearDown() override {
        eingabeanzeige_setzen({});
        EURO_WAEHRUNG = 0;
        EURO_FAKTOR = 0.529;
        hostmodul_einrichten(Hostmodul{});
        ProjektTest::TearDown();
    }
};

// What the grid shows in a cell and how many rows it has.
QString projektlisten_zelle(const QTableView* g, int z, int s) { return g->model()->index(z, s).data().toString(); }
int projektlisten_zeilen(const QTableView* g) { return g->model()->rowCount(); }

TEST_F(ProjektlistenTest, KostenlisteGewichtetZeilenUndArtsummenGleich) {
    Form203 f;
    QTableView* g = f.findChild<QTableView*>(QStringLiteral("gitter(0)"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ausgabe aller Kosten"));
    ASSERT_EQ(projektlisten_zeilen(g), 5);  // heads, three rows, the sums
    EXPECT_EQ(projektlisten_zelle(g, 0, 10), QStringLiteral("Gesamt"));
    // Ordered by number: A's two rows first.
    EXPECT_EQ(projektlisten_zelle(g, 1, 1), QStringLiteral("A"));
    EXPECT_EQ(projektlisten_zelle(g, 1, 2), QStringLiteral("Anbau"));
    EXPECT_EQ(projektlisten_zelle(g, 1, 4), QStringLiteral("2,50"));
    EXPECT_EQ(projektlisten_zelle(g, 1, 5), QStringLiteral("10,00"));
    EXPECT_EQ(projektlisten_zelle(g, 1, 10), QStringLiteral("25,00"));
    EXPECT_EQ(projektlisten_zelle(g, 1, 11), QStringLiteral("Holz"));
    // Amounts stand right, texts left; column 0 is hidden.
    const auto rechts = [g](int z, int sp) {
        return g->model()->index(z, sp).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight;
    };
    EXPECT_TRUE(rechts(1, 10));
    EXPECT_FALSE(rechts(1, 11));
    EXPECT_TRUE(g->isColumnHidden(0));
    // Quantity 0: amounts shown, nothing to the totals; zero shows empty.
    EXPECT_EQ(projektlisten_zelle(g, 2, 4), QString());
    EXPECT_EQ(projektlisten_zelle(g, 2, 9), QStringLiteral("20,00"));
    EXPECT_EQ(projektlisten_zelle(g, 2, 10), QString());
    EXPECT_EQ(projektlisten_zelle(g, 2, 6), QString());
    EXPECT_EQ(projektlisten_zelle(g, 3, 2), QStringLiteral("Bad"));
    // The sums weigh every kind by its quantity, so they add up to the grand total.
    EXPECT_EQ(projektlisten_zelle(g, 4, 2), QStringLiteral("Summe"));
    EXPECT_EQ(projektlisten_zelle(g, 4, 5), QStringLiteral("25,00"));
    EXPECT_EQ(projektlisten_zelle(g, 4, 6), QStringLiteral("200,00"));
    EXPECT_EQ(projektlisten_zelle(g, 4, 9), QString());
    EXPECT_EQ(projektlisten_zelle(g, 4, 10), QStringLiteral("225,00"));
}

TEST_F(ProjektlistenTest, EinProjektUeberDieEingabeboxUndAbbrechen) {
    Form203 f;
    QTableView* g = f.gitter0;
    QString antwort = QStringLiteral("b ");
    QString frage;
    eingabeanzeige_setzen([&](const QString& text, const QString& titel, const QString&) {
        frage = text + QLatin1Char('|') + titel;
        return antwort;
    });
    f.befehl3->click();
    EXPECT_EQ(frage, QStringLiteral("Welches Projekt wollen Sie auflisten ?|Projekt"));
    ASSERT_EQ(projektlisten_zeilen(g), 3);
    EXPECT_EQ(projektlisten_zelle(g, 1, 11), QStringLiteral("Fliesen"));
    EXPECT_EQ(projektlisten_zelle(g, 2, 10), QStringLiteral("200,00"));
    // A quote is a number like any other: no row, no failure; cancelling lists no row.
    for (const QString& a : {QStringLiteral("B' or '1'='1"), QString()}) {
        antwort = a;
        f.befehl3->click();
        ASSERT_EQ(projektlisten_zeilen(g), 2) << a.toStdString();
        EXPECT_EQ(projektlisten_zelle(g, 1, 2), QStringLiteral("Summe"));
        EXPECT_EQ(projektlisten_zelle(g, 1, 10), QString());
        EXPECT_TRUE(f.liste().fehler.isEmpty());
    }
    f.befehl2->click();
    EXPECT_EQ(projektlisten_zeilen(g), 5);
}

TEST_F(ProjektlistenTest, LeistungslisteMitEuroAnzeige) {
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    Form204 f;
    QTableView* g = f.gitter0;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ausgabe aller Leistungen"));
    ASSERT_EQ(projektlisten_zeilen(g), 4);
    EXPECT_EQ(projektlisten_zelle(g, 0, 4), QStringLiteral("Erlöse"));
    EXPECT_EQ(projektlisten_zelle(g, 1, 2), QStringLiteral("Anbau"));
    EXPECT_EQ(projektlisten_zelle(g, 1, 4), QStringLiteral("75,00"));
    EXPECT_EQ(projektlisten_zelle(g, 2, 4), QString());  // one blank counts 0
    EXPECT_EQ(projektlisten_zelle(g, 3, 4), QStringLiteral("75,00"));
    EXPECT_EQ(projektlisten_zelle(g, 3, 2), QString());  // the sum row has no label
    eingabeanzeige_setzen([](const QString&, const QString&, const QString&) { return QStringLiteral("A"); });
    f.Command3D2->click();
    EXPECT_EQ(projektlisten_zeilen(g), 3);
    f.Command3D1->click();
    EXPECT_EQ(projektlisten_zeilen(g), 4);
}

TEST_F(ProjektlistenTest, OhneDatenbankEineLeereListe) {
    const Datenbank keine;
    const Projektliste k = kostenliste_lesen(keine, std::nullopt);
    EXPECT_TRUE(k.zeilen.empty());
    EXPECT_FALSE(k.fehler.isEmpty());
    EXPECT_EQ(k.summe.value(1), QStringLiteral("Summe"));
    EXPECT_TRUE(leistungsliste_lesen(keine, QStringLiteral("A")).zeilen.empty());
}

TEST_F(ProjektlistenTest, DieMenuepunkteOeffnenDieListenUndDerMandantenwechselEntlaedtSie) {
    Projekthauptfenster h;
    h.ausloesen(QStringLiteral("alle Kosten auflisten"));
    h.ausloesen(QStringLiteral("alle Leistungen auflisten"));
    auto* k = h.findChild<Form203*>(QStringLiteral("Form203"));
    auto* l = h.findChild<Form204*>(QStringLiteral("Form204"));
    ASSERT_NE(k, nullptr);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(projektlisten_zeilen(k->gitter0), 5);
    EXPECT_EQ(projektlisten_zeilen(l->gitter0), 4);
    // A second click shows the same window.
    h.ausloesen(QStringLiteral("alle Kosten auflisten"));
    EXPECT_EQ(h.findChildren<Form203*>().size(), 1);
    kostenliste_entladen();
    leistungsliste_entladen();
    EXPECT_EQ(h.findChild<Form203*>(), nullptr);
    EXPECT_EQ(h.findChild<Form204*>(), nullptr);
}

}  // namespace

// Each row's kind amount is its quantity times the amount rounded to the cent, and the kind sums
// and the grand total add those in whole cents: 1,5 × 0,37 twice, 0,75 × 12,34 and 0,5 × 5,05
// show ,56, ,56, 9,26 and 2,53 and sum to 12,91 (the unrounded products give 12,89).
TEST_F(ProjektlistenTest, KostensummenAusDenAufDenCentGerundetenZeilen) {
    projekttest_projekt(QStringLiteral("C"), QStringLiteral("Carport"));
    for (const auto& [text, menge, betrag] : {std::tuple{"Dübel", 1.5, "0.37"}, std::tuple{"Haken", 1.5, "0.37"},
                                              std::tuple{"Kabel", 0.75, "12.34"}, std::tuple{"Schelle", 0.5, "5.05"}})
        projekttest_kosten(QStringLiteral("C"), QString::fromUtf8(text), menge, {QString::fromLatin1(betrag)});
    const Projektliste l = kostenliste_lesen(Projektdatenbank, QStringLiteral("C"));
    ASSERT_TRUE(l.fehler.isEmpty()) << l.fehler.toStdString();
    ASSERT_EQ(l.zeilen.size(), 4u);
    QStringList zeilensummen;
    for (const Listenzeile& z : l.zeilen) zeilensummen << z.value(9);
    zeilensummen.sort();
    EXPECT_EQ(zeilensummen, QStringList({",56", ",56", "2,53", "9,26"}));
    EXPECT_EQ(l.summe.value(4), QStringLiteral("12,91"));
    EXPECT_EQ(l.summe.value(9), QStringLiteral("12,91"));
}
