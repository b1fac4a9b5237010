// The diagnostics window form76b.
#include "jahrtest.h"
#include "zahlboxtabelle.h"

#include "books/buecherdateien.h"
#include "books/jahresspeicherung.h"
#include "foundation/hostmodul.h"
#include "books/windows/Form21.h"
#include "books/windows/form76b.h"
#include "foundation/windows/gitter.h"
#include "foundation/fehlersuche.h"
#include "foundation/globale.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

// Prepares a saved year with one account in class 2, slot 5, and an access code set, so that the
// window has a known record to show and a secret to hold back.
class Diagnose : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        Buchungsjahr = QStringLiteral("2024");
        // Sets how many head records the window lists; several expected row numbers follow from
        // this 3.
        Suchanzahl = 3;
        Zugriffsrechte = ZugriffsrechteSatz();
        konto_eintragen(2, 5, QStringLiteral("2500"), QStringLiteral("K25"));
        jahr_anlegen();
        // The code is set before the year is saved, so that the saved head data is written with a
        // code in place.
        ASSERT_TRUE(zugriffscode_setzen(0, QStringLiteral("streng geheim")));
        ASSERT_TRUE(jahresspeicherung_ausfuehren());
    }
    void TearDown() override {
        Zugriffsrechte = ZugriffsrechteSatz();
        Suchanzahl = 3;
        Buchungsjahr.clear();
        JahrTest::TearDown();
    }
    // A cell without an item counts as empty text, so a test need not tell an unfilled cell from a
    // blank one.
    static QString zelle(grundlage::Gitter* g, int z, int s) {
        const QTableWidgetItem* i = g->item(z, s);
        return i ? i->text() : QString();
    }
    static void setzen(buecher::form76b& f, const char* name, const QString& text) {
        f.findChild<QLineEdit*>(QLatin1String(name))->setText(text);
    }
};

// Shows that the grids give the records as stored, padding included, while the place of the access
// code holds a fixed note instead.
TEST_F(Diagnose, ZeigtDieRohenSaetzeOhneDenCode) {
    buecher::form76b f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fehlersuche für ?"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral(" 999620"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral(" 3"));
    auto* kopf = f.findChild<grundlage::Gitter*>(QStringLiteral("gitter(0)"));
    auto* konten = f.findChild<grundlage::Gitter*>(QStringLiteral("gitter(1)"));
    ASSERT_NE(kopf, nullptr);
    // One heading row and the three head records set by Suchanzahl.
    EXPECT_EQ(kopf->rowCount(), 4);
    EXPECT_EQ(kopf->columnCount(), 8);
    EXPECT_EQ(zelle(kopf, 1, 1), QStringLiteral("FIBU5.06-50.696"));
    EXPECT_EQ(zelle(kopf, 2, 1), QStringLiteral("2024"));
    EXPECT_EQ(zelle(kopf, 3, 0), QStringLiteral(" 3"));
    // Head record 3 is where the code would stand; row and number are shown, its content is not.
    EXPECT_EQ(zelle(kopf, 3, 1), QStringLiteral("(nicht angezeigt)"));
    EXPECT_EQ(konten->rowCount(), 3312);
    EXPECT_EQ(zelle(konten, 0, 2), QStringLiteral("Kurzzeichen"));
    // Records run class by class with 331 slots each and count from 1: 2 x 331 + 5 + 1 = 668 for
    // class 2, slot 5. The row number equals the record number because row 0 is the heading.
    EXPECT_EQ(zelle(konten, 668, 0), QStringLiteral(" 668"));
    // Stored texts keep their fixed width: the number is filled up to 5 characters, the name below
    // to 40.
    EXPECT_EQ(zelle(konten, 668, 1), QStringLiteral("2500 "));
    EXPECT_EQ(zelle(konten, 668, 3), QStringLiteral("Konto 2500").leftJustified(40));
    // The last column is 1 for a slot in use and 0 for one without an account, as in row 1, which
    // is class 0, slot 0.
    EXPECT_EQ(zelle(konten, 668, 9), QStringLiteral(" 1"));
    EXPECT_EQ(zelle(konten, 1, 9), QStringLiteral(" 0"));
    // The alignment may carry a vertical part as well, so only the bit for right alignment is
    // compared.
    EXPECT_EQ(konten->item(668, 9)->textAlignment() & Qt::AlignRight, Qt::AlignRight);
    // Insert copies the selected cells of the header grid; the code is not among them.
    kopf->setRangeSelected(QTableWidgetSelectionRange(1, 0, 3, 1), true);
    // The key goes to the window itself, not to the grid. The selected range includes the row of
    // the code, so the copy would betray it if the cell held more than the note.
    QKeyEvent einfg(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(&f, &einfg);
    const QString kopie = QApplication::clipboard()->text();
    EXPECT_TRUE(kopie.contains(QStringLiteral("FIBU5.06-50.696")));
    EXPECT_FALSE(kopie.contains(ZUGRIFFSMARKE));
    EXPECT_FALSE(kopie.contains(QStringLiteral("geheim")));
}

// Two limits: with 0 only the heading row remains, and with 50 the grid still gets all 51 rows
// although the file has fewer records.
TEST_F(Diagnose, Suchanzahl) {
    for (int anzahl : {0, 50}) {
        Suchanzahl = static_cast<int16_t>(anzahl);
        // A new window for each value, since the number is taken up while the window is being
        // built.
        buecher::form76b f;
        auto* kopf = f.findChild<grundlage::Gitter*>(QStringLiteral("gitter(0)"));
        EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label4"))->text(), zahl_text(anzahl));
        EXPECT_EQ(kopf->rowCount(), anzahl + 1);
        if (anzahl == 50) {
            EXPECT_EQ(zelle(kopf, 45, 1), QString());
        }  // past the end: empty
    }
}

// Find first, then change: the change button appears only after a hit and disappears once the
// change is made, so each change needs its own search.
TEST_F(Diagnose, SuchenUndAendernImSpeicher) {
    buecher::form76b f;
    auto* aendern = f.findChild<QPushButton*>(QStringLiteral("befehl2"));
    EXPECT_TRUE(aendern->isHidden());
    setzen(f, "Text1", QStringLiteral("2"));
    setzen(f, "Text2", QStringLiteral("5"));
    ASSERT_TRUE(f.suchen());
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("2500 "));
    // The short code is filled up to 5 characters too.
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), QStringLiteral("K25  "));
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    EXPECT_FALSE(aendern->isHidden());
    // Too short and too long input: "250" becomes "250  ", and of the 45 letters in the name 40
    // are kept.
    setzen(f, "Text3", QStringLiteral("250"));
    setzen(f, "Text5", QString(45, QLatin1Char('n')));
    f.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
    aendern->click();
    const KontoSatz& k = Kontentabelle[2][5];
    EXPECT_EQ(k.Nummer, QStringLiteral("250  "));
    EXPECT_EQ(k.Namen1, QString(40, QLatin1Char('n')));
    EXPECT_EQ(k.Frei, 0);
    EXPECT_TRUE(aendern->isHidden());
    // Nothing is written to the file here.
    kontendatei_oeffnen();
    // Record 668 in the file still says 1 while the table in memory already says 0, which shows
    // that the change stays in memory.
    EXPECT_EQ(KontoSatz::aus_satz(buecherdatei(3).lesen(668)).Frei, 1);
    // The file was opened only for this comparison and is closed again before TearDown.
    buecherdatei_schliessen(3);
}

// A class or slot outside the chart is refused in words beside its box; nothing is looked up.
TEST_F(Diagnose, KlasseUndNummerAusserhalbWerdenAbgewiesen) {
    buecher::form76b f;
    f.show();
    // Each case breaks one limit only: 10 and -1 for the class, 331 and -2 for the slot. 99999 is
    // beyond a 16-bit number and must be refused as well, not wrapped into the valid range.
    const struct {
        const char* klasse;
        const char* slot;
        const char* feld;
        const char* worte;
    } faelle[] = {{"10", "0", "Text1", "Die Klasse ist eine ganze Zahl von 0 bis 9 ..."},
                  {"-1", "0", "Text1", "Die Klasse ist eine ganze Zahl von 0 bis 9 ..."},
                  {"0", "331", "Text2", "Die Nummer ist eine ganze Zahl von 0 bis 330 ..."},
                  {"9", "-2", "Text2", "Die Nummer ist eine ganze Zahl von 0 bis 330 ..."},
                  {"99999", "1", "Text1", "Die Klasse ist eine ganze Zahl von 0 bis 9 ..."}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.klasse << "/" << fall.slot);
        zahl_tippen(f.findChild<QLineEdit*>(QStringLiteral("Text1")), QLatin1String(fall.klasse));
        zahl_tippen(f.findChild<QLineEdit*>(QStringLiteral("Text2")), QLatin1String(fall.slot));
        // Cleared after the typing, so that the next check speaks about the search alone: a
        // refusal puts its words beside the box and opens no message.
        meldungen_.leeren();
        EXPECT_FALSE(f.suchen());
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        EXPECT_EQ(zahlbox_worte(f.findChild<QLineEdit*>(QLatin1String(fall.feld))), QString::fromUtf8(fall.worte));
    }
    meldungen_.leeren();
    // With no record found there is nothing to change; unlike a wrong entry, this is told in a
    // message.
    EXPECT_FALSE(f.aendern());  // nothing was found
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehlersuche"));
}

// Class and slot typed and pasted with every text of the table: "Suchen" shows the cell the
// boxes read, or nothing with the words beside the box ("2,5" and "12a" are refused, never cut).
TEST_F(Diagnose, KlasseUndNummerLesenGetipptWieEingefuegt) {
    // Every cell's number names its cell: class x 1000 + slot.
    for (int k = 0; k < KLASSEN; ++k)
        for (int s = 0; s < SLOTS; ++s)
            Kontentabelle[size_t(k)][size_t(s)].Nummer = text_fest(QString::number(k * 1000 + s), 5);
    buecher::form76b f;
    f.show();
    auto* nummer = f.findChild<QLineEdit*>(QStringLiteral("Text3"));
    Zahlboxbefehl b;
    // No cell carries a negative number, so -777 still standing after the search means that
    // nothing was looked up.
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) { nummer->setText(QStringLiteral("-777")); };
    b.ausfuehren = [&](const Zahlbox&) { f.findChild<QPushButton*>(QStringLiteral("befehl3"))->click(); };
    // Turns the shown number back into what the box was read as: 2005 gives 2 for the class (2005
    // / 1000) and 5 for the slot (2005 % 1000). No value means the entry was refused.
    b.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        if (nummer->text() == QLatin1String("-777")) return std::nullopt;
        const int zelle = trimmen(nummer->text()).toInt();
        return box.name == QLatin1String("Text1") ? zelle / 1000 : zelle % 1000;
    };
    // The limits come from the table's own constants, giving 0 to 9 and 0 to 330.
    zahlboxen_durchgehen(
        &f, {ganzzahlbox(QStringLiteral("Text1"), 0, KLASSEN - 1), ganzzahlbox(QStringLiteral("Text2"), 0, SLOTS - 1)},
        b);
}

// The window reads the year head while it is built. If the file is missing it has to report that
// and must not create an empty one, which would hide the loss.
TEST_F(Diagnose, FehlenderJahreskopfWirdGemeldetUndNichtAngelegt) {
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("fkonten.dat"))));
    meldungen_.leeren();
    buecher::form76b f;
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 53"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten ! Nr.: 53")));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("fkonten.dat"))));
}

// The fixture grants no rights, so the first call must open nothing; right 9 alone then makes the
// difference.
TEST_F(Diagnose, NurMitRecht9) {
    auto offen = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("form76b") && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    buecher::fehlersuche_fenster_zeigen();
    EXPECT_EQ(offen(), nullptr);
    Zugriffsrechte.Benutzer[0].recht(9) = -1;
    buecher::fehlersuche_fenster_zeigen();
    ASSERT_NE(offen(), nullptr);
    offen()->close();
    QApplication::processEvents();
}

// The system report Form21.
class Systembericht : public Diagnose {
protected:
    void TearDown() override {
        // The tests install a function that refers to a local list. It is replaced here by an
        // empty one, because that list is gone once the test ends.
        hostmodul().fenster_zeigen = [](const QString&) {};
        Diagnose::TearDown();
    }
    static QString text(buecher::Form21& f, const char* name) {
        return f.findChild<QLabel*>(QLatin1String(name))->text();
    }
};

TEST_F(Systembericht, ZeigtDenStandDesJahres) {
    // Slots 10 to 65 are 56 accounts; with 2500 from the fixture the report has to count 57.
    for (int slot = 10; slot < 66; ++slot) konto_eintragen(4, slot, QString::number(4000 + slot));
    // A journal of two bookings and half a record.
    QFile j(pfad(QStringLiteral("FJOURNAL.KON")));
    // Opening for writing only empties the journal, so its length is exactly what is written next.
    ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    // 298 bytes make one journal record: 745 / 298 = 2.5, and the report has to show the half
    // record instead of rounding it away.
    j.write(QByteArray(298 * 2 + 149, '\0'));
    j.close();
    JahrOffen = 1;
    Jahresstatus = 0;
    // The report asks this function for figures it does not find in the year's files; the values
    // differ from each other so that a swapped field is noticed.
    buecher::Form21 f(nullptr, [] {
        buecher::BerichtsbestandSatz b;
        b.Termine = 7;
        b.Aenderungszaehler = 12;
        b.Aenderungsdatum = QStringLiteral("03.04.2024");
        b.Gliederungsart = 1;
        b.Kassenkonto = QStringLiteral("1000");
        return b;
    });
    EXPECT_EQ(f.windowTitle(), QStringLiteral("REPORT Zelvora"));
    EXPECT_EQ(text(f, "ist_Kontenanzahl"), QStringLiteral(" 57"));
    // The room of the chart: 10 classes x 331 slots = 3310.
    EXPECT_EQ(text(f, "max_Kontenanzahl"), QStringLiteral(" 3310"));
    EXPECT_EQ(text(f, "ist_Buchungen"), QStringLiteral(" 2.5"));
    EXPECT_EQ(text(f, "ist_Termine"), QStringLiteral(" 7"));
    EXPECT_EQ(text(f, "max_Termine"), QStringLiteral(" 100"));
    EXPECT_EQ(text(f, "Gliederungsart"), QStringLiteral("komplex"));
    EXPECT_EQ(text(f, "bezeichnung41"), QStringLiteral("12"));
    EXPECT_EQ(text(f, "bezeichnung39"), QStringLiteral("03.04.2024"));
    EXPECT_EQ(text(f, "Kassenkonto"), QStringLiteral("1000"));
    EXPECT_EQ(text(f, "SSPanel6"), QStringLiteral("Report für : 2024"));
    EXPECT_EQ(text(f, "Laufwerk_aktuell"), jahresordner());
    EXPECT_FALSE(f.findChild<QCheckBox*>(QStringLiteral("kontroll1"))->isChecked());
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("kontroll2"))->isChecked());
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("befehl3"))->isHidden());
    // F2 starts the rebuild only for a user with right 1.
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    // The same key is sent twice to the same window. Since only the right changes in between, it
    // must be checked at the key press and not when the window is built.
    QApplication::sendEvent(&f, &f2);
    EXPECT_TRUE(gezeigt.isEmpty());
    Zugriffsrechte.Benutzer[0].recht(1) = -1;
    QApplication::sendEvent(&f, &f2);
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Form72")});
}

// The user holds right 1 here, so only the missing year can keep the button hidden and F2 without
// effect.
TEST_F(Systembericht, OhneJahrKeineFehlerkorrektur) {
    JahrOffen = 0;
    Jahresstatus = 2;
    Zugriffsrechte.Benutzer[0].recht(1) = -1;
    QStringList gezeigt;
    hostmodul().fenster_zeigen = [&gezeigt](const QString& name) { gezeigt << name; };
    // Built without the function for the figures, so the default values apply and the structure
    // reads "einfach" instead of "komplex".
    buecher::Form21 f;
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("befehl3"))->isHidden());
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("kontroll1"))->isChecked());
    EXPECT_FALSE(f.findChild<QCheckBox*>(QStringLiteral("kontroll2"))->isChecked());
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&f, &f2);
    EXPECT_TRUE(gezeigt.isEmpty());
    EXPECT_EQ(text(f, "Gliederungsart"), QStringLiteral("einfach"));
}
