// The chart windows driven headless by their control names.
#include "knopfplaetze.h"
#include "kontentest.h"
#include "zahlboxtabelle.h"

#include "accounts/kontenports.h"
#include "accounts/kontenarten.h"
#include "accounts/windows/Form109.h"
#include "accounts/windows/Form120.h"
#include "accounts/windows/Form13.h"
#include "accounts/windows/Form24.h"
#include "accounts/windows/Form7.h"
#include "accounts/windows/Form75.h"
#include "accounts/windows/kontenfenster.h"
#include "accounts/windows/kontenfensterkit.h"
#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "addresses/windows/Form131.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "foundation/benachrichtigung.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"
#include "foundation/druckeinstellungen.h"
#include "platform/inidatei.h"
#include "platform/dateien.h"

#include <QAction>

#include <algorithm>
#include <optional>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTimer>

#include <tuple>

namespace {
// Base of the window tests. It sets up a year with four accounts, records the windows asked for
// through the host module in gezeigt_, and offers helpers that find controls by name and click
// them. Most tests build a window directly and hold it in a QPointer, so that they can see whether
// it has been deleted.
class Kontenfenster : public KontenTest {
protected:
    void SetUp() override {
        KontenTest::SetUp();
        standardgliederung_anlegen();
        // The export chart keeps structures of its own; they start with the same lines as the
        // client's.
        Exportgliederung.gliederung = Gliederungen.gliederung;
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO1.INI");
        // The slots matter to the tests below: 1000 is class 1 slot 0, 1200 is class 1 slot 5,
        // 4711 is class 4 slot 7 and 8000, with the short code EBK, is class 8 slot 0.
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KAS"));
        konto_eintragen(1, 5, QStringLiteral("1200"), QStringLiteral("BANK"));
        konto_eintragen(4, 7, QStringLiteral("4711"), QStringLiteral("MIETE"));
        konto_eintragen(8, 0, QStringLiteral("8000"), QStringLiteral("EBK"));
        jahr_anlegen();
        // Windows opened through the host are only noted by name, so a test can check the request
        // without the window being built.
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name; };
    }
    void TearDown() override {
        // Held as QPointer because deleting one window may take another one of the list with it.
        // Its entry is then null, and deleting null does nothing.
        QList<QPointer<QWidget>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) offen << w;
        for (const QPointer<QWidget>& w : offen) delete w.data();
        // The tables and hooks are reset after the windows are gone, so no window is left that
        // could still work with them.
        Gliederungen = GliederungenSatz();
        Exportgliederung = ExportgliederungSatz();
        suchbegriff_vorgeben({});
        Kontenports.monatsdialog = nullptr;
        dateiauswahlanzeige_setzen(nullptr);
        STEUER_TEXT.clear();
        // The preview and the print observer refer to members of this fixture, so both are
        // detached before the fixture is destroyed.
        vorschauausgabe_setzen(nullptr);
        druckbeobachter_setzen(Druckbeobachter());
        KontenTest::TearDown();
    }
    // Searches all descendants of the window, so the nesting of panels does not matter. A missing
    // or wrongly typed control is reported with its name.
    template <typename T>
    static T* kind(QWidget* f, const QString& name) {
        T* w = f->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    static void klicken(QWidget* f, const QString& name) { kind<QPushButton>(f, name)->click(); }
    // Selecting a row in code does not emit itemClicked, so the signal is sent by hand. The row is
    // set first because the handlers may read the current row.
    static void zeile_klicken(QListWidget* l, int zeile) {
        l->setCurrentRow(zeile);
        emit l->itemClicked(l->item(zeile));
    }
    // Grid rows count the heading as row 0, so slot n is found in row n + 1: row 6 is slot 5.
    static void zelle_klicken(grundlage::Gitter* g, int zeile) {
        g->setCurrentCell(zeile, 0);
        emit g->cellClicked(zeile, 0);
    }
    // A closed window is deleted by the event loop.
    template <typename T>
    static bool entladen(const QPointer<T>& f) {
        // Delivers just the pending deleteLater requests, without running an event loop. The
        // QPointer then tells whether the window was really closed: it turns null once the object
        // is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return f.isNull();
    }
    // A cell that was never filled has no item and reads as an empty string.
    static QString zelle(grundlage::Gitter* g, int zeile, int spalte) {
        return g->item(zeile, spalte) ? g->item(zeile, spalte)->text() : QString();
    }
    // Prints go to a recording of the preview; the printer choice answers "screen".
    void druck_aufzeichnen() {
        vorschauausgabe_setzen(&vorschau_);
        Druckbeobachter beobachter;
        beobachter.druckerauswahl_zeigen = [this](const QString& t) {
            drucktitel_ << t;
            // Sets the choice that a user would make in the printer dialog, so printing goes on
            // without one.
            Druckzustand.Druckwahl = 0;
        };
        druckbeobachter_setzen(beobachter);
    }
    QStringList gezeigt_;
    QStringList drucktitel_;
    Aufzeichnungsausgabe vorschau_;
};
}  // namespace

// The short chart is used in two ways: as a window of its own, where a click stores the number in
// Kurzplanwahl, and as a modal pick through konto_auswaehlen, which returns the number.
TEST_F(Kontenfenster, KurzkontenplanWaehltNummerDerGezeigtenKlasse) {
    aktuelle_klasse = 4;
    QPointer<konten::Form109> f = new konten::Form109();
    auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
    // There is one line for each slot, empty ones included, so the row number is the slot number.
    ASSERT_EQ(liste->count(), SLOTS);
    EXPECT_EQ(liste->item(7)->text(), QStringLiteral("4711  MIETE ") + text_fest(QStringLiteral("Konto 4711"), 40));
    // Number and short code take five characters and a blank each, the name takes 40: 6 + 6 + 40 =
    // 52.
    EXPECT_EQ(liste->item(7)->text().size(), 52);
    zeile_klicken(liste, 7);
    EXPECT_EQ(Kurzplanwahl, QStringLiteral("4711 "));
    klicken(f, QStringLiteral("befehl3(1)"));
    // The class button changes the global class as well as the window's own.
    EXPECT_EQ(aktuelle_klasse, 1);
    EXPECT_EQ(f->klasse(), 1);
    liste->setCurrentRow(-1);
    klicken(f, QStringLiteral("befehl1"));  // OK without a line: slot 0
    EXPECT_EQ(Kurzplanwahl, QStringLiteral("1000 "));
    EXPECT_TRUE(entladen(f));

    // The pick: OK returns the number with its blanks; Abbrechen and the close box nothing.
    QTimer::singleShot(0, [] {
        // This runs inside the event loop of the modal window that konto_auswaehlen opens below.
        // The timer has to be started first, since that call returns only after the window has
        // closed.
        auto* w = dynamic_cast<konten::Form109*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        // The pick opens in class 1, the class chosen with the button above.
        EXPECT_EQ(w->klasse(), 1);
        auto* l = w->findChild<QListWidget*>(QStringLiteral("List1"));
        l->setCurrentRow(5);
        // A double click picks the line at once, without OK.
        emit l->itemDoubleClicked(l->item(5));
    });
    EXPECT_EQ(konten::konto_auswaehlen(0), QStringLiteral("1200 "));
    // The modal mark is back at 0 once the pick is over.
    EXPECT_EQ(ModalerDialog, 0);
    QTimer::singleShot(
        0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>(QStringLiteral("befehl2"))->click(); });
    EXPECT_EQ(konten::konto_auswaehlen(0), QString());
    QTimer::singleShot(0, [] {
        auto* w = QApplication::activeModalWidget();
        auto* l = w->findChild<QListWidget*>(QStringLiteral("List1"));
        l->setCurrentRow(5);
        // The line is chosen before the window is closed, to show that a selection alone is not a
        // pick.
        emit l->itemClicked(l->item(5));
        w->close();
    });
    EXPECT_EQ(konten::konto_auswaehlen(0), QString());
    // A short chart shown as a reference cannot serve as the pick.
    konten::Form109::zeigen();
    // No timer is started here: the call has to come back by itself. A modal window would wait for
    // ever with nobody to close it.
    EXPECT_EQ(konten::konto_auswaehlen(0), QString());
}

TEST_F(Kontenfenster, KontoauswahlOeffnetAuszug) {
    // A place without an account as the starting value, so that a change made by Abbrechen would
    // show.
    Kontoauswahl = {2, 9};
    QPointer<konten::Form120> f = new konten::Form120();
    auto* liste = kind<QListWidget>(f, QStringLiteral("List1"));
    // Unlike the short chart, this list holds occupied slots only. The four accounts of SetUp
    // stand in the order 1000, 1200, 4711, 8000, so a row is not a slot here and row 2 leads to
    // class 4, slot 7.
    ASSERT_EQ(liste->count(), 4);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("1000  KAS  "));
    EXPECT_EQ(liste->item(2)->text(), QStringLiteral("4711  MIETE"));
    klicken(f, QStringLiteral("befehl1"));  // Abbrechen leaves the state
    EXPECT_EQ(Kontoauswahl.Klasse, 2);
    EXPECT_TRUE(gezeigt_.isEmpty());

    f = new konten::Form120();
    liste = kind<QListWidget>(f, QStringLiteral("List1"));
    zeile_klicken(liste, 2);
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label6"))->text(), QStringLiteral("4711 "));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label7"))->text(), QStringLiteral("MIETE"));
    klicken(f, QStringLiteral("befehl2"));
    // OK turns the row back into class and slot, makes that class the current one, sets the kind
    // of statement and asks the host for Form17.
    EXPECT_EQ(Kontoauswahl.Klasse, 4);
    EXPECT_EQ(Kontoauswahl.Slot, 7);
    EXPECT_EQ(aktuelle_klasse, 4);
    EXPECT_EQ(Auszugsart, 1);
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form17")});
    EXPECT_TRUE(entladen(f));

    // Without a click OK takes class 0, slot 0: no account there, the window stays.
    f = new konten::Form120();
    klicken(f, QStringLiteral("befehl2"));
    EXPECT_FALSE(entladen(f));
    // Still the one request from the first OK: the refused one opened nothing.
    EXPECT_EQ(gezeigt_.size(), 1);
    // The window is still open, so it is deleted here and not by the event loop.
    delete f;
}

// Follows the chart window through one session: the class it starts with, the columns of the grid,
// the controls that appear with a selection, the search list, and the class it keeps while another
// window changes the global one.
TEST_F(Kontenfenster, KontenplanZeigtKlasseUndSucht) {
    // Written before the window is built, because the constructor reads the stored class. The
    // value 12 is no valid class and has to end as 0.
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("Fenster"), QStringLiteral("Klasse"), QStringLiteral(" 12"),
                                 mandantendatei_pfad()));
    Kontentabelle[1][5].Art2 = -1;
    Kontentabelle[1][5].Art3 = 3;
    Kontentabelle[1][9].Art2 = -1;  // a slot without account: no type, no VAT mark
    Kontentabelle[1][9].Art3 = 3;
    QPointer<konten::Form7> f = new konten::Form7();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kontenplan 2024"));
    EXPECT_EQ(f->klasse(), 0);  // a stored class outside 0..9
    klicken(f, QStringLiteral("Befehl1(1)"));
    auto* g = kind<grundlage::Gitter>(f, QStringLiteral("Gitter(0)"));
    EXPECT_EQ(zelle(g, 0, 3), QStringLiteral("Kontenart"));
    EXPECT_EQ(zelle(g, 6, 0), QStringLiteral("1200 "));
    EXPECT_EQ(zelle(g, 6, 3), Gliederungen.gliederung[1].zeile(3)->TEXT);
    // The mark comes from Art2 = -1. Slot 9 has the same values but no account, and its cells in
    // row 10 stay empty.
    EXPECT_EQ(zelle(g, 6, 4), QStringLiteral("X"));
    EXPECT_EQ(zelle(g, 10, 3), QString());
    EXPECT_EQ(zelle(g, 10, 4), QString());
    // The window is never shown, so isVisible would be false for every control. isVisibleTo tells
    // whether the control would be seen if the window were.
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("befehl15"))->isVisibleTo(f));
    zelle_klicken(g, 6);
    EXPECT_TRUE(kind<QPushButton>(f, QStringLiteral("befehl15"))->isVisibleTo(f));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("pos1"))->text(), QStringLiteral(" 5"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("pos2"))->text(), QStringLiteral(" 1"));
    EXPECT_EQ(Kontoauswahl.Slot, 5);
    klicken(f, QStringLiteral("befehl11"));
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form17")});
    EXPECT_EQ(Auszugsart, 1);

    // Stands in for the question after the search term. "MIE" matches the short code MIETE and no
    // other account, so the list has one line.
    suchbegriff_vorgeben([] { return QStringLiteral("MIE"); });
    klicken(f, QStringLiteral("befehl2"));
    auto* liste = kind<QListWidget>(f, QStringLiteral("Liste1"));
    EXPECT_TRUE(liste->isVisibleTo(f));
    EXPECT_FALSE(g->isVisibleTo(f));
    ASSERT_EQ(liste->count(), 1);
    zeile_klicken(liste, 0);
    EXPECT_EQ(Kontoauswahl.Klasse, 4);
    EXPECT_EQ(Kontoauswahl.Slot, 7);
    // The same button leads back from the list of hits to the grid.
    klicken(f, QStringLiteral("befehl2"));
    EXPECT_TRUE(g->isVisibleTo(f));

    // Another window changes the class: this window keeps the class of its grid.
    aktuelle_klasse = 4;
    zelle_klicken(g, 1);
    // Row 1 is slot 0 of class 1, the class the grid was filled with, although the global class is
    // now 4.
    EXPECT_EQ(Kontoauswahl.Klasse, 1);
    EXPECT_EQ(Kontoauswahl.Slot, 0);
    f->accept();
    // Closing leaves 4 as the stored class: the global value counts, not the class shown in this
    // window.
    EXPECT_EQ(klasse_lesen(), 4);
}

// Choosing an account shows "Löschen", "Info" and "Kontoausz." in their own places, and a
// class button hides them again: no other button of the chart moves. In the export chart
// "Ändern" and "Löschen" come the same way.
TEST_F(Kontenfenster, KnoepfeBleibenBeimWaehlenStehen) {
    QPointer<konten::Form7> f = new konten::Form7();
    klicken(f, QStringLiteral("Befehl1(1)"));
    auto* g = kind<grundlage::Gitter>(f, QStringLiteral("Gitter(0)"));
    // The controls that may change with the selection; they are handed to the check along with the
    // click.
    const QStringList konto = {QStringLiteral("befehl11"), QStringLiteral("befehl13"), QStringLiteral("befehl15")};
    EXPECT_TRUE(knoepfe_bleiben_stehen(
        *f, [&] { zelle_klicken(g, 6); }, konto));
    EXPECT_TRUE(knoepfe_bleiben_stehen(*f, [&] { klicken(f, QStringLiteral("Befehl1(1)")); },
                                       {QStringLiteral("befehl13"), QStringLiteral("befehl15")}));

    // The export chart is filled and the class set before the window is built, so row 1 of its
    // grid holds account 1000.
    exportkontenplan_uebernehmen();
    aktuelle_klasse = 1;
    QPointer<konten::Form75> e = new konten::Form75();
    auto* eg = kind<grundlage::Gitter>(e, QStringLiteral("gitter(0)"));
    EXPECT_TRUE(knoepfe_bleiben_stehen(*e, [&] { zelle_klicken(eg, 1); },
                                       {QStringLiteral("command3"), QStringLiteral("command4")}));
}

// Exchanging takes two presses of the same button: the first marks the selected account and shows
// its number in SSPanel1, the second swaps it with the slot then selected and hides the panel.
TEST_F(Kontenfenster, KontenplanLoeschtUndVertauscht) {
    QPointer<konten::Form7> f = new konten::Form7();
    klicken(f, QStringLiteral("Befehl1(1)"));
    auto* g = kind<grundlage::Gitter>(f, QStringLiteral("Gitter(0)"));
    // Exchange 1000 (slot 0) with the empty slot 3; EBK cannot be marked.
    zelle_klicken(g, 1);
    klicken(f, QStringLiteral("SSCommand1"));
    EXPECT_TRUE(kind<QLabel>(f, QStringLiteral("SSPanel1"))->isVisibleTo(f));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("SSPanel1"))->text(), QStringLiteral("1000 "));
    // Row 4 is slot 3 and empty. An exchange with a free slot simply moves the account.
    zelle_klicken(g, 4);
    klicken(f, QStringLiteral("SSCommand1"));
    EXPECT_FALSE(kind<QLabel>(f, QStringLiteral("SSPanel1"))->isVisibleTo(f));
    EXPECT_EQ(Kontentabelle[1][3].Nummer, QStringLiteral("1000 "));
    EXPECT_EQ(zelle(g, 4, 0), QStringLiteral("1000 "));
    EXPECT_TRUE(f->geaendert());
    // Row 1 of class 8 is account 8000, whose short code is EBK. The press marks nothing, so the
    // panel stays hidden.
    klicken(f, QStringLiteral("Befehl1(8)"));
    zelle_klicken(g, 1);
    klicken(f, QStringLiteral("SSCommand1"));
    EXPECT_FALSE(kind<QLabel>(f, QStringLiteral("SSPanel1"))->isVisibleTo(f));

    // Delete 1200: header only, after Yes.
    klicken(f, QStringLiteral("Befehl1(1)"));
    zelle_klicken(g, 6);
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    meldungen_.antworten({ANTWORT_JA});
    klicken(f, QStringLiteral("befehl15"));
    // Frei is 1 for an occupied slot and 0 for an empty one, so 0 means the account has left the
    // chart.
    EXPECT_EQ(Kontentabelle[1][5].Frei, 0);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("F1200.KON"))));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie dieses Konto wirklich löschen ?"));

    // Closing after the exchange saves the chart: the moved account is in fkonten.rel.
    klicken(f, QStringLiteral("befehl16"));
    EXPECT_TRUE(entladen(f));
    // Reads the record of class 1, slot 3 from the disk; its first five bytes are the padded
    // account number.
    EXPECT_EQ(satz_bytes(QStringLiteral("fkonten.rel"), KONTOSATZ_LAENGE, zellensatz(1, 3)).left(5),
              QByteArray("1000 "));
}

// Another workstation stores account 4800 and posts 66,66 on it after this one read its chart;
// this one exchanges two accounts in the chart window and closes it. The rebuild of the balances
// that follows sums every account of the chart on disk from its file: 4800 keeps its totals, the
// moved 1000 has its own at its new place.
TEST_F(Kontenfenster, SchliessenBautDieSaldenMitDemKontoEinesAnderenArbeitsplatzesAuf) {
    // The account is stored at class 4, slot 20, and the amount is posted against 1000. One
    // posting therefore shows up in two balances: debit on 4800, credit on 1000.
    ASSERT_TRUE(konto_eines_anderen_arbeitsplatzes(4, 20, QStringLiteral("4800"), QStringLiteral("1000"), 66.66));
    // Reads the balance from the file on each call, so the checks see what the rebuild wrote and
    // not a table in memory.
    const auto saldo = [this](int klasse, int slot) {
        return SaldoSatz::aus_satz(
            Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(klasse, slot))));
    };
    QPointer<konten::Form7> f = new konten::Form7();
    klicken(f, QStringLiteral("Befehl1(1)"));
    auto* g = kind<grundlage::Gitter>(f, QStringLiteral("Gitter(0)"));
    zelle_klicken(g, 1);
    klicken(f, QStringLiteral("SSCommand1"));
    zelle_klicken(g, 4);
    klicken(f, QStringLiteral("SSCommand1"));
    // The exchange has to count as a change here, or closing would not lead to the rebuild under
    // test.
    ASSERT_TRUE(f->geaendert());
    klicken(f, QStringLiteral("befehl16"));
    ASSERT_TRUE(entladen(f));
    EXPECT_DOUBLE_EQ(saldo(4, 20).SummeSoll, 66.66);
    // Account 1000 moved from slot 0 to slot 3, and its credit total moved along. The old place
    // has to be zero, or the amount would be counted twice.
    EXPECT_DOUBLE_EQ(saldo(1, 3).SummeHaben, 66.66);
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeHaben, 0);
}

// The class of a new account typed and pasted with every text of the table: "Anlegen" puts the
// account into the class the box read, or creates nothing and says why beside the box ("2,5" and
// "12a" are refused, never cut to their first character).
TEST_F(Kontenfenster, NeueKlasseLiestGetipptWieEingefuegt) {
    QPointer<konten::Form13> f = new konten::Form13();
    f->show();
    int nr = 0;
    QString nummer;
    Zahlboxbefehl b;
    // Each text gets a number of its own, 7001, 7002 and so on, so an account found afterwards can
    // come only from this case. The short code is emptied to keep it from clashing with an earlier
    // account.
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        nummer = QString::number(7000 + ++nr);
        kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(nummer);
        kind<QLineEdit>(f, QStringLiteral("Text2"))->clear();
    };
    b.ausfuehren = [&](const Zahlbox&) { klicken(f, QStringLiteral("befehl1")); };
    // Searches the whole chart for the number of this case and reports the class it landed in. No
    // value means that nothing was created, which is the expected result for a refused text.
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        for (int k = 0; k < KLASSEN; ++k)
            for (int s = 0; s < SLOTS; ++s)
                if (Kontentabelle[size_t(k)][size_t(s)].Nummer == text_fest(nummer, 5)) return k;
        return std::nullopt;
    };
    // Valid classes are 0 to KLASSEN - 1, and the shared check derives its cases from that range.
    zahlboxen_durchgehen(f, {ganzzahlbox(QStringLiteral("Text10"), 0, KLASSEN - 1)}, b);
    delete f;
}

// Creates two accounts with a refused one between them, while a chart window is open beside the
// entry window. Messages, chart, file and the other window's grid are compared after each step.
TEST_F(Kontenfenster, NeuesKontoLegtAnUndMeldetDoppelte) {
    // Each account created is announced as a change of the chart; the open chart window
    // draws its class again only with "Kontenplan nach Eingabe updaten".
    int gemeldet = 0;
    QStringList neue_konten;
    // Context of the connection. It is declared after the counter and the list the slot writes to,
    // so it is destroyed before them and ends the connection in time.
    QObject empfaenger;
    QObject::connect(&benachrichtigung(), &Benachrichtigung::stammdaten_geaendert, &empfaenger,
                     [&](Stammdatenart art, const QString& konto) {
                         EXPECT_EQ(art, Stammdatenart::konten);
                         ++gemeldet;
                         neue_konten << konto;
                     });
    aktuelle_klasse = 1;
    konten::Form7::zeigen();
    konten::Form7* plan = nullptr;
    // zeigen hands back no pointer, so the window is looked up among the top-level ones by its
    // type.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<konten::Form7*>(w)) plan = p;
    ASSERT_NE(plan, nullptr);
    // Filled with class 1 on purpose, so that the grid shows a known state before the first
    // account is created.
    plan->gitter_fuellen(1);
    auto* plangitter = kind<grundlage::Gitter>(plan, QStringLiteral("Gitter(0)"));
    QPointer<konten::Form13> f = new konten::Form13();
    auto* list2 = kind<QListWidget>(f, QStringLiteral("List2"));
    ASSERT_EQ(list2->count(), Gliederungen.gliederung[1].letzte_zeile + 1);
    list2->setCurrentRow(5);
    EXPECT_TRUE(kind<QPlainTextEdit>(f, QStringLiteral("Text7"))
                    ->toPlainText()
                    .startsWith(trimmen(Gliederungen.gliederung[1].zeile(5)->TEXT)));
    kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(QStringLiteral("1300"));
    kind<QLineEdit>(f, QStringLiteral("Text2"))->setText(QStringLiteral("KAS2"));
    kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(QStringLiteral("Kasse 2"));
    kind<QLineEdit>(f, QStringLiteral("Text10"))->setText(QStringLiteral("1"));
    auto* combo3 = kind<QComboBox>(f, QStringLiteral("Combo3"));
    // Five entries for four accounts. Index 1 is account 1000, as the Unterkonto stored below
    // shows.
    ASSERT_EQ(combo3->count(), 5);
    combo3->setCurrentIndex(1);
    klicken(f, QStringLiteral("befehl1"));
    // Slot 0 is taken by 1000, so the new account goes to the first free slot, 1. The next one,
    // 1400, follows in slot 2.
    const KontoSatz& k = Kontentabelle[1][1];
    EXPECT_EQ(k.Nummer, QStringLiteral("1300 "));
    EXPECT_EQ(gemeldet, 1);
    EXPECT_NE(zelle(plangitter, 2, 0), QStringLiteral("1300 "));  // the chart window as it was
    // The row chosen in List2 becomes the type line. It goes into Art3 because the complex
    // structure is active.
    EXPECT_EQ(k.Art3, 5);
    EXPECT_EQ(k.Unterkonto, QStringLiteral("1000 "));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label8"))->text(), QStringLiteral("1300 "));
    EXPECT_TRUE(kind<QLineEdit>(f, QStringLiteral("Text1"))->text().isEmpty());
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("F1300.KON"))));

    // KAS is the short code of account 1000. A new number must differ from the short codes too,
    // since both can name an account.
    kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(QStringLiteral("KAS"));
    klicken(f, QStringLiteral("befehl1"));
    EXPECT_TRUE(kind<QLabel>(f, QStringLiteral("Bezeichnung5"))->isVisibleTo(f));
    EXPECT_EQ(gemeldet, 1);  // a refused account changes nothing
    kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(QStringLiteral("1400"));
    kind<QLineEdit>(f, QStringLiteral("Text2"))->clear();
    kind<QLineEdit>(f, QStringLiteral("Text10"))->setText(QStringLiteral("1"));
    // With this box set, the open chart window is drawn again after an account is created. It was
    // not set for 1300, which is why that one shows up only now.
    kind<QCheckBox>(f, QStringLiteral("SSCheck1"))->setChecked(true);
    klicken(f, QStringLiteral("befehl1"));
    EXPECT_FALSE(kind<QLabel>(f, QStringLiteral("Bezeichnung5"))->isVisibleTo(f));
    EXPECT_EQ(Kontentabelle[1][2].Nummer, QStringLiteral("1400 "));
    EXPECT_EQ(gemeldet, 2);
    // The notification carries the number without its padding blank, unlike the chart.
    EXPECT_EQ(neue_konten, QStringList({QStringLiteral("1300"), QStringLiteral("1400")}));
    EXPECT_EQ(zelle(plangitter, 2, 0), QStringLiteral("1300 "));  // drawn again with both
    EXPECT_EQ(zelle(plangitter, 3, 0), QStringLiteral("1400 "));
    EXPECT_EQ(Kontentabelle[1][2].Art3, 5);  // the type line stays chosen

    // "OK" asks; No keeps the window, Yes hides it.
    f->show();
    // Two answers for two clicks, used in this order: the first keeps the window, the second hides
    // it.
    meldungen_.antworten({ANTWORT_NEIN, ANTWORT_JA});
    klicken(f, QStringLiteral("befehl4"));
    EXPECT_TRUE(f->isVisible());
    klicken(f, QStringLiteral("befehl4"));
    EXPECT_FALSE(f->isVisible());
    // Yes hides the window and does not delete it, so the test has to.
    EXPECT_FALSE(entladen(f));
    delete f;
}

// The account info remembers the account it was opened with. The test moves the global selection
// elsewhere before OK and checks that the input still goes to 1200 and that 4711 stays as it was.
TEST_F(Kontenfenster, KontoInfoBehaeltSeinKonto) {
    Kontentabelle[1][5].Art1 = 2;
    Kontentabelle[1][5].Unterkonto = QStringLiteral("KAS  ");  // a link by short code
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("02.01"), QStringLiteral("1200"), QStringLiteral("1000"), 30));
    Kontoauswahl = {1, 5};
    QPointer<konten::Form24> f = new konten::Form24();
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung4"))->text(), QStringLiteral("1200 "));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text1"))->text(), QStringLiteral("BANK"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("bezeichnung19"))->text(), QStringLiteral(" 2"));
    EXPECT_FALSE(kind<QLabel>(f, QStringLiteral("bezeichnung14"))->text().isEmpty());
    EXPECT_TRUE(kind<QLabel>(f, QStringLiteral("bezeichnung17"))->text().isEmpty());
    // Art1 = 2 selects row 2 of the first structure list, and the same index stands in
    // bezeichnung19 with a leading blank.
    EXPECT_EQ(kind<QListWidget>(f, QStringLiteral("List1"))->currentRow(), 2);
    auto* combo2 = kind<QComboBox>(f, QStringLiteral("Combo2"));
    // The link stored as KAS is resolved to its account and shown by number. OK then writes it
    // back as "1000 ", so the link changes its form but not its target.
    EXPECT_EQ(combo2->currentText(), QStringLiteral("1000 "));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("konto1"))->text(), text_fest(QStringLiteral("Konto 1000"), 40));

    // Another window chooses another account meanwhile: OK still writes 1200.
    Kontoauswahl = {4, 7};
    kind<QLineEdit>(f, QStringLiteral("Text2"))->setText(QStringLiteral("Girokonto"));
    kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(QStringLiteral("4711"));  // another account's number
    klicken(f, QStringLiteral("befehl1"));
    // The number of another account is refused as short code: the window stays open and the chart
    // keeps BANK.
    EXPECT_FALSE(entladen(f));
    EXPECT_EQ(Kontentabelle[1][5].Kurzzeichen, QStringLiteral("BANK "));
    kind<QLineEdit>(f, QStringLiteral("Text1"))->setText(QStringLiteral("GIRO"));
    klicken(f, QStringLiteral("befehl1"));
    EXPECT_TRUE(entladen(f));
    EXPECT_EQ(Kontentabelle[1][5].Kurzzeichen, QStringLiteral("GIRO "));
    EXPECT_EQ(Kontentabelle[1][5].Namen1, text_fest(QStringLiteral("Girokonto"), 40));
    EXPECT_EQ(Kontentabelle[1][5].Unterkonto, QStringLiteral("1000 "));  // kept, as its number
    // 4711 is the account selected globally at that moment; it must not receive the new name.
    EXPECT_EQ(Kontentabelle[4][7].Namen1, text_fest(QStringLiteral("Konto 4711"), 40));
    // The short code follows the five characters of the number, so it occupies bytes 5 to 9 of the
    // record.
    EXPECT_EQ(satz_bytes(QStringLiteral("fkonten.rel"), KONTOSATZ_LAENGE, zellensatz(1, 5)).mid(5, 5),
              QByteArray("GIRO "));
}

// Edits the export chart, which is a table of its own beside the client's: display, row selection,
// a valid change, a refused number, and saving under a name that is asked for.
TEST_F(Kontenfenster, ExportKontenplanBearbeitenUndSpeichern) {
    exportkontenplan_uebernehmen();
    // Set before the window is built, because its grid is filled from the table at that point.
    Exportkontentabelle[1][0].Erloeskonto = QStringLiteral("8400 ");
    Exportkontentabelle[1][0].UStKennung = 7;
    aktuelle_klasse = 1;
    QPointer<konten::Form75> f = new konten::Form75();
    // Building the window already shows a message, an information without a question, so later
    // checks look at the last one.
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Kontenplan"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_INFORMATION);
    auto* g = kind<grundlage::Gitter>(f, QStringLiteral("gitter(0)"));
    EXPECT_EQ(zelle(g, 1, 0), QStringLiteral("1000 "));
    EXPECT_EQ(zelle(g, 1, 7), QStringLiteral("8400 "));
    // The button for changing appears only once a row has been chosen.
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("command3"))->isVisibleTo(f));
    // Row clicks fill the revenue account and the VAT line from the account clicked.
    zelle_klicken(g, 1);
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text9"))->text(), QStringLiteral("8400"));
    // The row of the combo box is the VAT code itself, 7 here. The next account has code 0 and
    // takes the box back to row 0, so nothing of the first account is left over.
    EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Combo1"))->currentIndex(), 7);
    zelle_klicken(g, 6);
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text9"))->text(), QString());
    EXPECT_EQ(kind<QComboBox>(f, QStringLiteral("Combo1"))->currentIndex(), 0);
    kind<QLineEdit>(f, QStringLiteral("Text2"))->setText(QStringLiteral("Bank neu"));
    klicken(f, QStringLiteral("command3"));
    EXPECT_EQ(Exportkontentabelle[1][5].Namen1, text_fest(QStringLiteral("Bank neu"), 40));
    // An empty revenue account is stored as five blanks, the fixed length of the field.
    EXPECT_EQ(Exportkontentabelle[1][5].Erloeskonto, QStringLiteral("     "));
    EXPECT_FALSE(f->gespeichert());
    // A number of another account is refused.
    kind<QLineEdit>(f, QStringLiteral("Text3"))->setText(QStringLiteral("1000"));
    // 1000 belongs to slot 0 of the same class. The message appears and slot 5 keeps its number.
    klicken(f, QStringLiteral("command3"));
    EXPECT_EQ(Exportkontentabelle[1][5].Nummer, QStringLiteral("1200 "));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Konto existiert bereits !"));

    // "speichern" without a name asks for one; closing then asks nothing.
    QDir().mkpath(programmordner() + QStringLiteral("FIRMA"));
    // Replaces the file dialog. It returns a name ending in .TXT to show that saving puts .KPL in
    // place of that ending.
    dateiauswahlanzeige_setzen([this](QObject*, const QString&, int, int, const QString&) {
        return Dateiauswahlergebnis{0, programmordner() + QStringLiteral("FIRMA/EXPORT.TXT"), QString()};
    });
    kind<QLineEdit>(f, QStringLiteral("Text8"))->setText(QStringLiteral("Mein Plan"));
    f->findChild<QAction*>(QStringLiteral("da_save"))->trigger();
    EXPECT_TRUE(f->gespeichert());
    EXPECT_TRUE(QFile::exists(programmordner() + QStringLiteral("FIRMA/EXPORT.KPL")));
    EXPECT_EQ(Kontenplantext, QStringLiteral("Mein Plan"));
    // The number of messages is noted before closing; an equal number afterwards proves that a
    // saved chart closes without a question.
    const int vorher = meldungen_.meldungen().size();
    klicken(f, QStringLiteral("command1"));
    EXPECT_TRUE(entladen(f));
    EXPECT_EQ(meldungen_.meldungen().size(), vorher);
}

// The address book hands over its choice through a section of ABLAGE.INI. The window may read that
// section only when the book reports a choice, and the entry has to be used up afterwards.
TEST_F(Kontenfenster, KontoInfoNimmtNurEineEchteAdressuebergabe) {
    const QString ablage = ini_pfad(QStringLiteral("ABLAGE.INI"));
    const QString abschnitt = QStringLiteral("Nexaro_Zwischenspeicher");
    // An entry left over from an earlier hand-over. If the window read the section after a
    // cancelled choice, FREMD would appear in the key box.
    ASSERT_TRUE(profil_schreiben(ablage, abschnitt, QStringLiteral("Schluessel"), QStringLiteral("FREMD")));
    Kontentabelle[1][0].Adressschluessel = text_fest(QStringLiteral("ALT'; DROP"), 40);
    QString gefragt;
    // Replaces the address lookup and notes the key it is asked for, so the test can see how the
    // window passes the stored key on.
    Kontenports.adresse_lesen = [&gefragt](const QString& schluessel, AdresseSatz& a) {
        gefragt = schluessel;
        a.NACHNAME = QStringLiteral("Alt");
        a.STRASSE = QStringLiteral("Weg 1");
        return true;
    };
    Kontoauswahl = {1, 0};
    QPointer<konten::Form24> f = new konten::Form24();
    EXPECT_EQ(gefragt, QStringLiteral("ALT'; DROP"));  // the key without its blanks, as a value
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label17"))->text(), QStringLiteral("Weg 1"));

    // The address book closed without a choice: nothing is taken, not even an older hand-over.
    int geoeffnet = 0;
    // The book is called with both arguments at -1 and with the modal mark set. Returning false
    // stands for closing it without a choice.
    Kontenports.adressbuch_anzeigen = [&geoeffnet](int16_t auswahl, int16_t zeigen) {
        EXPECT_EQ(auswahl, -1);
        EXPECT_EQ(zeigen, -1);
        EXPECT_EQ(ModalerDialog, -1);
        ++geoeffnet;
        return false;
    };
    klicken(f, QStringLiteral("Command1"));
    EXPECT_EQ(geoeffnet, 1);
    // Key and panel still show the old address, so FREMD was not read.
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text5"))->text(), QStringLiteral("ALT'; DROP"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label17"))->text(), QStringLiteral("Weg 1"));

    // A key longer than the 40 characters the account keeps: its beginning is taken, as a typed
    // one would be, and the box says that the rest was not; the key that fits below takes the
    // note away.
    f->show();
    QApplication::processEvents();
    auto* schluessel = kind<QLineEdit>(f, QStringLiteral("Text5"));
    const QString anfang = QStringLiteral("MEIER-HANS-HAUPTSTRASSE-5-BAUUNTERNEHMEN");
    ASSERT_EQ(anfang.size(), 40);
    Kontenports.adressbuch_anzeigen = [ablage, abschnitt, anfang](int16_t, int16_t) {
        // The key handed over has 45 characters: the 40 that fit and the five of "-GMBH", which
        // have to be dropped.
        profil_schreiben(ablage, abschnitt, QStringLiteral("Schluessel"), anfang + QStringLiteral("-GMBH"));
        return true;
    };
    klicken(f, QStringLiteral("Command1"));
    EXPECT_EQ(schluessel->text(), anfang);
    QLabel* hinweis = laengenhinweis_pruefen(f, schluessel, 40);
    ASSERT_NE(hinweis, nullptr);
    EXPECT_TRUE(hinweis->text().contains(QStringLiteral("nicht übernommen")));

    // A real hand-over fills the panel and the key; Escape stores it like OK.
    Kontenports.adressbuch_anzeigen = [ablage, abschnitt](int16_t, int16_t) {
        profil_schreiben(ablage, abschnitt, QStringLiteral("Schluessel"), QStringLiteral("MEIER"));
        profil_schreiben(ablage, abschnitt, QStringLiteral("Nachname"), QStringLiteral("Meier"));
        profil_schreiben(ablage, abschnitt, QStringLiteral("Vorname"), QStringLiteral("Hans"));
        profil_schreiben(ablage, abschnitt, QStringLiteral("Straße"), QStringLiteral("Hauptstraße 5"));
        return true;
    };
    klicken(f, QStringLiteral("Command1"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text5"))->text(), QStringLiteral("MEIER"));
    // The note belonged to the cut key; MEIER fits into the field and removes it.
    EXPECT_EQ(grundlage::laengenhinweis(schluessel), nullptr);
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label16"))->text(), QStringLiteral("Meier Hans"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label17"))->text(), QStringLiteral("Hauptstraße 5"));
    // The key is cleared once it has been taken, so a later call cannot pick up the same address
    // again.
    EXPECT_TRUE(profil_lesen(ablage, abschnitt, QStringLiteral("Schluessel"), QString()).isEmpty());
    // The window reacts to the release of the key, so a release event alone is enough.
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(f, &los);
    EXPECT_TRUE(entladen(f));
    EXPECT_EQ(Kontentabelle[1][0].Adressschluessel, text_fest(QStringLiteral("MEIER"), 40));
}

// The account info with the real address book: the panel shows the account's address as
// ADRESSEN.MDB holds it (the key found without regard to case, its quote a plain
// character), "Adresse" picks another one in the book, and a cancelled pick changes nothing.
TEST_F(Kontenfenster, KontoInfoMitDemEchtenAdressbuch) {
    // Resets the address windows and the database in its destructor, which also runs when an
    // ASSERT leaves the test early.
    struct Adressbuchrahmen {
        ~Adressbuchrahmen() {
            Adressenfenster = {};
            Adressdatenbank = Datenbank();
        }
    } rahmen;
    // Folder and file name come first, because the database is set up from them.
    Adressen_Pfad = programmordner();
    Dateinamen.Adressen = QStringLiteral("ADRESSEN");
    adressdienste_einrichten();
    adressen::adressfenster_einrichten();
    ASSERT_TRUE(adressdatenbank_bereitstellen());
    {
        // The inner block ends the recordset before a window looks the addresses up.
        Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        // Two addresses that differ in key, surname and town, so the panel shows which one was
        // read. One key contains a quote, the character that ends a text in a database query.
        for (const auto& [schluessel, nachname, ort] :
             {std::tuple{"O'NEIL", "O'Neil", "Köln"}, std::tuple{"MEIER", "Meier", "Ulm"}}) {
            r.neu();
            r.setzen(QStringLiteral("schluessel"), QString::fromUtf8(schluessel));
            r.setzen(QStringLiteral("nachname"), QString::fromUtf8(nachname));
            r.setzen(QStringLiteral("vorname"), QStringLiteral("Hans"));
            r.setzen(QStringLiteral("straße"), QStringLiteral("Weg 1"));
            r.setzen(QStringLiteral("plz1"), QStringLiteral("50667"));
            r.setzen(QStringLiteral("ort1"), QString::fromUtf8(ort));
            r.speichern();
        }
    }
    // Stored in lower case while the database holds O'NEIL; the lookup has to find it all the
    // same.
    Kontentabelle[1][0].Adressschluessel = text_fest(QStringLiteral("o'neil"), 40);
    Kontoauswahl = {1, 0};
    QPointer<konten::Form24> f = new konten::Form24();
    auto panel = [&f] {
        QStringList t;
        // Labels 16 to 19 hold name, street, postcode and town.
        for (int i = 16; i <= 19; ++i) t << kind<QLabel>(f, QStringLiteral("Label%1").arg(i))->text();
        return t;
    };
    EXPECT_EQ(panel(), (QStringList{"O'Neil Hans", "Weg 1", "50667", "Köln"}));

    // The pick: the book opens modally over the window, the quick find selects by the text
    // typed, and the button ends the pick.
    auto waehlen = [&f](const QString& suche, const QString& knopf) {
        // Started before the click on Command1, which does not return while the book is open. The
        // steps inside run in the book's own event loop.
        QTimer::singleShot(0, [suche, knopf] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Form330") && w->isVisible()) {
                    EXPECT_TRUE(w->isModal());
                    auto* text3 = kind<QLineEdit>(w, QStringLiteral("Text3"));
                    text3->setText(suche);
                    // setText does not emit textEdited, the signal of typed input, so it is sent
                    // by hand to start the quick find.
                    emit text3->textEdited(suche);
                    klicken(w, knopf);
                    return;
                }
            // Reached only when no visible address book was found, since the loop returns after
            // using one.
            ADD_FAILURE() << "no address book";
        });
        klicken(f, QStringLiteral("Command1"));
    };
    waehlen(QStringLiteral("mei"), QStringLiteral("Command4"));
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text5"))->text(), QStringLiteral("MEIER"));
    EXPECT_EQ(panel(), (QStringList{"Meier Hans", "Weg 1", "50667", "Ulm"}));
    profil_puffer_leeren();
    // The section is empty after the pick: the window has used up the hand-over.
    EXPECT_TRUE(
        profil_abschnitt_lesen(ini_pfad(QStringLiteral("ABLAGE.INI")), QStringLiteral("Nexaro_Zwischenspeicher"))
            .isEmpty());

    // Another pick left with "Abbrechen" after choosing O'NEIL: the window keeps MEIER.
    waehlen(QStringLiteral("o"), QStringLiteral("Command3D1"));
    // The panel and the key are both checked, because a cancelled choice must not change one
    // without the other.
    EXPECT_EQ(kind<QLineEdit>(f, QStringLiteral("Text5"))->text(), QStringLiteral("MEIER"));
    EXPECT_EQ(panel(), (QStringList{"Meier Hans", "Weg 1", "50667", "Ulm"}));
}

// A click in the structure list is stored at once, in the chart and in the file, while the text
// fields wait for OK. Closing the window therefore loses the name and keeps the structure line.
TEST_F(Kontenfenster, StrukturzeileGehtSofortInDieDatei) {
    Kontoauswahl = {4, 7};
    QPointer<konten::Form24> f = new konten::Form24();
    auto* list2 = kind<QListWidget>(f, QStringLiteral("List2"));
    zeile_klicken(list2, 9);
    EXPECT_EQ(Kontentabelle[4][7].Art3, 9);
    // The expected bytes: Art3 is a 16-bit integer, two bytes from offset 151 of the account
    // record.
    Bytes b(2);
    b.i16(0, 9);
    EXPECT_EQ(satz_bytes(QStringLiteral("fkonten.rel"), KONTOSATZ_LAENGE, zellensatz(4, 7)).mid(151, 2), b.daten());
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("Label6"))->isVisibleTo(f), Gliederungen.gliederung[1].zeile(9)->ART == 2);
    // The close box stores nothing of the OK step.
    kind<QLineEdit>(f, QStringLiteral("Text2"))->setText(QStringLiteral("anders"));
    f->close();
    EXPECT_EQ(Kontentabelle[4][7].Namen1, text_fest(QStringLiteral("Konto 4711"), 40));
}

// Follows the saved flag of the export chart: takeover and loading leave it set, while an exchange
// and a deletion clear it, and closing asks only when it is cleared.
TEST_F(Kontenfenster, ExportKontenplanTauschenLadenUndFragen) {
    // Makes slot 0 of class 1, where account 1000 stands, a system account, so one class offers
    // both a protected row and ordinary ones.
    Systemkonten.EBK_Klasse = 1;  // the system accounts as the year places them
    Systemkonten.EBK_Slot = 0;
    aktuelle_klasse = 1;
    QPointer<konten::Form75> f = new konten::Form75();
    f->findChild<QAction*>(QStringLiteral("be_übernahme"))->trigger();
    EXPECT_TRUE(f->gespeichert());  // the takeover leaves the saved flag
    auto* g = kind<grundlage::Gitter>(f, QStringLiteral("gitter(0)"));
    EXPECT_EQ(zelle(g, 6, 0), QStringLiteral("1200 "));
    // The system account cannot be a source; an ordinary account not moved onto it.
    g->setCurrentCell(1, 0);
    // The button works on the current cell, so no click on the row is needed.
    klicken(f, QStringLiteral("Command3D2"));
    EXPECT_FALSE(kind<QLabel>(f, QStringLiteral("SSPanel1"))->isVisibleTo(f));
    g->setCurrentCell(6, 0);
    klicken(f, QStringLiteral("Command3D2"));
    EXPECT_EQ(kind<QLabel>(f, QStringLiteral("SSPanel1"))->text(), QStringLiteral("1200 "));
    g->setCurrentCell(1, 0);
    klicken(f, QStringLiteral("Command3D2"));
    // The system account is refused as target as well: both accounts stay and the flag stays set.
    // The exchange that follows starts by marking the source again.
    EXPECT_EQ(Exportkontentabelle[1][0].Nummer, QStringLiteral("1000 "));
    EXPECT_TRUE(f->gespeichert());
    g->setCurrentCell(6, 0);
    klicken(f, QStringLiteral("Command3D2"));
    g->setCurrentCell(3, 0);
    klicken(f, QStringLiteral("Command3D2"));
    // Row 3 is slot 2; it was free, so 1200 moves there from slot 5.
    EXPECT_EQ(Exportkontentabelle[1][2].Nummer, QStringLiteral("1200 "));
    EXPECT_EQ(zelle(g, 3, 0), QStringLiteral("1200 "));
    EXPECT_FALSE(f->gespeichert());

    // Loading a file sets the saved flag; "neu" asks first.
    ASSERT_TRUE(kontenplan_schreiben(programmordner() + QStringLiteral("FIRMA/ALT")));
    // Emptied in memory after the file was written, so that finding 1200 there again proves it
    // came from the file.
    Exportkontentabelle[1][2] = KontoSatz();
    dateiauswahlanzeige_setzen([this](QObject*, const QString&, int, int aktion, const QString&) {
        // The window asks for a file to load with action 1.
        EXPECT_EQ(aktion, 1);
        return Dateiauswahlergebnis{0, programmordner() + QStringLiteral("FIRMA/ALT.KPL"), QString()};
    });
    f->findChild<QAction*>(QStringLiteral("da_laden"))->trigger();
    EXPECT_TRUE(f->gespeichert());
    // The window keeps the name without its ending .KPL.
    EXPECT_EQ(f->dateiname(), programmordner() + QStringLiteral("FIRMA/ALT"));
    EXPECT_EQ(Exportkontentabelle[1][2].Nummer, QStringLiteral("1200 "));
    meldungen_.antworten({ANTWORT_NEIN});
    f->findChild<QAction*>(QStringLiteral("da_neu"))->trigger();
    // No leaves the chart as loaded; the slot is still occupied.
    EXPECT_EQ(Exportkontentabelle[1][2].Frei, 1);
    meldungen_.antworten({ANTWORT_JA});
    f->findChild<QAction*>(QStringLiteral("da_neu"))->trigger();
    EXPECT_EQ(Exportkontentabelle[1][2].Frei, 0);
    EXPECT_EQ(Exportkontentabelle[1][0].Frei, 0);  // the system accounts too

    // Löschen clears the saved flag; closing asks, and No closes without a file.
    zelle_klicken(g, 2);
    klicken(f, QStringLiteral("command4"));
    EXPECT_FALSE(f->gespeichert());
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(f, QStringLiteral("command1"));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Wollen Sie den Kontenplan abspeichern ?"));
    EXPECT_TRUE(entladen(f));
}

// Prints the statement of the account selected in the chart into the recorded preview and looks
// for the voucher number of its posting.
TEST_F(Kontenfenster, KontenplanDrucktDenKontoauszug) {
    druck_aufzeichnen();
    QStringList& titel = drucktitel_;
    Aufzeichnungsausgabe& vorschau = vorschau_;
    int16_t modal_beim_monat = 0;
    // Replaces the month dialog and notes the modal mark while it is open; the mark has to be -1
    // at that moment.
    Kontenports.monatsdialog = [&modal_beim_monat] {
        modal_beim_monat = ModalerDialog;
        return int16_t(1);
    };
    ASSERT_TRUE(
        buchen(QStringLiteral("B-17"), QStringLiteral("03.01"), QStringLiteral("1200"), QStringLiteral("1000"), 12.5));
    QPointer<konten::Form7> f = new konten::Form7();
    klicken(f, QStringLiteral("Befehl1(1)"));
    zelle_klicken(kind<grundlage::Gitter>(f, QStringLiteral("Gitter(0)")), 6);
    klicken(f, QStringLiteral("befehl14"));
    EXPECT_EQ(modal_beim_monat, -1);
    // Two blanks stand before the dots: one pads the number to five characters, the other belongs
    // to the title.
    EXPECT_EQ(titel, QStringList{QStringLiteral("Ausdruck des Kontos 1200  ...")});
    QStringList texte;
    for (const Druckoperation& op : vorschau.operationen) texte << op.text;
    EXPECT_TRUE(texte.join(QLatin1Char('|')).contains(QStringLiteral("B-17")))
        << texte.join(QLatin1Char('|')).toStdString();
    // A slot without an account prints nothing.
    titel.clear();
    // Row 9 is slot 8, which holds no account. Since the titles were cleared, an empty list shows
    // that the printer choice was not even asked for.
    zelle_klicken(kind<grundlage::Gitter>(f, QStringLiteral("Gitter(0)")), 9);
    klicken(f, QStringLiteral("befehl14"));
    EXPECT_TRUE(titel.isEmpty());
    delete f;
}

// Prints the export chart for a range of classes and checks that the class shown on the screen is
// not changed by it.
TEST_F(Kontenfenster, ExportKontenplanDruckt) {
    druck_aufzeichnen();
    QStringList& titel = drucktitel_;
    Aufzeichnungsausgabe& vorschau = vorschau_;
    exportkontenplan_uebernehmen();
    // The range starts and ends at class 4, so 4711 is printed and 1200 from class 1 is not.
    DruckLayout.FO_KP_VON = 4;
    DruckLayout.FO_KP_BIS = 4;
    DruckLayout.FO_KP_LISTE = 0;
    QPointer<konten::Form75> f = new konten::Form75();
    const int klasse_vorher = aktuelle_klasse;
    f->findChild<QAction*>(QStringLiteral("da_drucken"))->trigger();
    EXPECT_EQ(titel, QStringList{QStringLiteral("Ausdruck des Export-Kontenplanes ...")});
    QStringList texte;
    for (const Druckoperation& op : vorschau.operationen) texte << op.text;
    EXPECT_TRUE(texte.join(QLatin1Char('|')).contains(QStringLiteral("4711")))
        << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texte.join(QLatin1Char('|')).contains(QStringLiteral("1200")));
    EXPECT_EQ(aktuelle_klasse, klasse_vorher);
    delete f;
    // The print layout is global, so the narrow range is taken back before another test prints.
    DruckLayout = DruckLayoutSatz();
}

TEST_F(Kontenfenster, ExportKontenplanGitterWirdPerDoppelklickBreit) {
    QPointer<konten::Form75> f = new konten::Form75();
    // Shown, because the widths compared below come from the layout of a visible window.
    f->show();
    auto* gitter = kind<grundlage::Gitter>(f, QStringLiteral("gitter(0)"));
    auto* panel = kind<QWidget>(f, QStringLiteral("SSPanel2"));
    auto* liste = kind<QWidget>(f, QStringLiteral("List1"));
    // The panel covers the structure lists, and the next double click gives them back.
    f->resize(std::max(f->width(), pixel_aus_twips(12000)), pixel_aus_twips(6810));
    // Lets the new size reach the layout before the normal width is measured. The window is at
    // least 12000 twips wide, which leaves room for the panel to grow.
    QCoreApplication::processEvents();
    const int normal = panel->width();
    Q_EMIT gitter->cellDoubleClicked(1, 0);
    QCoreApplication::processEvents();
    EXPECT_GT(panel->width(), normal);
    // The wide panel reaches at least to the right edge of the structure list and so covers it.
    EXPECT_GE(panel->geometry().right(), liste->geometry().right());
    Q_EMIT gitter->cellDoubleClicked(1, 0);
    QCoreApplication::processEvents();
    // The second double click has to restore the exact width, so repeated use does not shift the
    // layout.
    EXPECT_EQ(panel->width(), normal);
    delete f;
}
