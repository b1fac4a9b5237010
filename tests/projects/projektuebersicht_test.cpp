// The overall cost overview: kind sums and total costs weighted by quantity, revenue,
// profit and loss with their percentages, the sum row, the write-back of every project in
// one transaction (and its refusal), and the window Form206 by its grid.
#include "projekttest.h"

#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "programs/TASKV_NT/projekthost.h"
#include "projects/projektdatenbank.h"
#include "projects/projektuebersicht.h"
#include "projects/windows/Form206.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

using namespace projekte;

namespace {

// Gives each test three projects with hand-checked sums: A costs 75 and earns 200.25, B costs 200
// and earns 100, C has nothing. The tests rely on these figures, so a changed row here shifts the
// expected totals, percentages and grid cells below.
class ProjektuebersichtTest : public ProjektTest {
protected:
    void SetUp() override {
        ProjektTest::SetUp();
        projekt_hostmodul_einrichten();
        // A: 2.5 x 10 material, 2 x (5 material + 20 wages), revenue 150 + 50.25.
        projekttest_projekt(QStringLiteral("A"), QStringLiteral("Anbau"));
        projekttest_kosten(QStringLiteral("A"), QStringLiteral("Holz"), 2.5, {QStringLiteral("10")});
        // The number is written as "a " on purpose: lower case and a trailing blank must still
        // count towards project A.
        projekttest_kosten(QStringLiteral("a "), QStringLiteral("Montage"), 2,
                           {QStringLiteral("5"), QString(), QString(), QString(), QStringLiteral("20")});
        projekttest_leistung(QStringLiteral("A"), QStringLiteral("Abschlag"), QStringLiteral("150"));
        projekttest_leistung(QStringLiteral("A"), QStringLiteral("Schluss"), QStringLiteral("50.25"));
        // B: costs 200 (one row, quantity 1), revenue 100: a loss of 100, 50 %.
        projekttest_projekt(QStringLiteral("B"), QStringLiteral("Bad"));
        // The array follows the order material, lager, fremd, maschinen, lohn, so the empty first
        // place puts the 200 into lager.
        projekttest_kosten(QStringLiteral("B"), QStringLiteral("Fliesen"), 1, {QString(), QStringLiteral("200")});
        projekttest_leistung(QStringLiteral("B"), QStringLiteral("Rechnung"), QStringLiteral("100"));
        // C: nothing booked; a quantity-0 row of a project that does not exist.
        projekttest_projekt(QStringLiteral("C"), QStringLiteral("Carport"));
        // The 999 would be plain to see in the grand total of 275 if a row without a project were
        // counted.
        projekttest_kosten(QStringLiteral("X"), QStringLiteral("fremd"), 1, {QStringLiteral("999")});
    }
    void TearDown() override {
        // The host module set up in SetUp is global, so an empty one replaces it before the next
        // test.
        hostmodul_einrichten(Hostmodul{});
        ProjektTest::TearDown();
    }
};

TEST_F(ProjektuebersichtTest, SummenGewichtetUndJedesProjektZurueckgeschrieben) {
    // One call both returns the sums and writes them back, which is why the stored fields can be
    // checked without a further step.
    const Projektuebersicht u = gesamtuebersicht_berechnen(Projektdatenbank);
    // Project C appears although nothing is booked to it, and X gets no row.
    ASSERT_EQ(u.zeilen.size(), 3u);
    const Projektuebersichtzeile& a = u.zeilen[0];
    EXPECT_EQ(a.nummer, QStringLiteral("A"));
    EXPECT_EQ(a.arten[0].cent(), 3500);  // 2.5 x 10 + 2 x 5
    EXPECT_EQ(a.arten[4].cent(), 4000);  // 2 x 20
    EXPECT_EQ(a.kosten.cent(), 7500);
    EXPECT_EQ(a.erloese.cent(), 20025);
    EXPECT_EQ(u.zeilen[1].kosten.cent(), 20000);
    EXPECT_EQ(u.zeilen[2].kosten.cent(), 0);
    EXPECT_EQ(u.kosten.cent(), 27500);
    // Adding up by kind must give the same as adding up by project: 35 + 200 + 0 + 0 + 40 = 275.
    EXPECT_EQ(u.arten[0] + u.arten[1] + u.arten[2] + u.arten[3] + u.arten[4], u.kosten);
    EXPECT_EQ(u.erloese.cent(), 30025);
    EXPECT_TRUE(u.zurueckgeschrieben) << u.fehler.toStdString();
    // The sums are stored as text with a blank on either side, a decimal point and no trailing
    // zeros: 35, but 200.25.
    EXPECT_EQ(projekttest_feld(QStringLiteral("A"), QStringLiteral("KO_material")), QStringLiteral(" 35 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("A"), QStringLiteral("KO_lohn")), QStringLiteral(" 40 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("A"), QStringLiteral("Leistungen")), QStringLiteral(" 200.25 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("B"), QStringLiteral("KO_lager")), QStringLiteral(" 200 "));
    // A project without bookings gets a written 0; its defaults had no such sum before.
    EXPECT_EQ(projekttest_feld(QStringLiteral("C"), QStringLiteral("KO_material")), QStringLiteral(" 0 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("C"), QStringLiteral("Leistungen")), QStringLiteral(" 0 "));
}

TEST_F(ProjektuebersichtTest, GewinnUndVerlustMitProzenten) {
    struct Fall {
        double kosten, erloese;
        bool gewinn;
        double betrag;
        bool mit_prozent;
        double prozent;
    };
    // The percentage is the difference measured against the costs: 200 against 100 is a loss of
    // 100, so 50. Equal sums count as a loss of 0, and with costs of 0 there is no base, so no
    // percentage is given.
    const Fall faelle[] = {{200, 100, false, 100, true, 50},
                           {100, 150, true, 50, true, 50},
                           {100, 100, false, 0, true, 0},
                           {0, 80, true, 80, false, 0},
                           {0, 0, false, 0, false, 0}};
    for (const Fall& f : faelle) {
        const Projektergebnis e = projektergebnis(Geld::aus_wert(f.kosten), Geld::aus_wert(f.erloese));
        EXPECT_EQ(e.gewinn, f.gewinn) << f.kosten << " " << f.erloese;
        EXPECT_EQ(e.betrag, Geld::aus_wert(f.betrag));
        EXPECT_EQ(e.mit_prozent, f.mit_prozent);
        EXPECT_DOUBLE_EQ(e.prozent, f.prozent);
    }
}

TEST_F(ProjektuebersichtTest, EinMisslungenesZurueckschreibenAendertKeinProjekt) {
    // A first good run stores known sums, so that a later partial write would show as a change.
    ASSERT_TRUE(gesamtuebersicht_berechnen(Projektdatenbank).zurueckgeschrieben);
    projekttest_kosten(QStringLiteral("B"), QStringLiteral("mehr"), 1, {QString(), QStringLiteral("100")});
    projekttest_kosten(QStringLiteral("A"), QStringLiteral("mehr"), 1, {QStringLiteral("1")});
    int aenderungen = 0;
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        // The counter rises only for changes, as the kind is tested first. Failing at the second
        // one means a first change has already been made and has to be rolled back.
        if (v.art == QLatin1String("aendern") && ++aenderungen == 2)
            throw Datenbankfehler(DB_GESPERRT, QStringLiteral("gesperrt"));
    });
    const Projektuebersicht u = gesamtuebersicht_berechnen(Projektdatenbank);
    datenbankbeobachter_setzen({});
    EXPECT_FALSE(u.zurueckgeschrieben);
    EXPECT_TRUE(u.fehler.contains(QStringLiteral("gesperrt")));
    // With the added rows A would now hold 36 and B 300; both keep the sums of the first run.
    EXPECT_EQ(projekttest_feld(QStringLiteral("A"), QStringLiteral("KO_material")), QStringLiteral(" 35 "));
    EXPECT_EQ(projekttest_feld(QStringLiteral("B"), QStringLiteral("KO_lager")), QStringLiteral(" 200 "));
    // A sum too long for its field: refused before anything is written.
    projekttest_kosten(QStringLiteral("C"), QStringLiteral("riesig"), 1, {QStringLiteral("123456789012345")});
    const Projektuebersicht v = gesamtuebersicht_berechnen(Projektdatenbank);
    EXPECT_FALSE(v.zurueckgeschrieben);
    // The error names the project whose sum does not fit.
    EXPECT_TRUE(v.fehler.contains(QStringLiteral("C")));
    // A still has its pending 36 from above, so the old 35 shows that this run wrote nothing
    // either.
    EXPECT_EQ(projekttest_feld(QStringLiteral("A"), QStringLiteral("KO_material")), QStringLiteral(" 35 "));
}

TEST_F(ProjektuebersichtTest, DasFensterZeigtProjekteLeereZeileUndSumme) {
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    // The window fills its grid while it is built, so the currency settings have to be in place
    // before this line.
    Form206 f;
    QTableWidget* g = f.findChild<QTableWidget*>(QStringLiteral("gitter(0)"));
    ASSERT_NE(g, nullptr);
    // A cell without an item and one with empty text both read as an empty string.
    auto zelle = [g](int z, int s) { return g->item(z, s) ? g->item(z, s)->text() : QString(); };
    ASSERT_EQ(g->rowCount(), 6);  // heads, three projects, an empty row, the sums
    EXPECT_EQ(zelle(0, 8), QStringLiteral("Gesamt-Kosten"));
    EXPECT_EQ(zelle(1, 1), QStringLiteral("A"));
    EXPECT_EQ(zelle(1, 2), QStringLiteral("Anbau"));
    EXPECT_EQ(zelle(1, 3), QStringLiteral("17,50"));  // 35 shown converted
    EXPECT_EQ(zelle(1, 8), QStringLiteral("37,50"));
    // Half of 125.25 is 62.625, which is rounded up to the cent.
    EXPECT_EQ(zelle(1, 10), QStringLiteral("62,63"));   // profit 125.25 converted
    EXPECT_EQ(zelle(1, 11), QStringLiteral("167,00"));  // 125.25 / 75: not converted
    // The two equal texts come about differently: the loss of 100 is halved by the factor, the 50
    // percent is not converted.
    EXPECT_EQ(zelle(2, 12), QStringLiteral("50,00"));
    EXPECT_EQ(zelle(2, 13), QStringLiteral("50,00"));
    EXPECT_EQ(zelle(2, 10), QString());
    EXPECT_EQ(zelle(3, 12), QString());  // nothing booked: a loss of 0, shown empty
    EXPECT_EQ(zelle(4, 2), QString());
    EXPECT_EQ(zelle(5, 2), QStringLiteral("Summe"));
    EXPECT_EQ(zelle(5, 8), QStringLiteral("137,50"));
    // 300.25 halved is 150.125, shown as 150,13.
    EXPECT_EQ(zelle(5, 9), QStringLiteral("150,13"));
    // The values written back are the unconverted sums.
    EXPECT_EQ(projekttest_feld(QStringLiteral("A"), QStringLiteral("KO_material")), QStringLiteral(" 35 "));
    // "Berechnen" again after B turned into a profit: only its profit columns are filled.
    // The status line follows the cost rows and keeps the last; it shows no database statement.
    projekttest_leistung(QStringLiteral("B"), QStringLiteral("Nachtrag"), QStringLiteral("300"));
    QStringList status;
    statuszeile_aufzeichnen(status);
    f.findChild<QPushButton*>(QStringLiteral("befehl2"))->click();
    hauptfensterzugang_setzen({});
    QStringList kosten = status.filter(QRegularExpression(QStringLiteral("^Kosten:")));
    // Sorted because the order of the cost rows is not part of what is checked; capitals come
    // before the small a.
    kosten.sort();
    // The row "a " shows up without its blank, and the row of X does not show up at all.
    EXPECT_EQ(kosten,
              (QStringList{QStringLiteral("Kosten:A"), QStringLiteral("Kosten:B"), QStringLiteral("Kosten:a")}));
    const QRegularExpression anweisung(QStringLiteral("\\b(select|from|where)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    EXPECT_TRUE(status.filter(anweisung).isEmpty()) << status.join(QLatin1Char('|')).toStdString();
    // The pattern needs at least one character, so a cleared, empty status line is allowed while
    // any other text fails.
    EXPECT_EQ(status.filter(QRegularExpression(QStringLiteral("^(?!Kosten:)."))), QStringList{})
        << status.join(QLatin1Char('|')).toStdString();
    // Fatal, because last() must not be called on an empty list.
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(status.last().startsWith(QStringLiteral("Kosten:")));
    // Revenue of 400 less costs of 200 leaves 200, halved for display; the earlier loss cells have
    // to be emptied.
    EXPECT_EQ(zelle(2, 10), QStringLiteral("100,00"));
    EXPECT_EQ(zelle(2, 12), QString());
    EXPECT_EQ(zelle(2, 13), QString());
}

}  // namespace
