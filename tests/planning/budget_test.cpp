// The budget plan of a month: file names, the plan of the chart, changes, the actual
// values of a month, the stored file, and storing only into the plan's own period.
#include "jahrtest.h"

#include "accounts/kontenarten.h"
#include "books/nebendateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/zahleingabe.h"
#include "planning/budget.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QDir>
#include <QFile>

TEST(Budgetdateiname, MonatUndJahr) {
    monatsnamen_vorbelegen();
    EXPECT_EQ(budgetdateiname_bilden(5, 1998), QStringLiteral("Mai_1998"));
    EXPECT_EQ(budgetdateiname_bilden(10, 2001), QStringLiteral("Okto2001"));
    EXPECT_EQ(budgetdateiname_bilden(3, 2026), QStringLiteral("März2026"));
    EXPECT_EQ(budgetdateiname_bilden(1, 1999), QStringLiteral("Janu1999"));
    // Nothing else reaches a file name.
    EXPECT_EQ(budgetdateiname_bilden(0, 1998), QString());
    EXPECT_EQ(budgetdateiname_bilden(13, 1998), QString());
    EXPECT_EQ(budgetdateiname_bilden(5, 98), QString());
    EXPECT_EQ(budget_jahr_lesen(QStringLiteral(" 1998")), 1998);
    EXPECT_EQ(budget_jahr_lesen(QStringLiteral("../x")), 0);
    EXPECT_EQ(budget_jahr_lesen(QStringLiteral("98")), 0);
}

TEST(Budgetjahre, UmDasLaufendeUndDasOffeneJahr) {
    const QStringList j = budget_jahresliste(2026, 1998);
    EXPECT_EQ(j.first(), QStringLiteral("1990"));
    EXPECT_EQ(j.last(), QStringLiteral("2031"));
    EXPECT_EQ(budget_jahresliste(2026, 2033).last(), QStringLiteral("2038"));
    EXPECT_EQ(budget_jahresliste(2026, 1985).first(), QStringLiteral("1985"));
}

// A year with the bank account 1200 (short code BANK, line 3 of the first structure),
// the revenue account 8400 (line 5) and the counter-account 1800; budget folder BUDGET.
class Budgetplan : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        monatsnamen_vorbelegen();
        Buchungsjahr = QStringLiteral("2024");
        Auto_Save = -1;
        EURO_WAEHRUNG = 0;
        Gliederungen = GliederungenSatz{};
        Gliederungen.aktive_gliederung = 0;
        Gliederungen.gliederung[0].letzte_zeile = 6;
        konto_eintragen(1, 20, QStringLiteral("1200"), QStringLiteral("BANK"));
        Kontentabelle[1][20].Art1 = 3;
        konto_eintragen(1, 80, QStringLiteral("1800"));
        konto_eintragen(8, 40, QStringLiteral("8400"));
        Kontentabelle[8][40].Art1 = 5;
        jahr_anlegen();
        Budget_Pfad = programmordner() + QStringLiteral("BUDGET");
        QDir().mkpath(Budget_Pfad);
        budgetplan_aufbauen(5, 2024);
    }
    void TearDown() override {
        Budgetliste.clear();
        Budget_Letzter = 0;
        Budgetauswahl = BudgetauswahlSatz{};
        Budgetplan_Zeitraum = Budgetzeitraum{};
        Gliederungen = GliederungenSatz{};
        Budget_Pfad.clear();
        Auto_Save = 0;
        Buchungsjahr.clear();
        JahrTest::TearDown();
    }
    QString budgetdatei(const QString& name) const { return Budget_Pfad + QLatin1Char('/') + name + ".BUD"; }
    static void aendern(const QString& konto, const QString& soll, const QString& text = {}) {
        ASSERT_TRUE(budgeteintrag_aendern({konto, soll, QString(), text, QString(), QString()}));
    }
};

TEST_F(Budgetplan, FrischerPlanDerKontenInKontenplanfolge) {
    ASSERT_EQ(Budget_Letzter, 3);
    EXPECT_EQ(Budgetliste[1].Konto, QStringLiteral("1200 "));
    EXPECT_EQ(Budgetliste[1].Kurzzeichen, QStringLiteral("BANK "));
    EXPECT_EQ(Budgetliste[1].Zeile, 3);
    EXPECT_EQ(Budgetliste[2].Konto, QStringLiteral("1800 "));
    EXPECT_EQ(Budgetliste[3].Konto, QStringLiteral("8400 "));
    EXPECT_EQ(Budgetauswahl.Zeilen.size(), 7);
    EXPECT_EQ(budget_summen().Soll.cent(), 0);
}

TEST_F(Budgetplan, AendernNurMitKontoUndNachKonto) {
    aendern(QStringLiteral("1200"), QStringLiteral("123.45"), QStringLiteral("Zinsen"));
    EXPECT_DOUBLE_EQ(Budgetliste[1].BetragSoll, 123.45);
    EXPECT_EQ(Budgetliste[1].Text1, text_fest(QStringLiteral("Zinsen"), 40));
    EXPECT_FALSE(budgeteintrag_aendern({QStringLiteral("   "), QStringLiteral("5"), {}, {}, {}, {}}));
    EXPECT_TRUE(budgeteintrag_aendern({QStringLiteral("7777"), QStringLiteral("5"), {}, {}, {}, {}}));
    EXPECT_EQ(budget_summen().Soll.cent(), 12345);
}

TEST_F(Budgetplan, DateiBytegenau) {
    aendern(QStringLiteral("1200"), QStringLiteral("-12.5"), QStringLiteral("Bank"));
    aendern(QStringLiteral("8400"), QStringLiteral("0.25"));
    Budgetauswahl.Zeilen[3] = true;
    ASSERT_TRUE(budget_monat_speichern(5, 2024));
    const QString blanks40(40, QLatin1Char(' '));
    QStringList z{"BUDGET2", " 3 "};
    z << "     "
      << "     "
      << " 0"
      << " 0"
      << " 0" << blanks40 << blanks40 << blanks40;
    z << "1200 "
      << "BANK "
      << "-12.5"
      << " 0"
      << " 3" << text_fest("Bank", 40) << blanks40 << blanks40;
    z << "1800 "
      << "     "
      << " 0"
      << " 0"
      << " 0" << blanks40 << blanks40 << blanks40;
    z << "8400 "
      << "     "
      << " .25"
      << " 0"
      << " 5" << blanks40 << blanks40 << blanks40;
    z << " 6 ";
    for (int j = 0; j <= 6; ++j) z << (j == 3 ? "True" : "False");
    EXPECT_EQ(datei_lesen(budgetdatei("Mai_2024")), text_nach_ansi(z.join("\r\n") + "\r\n"));
    // Read back: the entries and the selection.
    budgetplan_aufbauen(6, 2024);
    ASSERT_TRUE(budget_monat_laden(5, 2024));
    EXPECT_DOUBLE_EQ(Budgetliste[1].BetragSoll, -12.5);
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragSoll, 0.25);
    EXPECT_TRUE(Budgetauswahl.Zeilen[3]);
    EXPECT_FALSE(Budgetauswahl.Zeilen[5]);
}

TEST_F(Budgetplan, AutomatischesSpeichernNurInDenEigenenZeitraum) {
    // May 2024 holds a stored plan that this session has not loaded.
    aendern(QStringLiteral("1200"), QStringLiteral("999"));
    ASSERT_TRUE(budget_monat_speichern(5, 2024));
    const QByteArray mai = datei_lesen(budgetdatei("Mai_2024"));
    // A fresh plan for May: storing it would overwrite the stored one with zeros; asked, No.
    budgetplan_aufbauen(5, 2024);
    aendern(QStringLiteral("8400"), QStringLiteral("1"));
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(budget_in_zeitraum_speichern());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Überschreiben ?"));
    EXPECT_EQ(datei_lesen(budgetdatei("Mai_2024")), mai);
    // Loaded, then changed: it is stored without a question, into May, never into the
    // month the boxes may show meanwhile.
    meldungen_.leeren();
    ASSERT_TRUE(budget_monat_laden(5, 2024));
    aendern(QStringLiteral("8400"), QStringLiteral("2"));
    EXPECT_TRUE(budget_in_zeitraum_speichern());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(QFile::exists(budgetdatei("Juni2024")));
    budgetplan_aufbauen(1, 2024);
    ASSERT_TRUE(budget_monat_laden(5, 2024));
    EXPECT_DOUBLE_EQ(Budgetliste[1].BetragSoll, 999);
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragSoll, 2);
    // A period without a file is written at once.
    budgetplan_aufbauen(7, 2024);
    EXPECT_TRUE(budget_in_zeitraum_speichern());
    EXPECT_TRUE(QFile::exists(budgetdatei("Juli2024")));
}

TEST_F(Budgetplan, LeererOrdnerSpeichertNichts) {
    Budget_Pfad = QStringLiteral("  ");
    EXPECT_FALSE(budget_in_zeitraum_speichern());
    EXPECT_FALSE(budget_monat_speichern(5, 2024));
    EXPECT_EQ(budget_dateipfad(5, 2024), QString());
}

TEST_F(Budgetplan, LadenOhneDateiLaesstDenPlan) {
    aendern(QStringLiteral("1200"), QStringLiteral("7"));
    EXPECT_FALSE(budget_monat_laden(8, 2024));
    EXPECT_DOUBLE_EQ(Budgetliste[1].BetragSoll, 7);
    EXPECT_EQ(Budgetplan_Zeitraum.Monat, 5);
}

TEST_F(Budgetplan, VergleichDesMonatsNurGewaehlteZeilen) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("31.03"), QStringLiteral("1800"), QStringLiteral("8400"), 500));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("15.03"), QStringLiteral("8400"), QStringLiteral("1800"), 200));
    ASSERT_TRUE(
        buchen(QStringLiteral("3"), QStringLiteral("01.04"), QStringLiteral("1800"), QStringLiteral("8400"), 50));
    ASSERT_TRUE(
        buchen(QStringLiteral("4"), QStringLiteral("10.03"), QStringLiteral("1200"), QStringLiteral("1800"), 200));
    Budgetliste[1].BetragIst = 11;
    Budgetauswahl.Zeilen[5] = true;
    ASSERT_TRUE(budget_vergleichen(3, 2024));
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragIst, 300);  // Haben 500 - Soll 200; 01.04 not counted
    EXPECT_DOUBLE_EQ(Budgetliste[1].BetragIst, 11);   // its line is not selected
    Budgetauswahl.Zeilen[3] = true;
    ASSERT_TRUE(budget_vergleichen(3, 2024));
    EXPECT_DOUBLE_EQ(Budgetliste[1].BetragIst, -200);
    budget_gleichsetzen();
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragSoll, 300);
    // Another year computes nothing.
    EXPECT_FALSE(budget_vergleichen(3, 2025));
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Budget !"));
    budget_leeren();
    EXPECT_EQ(budget_summen().Soll.cent(), 0);
    EXPECT_EQ(budget_summen().Ist.cent(), 0);
    EXPECT_EQ(Budgetliste[3].Konto, QStringLiteral("8400 "));
}

// Two bookings of the largest amount the booking window takes sum beyond what the budget file
// keeps: the comparison is refused in words, no actual amount changes, and the month's file
// stored then is read back whole.
TEST_F(Budgetplan, VergleichUeberDieGrenzeDerBudgetdateiAbgelehnt) {
    for (const char* beleg : {"1", "2"})
        ASSERT_TRUE(buchen(QLatin1String(beleg), QStringLiteral("31.03"), QStringLiteral("1800"),
                           QStringLiteral("8400"), BETRAG_CENT_HOECHSTENS));
    Budgetauswahl.Zeilen[5] = true;
    Budgetliste[3].BetragIst = 22;
    meldungen_.leeren();
    EXPECT_FALSE(budget_vergleichen(3, 2024));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Summe des Kontos 8400 ist größer als 9.999.999.999.999,99 !\rDer Vergleich wird "
                             "nicht durchgeführt."));
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragIst, 22);
    ASSERT_TRUE(budget_monat_speichern(3, 2024));
    Budgetliste[3].BetragIst = 0;
    meldungen_.leeren();
    ASSERT_TRUE(budget_monat_laden(3, 2024));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragIst, 22);
}

TEST_F(Budgetplan, VergleichMitGehaltenerKontodateiAendertKeinenIstwert) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("31.03"), QStringLiteral("1800"), QStringLiteral("8400"), 500));
    Budgetauswahl.Zeilen[3] = true;
    Budgetauswahl.Zeilen[5] = true;
    Budgetliste[1].BetragIst = 11;
    Budgetliste[3].BetragIst = 22;
    Satzdatei andere;
    andere.oeffnen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("8400")), KONTENBLATTSATZ_LAENGE);
    const KurzeSperrwartezeit kurz;
    andere.sperren();
    meldungen_.leeren();
    EXPECT_FALSE(budget_vergleichen(3, 2024));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("F8400.KON")));
    // Neither the unreadable account nor the readable one got a value of the month.
    EXPECT_DOUBLE_EQ(Budgetliste[1].BetragIst, 11);
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragIst, 22);
    andere.entsperren();
    ASSERT_TRUE(budget_vergleichen(3, 2024));
    EXPECT_DOUBLE_EQ(Budgetliste[3].BetragIst, 500);
}

TEST_F(Budgetplan, UebersichtZweierJahreLaesstDenPlanStehen) {
    aendern(QStringLiteral("8400"), QStringLiteral("40"), QStringLiteral("Mai"));
    ASSERT_TRUE(budget_monat_speichern(5, 2024));
    // January of the next year: an entry by short code, one of an account no longer in the chart.
    budgetplan_aufbauen(1, 2025);
    Budgetliste[1].Konto = QStringLiteral("BANK ");
    Budgetliste[1].BetragSoll = 7;
    Budgetliste[2].Konto = QStringLiteral("3333 ");
    Budgetliste[2].BetragSoll = 1000;
    ASSERT_TRUE(budget_monat_speichern(1, 2025));
    // The window's own plan and selection.
    budgetplan_aufbauen(2, 2024);
    Budgetliste[2].BetragSoll = 5;
    Budgetauswahl.Zeilen[5] = true;
    const Budgetuebersicht u = budgetuebersicht_aufbauen(2024);
    ASSERT_EQ(u.Konten.size(), 4);
    EXPECT_DOUBLE_EQ(u.Zellen[3][5].BetragSoll, 40);
    EXPECT_EQ(rechts_trimmen(u.Zellen[3][5].Text1), QStringLiteral("Mai"));
    EXPECT_DOUBLE_EQ(u.Zellen[1][13].BetragSoll, 7);
    double summe13 = 0;
    for (int r = 1; r < u.Konten.size(); ++r) summe13 += u.Zellen[r][13].BetragSoll;
    EXPECT_DOUBLE_EQ(summe13, 7);
    EXPECT_DOUBLE_EQ(u.Zellen[3][6].BetragSoll, 0);
    EXPECT_EQ(Budget_Letzter, 3);
    EXPECT_DOUBLE_EQ(Budgetliste[2].BetragSoll, 5);
    EXPECT_TRUE(Budgetauswahl.Zeilen[5]);
    EXPECT_EQ(Budgetplan_Zeitraum.Monat, 2);
}

// What another workstation stored into the month's file after this plan was read stays where
// this plan did not change it: its entry of another account, and the structure selection unless
// the window changed the selection; a selection changed here replaces the file's whole.
TEST_F(Budgetplan, AuswahlDerDateiNurWoDasFensterSieAendert) {
    const QString pfad = budgetdatei("Mai_2024");
    const struct {
        const char* name;
        bool fenster_waehlt;  // the window selects line 5 (else it changes the plan of 1200)
        QList<int> gewaehlt;  // the lines selected in the file afterwards
        double bank;          // the plan of 1200 in the file afterwards
    } faelle[] = {{"Eintrag", false, {3}, 77}, {"Auswahl", true, {5}, 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        budgetplan_aufbauen(5, 2024);
        ASSERT_TRUE(budget_monat_speichern(5, 2024));
        // Another workstation selects line 3 and plans 50 for 8400 (entry 3): the file as it writes it.
        QStringList z;
        ASSERT_TRUE(textdatei_lesen(pfad, z));
        ASSERT_EQ(z.size(), 2 + 4 * 8 + 1 + 7);
        z[2 + 3 * 8 + 2] = QStringLiteral(" 50");
        z[2 + 4 * 8 + 1 + 3] = QStringLiteral("True");
        ASSERT_TRUE(textdatei_schreiben(pfad, z));
        if (fall.fenster_waehlt)
            Budgetauswahl.Zeilen[5] = true;
        else
            aendern(QStringLiteral("1200"), QStringLiteral("77"));
        ASSERT_TRUE(budget_monat_speichern(5, 2024));
        ASSERT_TRUE(textdatei_lesen(pfad, z));
        ASSERT_EQ(z.size(), 2 + 4 * 8 + 1 + 7);
        EXPECT_EQ(zahl_lesen(z[2 + 1 * 8 + 2]), fall.bank);
        EXPECT_EQ(zahl_lesen(z[2 + 3 * 8 + 2]), 50);
        QList<int> gewaehlt;
        for (int j = 0; j <= 6; ++j)
            if (z[2 + 4 * 8 + 1 + j] == QStringLiteral("True")) gewaehlt << j;
        EXPECT_EQ(gewaehlt, fall.gewaehlt);
        // The plan is the file as it stands.
        EXPECT_EQ(Budgetliste[3].BetragSoll, 50);
        for (int j = 0; j <= 6; ++j) EXPECT_EQ(Budgetauswahl.Zeilen[j], fall.gewaehlt.contains(j)) << j;
    }
}
