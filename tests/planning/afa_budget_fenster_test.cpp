// The depreciation window Form30, the budget window Form29 and the two-year overview
// Form68, driven by their controls.
#include "jahrtest.h"
#include "nebendateitest.h"
#include "zahlboxtabelle.h"
#include "knopfplaetze.h"
#include "fenstertest.h"
#include "listenwahl.h"

#include "accounts/kontenarten.h"
#include "books/buecherdateien.h"
#include "books/nebendateien.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "planning/abschreibung.h"
#include "planning/budget.h"
#include "planning/windows/Form29.h"
#include "planning/windows/Form30.h"
#include "planning/windows/Form68.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// A year with the asset account 0200, the bank 1200 and the depreciation account 4830;
// the side files lie in the program folder.
class PlanungsfensterTest : public JahrTest {
protected:
    // Accounts and structure have to stand in their globals before jahr_anlegen writes the year,
    // and the paths must be set before a test builds a window. Auto_Save is -1, so a change is
    // stored as soon as it is made; tests about changes held back set it to 0 before they open the
    // window.
    void SetUp() override {
        JahrTest::SetUp();
        dateinamen_vorbelegen();
        monatsnamen_vorbelegen();
        Buchungsjahr = QStringLiteral("2024");
        Jahresstatus = 0;
        Auto_Save = -1;
        EURO_WAEHRUNG = 0;
        konto_eintragen(0, 20, QStringLiteral("0200"));
        konto_eintragen(1, 20, QStringLiteral("1200"), QStringLiteral("BANK"));
        konto_eintragen(4, 83, QStringLiteral("4830"));
        Gliederungen = GliederungenSatz{};
        Gliederungen.aktive_gliederung = 0;
        Gliederungen.gliederung[0].letzte_zeile = 2;
        jahr_anlegen();
        Afa_Pfad = programmordner();
        Budget_Pfad = programmordner() + QStringLiteral("BUDGET");
        // The month files of the budget are written here.
        QDir().mkpath(Budget_Pfad);
        Afaliste.fill(AfaSatz{});
        Afa_Letzter = 0;
    }
    // Lists, paths and settings are globals, so what one test leaves in them would show up in the
    // next window.
    void TearDown() override {
        Afaliste.fill(AfaSatz{});
        Afa_Letzter = 0;
        Budgetliste.clear();
        Budget_Letzter = 0;
        Budgetauswahl = BudgetauswahlSatz{};
        Budgetplan_Zeitraum = Budgetzeitraum{};
        Gliederungen = GliederungenSatz{};
        Afa_Pfad.clear();
        Budget_Pfad.clear();
        Auto_Save = 0;
        Jahresstatus = 0;
        Buchungsjahr.clear();
        JahrTest::TearDown();
    }
    // Puts an asset straight into the global list, which counts from 1. Fill the slots in rising
    // order and with names in sorted order, so that the list has no gaps and row n of the window
    // is slot n + 1. The percentage follows from the life: 4 years give 25.
    static void anlage(int slot, const QString& name, double wert, int jahre, double dm) {
        AfaSatz& s = Afaliste[size_t(slot)];
        s.Objekt = text_fest(name, 40);
        s.Anlagenkonto = QStringLiteral("0200 ");
        s.Abschreibungskonto = QStringLiteral("4830 ");
        s.Anschaffungstag = double(tagnummer(QDate(2023, 1, 2)));
        s.Anschaffungswert = wert;
        s.Laufzeit = int16_t(jahre);
        s.SatzProzent = 100.0 / jahre;
        s.SatzDM = dm;
        Afa_Letzter = int16_t(std::max<int>(Afa_Letzter, slot));
        // The list is its file: written, and read back as the program reads it.
        ASSERT_TRUE(
            liste_ersetzen(afa_art(), Afaeintraege{Afaliste, Afa_Letzter}, afa_pfad() + QStringLiteral(".AFA")));
        afa_laden(Afa_Pfad, Dateinamen.Afa, 0);
    }
    static QLineEdit* text(QWidget& f, int nr) { return kind<QLineEdit>(f, QStringLiteral("Text%1").arg(nr)); }
    // Sends the click signal only; the current row of the list does not move with it.
    static void waehlen(QListWidget* liste, int zeile) { emit liste->itemClicked(liste->item(zeile)); }
    static QStringList eintraege(QComboBox* k) {
        QStringList r;
        for (int i = 0; i < k->count(); ++i) r << k->itemText(i);
        return r;
    }
};

}  // namespace

// Walks through one asset: choosing it fills the boxes and the schedule, a change with a gap is
// refused, and a complete change moves the asset to its new place.
TEST_F(PlanungsfensterTest, AfaListeZeigtPlanUndAendernPrueftVorher) {
    anlage(1, QStringLiteral("Auto"), 1000, 4, 250);
    anlage(2, QStringLiteral("Bagger"), 600, 3, 200);
    planung::Form30 f;
    auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
    ASSERT_EQ(liste->count(), 2);
    // These two buttons need a chosen asset and stay hidden until there is one.
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl4"))->isHidden());
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl3"))->isHidden());
    EXPECT_EQ(text(f, 7)->text(), QStringLiteral("AFA/SBK"));
    // The posting date is preset with today, so the expected text is worked out at run time.
    EXPECT_EQ(text(f, 8)->text(), QDate::currentDate().toString(QStringLiteral("dd.MM")));
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("Befehl8"))->isHidden());
    // F3 before a choice does nothing.
    taste(&f, Qt::Key_F3);
    EXPECT_EQ(Afa_Letzter, 2);

    // Row 0 of the window is slot 1 of the list.
    waehlen(liste, 0);
    EXPECT_EQ(text(f, 1)->text(), QStringLiteral("Auto"));
    EXPECT_EQ(text(f, 2)->text(), QStringLiteral("02.01.2023"));
    // Positive numbers carry a leading blank where a minus sign would stand.
    EXPECT_EQ(text(f, 3)->text(), QStringLiteral(" 1000.00"));
    EXPECT_EQ(text(f, 4)->text(), QStringLiteral(" 4"));
    EXPECT_EQ(text(f, 6)->text(), QStringLiteral(" 250.00"));
    EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Kombo2"))->currentText(), QStringLiteral("0200"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Bezeichnung11"))->text(), QStringLiteral("Konto 0200"));
    auto* plan = kind<QComboBox>(f, QStringLiteral("Kombo1"));
    ASSERT_EQ(plan->count(), 4);
    EXPECT_EQ(plan->itemText(3), QStringLiteral("  4         250,00       250,00             "));
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("befehl4"))->isHidden());
    // Choosing a line of the schedule hands its yearly amount to the posting box; index 2 is the
    // third year, with 250.
    emit plan->activated(2);
    EXPECT_EQ(text(f, 9)->text(), QStringLiteral(" 250.00"));

    // "Ändern" with an emptied field refuses and keeps the chosen asset.
    text(f, 6)->clear();
    taste(&f, Qt::Key_F3);
    EXPECT_EQ(Afa_Letzter, 2);
    EXPECT_EQ(rechts_trimmen(Afaliste[1].Objekt), QStringLiteral("Auto"));
    // With the fields complete the asset is replaced at its sorted place and stored.
    text(f, 1)->setText(QStringLiteral("Zelt"));
    text(f, 6)->setText(QStringLiteral("100"));
    taste(&f, Qt::Key_F3);
    ASSERT_EQ(Afa_Letzter, 2);
    EXPECT_EQ(rechts_trimmen(Afaliste[1].Objekt), QStringLiteral("Bagger"));
    EXPECT_EQ(rechts_trimmen(Afaliste[2].Objekt), QStringLiteral("Zelt"));
    EXPECT_DOUBLE_EQ(Afaliste[2].SatzDM, 100);
    EXPECT_TRUE(QFile::exists(afa_pfad() + QStringLiteral(".AFA")));
    EXPECT_TRUE(f.gespeichert());
    // After the change no asset counts as chosen, so the button is hidden again.
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl4"))->isHidden());
}

// Twelve assets K01 to K12, K05 chosen: after "Neu" or a "Hinzufüg." that moved the list,
// "Ändern" and "Löschen" touch no stored asset and say why.
TEST_F(PlanungsfensterTest, AfaAendernUndLoeschenOhneGezeigteAnlageWerdenAbgewiesen) {
    // Two-digit numbers keep the sorted order equal to the slot order; without the padding "K10"
    // would come before "K2".
    for (int i = 1; i <= 12; ++i) anlage(i, QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), 1000, 4, 250);
    // Reads the global list afresh at each call, so the shared check sees the state after every
    // step.
    const auto objekte = [] {
        QStringList n;
        for (int i = 1; i <= Afa_Letzter; ++i) n << rechts_trimmen(Afaliste[size_t(i)].Objekt);
        return n;
    };
    // Describes this window to the shared check: how to read the stored keys, how to find the row
    // of a key (-1 if it is gone), and the names of the list, the key box and the buttons for
    // "Neu", "Hinzufüg.", "Ändern" and "Löschen". The last function fills what an asset needs
    // besides its name; the two rates are not typed because they follow from the value and the
    // useful life.
    const Listenwahlfenster w{"Form30",
                              objekte,
                              [&](const QString& k) { return int(objekte().indexOf(k)); },
                              "List1",
                              "Text1",
                              "befehl6",
                              "befehl2",
                              "befehl4",
                              "befehl3",
                              [](QWidget& f) {
                                  zeichen_tippen(text(f, 2), QStringLiteral("02.01.2023"));
                                  zeichen_tippen(kind<QComboBox>(f, QStringLiteral("Kombo2"))->lineEdit(),
                                                 QStringLiteral("0200"));
                                  zahl_tippen(text(f, 3), QStringLiteral("1000"));
                                  zahl_tippen(text(f, 4), QStringLiteral("4"));
                              }};
    // The check gets a function that builds the window, so it can start from a fresh one.
    listenwahl_alle_wege(
        w, [] { return std::make_unique<planung::Form30>(); }, meldungen_);
}

// The schedule of a chosen asset shows every amount whole, with its sign: a column whose widest
// amount needs more than its 13 characters widens on every line of the schedule, and the box
// that shows the chosen line widens with it.
TEST_F(PlanungsfensterTest, AfaPlanZeigtJedenBetragGanz) {
    const QString leer(13, QLatin1Char(' '));
    // Each column widens on its own to its widest amount plus one blank. "-1000000000,00" has 14
    // characters, so the outer columns of the first case take 15, while the middle one, holding
    // only a 0, keeps its 13 blanks. In the second case 16 characters make 17, and the minus sign
    // in the last column makes 18; the blanks that stand for 0 widen in the same way.
    const struct {
        const char* name;
        double wert, dm;
        int jahre;
        QStringList zeilen;
    } faelle[] = {
        {"Minus",
         -1000000000,
         0,
         1,
         {QStringLiteral("  1   -1000000000,00") + leer + QStringLiteral(" -1000000000,00")}},
        {"Riese",
         9999999999999.99,
         9999999999999.99,
         2,
         {QStringLiteral("  1   9999999999999,99 9999999999999,99") + QString(18, QLatin1Char(' ')),
          QStringLiteral("  2  ") + QString(17, QLatin1Char(' ')) +
              QStringLiteral(" 9999999999999,99 -9999999999999,99")}},
    };
    // Counts the slots while filling and afterwards serves as the number of cases. "Minus" sorts
    // before "Riese", so row i of the list belongs to case i.
    int slot = 0;
    for (const auto& fall : faelle) anlage(++slot, QLatin1String(fall.name), fall.wert, fall.jahre, fall.dm);
    planung::Form30 f;
    f.show();
    auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
    auto* plan = kind<QComboBox>(f, QStringLiteral("Kombo1"));
    for (int i = 0; i < slot; ++i) {
        SCOPED_TRACE(faelle[i].name);
        waehlen(liste, i);
        EXPECT_EQ(eintraege(plan), faelle[i].zeilen);
        // The new width of the box takes effect only once the pending events have run; measuring
        // earlier would give the old one.
        QApplication::processEvents();
        QStyleOptionComboBox o;
        o.initFrom(plan);
        // Asks the style for the part of the box that shows text, without frame and arrow, since
        // only that part has to hold the line. Trailing blanks may be cut off, so the text is
        // measured without them.
        const QRect feld = plan->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, plan);
        for (const QString& z : faelle[i].zeilen)
            EXPECT_LE(plan->fontMetrics().horizontalAdvance(rechts_trimmen(z)), feld.width()) << z.toStdString();
    }
}

// Choosing an asset shows "Ändern" and "Löschen" in their own places, and deleting it hides
// them again: no other button moves.
TEST_F(PlanungsfensterTest, AfaKnoepfeBleibenBeimWaehlenUndLoeschenStehen) {
    anlage(1, QStringLiteral("Auto"), 1000, 4, 250);
    anlage(2, QStringLiteral("Bagger"), 600, 3, 200);
    planung::Form30 f;
    // The two buttons that are allowed to appear and disappear; all others must keep their place.
    const QStringList wechseln = {QStringLiteral("befehl3"), QStringLiteral("befehl4")};
    EXPECT_TRUE(knoepfe_bleiben_stehen(
        f, [&] { waehlen(kind<QListWidget>(f, QStringLiteral("List1")), 0); }, wechseln));
    // Relies on the asset chosen in the step before: without a choice "Löschen" is hidden.
    EXPECT_TRUE(knoepfe_bleiben_stehen(
        f, [&] { kind<QPushButton>(f, QStringLiteral("befehl3"))->click(); }, wechseln));
    EXPECT_EQ(Afa_Letzter, 1);
}

// Follows a new asset from typing to the closing question while changes are held back, and checks
// on the way that an incomplete asset is not added.
TEST_F(PlanungsfensterTest, AfaHinzufuegenLaufzeitUndSchliessfrage) {
    Auto_Save = 0;
    planung::Form30 f;
    text(f, 1)->setText(QStringLiteral("Drucker"));
    text(f, 2)->setText(QStringLiteral("01.03.2024"));
    kind<QComboBox>(f, QStringLiteral("Kombo2"))->setEditText(QStringLiteral("0200"));
    text(f, 3)->setText(QStringLiteral("1000"));
    text(f, 4)->setText(QStringLiteral("5"));
    // Deleting the last digit of the useful life puts "1" there at once.
    taste(text(f, 4), Qt::Key_End);
    taste(text(f, 4), Qt::Key_Backspace);
    EXPECT_EQ(text(f, 4)->text(), QStringLiteral("1"));
    text(f, 4)->setText(QStringLiteral("4"));
    // setText does not count as typing, so the end of editing is sent by hand. It works out the
    // rates from 1000 and 4 years: 100 / 4 = 25 and 1000 / 4 = 250, both with two decimals.
    emit text(f, 4)->editingFinished();
    EXPECT_EQ(text(f, 5)->text(), QStringLiteral(" 25.00"));
    EXPECT_EQ(text(f, 6)->text(), QStringLiteral(" 250.00"));
    // The second option stands for method 1, and the ticked box is stored as -1.
    kind<QRadioButton>(f, QStringLiteral("Option1(1)"))->setChecked(true);
    kind<QCheckBox>(f, QStringLiteral("kontroll1"))->setChecked(true);
    kind<QPushButton>(f, QStringLiteral("befehl2"))->click();
    ASSERT_EQ(Afa_Letzter, 1);
    EXPECT_EQ(Afaliste[1].Methode, 1);
    EXPECT_EQ(Afaliste[1].Halbjahresregel, -1);
    EXPECT_EQ(Afaliste[1].Laufzeit, 4);
    EXPECT_EQ(text(f, 1)->text(), QString());
    // With Auto_Save at 0 the asset is in the list but not yet in the file.
    EXPECT_FALSE(f.gespeichert());
    // Adding with an empty asset account adds nothing and says why beside its box.
    text(f, 1)->setText(QStringLiteral("Regal"));
    // The value "1" need not make sense: the check for gaps only asks whether a box is empty.
    // Adding the printer emptied the account box, so that is the one gap left.
    for (int i : {2, 3, 4, 5, 6}) text(f, i)->setText(QStringLiteral("1"));
    auto* anlagenkonto = kind<QComboBox>(f, QStringLiteral("Kombo2"));
    taste(&f, Qt::Key_F2);
    EXPECT_EQ(Afa_Letzter, 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // The refusal is a hint attached to the account box, not a message box, and the typed name
    // stays for another try.
    const QLabel* hinweis = grundlage::boxhinweis(anlagenkonto, QStringLiteral("afa_luecke"));
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Anlagen-Konto"))) << hinweis->text().toStdString();
    EXPECT_EQ(text(f, 1)->text(), QStringLiteral("Regal"));
    // Closing asks; No drops the change held back: nothing is written, the list is the file.
    meldungen_.antworten({ANTWORT_NEIN});
    f.close();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Wollen Sie die AFA abspeichern ?"));
    EXPECT_FALSE(QFile::exists(afa_pfad() + QStringLiteral(".AFA")));
    EXPECT_EQ(Afa_Letzter, 0);
}

// The rate and its amount follow the value and the useful life as they are typed, and show
// nothing while either holds no number.
TEST_F(PlanungsfensterTest, AfaSatzUndBetragLeerSolangeIhreQuelleKeineZahlIst) {
    planung::Form30 f;
    f.show();
    zahl_tippen(text(f, 3), QStringLiteral("1.000,00"));
    zahl_tippen(text(f, 4), QStringLiteral("4"));
    EXPECT_EQ(text(f, 5)->text(), QStringLiteral(" 25"));
    EXPECT_EQ(text(f, 6)->text(), QStringLiteral(" 250.00"));
    // Texts the useful life (whole years) and the value (to the cent) do not take.
    const std::pair<const char*, const char*> faelle[] = {{"12a", "12a"}, {"-", "-"}, {"2,5", "1,005"}};
    for (const auto& [jahre, wert] : faelle) {
        SCOPED_TRACE(std::string(jahre) + " / " + wert);
        // The value stands at 1000 at the start of each round. A bad life empties both boxes; 5
        // years bring back 100 / 5 = 20 and 1000 / 5 = 200. A bad value empties only the amount,
        // since the percentage depends on the life alone. A value of 500 then gives 100, and the
        // last step restores 1000 for the next round.
        zahl_tippen(text(f, 4), QString::fromUtf8(jahre));
        EXPECT_EQ(text(f, 5)->text(), QString());
        EXPECT_EQ(text(f, 6)->text(), QString());
        zahl_tippen(text(f, 4), QStringLiteral("5"));
        EXPECT_EQ(text(f, 5)->text(), QStringLiteral(" 20"));
        EXPECT_EQ(text(f, 6)->text(), QStringLiteral(" 200.00"));
        zahl_tippen(text(f, 3), QString::fromUtf8(wert));
        EXPECT_EQ(text(f, 5)->text(), QStringLiteral(" 20"));
        EXPECT_EQ(text(f, 6)->text(), QString());
        zahl_tippen(text(f, 3), QStringLiteral("500"));
        EXPECT_EQ(text(f, 6)->text(), QStringLiteral(" 100.00"));
        zahl_tippen(text(f, 3), QStringLiteral("1000"));
    }
}

TEST_F(PlanungsfensterTest, AfaBuchenVerstecktImAbgeschlossenenJahr) {
    // The year is closed before the window is built; in the open year of the first test the same
    // button is visible.
    Jahresstatus = -1;
    planung::Form30 f;
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("Befehl8"))->isHidden());
}

TEST_F(PlanungsfensterTest, BudgetOeffnetFrischUndSpeichertNurSeinenMonat) {
    planung::Form29 f;
    // The plan opens on the month of the day the test runs, but on the booking year 2024, so the
    // file names below are worked out and not written as fixed text.
    const int monat = QDate::currentDate().month();
    auto* kombo2 = kind<QComboBox>(f, QStringLiteral("Kombo2"));
    auto* kombo3 = kind<QComboBox>(f, QStringLiteral("Kombo3"));
    EXPECT_EQ(kombo2->currentText(), Monatsnamen[monat]);
    EXPECT_EQ(kombo3->currentText(), QStringLiteral("2024"));
    EXPECT_TRUE(eintraege(kombo3).contains(QString::number(QDate::currentDate().year())));
    auto* gitter = kind<QTableWidget>(f, QStringLiteral("Gitter"));
    // One heading row and the three accounts; row 2 is the bank 1200, which is also
    // Budgetliste[2].
    ASSERT_EQ(gitter->rowCount(), 4);
    EXPECT_EQ(gitter->item(0, 1)->text(), QStringLiteral("DM Soll"));
    EXPECT_EQ(gitter->item(2, 0)->text(), QStringLiteral("1200  BANK "));
    EXPECT_EQ(gitter->item(2, 1)->text(), QString());
    EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("kombo1"))->count(), 3);
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->count(), 3);
    EXPECT_TRUE(f.gespeichert());
    // The structure list takes the width beyond 8040 twips, at least 1695 twips.
    f.show();
    // At 15 twips to the pixel, 8040 twips are 536 pixels and 1695 are 113. The expected width is
    // taken from the window itself, because it need not become as narrow as asked.
    for (const int breite : {1200, 500}) {
        f.resize(breite, f.height());
        QApplication::processEvents();
        EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->width(), f.width() > 560 ? f.width() - 536 : 113)
            << breite;
    }
    f.resize(1200, f.height());
    QApplication::processEvents();
    // A fixed number this time, 664, which also proves that the window did reach 1200.
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->width(), 1200 - 536);

    // Another month chosen in the box: the change is still stored into the opening month.
    kombo2->setCurrentIndex(monat % 12);
    kind<QComboBox>(f, QStringLiteral("kombo1"))->setEditText(QStringLiteral("1200"));
    // A typed comma turns into a point in the box, while the grid shows the same amount with a
    // comma.
    tippen(kind<QLineEdit>(f, QStringLiteral("text2")), QStringLiteral("123,45"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("text2"))->text(), QStringLiteral("123.45"));
    taste(&f, Qt::Key_F3);
    EXPECT_DOUBLE_EQ(Budgetliste[2].BetragSoll, 123.45);
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("text2"))->text(), QString());
    EXPECT_EQ(gitter->item(2, 1)->text(), QStringLiteral("123,45"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung11"))->text(), QStringLiteral("123,45"));
    EXPECT_TRUE(QFile::exists(Budget_Pfad + QLatin1Char('/') + budgetdateiname_bilden(monat, 2024) + ".BUD"));
    // The number of the following month, 1 to 12: December gives 12 % 12 + 1 = 1. No file for it
    // may exist, although it is the month shown in the box.
    EXPECT_FALSE(QFile::exists(Budget_Pfad + QLatin1Char('/') + budgetdateiname_bilden(monat % 12 + 1, 2024) + ".BUD"));
    EXPECT_TRUE(f.gespeichert());

    // "Vergleich" of another year: the message, nothing computed, the plan counts as changed
    // and is stored again.
    kombo3->setCurrentText(QStringLiteral("2025"));
    taste(&f, Qt::Key_F2);
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Budget !"));
    EXPECT_TRUE(f.gespeichert());
    // An empty account box changes nothing; the fields keep their text.
    kind<QComboBox>(f, QStringLiteral("kombo1"))->setEditText(QString());
    // The text is a marker: a change that was carried out would have emptied the box, as it did
    // with text2 above.
    kind<QLineEdit>(f, QStringLiteral("text3"))->setText(QStringLiteral("bleibt"));
    taste(&f, Qt::Key_F3);
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("text3"))->text(), QStringLiteral("bleibt"));
}

TEST_F(PlanungsfensterTest, BudgetLoeschenNeinIstGeaendertUndSchliessenFragt) {
    Auto_Save = 0;
    planung::Form29 f;
    // Answering No to the deletion still marks the plan as changed. That is why closing asks once
    // more and needs a second prepared answer.
    meldungen_.antworten({ANTWORT_NEIN});
    taste(&f, Qt::Key_F4);
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("Budget löschen ?"));
    EXPECT_FALSE(f.gespeichert());
    meldungen_.antworten({ANTWORT_NEIN});
    f.close();
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie die BUDGET-Planung abspeichern ?"));
}

TEST_F(PlanungsfensterTest, UebersichtZweierJahre) {
    // The amount is stored in the file for March 2025 and the plan is then built again for January
    // 2024, so the window can find the 50 only by reading the month files.
    budgetplan_aufbauen(3, 2025);
    Budgetliste[2].BetragSoll = 50;
    ASSERT_TRUE(budget_monat_speichern(3, 2025));
    budgetplan_aufbauen(1, 2024);
    planung::Form68 f;
    auto* gitter = kind<QTableWidget>(f, QStringLiteral("Gitter"));
    ASSERT_EQ(gitter->rowCount(), 6);
    EXPECT_EQ(gitter->item(0, 0)->text(), QStringLiteral("Konto\\Monat"));
    EXPECT_EQ(gitter->item(0, 1)->text(), QStringLiteral("Januar 24"));
    // Columns 1 to 12 are the first year and 13 to 24 the second, so March 2025 is column 12 + 3 =
    // 15 and March 2024 is column 3. Only the first of them holds an amount; the other stays
    // blank.
    EXPECT_EQ(gitter->item(0, 13)->text(), QStringLiteral("Januar 25"));
    EXPECT_EQ(gitter->item(0, 24)->text(), QStringLiteral("Dezember 25"));
    EXPECT_EQ(gitter->item(4, 0)->text(), QStringLiteral("Summe"));
    EXPECT_EQ(gitter->item(2, 15)->text(), QStringLiteral("50,00"));
    EXPECT_EQ(gitter->item(4, 15)->text(), QStringLiteral("50,00"));
    EXPECT_EQ(gitter->item(2, 3)->text(), QString());
    // "Info" on column 0 does nothing; on a cell it shows its entry.
    gitter->setCurrentCell(2, 0);
    taste(&f, Qt::Key_F2);
    EXPECT_TRUE(kind<QWidget>(f, QStringLiteral("SSFrame1"))->isHidden());
    gitter->setCurrentCell(2, 15);
    taste(&f, Qt::Key_F2);
    EXPECT_FALSE(kind<QWidget>(f, QStringLiteral("SSFrame1"))->isHidden());
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Bezeichnung3"))->text(), QStringLiteral("50,00"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Bezeichnung1"))->text(), QStringLiteral("1200   BANK "));
    // The grid follows the window's width up to 21900 twips.
    f.show();
    // 21900 twips are 1460 pixels. At 900 the grid fills the window between its margins; at 2400
    // it stops at the limit.
    for (const int breite : {900, 2400}) {
        f.resize(breite, 500);
        QApplication::processEvents();
        EXPECT_EQ(gitter->width(), std::min(f.contentsRect().width() - f.layout()->contentsMargins().left() -
                                                f.layout()->contentsMargins().right(),
                                            21900 / 15))
            << breite;
    }
}

// A change that cannot be written is not made: the failure is said, the asset stays in the list
// and in the boxes, and nothing is left to store.
TEST_F(PlanungsfensterTest, AfaNichtGeschriebenBleibtStehen) {
    anlage(1, QStringLiteral("Auto"), 1000, 4, 250);
    // The folder of the list does not exist: every store fails and is reported.
    Afa_Pfad = programmordner() + QStringLiteral("fehlt/");
    planung::Form30 f;
    f.show();
    waehlen(kind<QListWidget>(f, QStringLiteral("List1")), 0);
    // F4 deletes the chosen asset; as the shorter list cannot be written, the asset has to stay.
    taste(&f, Qt::Key_F4);
    EXPECT_EQ(Afa_Letzter, 1);
    EXPECT_EQ(text(f, 1)->text(), QStringLiteral("Auto"));
    EXPECT_GE(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(f.gespeichert());
    // Drops the failure reports, so that the last check sees only what closing brings up: no
    // question, because nothing is held back.
    meldungen_.leeren();
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

namespace {

// One step of the walk through the fields: the key pressed in one field and the field that must
// have the focus afterwards.
struct Feldwechsel {
    const char* feld;
    int taste;
    const char* ziel;  // nullptr: the focus stays in the field
};

// In a combo box the focus may sit in the inner line edit, so a child with the focus counts as
// well. Without any focus the answer is no.
bool hat_fokus(QWidget* w) {
    QWidget* f = QApplication::focusWidget();
    return f == w || (f && w->isAncestorOf(f));
}

// Presses (and releases) each key in its field and checks where the focus went.
void feldwechsel_pruefen(QWidget& f, std::initializer_list<Feldwechsel> faelle) {
    // Qt gives the focus only inside a shown, active window; without these two calls the check of
    // the starting field would fail.
    f.show();
    QApplication::setActiveWindow(&f);
    for (const Feldwechsel& w : faelle) {
        SCOPED_TRACE(std::string(w.feld) + " " + std::to_string(w.taste));
        QWidget* feld = kind<QWidget>(f, QString::fromLatin1(w.feld));
        feld->setFocus();
        ASSERT_TRUE(hat_fokus(feld));
        QKeyEvent druck(QEvent::KeyPress, w.taste, Qt::NoModifier);
        QApplication::sendEvent(feld, &druck);
        // The release goes to the starting field even if the press has already moved the focus, so
        // a window may react to either of the two events.
        QKeyEvent los(QEvent::KeyRelease, w.taste, Qt::NoModifier);
        QApplication::sendEvent(feld, &los);
        EXPECT_TRUE(hat_fokus(w.ziel ? kind<QWidget>(f, QString::fromLatin1(w.ziel)) : feld))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
}

}  // namespace

TEST_F(PlanungsfensterTest, EnterUndPfeiltastenFuehrenDurchDieFelder) {
    const int enter = Qt::Key_Return, runter = Qt::Key_Down, hoch = Qt::Key_Up;
    {
        planung::Form30 f;
        // In Text1 the arrow keys leave the focus where it is. The path follows the layout, not
        // the numbers: Text4, the useful life, comes before Text3, the value.
        feldwechsel_pruefen(f, {{"Text1", enter, "Text2"},
                                {"Text1", runter, nullptr},
                                {"Text1", hoch, nullptr},
                                {"Text2", enter, "Text4"},
                                {"Text2", runter, "Text4"},
                                {"Text2", hoch, "Kombo2"},
                                {"Text4", enter, "Text3"},
                                {"Text4", hoch, "Text2"},
                                {"Text3", runter, "Text5"},
                                {"Text3", hoch, "Text4"},
                                {"Text5", enter, "Text6"},
                                {"Text6", enter, "Text7"},
                                {"Text7", runter, "Text8"},
                                {"Text8", enter, "Kombo3"},
                                {"Text8", hoch, "Text7"},
                                {"Kombo3", enter, "Kombo2"},
                                {"Kombo2", enter, "Text9"},
                                {"Text9", enter, "befehl2"},
                                {"Text9", hoch, "Kombo2"}});
        // Moving adds nothing: "Hinzufüg." only has the focus.
        EXPECT_EQ(Afa_Letzter, 0);
    }
    {
        // The first window is already gone here; the blocks keep the two from competing for the
        // focus.
        planung::Form29 f;
        int geaendert = 0;
        QObject::connect(kind<QPushButton>(f, QStringLiteral("befehl2")), &QPushButton::clicked, [&] { ++geaendert; });
        // Enter in text5 is missing from the table on purpose, because there it carries out the
        // change; it is checked on its own below.
        feldwechsel_pruefen(f, {{"kombo1", enter, "text2"},
                                {"text2", enter, "text1"},
                                {"text2", runter, "text1"},
                                {"text2", hoch, "kombo1"},
                                {"text1", enter, "text3"},
                                {"text1", hoch, "text2"},
                                {"text3", runter, "text4"},
                                {"text4", enter, "text5"},
                                {"text4", hoch, "text3"},
                                {"text5", runter, "kombo1"},
                                {"text5", hoch, "text4"}});
        EXPECT_EQ(geaendert, 0);
        // Enter in the last text changes the plan, once per key stroke.
        auto* text5 = kind<QLineEdit>(f, QStringLiteral("text5"));
        QKeyEvent druck(QEvent::KeyPress, enter, Qt::NoModifier);
        QApplication::sendEvent(text5, &druck);
        // The press alone does nothing yet. The change comes with the release, so one stroke
        // counts once.
        EXPECT_EQ(geaendert, 0);
        QKeyEvent los(QEvent::KeyRelease, enter, Qt::NoModifier);
        QApplication::sendEvent(text5, &los);
        EXPECT_EQ(geaendert, 1);
    }
}

// The value, useful life and both rates of an asset and the amounts of a budget line, typed
// and pasted with every text of the table: "Hinzufüg." and "Ändern" keep the number each box
// read, or nothing with the words beside the box.
TEST_F(PlanungsfensterTest, ZahlenLesenGetipptWieEingefuegt) {
    // Changes stay in memory, so the reading back from the file set up below is what writes them.
    Auto_Save = 0;
    {
        planung::Form30 f;
        f.show();
        int nr = 0;
        QString name;
        // Valid texts for the number boxes. The box under test is left out when they are filled
        // in, so a refusal can only come from its own text.
        const QMap<QString, QString> vorgabe{{QStringLiteral("Text3"), QStringLiteral("1000")},
                                             {QStringLiteral("Text4"), QStringLiteral("4")},
                                             {QStringLiteral("Text5"), QStringLiteral("25")},
                                             {QStringLiteral("Text6"), QStringLiteral("250")}};
        Zahlboxbefehl b;
        b.vorbereiten = [&](const Zahlbox& box, const Zahlfall&) {
            // A new name for each text of the table, so the search below finds the asset of this
            // round and not an earlier one.
            name = QStringLiteral("A%1").arg(++nr, 3, 10, QLatin1Char('0'));
            text(f, 1)->setText(name);
            text(f, 2)->setText(QStringLiteral("01.03.2024"));
            kind<QComboBox>(f, QStringLiteral("Kombo2"))->setEditText(QStringLiteral("0200"));
            for (auto it = vorgabe.begin(); it != vorgabe.end(); ++it)
                if (it.key() != box.name) kind<QLineEdit>(f, it.key())->setText(it.value());
        };
        b.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(f, QStringLiteral("befehl2"))->click(); };
        // Looks for the asset by its name and returns the field that belongs to the box. If
        // "Hinzufüg." refused the text there is no such asset, and the result is empty.
        b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
            for (int i = 1; i <= Afa_Letzter; ++i) {
                const AfaSatz& s = Afaliste[size_t(i)];
                if (rechts_trimmen(s.Objekt) != name) continue;
                if (box.name == QLatin1String("Text3")) return s.Anschaffungswert;
                if (box.name == QLatin1String("Text4")) return s.Laufzeit;
                if (box.name == QLatin1String("Text5")) return s.SatzProzent;
                return s.SatzDM;
            }
            return std::nullopt;
        };
        // Read back from the file as the window stores it, as at the next start.
        zahlboxbefehl_neu_lesen(b, [] {
            bool ok = false;
            EXPECT_TRUE(afa_speichern(ok).isEmpty());
            EXPECT_TRUE(ok);
            afa_laden(Afa_Pfad, Dateinamen.Afa, 0);
        });
        // The value and the yearly amount are read to the cent, the useful life as a whole number
        // up to its limit, and the percentage without a fixed number of decimals.
        zahlboxen_durchgehen(
            &f,
            {centbox(QStringLiteral("Text3")), Zahlbox{QStringLiteral("Text4"), 0, AFA_LAUFZEIT_MAX, false},
             freie_zahlbox(QStringLiteral("Text5")), centbox(QStringLiteral("Text6"))},
            b);
        // The added assets are still held back, so closing asks; No drops them.
        meldungen_.antworten({ANTWORT_NEIN});
        f.close();
    }
    planung::Form29 f;
    f.show();
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        // -777 marks both amounts as untouched. A refused text leaves it in place and is reported
        // as nothing stored, so the table must not contain -777 as a valid number.
        Budgetliste[2].BetragSoll = Budgetliste[2].BetragIst = -777;
        kind<QComboBox>(f, QStringLiteral("kombo1"))->setEditText(QStringLiteral("1200"));
    };
    b.ausfuehren = [&](const Zahlbox&) { taste(&f, Qt::Key_F3); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        // text2 is the planned amount and text1 the actual one.
        const double w = box.name == QLatin1String("text2") ? Budgetliste[2].BetragSoll : Budgetliste[2].BetragIst;
        if (w == -777) return std::nullopt;
        return w;
    };
    // Read back from the month's file as the window stores it, as at the next start.
    zahlboxbefehl_neu_lesen(b, [] {
        // A copy, so that saving and loading work on the same month even if the global changes in
        // between.
        const Budgetzeitraum monat = Budgetplan_Zeitraum;
        EXPECT_TRUE(budget_monat_speichern(monat.Monat, monat.Jahr));
        EXPECT_TRUE(budget_monat_laden(monat.Monat, monat.Jahr));
    });
    zahlboxen_durchgehen(&f, {centbox(QStringLiteral("text2")), centbox(QStringLiteral("text1"))}, b);
    meldungen_.antworten({ANTWORT_NEIN});
}
