// The booking change window driven by its controls: the reversal, the refused direct
// edit, the change behind the code, the split booking and the missing booking right.
#include "jahrtest.h"
#include "zahlboxtabelle.h"

#include "books/buecherports.h"
#include "books/buchung_aendern.h"
#include "books/jahresspeicherung.h"
#include "books/rechnungsimport.h"
#include "books/windows/Form34.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form15.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// Drives the booking change window by key presses, clicks and typed text, and judges it by the
// journal file, the recorded messages and two counters. The fixture posts one booking, 1200
// against 8400 over 119, and swaps the save port and the refusal notice for lambdas that count
// their calls. Tests open the window by booking number, act on controls looked up by object name,
// flush the deferred deletion and then read the records back. A code has to be queued before the
// double click that opens its dialog.
class Form34Fenster : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        zugriffsrechte_vorbelegen();
        Jahresstatus = 0;
        konto_eintragen(1, 0, QStringLiteral("1200"));
        konto_eintragen(8, 0, QStringLiteral("8400"));
        jahr_anlegen();
        journal_kopf_schreiben(QStringLiteral("01.01.2024"));
        // This posting becomes record 2 of the journal, behind the header record. The tests open
        // it as booking 1.
        ASSERT_TRUE(buchen(QStringLiteral("4711"), QStringLiteral("05.03"), QStringLiteral("1200"),
                           QStringLiteral("8400"), 119, QStringLiteral("Erlös")));
        Buecherports.jahr_speichern = [this] {
            ++gespeichert_;
            return true;
        };
        Dienstfenster d;
        d.kein_zugriff_zeigen = [this] { ++verweigert_; };
        dienstfenster_setzen(d);
    }
    void TearDown() override {
        // Both lambdas hold the fixture's this pointer, so they are taken out before the fixture
        // object goes away.
        Buecherports.jahr_speichern = nullptr;
        dienstfenster_setzen(Dienstfenster{});
        Zugriffscode.clear();
        JahrTest::TearDown();
    }
    // nr counts the records of the file, not the bookings: the header is record 1, so booking 1 is
    // read with nr 2 and its reversal with nr 3.
    JournalSatz journal(int nr) const {
        return JournalSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, nr)));
    }
    // A missing control is reported as a failure and comes back as null. EXPECT is used because
    // ASSERT cannot leave a function that returns a value.
    template <typename T>
    static T* element(QWidget* f, const char* name) {
        T* e = f->findChild<T*>(QLatin1String(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    // Hands the key straight to the widget, so focus plays no part, and returns once it was
    // handled. The event carries no text: it suits function keys but would type nothing into a
    // line edit.
    static void taste(QWidget* ziel, int key) {
        QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(ziel, &druck);
    }
    // Call this before the action that opens the code dialog. The dialog holds its caller in a
    // modal loop; the zero timer fires inside that loop, finds the dialog as the active modal
    // widget and confirms the code.
    static void code_tippen(const QString& code) {
        QTimer::singleShot(0, [code] {
            auto* f = qobject_cast<grundlage::Form15*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->Text1->setText(code);
            f->befehl1->click();
        });
    }
    static void doppelklick(QWidget* ziel) {
        QMouseEvent klick(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(ziel, &klick);
    }
    // A deferred deletion waits for an event loop, and a plain test body runs none. Sending the
    // event here makes the QPointer of a closed window turn null.
    static void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    int gespeichert_ = 0;
    int verweigert_ = 0;
};

TEST_F(Form34Fenster, ZeigtDieGewaehlteBuchung) {
    // A start value other than 0 makes the reset on opening visible in the check further down.
    IST_B_ART = 2;
    QPointer<buecher::Form34> f = buecher::buchungsaenderung_zeigen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(element<QLineEdit>(f, "Text1")->text(), QStringLiteral("4711"));
    EXPECT_EQ(element<QLineEdit>(f, "Text2")->text(), QStringLiteral("05.03"));
    EXPECT_EQ(element<QLineEdit>(f, "Text3")->text(), QStringLiteral(" 119.00"));  // only trailing blanks are cut
    EXPECT_EQ(element<QLineEdit>(f, "Text4")->text(), QStringLiteral("Erlös"));
    EXPECT_EQ(element<QLabel>(f, "bezeichnung7")->text().trimmed(), QStringLiteral("1200"));
    EXPECT_EQ(element<QLabel>(f, "bezeichnung8")->text().trimmed(), QStringLiteral("8400"));
    EXPECT_EQ(element<QLineEdit>(f, "Text7")->text(), QStringLiteral("1200"));
    EXPECT_EQ(element<QLabel>(f, "Bezeichnung19")->text(), QStringLiteral("00000"));
    EXPECT_EQ(IST_B_ART, 0);
    EXPECT_TRUE(element<QRadioButton>(f, "Option1(0)")->isChecked());
    EXPECT_EQ(element<QPushButton>(f, "befehl3")->text(), QStringLiteral("&Storno-Buchung"));
    for (const char* verdeckt : {"Text7", "Text8", "befehl2", "SSPanel2"})
        EXPECT_FALSE(element<QWidget>(f, verdeckt)->isVisible()) << verdeckt;
    EXPECT_NE(element<QWidget>(f, "Menue_Leiste"), nullptr);
    // A comma typed into the amount is a full stop.
    QLineEdit* betrag = element<QLineEdit>(f, "Text3");
    betrag->clear();
    // QLineEdit inserts the text of the event, not its key code, so the comma is passed as text
    // too and taste() would not do.
    QKeyEvent komma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
    QApplication::sendEvent(betrag, &komma);
    EXPECT_EQ(betrag->text(), QStringLiteral("."));
    // Another kind chosen stays for later bookings even when the window is cancelled.
    element<QRadioButton>(f, "Option1(1)")->click();
    EXPECT_EQ(IST_B_ART, 1);
    taste(f, Qt::Key_Escape);
    aufraeumen();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(IST_B_ART, 1);
    // The booking kind is a global that outlives the window, so it is put back by hand for
    // whatever test runs next.
    IST_B_ART = 0;
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
}

TEST_F(Form34Fenster, StornoUeberF3) {
    // A plain widget that has just the object name Form18. It is shown first so that the later
    // check sees a change from visible to hidden.
    QWidget journalfenster;
    journalfenster.setObjectName(QStringLiteral("Form18"));
    journalfenster.show();
    // Kept to prove that a reversal leaves record 2 byte for byte as it was and appends a third
    // record instead.
    const QByteArray original = satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 2);
    QPointer<buecher::Form34> f = buecher::buchungsaenderung_zeigen(1);
    ASSERT_NE(f, nullptr);
    taste(f, Qt::Key_F3);
    aufraeumen();
    EXPECT_TRUE(f.isNull());
    EXPECT_FALSE(journalfenster.isVisible());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("STORNO ?"));
    EXPECT_EQ(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 2), original);
    ASSERT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 3 * JOURNALSATZ_LAENGE);
    const JournalSatz s = journal(3);
    // The accounts have changed sides, 1200/8400 to 8400/1200, while the amount stays a positive
    // 119. The trailing blank is part of the stored field.
    EXPECT_EQ(s.Soll, QStringLiteral("8400 "));
    EXPECT_EQ(s.Haben, QStringLiteral("1200 "));
    EXPECT_DOUBLE_EQ(s.Betrag, 119);
    EXPECT_EQ(rechts_trimmen(s.Beleg), QStringLiteral("4711"));
    EXPECT_EQ(s.Datum, QStringLiteral("05.03"));
    EXPECT_EQ(rechts_trimmen(s.Text3), QStringLiteral("(STORNO)"));
    // The counter-booking in the account files: 8400 now on the Soll side.
    const QByteArray blatt = datei_lesen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("8400")));
    // SollSatznummer links the journal record to its line in the account file and counts from 1,
    // so record n starts at (n - 1) record lengths; number 1 starts at byte 0.
    const KontenblattSatz k = KontenblattSatz::aus_satz(
        Satz(blatt.mid(int(s.SollSatznummer - 1) * KONTENBLATTSATZ_LAENGE, KONTENBLATTSATZ_LAENGE)));
    EXPECT_DOUBLE_EQ(k.Sollbetrag, 119);
    EXPECT_EQ(rechts_trimmen(k.Gegenkonto), QStringLiteral("1200"));
    EXPECT_EQ(k.Buchungsartcode, QStringLiteral("00000"));
}

TEST_F(Form34Fenster, OhneBuchungsrechtKeinStorno) {
    // Rights are flags with 0 for denied and -1 for granted. The change takes effect for the user
    // in slot 0.
    Zugriffsrechte.Benutzer[0].recht(1) = 0;
    QPointer<buecher::Form34> f = buecher::buchungsaenderung_zeigen(1);
    ASSERT_NE(f, nullptr);
    element<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(verweigert_, 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
    // A closed year: the closing message, nothing posted.
    Zugriffsrechte.Benutzer[0].recht(1) = -1;
    Jahresstatus = 2;
    taste(f, Qt::Key_F3);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Änderungen"));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
    // Both refusals leave the window open, so the test has to delete it itself.
    EXPECT_FALSE(f.isNull());
    delete f;
}

TEST_F(Form34Fenster, DirektbearbeitungNurMitCode) {
    const QByteArray vorher = inhalt(QStringLiteral("FJOURNAL.KON"));
    QPointer<buecher::Form34> f = buecher::buchungsaenderung_zeigen(1);
    ASSERT_NE(f, nullptr);
    QWidget* leiste = element<QWidget>(f, "Menue_Leiste");
    // The same letters in lower case are refused, so the comparison respects case.
    code_tippen(QStringLiteral("korvu"));
    doppelklick(leiste);
    EXPECT_EQ(verweigert_, 1);
    EXPECT_FALSE(f->direktbearbeitung());
    EXPECT_FALSE(element<QWidget>(f, "befehl2")->isVisible());
    EXPECT_TRUE(Zugriffscode.isEmpty());
    // The new amount goes in while the mode is still locked, and F2 ignores it. The text stays in
    // the box, which is why the later F2 books 120 without typing it again.
    element<QLineEdit>(f, "Text3")->setText(QStringLiteral("120.00"));
    taste(f, Qt::Key_F2);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), vorher);
    EXPECT_EQ(gespeichert_, 0);

    // The configured code opens the mode; F2 changes the amount in place.
    code_tippen(QStringLiteral("KORVU"));
    doppelklick(leiste);
    EXPECT_EQ(verweigert_, 1);
    EXPECT_TRUE(f->direktbearbeitung());
    for (const char* sichtbar : {"Text7", "Text8", "befehl2", "SSPanel2"})
        EXPECT_TRUE(element<QWidget>(f, sichtbar)->isVisible()) << sichtbar;
    EXPECT_TRUE(Zugriffscode.isEmpty());
    taste(f, Qt::Key_F2);
    aufraeumen();
    EXPECT_TRUE(f.isNull());
    // One message in the whole test: the first F2 asked nothing, the second asked once.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Buchungen ändern"));
    EXPECT_DOUBLE_EQ(journal(2).Betrag, 120);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
    EXPECT_EQ(gespeichert_, 1);
}

TEST_F(Form34Fenster, SplittbuchungSchliesstSofort) {
    JournalSatz j = journal(2);
    j.Splittkennung = -1;
    // Channel 1 is used for opening, writing and closing. It is closed again before the window
    // gets to work on the same file.
    journal_oeffnen(1);
    buecherdatei(1).schreiben(2, j.satz());
    buecherdatei_schliessen(1);
    EXPECT_EQ(buecher::buchungsaenderung_zeigen(1), nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Dies ist eine Splitting-Buchung !\nEs kann leider keine Änderung vorgenommen werden !"));
    // No booking 2: reported, no window.
    meldungen_.leeren();
    EXPECT_EQ(buecher::buchungsaenderung_zeigen(2), nullptr);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
}

// The amount of a booking changed in place, typed and pasted with every text of the table:
// F2 books the number the box read, to the cent, or nothing with the words beside the box and
// the window open.
TEST_F(Form34Fenster, BetragLiestGetipptWieEingefuegt) {
    const Zahlbox box = centbox(QStringLiteral("Text3"));
    // The callbacks capture f by reference, so they act on whichever window the loop has opened
    // last.
    QPointer<buecher::Form34> f;
    Zahlboxbefehl b;
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) { meldungen_.leeren(); };
    b.ausfuehren = [&](const Zahlbox&) {
        taste(f, Qt::Key_F2);
        aufraeumen();
    };
    // The question before the change is asked only of a change that goes ahead.
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        // The amount in the journal alone could not tell a refusal from a change, since record 2
        // still holds what an earlier try booked. A recorded question marks the change as carried
        // out.
        if (meldungen_.meldungen().isEmpty()) return std::nullopt;
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Buchungen ändern"));
        return journal(2).Betrag;
    };
    for (const Zahlfall& fall : zahlfaelle()) {
        // Reset for each text: the typed try fills it, and the pasted try must then give the same
        // value and the same booked amount.
        std::optional<Zahlboxergebnis> vorige;
        for (const Zahlweg weg : {Zahlweg::getippt, Zahlweg::eingefuegt}) {
            // A window in the direct mode for each try: a change closes it.
            f = buecher::buchungsaenderung_zeigen(1);
            ASSERT_NE(f, nullptr);
            code_tippen(QStringLiteral("KORVU"));
            doppelklick(element<QWidget>(f, "Menue_Leiste"));
            ASSERT_TRUE(f->direktbearbeitung());
            const Zahlboxergebnis e = zahlfall_geben(f, {box}, box, fall, weg, b);
            if (vorige) {
                EXPECT_EQ(vorige->wert, e.wert) << fall.text;
                EXPECT_EQ(vorige->gespeichert, e.gespeichert) << fall.text;
            }
            vorige = e;
            // After a booked change f is already null. After a refused text the window is still
            // open and is closed here before the next try.
            if (f) f->close();
            aufraeumen();
        }
    }
    // However many tries went through, each changed record 2 in place, so the file has not grown.
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
}
