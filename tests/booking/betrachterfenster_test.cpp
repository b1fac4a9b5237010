// The windows of the book viewers, headless, driven through their controls by name.
#include "knopfplaetze.h"
#include "zahlboxtabelle.h"
#include "accounts/kontenports.h"
#include "accounts/windows/kontenfensterkit.h"
#include "foundation/hostmodul.h"
#include "betrachtertest.h"
#include "fensterhilfe.h"

#include "accounts/kontoauswahl.h"
#include "booking/windows/Form17.h"
#include "booking/windows/Form18.h"
#include "booking/windows/Form85.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "books/windows/Form34.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Looks a control up by its object name among all descendants of f. The name match is
// case-sensitive, and the type counts too: a control of that name that is not a T is not found. A
// miss records a test failure but does not stop the test, so the caller gets null and must cope
// with it.
template <typename T = QWidget>
T* feld(QWidget* f, const char* name) {
    T* w = f->findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
// A cell without an item reads as an empty string, so a test cannot tell it from a cell with empty
// text. A missing grid gives a marker text instead, so that an expectation of an empty cell does
// not pass by accident.
QString betrachter_zelle(QWidget* f, const char* gitter, int zeile, int spalte) {
    auto* g = feld<QTableWidget>(f, gitter);
    if (!g) return QStringLiteral("<kein Gitter>");
    const QTableWidgetItem* z = g->item(zeile, spalte);
    return z ? z->text() : QString();
}
QString text(QWidget* f, const char* name) {
    auto* l = feld<QLabel>(f, name);
    return l ? l->text() : QString();
}
// click() runs the connected slots before it returns, so the result can be checked on the next
// line. It also works on a hidden button, but does nothing on a disabled one.
void klicken(QWidget* f, const char* name) {
    if (auto* k = feld<QPushButton>(f, name)) k->click();
}
// Finds top-level windows that are currently shown. A window that was closed but not deleted still
// appears in topLevelWidgets(), and the hidden flag filters it out.
QList<QWidget*> fenster(const char* name) {
    QList<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && !w->testAttribute(Qt::WA_WState_Hidden)) r << w;
    return r;
}
// Unlike fenster(), this takes hidden windows too, so that nothing opened by one test is left for
// the next.
void alle_schliessen(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) delete w;
}

// Holds what the window tests share. The windows take their input from globals and ports (search
// term, month dialog, chosen account), so a test sets these first, then opens the window, then
// drives it. SetUp and TearDown both reset the search term and the month dialog, so neither leaks
// in or out.
class FensterTest : public BetrachterTest {
protected:
    void SetUp() override {
        BetrachterTest::SetUp();
        suchbegriff_vorgeben({});
        Kontenports.monatsdialog = nullptr;
    }
    void TearDown() override {
        // The windows go before the ports are reset and before the base fixture is torn down, so
        // their destructors still find the state they ran with. A test that opens a further kind
        // of window must add its object name here, or the window outlives the test.
        for (const char* n : {"Form17", "Form18", "Form85", "Form34", "Form24", "Form52"}) alle_schliessen(n);
        suchbegriff_vorgeben({});
        Kontenports.monatsdialog = nullptr;
        hostmodul().fenster_zeigen = [](const QString&) {};
        BetrachterTest::TearDown();
    }
    // The window has no parent, so no other widget deletes it. TearDown does so by object name, or
    // the test itself with delete; a window deleted early has left the top-level list and is not
    // deleted twice.
    template <typename F>
    F* oeffnen() {
        auto* f = new F();
        f->show();
        return f;
    }
    // The next search term and the printer as the target of the next print.
    static void suche(const QString& begriff) {
        // The term is captured by value, because the window asks for it later, when the caller's
        // string may be gone.
        suchbegriff_vorgeben([begriff] { return begriff; });
    }
    static void auf_drucker() { Druckzustand.Druckwahl = 1; }
};

}  // namespace

// The journal holds a header record before the bookings, so booking n is record n + 1. With 1999
// bookings there are 2000 records, and the last 1951 of them are records 50 to 2000, which are
// bookings 49 to 1999. Row r therefore shows record r + 49 here.
TEST_F(FensterTest, journalfenster_zeigt_die_letzten_1951_saetze) {
    buchungen(1999);
    buchen::Form18* f = oeffnen<buchen::Form18>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("JOURNAL-Auszug 2024"));
    auto* g = feld<QTableWidget>(f, "gitter(0)");
    ASSERT_TRUE(g);
    // 1951 records and the heading in row 0.
    EXPECT_EQ(g->rowCount(), 1952);
    const QStringList kopf = {"Beleg", "Datum", "Soll-K.", "Haben-K.", "Betrag", "Text", "K"};
    for (int s = 0; s < 7; ++s) EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 0, s), kopf[s]);
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(0)", 1, 0)), QStringLiteral("B49"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1, 1), datum(49));
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(0)", 1, 2)), QStringLiteral("1000"));
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(0)", 1, 3)), QStringLiteral("8400"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1, 4), QStringLiteral("49,25"));
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(0)", 1951, 0)), QStringLiteral("B1999"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1951, 4), QStringLiteral("1999,25"));

    // A click shows the record number with the texts and the split lines.
    emit g->cellClicked(1, 0);
    EXPECT_TRUE(text(f, "Bezeichnung8").startsWith(QStringLiteral(" 50:Buchung 49")));
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(1)", 0, 0)), QStringLiteral("1000"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(1)", 0, 1), QStringLiteral("49,25"));
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(1)", 0, 2)), QStringLiteral("8400"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(1)", 0, 3), QStringLiteral("49,25"));
    // The booking has a single split line, so the second row stays empty.
    EXPECT_EQ(betrachter_zelle(f, "gitter(1)", 1, 1), QString());

    // A double click marks the booking in the grid and in the journal; a second one clears it.
    emit g->cellDoubleClicked(2, 0);
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 2, 6), QStringLiteral("X"));
    // Row 2 is record 51. The mark is the two bytes at offset 170 of the record: both FF when set,
    // which is -1 as a 16-bit number, and both zero when cleared. Reading the file shows that the
    // double click reaches the disk and not just the grid.
    EXPECT_EQ(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 51).mid(170, 2),
              QByteArray(2, char(0xFF)));
    emit g->cellDoubleClicked(2, 0);
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 2, 6), QString());
    EXPECT_EQ(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 51).mid(170, 2), QByteArray(2, '\0'));

    // The search reaches the records before the grid; a click on its line picks the booking.
    suche(QStringLiteral("B12 "));
    // The blank at the end of the term matters. The voucher is padded to ten characters, so "B12 "
    // matches booking 12 alone, while "B12" would match B120 to B129 and B1200 to B1299 as well.
    // Booking 12 also lies before the first grid row, booking 49.
    klicken(f, "befehl2");
    auto* liste = feld<QListWidget>(f, "List2");
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("B12       ")));
    EXPECT_EQ(text(f, "Label20"), QStringLiteral("B12 "));
    EXPECT_TRUE(feld(f, "Pic_Kenn(1)")->isVisible());
    EXPECT_FALSE(feld(f, "Pic_Kenn(0)")->isVisible());
    emit liste->itemClicked(liste->item(0));
    // After a click in the result list the label starts with the text padded to 40 characters,
    // without the record number that a click in the grid puts in front.
    EXPECT_TRUE(text(f, "Bezeichnung8").startsWith(text_fest(QStringLiteral("Buchung 12"), 40) + QLatin1Char('\r')));
    // The hit carries its record number, not its place in the list: booking 12 is record 13.
    EXPECT_EQ(f->gewaehlter_satz(), 13);
    // An empty term lists the first 681 records.
    suche(QString());
    klicken(f, "befehl2");
    EXPECT_EQ(liste->count(), 681);
    // F4 returns to the journal page.
    QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
    QApplication::sendEvent(f, &f4);
    EXPECT_TRUE(feld(f, "Pic_Kenn(0)")->isVisible());
}

// Storno must act on a real booking. Without a selection, or with record 1 selected, the button
// does nothing.
TEST_F(FensterTest, storno_oeffnet_nur_eine_gewaehlte_buchung) {
    buchungen(3);
    buchen::Form18* f = oeffnen<buchen::Form18>();
    auto* g = feld<QTableWidget>(f, "gitter(0)");
    ASSERT_TRUE(g);
    // The heading, the header record and three bookings. The journal is shorter than the grid's
    // limit, so row r shows record r and the header record appears in row 1.
    ASSERT_EQ(g->rowCount(), 5);
    // Nothing chosen, and then the journal's header record: no change window.
    klicken(f, "befehl3");
    EXPECT_TRUE(fenster("Form34").isEmpty());
    emit g->cellClicked(1, 0);
    EXPECT_EQ(f->gewaehlter_satz(), 1);
    klicken(f, "befehl3");
    EXPECT_TRUE(fenster("Form34").isEmpty());
    // Booking 2 (record 3) opens in the change window.
    emit g->cellClicked(3, 0);
    klicken(f, "befehl3");
    const QList<QWidget*> offen = fenster("Form34");
    ASSERT_EQ(offen.size(), 1);
    // The Storno button disappears once the change window is open.
    EXPECT_FALSE(feld<QPushButton>(f, "befehl3")->isVisible());
}

// Sort is set before the window opens and changes what it builds: the grid is hidden and keeps its
// heading row, while the search still reads the journal.
TEST_F(FensterTest, journalfenster_mit_sort_zeigt_kein_gitter_aber_sucht) {
    buchungen(3);
    Sort = 1;
    buchen::Form18* f = oeffnen<buchen::Form18>();
    EXPECT_FALSE(feld(f, "gitter(0)")->isVisible());
    EXPECT_FALSE(feld(f, "befehl3")->isVisible());
    EXPECT_FALSE(feld(f, "Bezeichnung8")->isVisible());
    EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 1);
    suche(QStringLiteral("Buchung"));
    klicken(f, "befehl2");
    // The three bookings match; the header record does not contain the term and is not listed.
    EXPECT_EQ(feld<QListWidget>(f, "List2")->count(), 3);
    // Storno does nothing while Sort is set.
    emit feld<QListWidget>(f, "List2")->itemClicked(feld<QListWidget>(f, "List2")->item(0));
    // Picking a hit shows the Storno button even here, so the check for Sort has to sit in the
    // click itself; a hidden button would not be enough.
    EXPECT_TRUE(feld(f, "befehl3")->isVisible());
    klicken(f, "befehl3");
    EXPECT_TRUE(fenster("Form34").isEmpty());
}

TEST_F(FensterTest, journal_drucken_erreicht_den_journalbericht) {
    buchungen(3);
    buchen::Form18* f = oeffnen<buchen::Form18>();
    auf_drucker();
    klicken(f, "SSCommand1");
    const QStringList t = gedruckt();
    // contains() on a string list compares whole entries, so the booking text has to be printed as
    // a piece of its own and not merely inside a longer line.
    EXPECT_TRUE(t.contains(QStringLiteral("Buchung 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Buchung 3")));
    // The print job must also be closed, not just written to.
    EXPECT_GE(drucker_.beendet, 1);
}

// The buttons that come and go in the journal ("Storno") and in the account statement
// ("Suchen-Ende") leave the others where they stood.
TEST_F(FensterTest, knoepfe_bleiben_in_journal_und_kontoauszug_stehen) {
    buchungen(3);
    buchen::Form18* journal = oeffnen<buchen::Form18>();
    auto* g = feld<QTableWidget>(journal, "gitter(0)");
    ASSERT_TRUE(g);
    // A booking has to be selected first, otherwise the Storno click would change nothing and the
    // comparison of the button places would prove nothing.
    emit g->cellClicked(3, 0);
    // The list in the last argument names the button that may come or go during the action; the
    // places of the others are compared.
    EXPECT_TRUE(knoepfe_bleiben_stehen(*journal, [&] { klicken(journal, "befehl3"); }, {QStringLiteral("befehl3")}));
    Kontoauswahl = {1, 0};
    Auszugsart = 1;
    buchen::Form17* auszug = oeffnen<buchen::Form17>();
    suche(QStringLiteral("Buchung 2"));
    EXPECT_TRUE(knoepfe_bleiben_stehen(*auszug, [&] { klicken(auszug, "befehl2"); }, {QStringLiteral("befehl6")}));
    // The order matters: the search before this shows befehl6, and this click hides it again, so
    // both directions are covered.
    EXPECT_TRUE(knoepfe_bleiben_stehen(*auszug, [&] { klicken(auszug, "befehl6"); }, {QStringLiteral("befehl6")}));
}

// Account 1000 is in debit for odd bookings and in credit for even ones, with amount n + 0.25 for
// booking n. Its file also has one record before the bookings, so the last 1950 of 2000 records
// are bookings 50 to 1999.
TEST_F(FensterTest, kontoauszug_zeigt_die_letzten_1950_buchungen_mit_laufsaldo) {
    buchungen(1999);
    Spalte_Kontoauszug = -1;
    // The pair is class and slot in the account table: {1, 0} is account 1000, {1, 1} is 1200 and
    // {8, 0} is 8400. Together with Auszugsart 1 it tells the next window which account to show.
    Kontoauswahl = {1, 0};
    Auszugsart = 1;
    buchen::Form17* f = oeffnen<buchen::Form17>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Konto-Auszug: 1000 "));
    EXPECT_EQ(text(f, "Bezeichnung1"),
              text_fest(QStringLiteral("1000"), 5) + text_fest(QStringLiteral("Konto 1000"), 40));
    auto* g = feld<QTableWidget>(f, "gitter(0)");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->rowCount(), 1951);
    const QStringList kopf = {"Beleg", "Datum", "Gegenkonto", "Soll", "Haben", "Zwischensumme", "Text", "K"};
    for (int s = 0; s < 8; ++s) EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 0, s), kopf[s]);
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(0)", 1, 0)), QStringLiteral("B50"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1, 4), QStringLiteral("50,25"));
    // The running balance counts the bookings before the grid as well. Bookings 1 and 2 give 1.25
    // - 2.25 = -1, so the 25 pairs up to booking 50 give -25.00; booking 51 adds 51.25 and makes
    // 26.25. A balance started at the first visible row would show -50,25 here.
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1, 5), QStringLiteral("-25,00"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 2, 5), QStringLiteral("26,25"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1950, 5), QStringLiteral("1000,25"));
    EXPECT_FALSE(g->isColumnHidden(5));
    // The totals cover the whole account, not just the grid. Debit is the 1000 odd numbers up to
    // 1999, 1000000 + 1000 * 0.25 = 1000250.00. Credit is the 999 even ones, 999000 + 999 * 0.25 =
    // 999249.75. The difference is 1000.25, the same as the running balance in the last row.
    EXPECT_EQ(text(f, "bezeichnung8"), QStringLiteral("1000250,00"));
    EXPECT_EQ(text(f, "bezeichnung9"), QStringLiteral("999249,75"));
    EXPECT_EQ(text(f, "bezeichnung10"), QStringLiteral("1000,25"));
    EXPECT_FALSE(feld(f, "bezeichnung11")->isVisible());
    EXPECT_EQ(feld<QComboBox>(f, "Combo2")->currentText(), QStringLiteral(" 2024"));
    EXPECT_EQ(trimmen(feld<QComboBox>(f, "Combo1")->currentText()), QStringLiteral("1000"));

    emit g->cellClicked(1, 0);
    EXPECT_TRUE(text(f, "Bezeichnung12").startsWith(QStringLiteral(" 51:Buchung 50")));
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(1)", 0, 0)), QStringLiteral("8400"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(1)", 0, 3), QStringLiteral("50,25"));
    emit g->cellDoubleClicked(1, 0);
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1, 7), QStringLiteral("X"));
    // The selection sum of rows 1 and 2: records 51 and 52.
    g->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 7), true);
    f->auswahlsumme_zeigen();
    // Row 1 is 50.25 in credit and row 2 is 51.25 in debit: -50.25 + 51.25 = 1.00.
    EXPECT_EQ(text(f, "Bezeichnung15"), QStringLiteral("1,00"));

    // The search, back to the statement, and the short list built when its page is shown.
    suche(QStringLiteral("Buchung 1999"));
    klicken(f, "befehl2");
    EXPECT_EQ(feld<QListWidget>(f, "List2")->count(), 1);
    EXPECT_TRUE(feld(f, "befehl6")->isVisible());
    klicken(f, "befehl6");
    EXPECT_TRUE(feld(f, "Pic_Kenn(0)")->isVisible());
    EXPECT_FALSE(feld(f, "befehl6")->isVisible());
    auto* gliederung = feld<QTreeWidget>(f, "Outline2");
    emit gliederung->itemClicked(gliederung->topLevelItem(2), 0);
    EXPECT_TRUE(feld(f, "Pic_Kenn(2)")->isVisible());
    auto* kurz = feld<QTreeWidget>(f, "Outline1");
    // The short list takes the same 1950 bookings as the grid but orders them by text. Among B50
    // to B1999 the first is B100, because its padding blank sorts before the digit of B1000.
    EXPECT_EQ(kurz->topLevelItemCount(), 1950);
    EXPECT_EQ(kurz->topLevelItem(0)->text(0), QStringLiteral("B100      "));
}

// A window has to remember its account when it opens, since Kontoauswahl is global and the next
// window overwrites it. Here it points to 8400 while the first window still shows 1000.
TEST_F(FensterTest, kontoauszug_behaelt_sein_konto_fuer_druck_und_info) {
    buchungen(4);
    Kontoauswahl = {1, 0};
    Auszugsart = 1;
    buchen::Form17* a = oeffnen<buchen::Form17>();
    Kontoauswahl = {8, 0};
    buchen::Form17* b = oeffnen<buchen::Form17>();
    EXPECT_EQ(trimmen(b->gezeigter_name()), QStringLiteral("8400"));
    // Print and Info of the first window act on its own account, 1000.
    Kontenports.monatsdialog = [] { return int16_t(0); };
    auf_drucker();
    klicken(a, "befehl5");
    const QStringList t = gedruckt();
    EXPECT_TRUE(t.contains(QStringLiteral("Konto 1000")));
    EXPECT_FALSE(t.contains(QStringLiteral("Konto 8400")));
    EXPECT_TRUE(t.contains(QStringLiteral("Buchung 4")));
    EXPECT_TRUE(a->gesperrt());
    // After the print a click shows no booking.
    const QString vorher = text(a, "Bezeichnung12");
    emit feld<QTableWidget>(a, "gitter(0)")->cellClicked(2, 0);
    EXPECT_EQ(text(a, "Bezeichnung12"), vorher);
    klicken(a, "befehl7");
    // The Info button puts the window's own account back into the global selection, which stood at
    // {8, 0} until then.
    EXPECT_EQ(Kontoauswahl.Klasse, 1);
    EXPECT_EQ(Kontoauswahl.Slot, 0);
    // "Grafik" hands its own account to the statistics window, not as a sheet to the next statement.
    klicken(a, "befehl3");
    EXPECT_EQ(Aufrufmodus, 2);
    EXPECT_EQ(Aufrufkonto, QStringLiteral("1000"));
    EXPECT_EQ(Auszugsart, 1);
    // Aufrufmodus is global, so it is put back by hand for the tests that follow.
    Aufrufmodus = 0;
}

TEST_F(FensterTest, kontoauszug_wechselt_konto_und_nur_in_vorhandene_jahre) {
    buchungen(4);
    Kontoauswahl = {1, 0};
    Auszugsart = 1;
    // The years of the year list, 1990 to five after today's (2028 at least).
    jahresliste_fuellen();
    buchen::Form17* f = oeffnen<buchen::Form17>();
    auto* jahre = feld<QComboBox>(f, "Combo2");
    ASSERT_TRUE(jahre);
    // The same rule as the list itself, so the test does not fail when the year changes. At the
    // lower bound of 2028 the list has 2028 - 1990 + 1 = 39 entries.
    const int letztes = std::max(2028, QDate::currentDate().year() + 5);
    EXPECT_EQ(jahre->count(), letztes - 1990 + 1);
    EXPECT_EQ(jahre->itemText(0), QStringLiteral(" 1990"));
    EXPECT_EQ(jahre->itemText(jahre->count() - 1), QStringLiteral(" %1").arg(letztes));
    jahre->setCurrentText(QStringLiteral(" 2023"));
    // Setting the entry by code does not emit activated(), which Qt sends for a choice by the
    // user. The test emits it, or the window would not react.
    emit jahre->activated(jahre->currentIndex());
    EXPECT_EQ(f->gezeigtes_jahr(), QStringLiteral("2024"));
    EXPECT_EQ(jahre->currentText(), QStringLiteral(" 2024"));
    // Choosing a year without data must not create its folder as a side effect; the window goes
    // back to the year it showed.
    EXPECT_FALSE(QDir(programmordner() + QStringLiteral("FIRMA/2023")).exists());
    // The heading, the record every account file starts with here, and the four bookings. Account
    // 1200 has no bookings and so comes to two rows further down.
    EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 6);

    auto* konten = feld<QComboBox>(f, "Combo1");
    // findText() compares the whole entry, and the account names are padded to five characters,
    // hence the blank after 1200.
    konten->setCurrentIndex(konten->findText(QStringLiteral("1200 ")));
    emit konten->activated(konten->currentIndex());
    EXPECT_EQ(trimmen(f->gezeigter_name()), QStringLiteral("1200"));
    EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 2);
    // Zero totals show as zero, the balance stays empty.
    EXPECT_EQ(text(f, "bezeichnung8"), betrag_formatieren(0.0, 0, -1, -1, 2));
    // Makes sure that the comparison above was not between two empty strings.
    EXPECT_FALSE(text(f, "bezeichnung8").isEmpty());
    EXPECT_EQ(text(f, "bezeichnung10"), QString());
    EXPECT_EQ(text(f, "bezeichnung11"), QString());
}

// With Auszugsart 2 the window reads the sheet named in Blattname instead of an account, from the
// file F, name, .KON in the year's folder. The account and year lists and the graphics button make
// no sense for a sheet and are hidden.
TEST_F(FensterTest, kontoauszug_eines_monatsblatts) {
    KontenblattSatz s;
    s.Beleg = QStringLiteral("M1");
    s.Datum = QStringLiteral("31.01");
    s.Gegenkonto = QStringLiteral("1000");
    s.Sollbetrag = 12.5;
    s.Text1 = QStringLiteral("Januar-Summe");
    Satzdatei d;
    d.oeffnen(jahresordner() + QStringLiteral("FJanuar.KON"), KONTENBLATTSATZ_LAENGE);
    d.schreiben(1, s.satz());
    // The file is closed before the window opens, so the record is on disk and the window is not
    // kept out by this handle.
    d.schliessen();
    Blattname = QStringLiteral("Januar");
    Auszugsart = 2;
    bool monat_gefragt = false;
    Kontenports.monatsdialog = [&monat_gefragt] {
        monat_gefragt = true;
        return int16_t(0);
    };
    buchen::Form17* f = oeffnen<buchen::Form17>();
    EXPECT_EQ(text(f, "Bezeichnung1"), QStringLiteral("Januar"));
    EXPECT_FALSE(feld(f, "Combo1")->isVisible());
    EXPECT_FALSE(feld(f, "Combo2")->isVisible());
    EXPECT_FALSE(feld(f, "befehl3")->isVisible());
    // The contra account is hidden although the record has one.
    EXPECT_TRUE(feld<QTableWidget>(f, "gitter(0)")->isColumnHidden(2));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1, 3), QStringLiteral("12,50"));
    auf_drucker();
    klicken(f, "befehl5");
    // Printing an account statement may ask for the month; for a month sheet the question must not
    // come up. The flag would show that the dialog was called.
    EXPECT_FALSE(monat_gefragt);
    EXPECT_TRUE(gedruckt().contains(QStringLiteral("Januar-Summe")));
}

TEST_F(FensterTest, kontoauszug_zeigt_die_adresse_des_kontos) {
    // The key is stored padded to 40 characters, but the address must be asked for with the
    // trimmed key, as checked below.
    Kontentabelle[1][0].Adressschluessel = text_fest(QStringLiteral("MUSTER"), 40);
    QString gefragt;
    Kontenports.adresse_lesen = [&gefragt](const QString& schluessel, AdresseSatz& a) {
        gefragt = schluessel;
        a.NACHNAME = QStringLiteral("Muster");
        a.VORNAME = QStringLiteral("Max");
        a.PLZ1 = QStringLiteral("12345");
        a.ort1 = QStringLiteral("Stadt");
        a.TELEFON = QStringLiteral("0123");
        a.ZAHLUNGSZIEL = QStringLiteral("14 Tage");
        a.BEMERKUNG = QStringLiteral("Stammkunde");
        return true;
    };
    Kontoauswahl = {1, 0};
    Auszugsart = 1;
    buchen::Form17* f = oeffnen<buchen::Form17>();
    EXPECT_EQ(gefragt, QStringLiteral("MUSTER"));
    EXPECT_EQ(text(f, "Label11"), QStringLiteral("Muster Max"));
    EXPECT_EQ(text(f, "Label13"), QStringLiteral("12345 Stadt"));
    EXPECT_EQ(text(f, "Label14"), QStringLiteral("0123"));
    EXPECT_EQ(text(f, "Label17"), QStringLiteral("14 Tage"));
    // This one is a text box and not a label, and its name starts in lower case.
    EXPECT_EQ(feld<QPlainTextEdit>(f, "label18")->toPlainText(), QStringLiteral("Stammkunde"));
}

// The day's figures for the 5th of March: K2 of the 3rd gives the opening balance of 40.00, K1
// brings in 100.00, K3 takes out 30.50, and 40 + 100 - 30.5 = 109.50 remains. K2 is booked after
// K1, so the opening balance has to go by date and not by the order in the file.
TEST_F(FensterTest, kassenbuch_berechnet_und_druckt_den_tag) {
    for (const auto& b :
         {std::tuple{"K1", "05.03", "1000", "8400", 100.0}, std::tuple{"K2", "03.03", "1000", "8400", 40.0},
          std::tuple{"K3", "05.03", "4000", "1000", 30.5}})
        ASSERT_TRUE(buchen(QLatin1String(std::get<0>(b)), QLatin1String(std::get<1>(b)), QLatin1String(std::get<2>(b)),
                           QLatin1String(std::get<3>(b)), std::get<4>(b), QLatin1String(std::get<0>(b))));
    KASSEY = 1;
    KASSEX = 0;
    buchen::Form85* f = oeffnen<buchen::Form85>();
    EXPECT_EQ(feld<QLineEdit>(f, "Text3")->text(), QStringLiteral("1000"));
    EXPECT_EQ(text(f, "Label9"), text_fest(QStringLiteral("Konto 1000"), 40));
    EXPECT_EQ(feld<QLineEdit>(f, "Text1")->text(), QDate::currentDate().toString(QStringLiteral("dd")));
    feld<QLineEdit>(f, "Text1")->setText(QStringLiteral("05"));
    feld<QLineEdit>(f, "Text2")->setText(QStringLiteral("03"));
    feld<QLineEdit>(f, "Text3")->setText(QStringLiteral("KA"));
    klicken(f, "Command3D2");
    // "KA" is a short code, and the account number it stands for is what gets stored.
    EXPECT_EQ(trimmen(KASSENKONTO), QStringLiteral("1000"));
    EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 3);
    EXPECT_EQ(trimmen(betrachter_zelle(f, "gitter(0)", 1, 0)), QStringLiteral("K1"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 1, 3), QStringLiteral("100,00"));
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 2, 4), QStringLiteral("30,50"));
    // Column 5 is filled although it is hidden.
    EXPECT_EQ(betrachter_zelle(f, "gitter(0)", 2, 5), QStringLiteral("109,50"));
    EXPECT_EQ(text(f, "Label4"), QStringLiteral("100,00"));
    EXPECT_EQ(text(f, "Label5"), QStringLiteral("30,50"));
    EXPECT_EQ(text(f, "Label6"), QStringLiteral("40,00"));
    EXPECT_EQ(text(f, "Label7"), QStringLiteral("109,50"));
    EXPECT_TRUE(feld<QTableWidget>(f, "gitter(0)")->isColumnHidden(5));

    // The print gets the account the short code names.
    auf_drucker();
    klicken(f, "Command3D3");
    const QStringList t = gedruckt();
    EXPECT_TRUE(t.contains(QStringLiteral("Konto 1000")));
    EXPECT_TRUE(t.contains(QStringLiteral("Kassenanfangsbestand")));
    EXPECT_TRUE(t.contains(QStringLiteral("K3")));
    // A file named after the short code would mean that the print had used the typed text instead
    // of the account it names.
    EXPECT_FALSE(QFile::exists(jahresordner() + QStringLiteral("FKA.KON")));

    // An account text that names no account changes nothing and prints nothing.
    drucker_.operationen.clear();
    feld<QLineEdit>(f, "Text3")->setText(QStringLiteral("9999"));
    feld<QLineEdit>(f, "Text1")->setText(QStringLiteral("03"));
    klicken(f, "Command3D2");
    // The day was changed to the 3rd, for which the balance would be 40,00. The old figure shows
    // that nothing was calculated.
    EXPECT_EQ(text(f, "Label7"), QStringLiteral("109,50"));
    klicken(f, "Command3D3");
    EXPECT_TRUE(drucker_.operationen.isEmpty());
}

// Day and month typed and pasted with every text of the table: "Berechnen" shows the day the
// boxes read, or nothing with the words beside the box ("2,5" and "12a" are refused, never cut
// to 2 or 12).
TEST_F(FensterTest, kassenbuch_liest_tag_und_monat_getippt_wie_eingefuegt) {
    // A booking on each day a case names: the 3rd, the first and the last of May, and March,
    // January and December on the 5th.
    for (const auto& b :
         {std::tuple{"K1", "03.05", 40.0}, std::tuple{"K2", "05.03", 100.0}, std::tuple{"K3", "01.05", 10.0},
          std::tuple{"K4", "31.05", 20.0}, std::tuple{"K5", "05.01", 30.0}, std::tuple{"K6", "05.12", 50.0}})
        ASSERT_TRUE(buchen(QLatin1String(std::get<0>(b)), QLatin1String(std::get<1>(b)), QStringLiteral("1000"),
                           QStringLiteral("8400"), std::get<2>(b), QLatin1String(std::get<0>(b))));
    KASSEY = 1;
    KASSEX = 0;
    buchen::Form85* f = oeffnen<buchen::Form85>();
    auto* summe = feld<QLabel>(f, "Label4");
    Zahlboxbefehl b;
    // The other box names the day or month of a booking: a day of May, a month on the 5th.
    b.vorbereiten = [&](const Zahlbox& box, const Zahlfall&) {
        // One of the two boxes is under test and the other gets a valid 05, so a refusal can come
        // only from the box under test.
        const bool tag = box.name == QLatin1String("Text1");
        zahl_tippen(feld<QLineEdit>(f, tag ? "Text2" : "Text1"), QStringLiteral("05"));
        // A value no calculation here produces. If it is still there after the click, the input
        // was refused.
        summe->setText(QStringLiteral("-777"));
    };
    b.ausfuehren = [&](const Zahlbox&) { klicken(f, "Command3D2"); };
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        if (summe->text() == QLatin1String("-777")) return std::nullopt;
        // The date of the day's first booking shows which day was read.
        const QString datum = betrachter_zelle(f, "gitter(0)", 1, 1);
        // The date has the form dd.MM, so 31.05 gives day 31 and 05.12 gives month 12. A day
        // without a booking has an empty cell and would read as 0, so a new accepted number in the
        // table needs a booking on that date.
        return (box.name == QLatin1String("Text1") ? datum.left(2) : datum.mid(3, 2)).toInt();
    };
    zahlboxen_durchgehen(f, {ganzzahlbox(QStringLiteral("Text1"), 1, 31), ganzzahlbox(QStringLiteral("Text2"), 1, 12)},
                         b);
}

// A cash account file cut in the middle of its last record, or held by another program,
// is said naming the file, as the other readers of the books say it; the day shows no
// booking and no figure. A cash account without a file shows an empty day without a word.
TEST_F(FensterTest, kassenbuch_meldet_eine_beschaedigte_oder_gehaltene_datei) {
    ASSERT_TRUE(buchen(QStringLiteral("K1"), QStringLiteral("05.03"), QStringLiteral("1000"), QStringLiteral("8400"),
                       100.0, QStringLiteral("K1")));
    KASSEY = 1;
    KASSEX = 0;
    const QString datei = kontenblatt_pfad(aktuelles_jahr(), QStringLiteral("1000"));
    buchen::Form85* f = oeffnen<buchen::Form85>();
    feld<QLineEdit>(f, "Text1")->setText(QStringLiteral("05"));
    feld<QLineEdit>(f, "Text2")->setText(QStringLiteral("03"));
    klicken(f, "Command3D2");
    // The window has to show a booking first. The error cases below use the same window and so
    // prove that the old figures are cleared.
    ASSERT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 2);
    ASSERT_EQ(text(f, "Label7"), QStringLiteral("100,00"));

    const auto gemeldet = [&](const QString& grund) {
        meldungen_.leeren();
        klicken(f, "Command3D2");
        // An ASSERT inside a lambda leaves the lambda, not the test; it is needed here because
        // front() must not be called on an empty list.
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen().front();
        EXPECT_EQ(m.text, QStringLiteral("Die Kontodatei ") + datei + grund +
                              QStringLiteral("\rEs wird keine Buchung gezeigt."));
        EXPECT_EQ(m.titel, QStringLiteral("Kassenbuch"));
        EXPECT_EQ(m.stil, MB_KRITISCH);
        EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 1);
        for (const char* l : {"Label4", "Label5", "Label6", "Label7"}) EXPECT_EQ(text(f, l), QString()) << l;
    };
    {
        // Held by another program for longer than a reader waits.
        KurzeSperrwartezeit kurz;
        Satzdatei andere;
        andere.oeffnen(datei, KONTENBLATTSATZ_LAENGE, false);
        // The lock belongs to this block and ends with it, before the next case changes the file
        // and expects a different message.
        andere.sperren();
        gemeldet(QStringLiteral(" kann nicht gelesen werden (Zugriff verweigert)."));
    }
    {
        // Half a record makes the length no multiple of the record length. The block closes the
        // file, which also writes out the buffered bytes, before the window reads it.
        QFile d(datei);
        ASSERT_TRUE(d.open(QIODevice::Append));
        d.write(QByteArray(KONTENBLATTSATZ_LAENGE / 2, 'x'));
    }
    gemeldet(QStringLiteral(" ist beschädigt (Falsche Datensatzlänge)."));

    ASSERT_TRUE(QFile::remove(datei));
    meldungen_.leeren();
    klicken(f, "Command3D2");
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 1);
    // A missing file counts as a day with a sum of zero, unlike the error cases above, where the
    // labels are empty.
    EXPECT_EQ(text(f, "Label7"), ansichtssumme(0));
}

// A torn account file or journal (its length no whole number of records), or one held by
// another program, is said by the account statement and the journal as the cash book says
// it, naming the file, under the window's own title; the window shows no booking and no sum
// of part of the file.
TEST_F(FensterTest, kontoauszug_und_journal_melden_eine_beschaedigte_oder_gehaltene_datei) {
    buchungen(3);
    Kontoauswahl = {1, 0};
    Auszugsart = 1;
    const struct {
        const char* fenster;
        QString art, datei, titel;
        int satzlaenge;
    } faelle[] = {
        {"Form17", QStringLiteral("Die Kontodatei"), kontenblatt_pfad(aktuelles_jahr(), QStringLiteral("1000")),
         QStringLiteral("Konto-Auszug: 1000 "), KONTENBLATTSATZ_LAENGE},
        {"Form18", QStringLiteral("Das Journal"), jahresordner() + QStringLiteral("FJOURNAL.KON"),
         QStringLiteral("JOURNAL-Auszug 2024"), JOURNALSATZ_LAENGE},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fenster);
        const auto gemeldet = [&](const QString& grund) {
            meldungen_.leeren();
            // These windows read their file while opening, so each case opens a new one after the
            // messages are cleared. The casts give both branches a common type.
            QWidget* f = qstrcmp(fall.fenster, "Form17") == 0 ? static_cast<QWidget*>(oeffnen<buchen::Form17>())
                                                              : static_cast<QWidget*>(oeffnen<buchen::Form18>());
            EXPECT_EQ(f->windowTitle(), fall.titel);
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            const GezeigteMeldung& m = meldungen_.meldungen().front();
            EXPECT_EQ(m.text, fall.art + QLatin1Char(' ') + fall.datei + grund +
                                  QStringLiteral("\rEs wird keine Buchung gezeigt."));
            EXPECT_EQ(m.titel, fall.titel);
            EXPECT_EQ(m.stil, MB_KRITISCH);
            EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 1);
            // The sum labels belong to the account statement; looking for them in the journal
            // would itself fail the test.
            if (qstrcmp(fall.fenster, "Form17") == 0) {
                EXPECT_EQ(text(f, "bezeichnung8"), ansichtssumme(0));
                EXPECT_EQ(text(f, "bezeichnung9"), ansichtssumme(0));
            }
            delete f;
        };
        {
            // Held by another program for longer than a reader waits.
            KurzeSperrwartezeit kurz;
            Satzdatei andere;
            andere.oeffnen(fall.datei, fall.satzlaenge, false);
            andere.sperren();
            gemeldet(QStringLiteral(" kann nicht gelesen werden (Zugriff verweigert)."));
        }
        QFile d(fall.datei);
        ASSERT_TRUE(d.open(QIODevice::Append));
        d.write(QByteArray(fall.satzlaenge / 2, 'x'));
        // Closed by hand because the window opens in the same scope, and the half record must be
        // on disk by then.
        d.close();
        gemeldet(QStringLiteral(" ist beschädigt (Falsche Datensatzlänge)."));
    }
}

TEST_F(FensterTest, journalfenster_ohne_journal_meldet_den_fehler_und_bleibt_leer) {
    // The fixture has created the journal, so removing it has to succeed; otherwise the test would
    // not be about a missing file.
    ASSERT_TRUE(QFile::remove(jahresordner() + QStringLiteral("FJOURNAL.KON")));
    meldungen_.leeren();
    buchen::Form18* f = oeffnen<buchen::Form18>();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    const GezeigteMeldung& m = meldungen_.meldungen().front();
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten :\r"))) << m.text.toStdString();
    // A missing journal is reported through the general error message with its number in the
    // title, not with the text used for a damaged or locked one.
    EXPECT_EQ(m.titel, QStringLiteral("Fehler ! 53"));
    EXPECT_EQ(m.stil, MB_KRITISCH);
    EXPECT_EQ(feld<QTableWidget>(f, "gitter(0)")->rowCount(), 1);
    // The missing journal is not made by the viewer.
    EXPECT_FALSE(QFile::exists(jahresordner() + QStringLiteral("FJOURNAL.KON")));
}

// The account statement window keeps its sums and running balances in cents at each addition,
// at every size the booking box takes.
TEST_F(FensterTest, kontoauszug_summiert_grosse_betraege_auf_den_cent) {
    const struct {
        const char* konto;  // in debit of every booking
        int slot;
        std::vector<double> betraege;
        const char* summe_soll;
    } faelle[] = {
        {"1000", 0, {9999999999999.99, 9999999999999.99}, "19999999999999,98"},
        {"1200", 1,
         [] {
             // One large amount and 3000 single cents, 1000000000029.99 in all. At this size
             // neighbouring doubles are 2^-13 apart, so a plain addition of 0.01 (81.92 steps) is
             // rounded to 82 steps. Over 3000 additions that is almost three cents too much, which
             // rounding to the cent at each step prevents.
             std::vector<double> b{999999999999.99};
             b.insert(b.end(), 3000, 0.01);
             return b;
         }(),
         "1000000000029,99"},
    };
    buchungslauf_beginnen();
    for (const auto& f : faelle)
        for (const double b : f.betraege)
            ASSERT_TRUE(buchen(QStringLiteral("G"), QStringLiteral("01.01"), QString::fromLatin1(f.konto),
                               QStringLiteral("4000"), b));
    // The run has to be finished before the windows read the accounts.
    ASSERT_TRUE(buchungslauf_beenden());
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.konto);
        Kontoauswahl = {1, static_cast<int16_t>(f.slot)};
        Auszugsart = 1;
        buchen::Form17* fenster = oeffnen<buchen::Form17>();
        auto* g = feld<QTableWidget>(fenster, "gitter(0)");
        ASSERT_TRUE(g);
        EXPECT_EQ(text(fenster, "bezeichnung8"), QString::fromLatin1(f.summe_soll));
        EXPECT_EQ(text(fenster, "bezeichnung10"), QString::fromLatin1(f.summe_soll));
        // The bookings are all debits, so the balance equals the debit sum. In the second case
        // there are 3001 bookings, more than the grid shows, and the last row must still agree
        // with the total.
        EXPECT_EQ(betrachter_zelle(fenster, "gitter(0)", g->rowCount() - 1, 5), QString::fromLatin1(f.summe_soll));
        delete fenster;
    }
}

// Choosing the cash account stores it and leaves every setting another workstation stored
// since this one loaded its settings: the print margins (never read here) and the VAT rate.
TEST_F(FensterTest, kassenkonto_waehlen_laesst_die_einstellungen_des_anderen_arbeitsplatzes) {
    Meldungsrecorder meldungen;
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
    // Loaded before the two values below are written, so this program holds the older state. If
    // the window stored its whole set of settings, it would overwrite them.
    einstellungen_laden(0);
    const QString datei = mandantendatei_pfad();
    const QString drucken = Abschnittsvorsatz() + QStringLiteral("Drucken");
    ASSERT_TRUE(profil_schreiben(datei, drucken, QStringLiteral("Rand_links"), QStringLiteral(" 3.5")));
    ASSERT_TRUE(profil_schreiben(datei, QStringLiteral("Allgemein"), QStringLiteral("MWST_1"), QStringLiteral(" 16")));
    buchen::Form85* f = oeffnen<buchen::Form85>();
    tippen(feld<QLineEdit>(f, "Text3"), QStringLiteral("1200"));
    klicken(f, "Command3D2");
    // Emptied so that the values read back come from the file. They were written with a leading
    // blank and come back without it.
    profil_puffer_leeren();
    EXPECT_EQ(profil_lesen(datei, Abschnittsvorsatz() + QStringLiteral("Kasse"), QStringLiteral("KASSENKONTO"), {}),
              QStringLiteral("1200"));
    EXPECT_EQ(profil_lesen(datei, drucken, QStringLiteral("Rand_links"), {}), QStringLiteral("3.5"));
    EXPECT_EQ(profil_lesen(datei, QStringLiteral("Allgemein"), QStringLiteral("MWST_1"), {}), QStringLiteral("16"));
    EXPECT_TRUE(meldungen.meldungen().isEmpty());
}
