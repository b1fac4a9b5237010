// The print menu driven headless by its control names: each list button with what it asks
// before the list (account, month, class range and period), the printer or screen
// caption, the list on the printer's recording, the rights of the lists and the keys.
#include "accounts/kontenports.h"
#include "accounts/windows/kontenfensterkit.h"
#include "foundation/hostmodul.h"
#include "listentest.h"

#include "accounts/kontenarten.h"
#include "booking/saldenliste.h"
#include "booking/windows/Form36k.h"
#include "books/nebendateien.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "closing/monatsabschluss.h"
#include "lists/windows/Form4a.h"
#include "platform/geld.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QDate>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Gives each test a fresh print menu over three accounts, with every prompt, notice and window
// opener replaced by a hook that counts or records. The menu is built last in SetUp because it
// reads the accounts and the year state while it is constructed. Tests then click by control name
// and read the counters, the captions and the recorded printer operations.
class Druckmenue : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        // Slot 3 leaves slots 1 and 2 of class 1 empty, so the tests also show that gaps add
        // neither an entry to the account box nor a document.
        konto_eintragen(1, 3, QStringLiteral("1200"), QStringLiteral("BK"));
        konto_eintragen(8, 0, QStringLiteral("8400"));
        jahr_anlegen();
        standardgliederung_anlegen();
        Zugriffsrechte.Benutzerindex = 0;
        // -1 grants a right and 0 takes it away. User 0 starts with all of them, so a test has to
        // remove just the one it is about.
        Zugriffsrechte.Benutzer[0].Rechte.fill(-1);
        Jahresstatus = 0;
        Dienstfenster d;
        d.kein_zugriff_zeigen = [this] { ++verweigert_; };
        d.funktion_fehlt_zeigen = [this] { ++fehlt_; };
        dienstfenster_setzen(d);
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name; };
        // Stands in for the month dialog: it notes the global ModalerDialog at the moment of the
        // call, which could not be seen after the click, and answers with monat_. A month of 0
        // means the whole year.
        Kontenports.monatsdialog = [this] {
            modal_beim_monat_ = ModalerDialog;
            return monat_;
        };
        Druckbeobachter b;
        // Keeps the caption of each target choice in titel_, so the length of that list also tells
        // how often the user was asked.
        b.druckerauswahl_zeigen = [this](const QString& titel) {
            titel_ << titel;
            Druckzustand.Druckwahl = 1;  // the printer
        };
        druckbeobachter_setzen(b);
        f_ = new listen::Form4a();
    }
    void TearDown() override {
        // The menu goes first, while the hooks it may call still stand. The hooks capture this
        // fixture and are global, so they are replaced before the fixture dies.
        delete f_.data();
        hostmodul().fenster_zeigen = [](const QString&) {};
        Kontenports.monatsdialog = nullptr;
        dienstfenster_setzen({});
        Gliederungen = GliederungenSatz();
        Jahresstatus = 0;
        ListenTest::TearDown();
    }
    template <typename T = QPushButton>
    T* kind(const QString& name) {
        T* w = f_->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // click() also works on a button that is hidden, and it returns only after the slot has run,
    // including any modal dialog opened in it.
    void klicken(const QString& name) { kind(name)->click(); }
    // Answers the class prompt once it is shown: classes, period, then "OK".
    static void klassen_beantworten(int von, int bis, const QString& von_tag, const QString& bis_tag) {
        // The zero timer fires only once an event loop runs, which is the one of the prompt
        // itself. So this has to be called before the click that opens the prompt; afterwards the
        // click would already be blocking.
        QTimer::singleShot(0, [=] {
            QWidget* d = QApplication::activeModalWidget();
            // ASSERT leaves only the lambda here, not the calling test.
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->objectName(), QStringLiteral("Form36k"));
            d->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(von);
            d->findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(bis);
            d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(von_tag);
            d->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(bis_tag);
            d->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
        });
    }
    // Recorded texts in printing order; lines, frames and other operations are left out.
    QStringList texte() const {
        QStringList t;
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text) t << op.text;
        return t;
    }
    // Compares whole texts: "M-1" is not found in a longer text that merely contains it.
    bool gedruckt(const QString& text) const { return texte().contains(text); }
    void taste(QWidget* w, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        // Delivered at once and through the event filters, so neither focus nor a visible window
        // is needed.
        QApplication::sendEvent(w, &e);
    }

    // Becomes null when the menu is deleted, so a test may delete and rebuild it without TearDown
    // deleting it twice.
    QPointer<listen::Form4a> f_;
    QStringList titel_, gezeigt_;
    int verweigert_ = 0, fehlt_ = 0;
    // modal_beim_monat_ starts at 0, so a later -1 proves both that the month was asked and that
    // the flag was set by then.
    int16_t monat_ = 0, modal_beim_monat_ = 0;
};

TEST_F(Druckmenue, LaedtDieKontenboxUndDieBilanzJeNachJahresstatus) {
    EXPECT_EQ(f_->windowTitle(), QStringLiteral("Druckermenue"));
    auto* konten = kind<QComboBox>(QStringLiteral("Combo1"));
    ASSERT_EQ(konten->count(), 3);
    EXPECT_EQ(konten->itemText(0), QStringLiteral("1000 "));
    EXPECT_EQ(konten->itemText(1), QStringLiteral("1200 "));
    EXPECT_EQ(konten->itemText(2), QStringLiteral("8400 "));
    // isHidden() and not isVisible(): the menu is never shown here, so isVisible() would be false
    // for both buttons.
    EXPECT_FALSE(kind(QStringLiteral("Command5"))->isHidden());
    EXPECT_TRUE(kind(QStringLiteral("command2"))->isHidden());
    EXPECT_EQ(kind(QStringLiteral("Command3D33"))->text(), QStringLiteral("&Spez.Einstellungen"));
    EXPECT_EQ(kind(QStringLiteral("Command3D12"))->text(), QStringLiteral("Drucken"));
    // Which balance button is offered is settled when the menu is built, so a changed Jahresstatus
    // needs a new one.
    delete f_.data();
    Jahresstatus = -1;
    f_ = new listen::Form4a();
    EXPECT_TRUE(kind(QStringLiteral("Command5"))->isHidden());
    EXPECT_FALSE(kind(QStringLiteral("command2"))->isHidden());
}

TEST_F(Druckmenue, KontoauszugDesKontosImMonatDerMonatswahl) {
    ASSERT_TRUE(
        buchen(QStringLiteral("M-1"), QStringLiteral("03.01"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    ASSERT_TRUE(
        buchen(QStringLiteral("M-2"), QStringLiteral("05.02"), QStringLiteral("1000"), QStringLiteral("8400"), 20));
    auto* konten = kind<QComboBox>(QStringLiteral("Combo1"));
    // A short code is taken as its account's number.
    konten->setEditText(QStringLiteral("KA"));
    // February: of the bookings of 03.01 and 05.02 only M-2 may be printed.
    monat_ = 2;
    klicken(QStringLiteral("Command3D3"));
    EXPECT_EQ(modal_beim_monat_, -1);
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck eines Kontoauszuges ...")});
    EXPECT_TRUE(gedruckt(QStringLiteral("M-2")));
    EXPECT_FALSE(gedruckt(QStringLiteral("M-1")));
    EXPECT_EQ(drucker_.begonnen, 1);

    // The whole year.
    drucker_.operationen.clear();
    titel_.clear();
    monat_ = 0;
    konten->setCurrentIndex(0);
    klicken(QStringLiteral("Command3D3"));
    EXPECT_TRUE(gedruckt(QStringLiteral("M-1")));
    EXPECT_TRUE(gedruckt(QStringLiteral("M-2")));
}

// The two cases end differently: a box of blanks brings a message, an unknown number is passed
// over in silence. Neither reaches the choice of the target.
TEST_F(Druckmenue, KontoauszugOhneOderMitUnbekanntemKontoDrucktNichts) {
    auto* konten = kind<QComboBox>(QStringLiteral("Combo1"));
    konten->setEditText(QStringLiteral("   "));
    klicken(QStringLiteral("Command3D3"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QString::fromUtf8("Bitte ein Konto auswählen !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Drucken"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_INFORMATION);
    konten->setEditText(QStringLiteral("9999"));
    klicken(QStringLiteral("Command3D3"));
    // Still the one message from the blank box; 9999 has added none.
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(titel_.isEmpty());
    EXPECT_TRUE(drucker_.operationen.isEmpty());
}

TEST_F(Druckmenue, AlleKontenJeKontoEinDruckerdokumentOhneZielwahl) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A-1"), QStringLiteral("03.01"), QStringLiteral("1200"), QStringLiteral("8400"), 10));
    // The answers are queued ahead, since the question is put and answered within the click.
    meldungen_.antworten({ANTWORT_NEIN});
    klicken(QStringLiteral("Command3D11"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Alle Ausdrucken"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Wollen Sie wirklich alle Konten auf dem Drucker ausgeben ?")));
    EXPECT_EQ(drucker_.begonnen, 0);

    meldungen_.antworten({ANTWORT_JA});
    klicken(QStringLiteral("Command3D11"));
    EXPECT_TRUE(titel_.isEmpty());
    // One document for each account, also for 1000, which has no booking.
    EXPECT_EQ(drucker_.begonnen, 3);
    EXPECT_EQ(drucker_.beendet, 3);
    // The accounts in class and slot order, each on its own document.
    QStringList konten;
    // Notes each number at its first appearance only. A number may stand inside a longer text or
    // come again as a contra account, so the texts are searched and repeats dropped.
    for (const QString& t : texte())
        for (const char* n : {"1000", "1200", "8400"})
            if (t.contains(QLatin1String(n)) && !konten.contains(QLatin1String(n))) konten << QLatin1String(n);
    EXPECT_EQ(konten, (QStringList{"1000", "1200", "8400"}));
    EXPECT_TRUE(gedruckt(QStringLiteral("A-1")));
}

// The booking of 03.01 lies before the period from 01.02, yet account 1000 is still listed: the
// class range decides which accounts appear.
TEST_F(Druckmenue, SaldenlisteMitKlassenUndZeitraumDerKlassenabfrage) {
    ASSERT_TRUE(
        buchen(QStringLiteral("S-1"), QStringLiteral("03.01"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    klassen_beantworten(1, 1, QStringLiteral("01.02"), QStringLiteral("30.06"));
    klicken(QStringLiteral("Command3D12"));
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck der Saldenliste ...")});
    EXPECT_EQ(druckklasse_von, 1);
    EXPECT_EQ(druckklasse_bis, 1);
    // The answers are split into day and month: "01.02" becomes 1 and 2, "30.06" becomes 30 and 6.
    EXPECT_EQ(DruckLayout.Von_Tag, 1);
    EXPECT_EQ(DruckLayout.Von_Monat, 2);
    EXPECT_EQ(DruckLayout.Bis_Tag, 30);
    EXPECT_EQ(DruckLayout.Bis_Monat, 6);
    const QStringList t = texte();
    EXPECT_TRUE(t.contains(QStringLiteral("1000")));
    EXPECT_FALSE(t.contains(QStringLiteral("8400")));  // class 8 is outside the range
}

TEST_F(Druckmenue, KontenplanKurzEinmalLangJeKlasseMitEigenerZielwahl) {
    DruckLayout.FO_KP_VON = 1;
    DruckLayout.FO_KP_BIS = 8;
    // -1 selects the short chart, which puts classes 1 to 8 into a single document; 0 selects the
    // long one.
    DruckLayout.FO_KP_LISTE = -1;
    klassen_beantworten(1, 8, QStringLiteral("01.01"), QStringLiteral("31.12"));
    klicken(QStringLiteral("Command3D9"));
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck des Kurz-Kontenplanes ...")});
    EXPECT_EQ(drucker_.begonnen, 1);

    titel_.clear();
    // The recording counts on across clicks, so it is set back before the second half.
    drucker_.begonnen = 0;
    DruckLayout.FO_KP_LISTE = 0;
    klassen_beantworten(0, 2, QStringLiteral("01.01"), QStringLiteral("31.12"));
    klicken(QStringLiteral("Command3D9"));
    // Classes 0 to 2 make three lists, each with its own caption and document.
    EXPECT_EQ(titel_, QStringList(3, QStringLiteral("Ausdruck des Lang-Kontenplanes ...")));
    EXPECT_EQ(drucker_.begonnen, 3);
}

TEST_F(Druckmenue, DieUebrigenListenknoepfe) {
    ASSERT_TRUE(
        buchen(QStringLiteral("J-1"), QStringLiteral("03.01"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    // Holds the index of the last entry, not a count: 0 means that entry 0 exists.
    Vorbuchungen_Letzter = 0;
    Vorbuchungsliste[0].Name = QStringLiteral("Miete");
    struct Fall {
        const char* knopf;
        const char* titel;
        const char* text;
    };
    for (const Fall& c : {Fall{"Command3D7", "Ausdruck des Journales ...", "J-1"},
                          Fall{"Command3D31", "Ausdruck der Vorbuchungen ...", "Miete"},
                          Fall{"Command3D19", "Ausdruck der Termine ...", "Termin-Liste, Stand: "},
                          Fall{"Command3D22", "Ausdruck der AFA-Liste ...", "Abschreibungsliste"},
                          Fall{"Command5", "Ausdruck der Zwischenbilanz ...", "Gewinn- und Verlustrechnung"},
                          Fall{"Command3D43", "Ausdruck der Bilanzgliederung ...", "komplexe Bilanzgliederung"},
                          Fall{"Command3D46", "Ausdruck der Debitoren ...", "Debitoren-Liste : 2024"},
                          Fall{"Command3D49", "Ausdruck der Kreditoren ...", "Kreditoren-Liste : 2024"}}) {
        SCOPED_TRACE(c.knopf);
        // Emptied for each button, so that no caption or text of an earlier list can satisfy the
        // checks.
        titel_.clear();
        drucker_.operationen.clear();
        klicken(QLatin1String(c.knopf));
        EXPECT_EQ(titel_, QStringList{QString::fromUtf8(c.titel)});
        const QStringList t = texte();
        // A part of a text is enough, as some heads go on with changing content such as the date
        // after "Stand: ".
        EXPECT_TRUE(
            std::any_of(t.begin(), t.end(), [&c](const QString& x) { return x.contains(QString::fromUtf8(c.text)); }));
    }
    // The standing bookings show the not-available notice; two buttons do nothing.
    titel_.clear();
    drucker_.begonnen = 0;
    klicken(QStringLiteral("Command3D28"));
    EXPECT_EQ(fehlt_, 1);
    klicken(QStringLiteral("Command3D25"));
    klicken(QStringLiteral("Command3D40"));
    // Still 1 from Command3D28: the other two buttons do not even show the notice.
    EXPECT_EQ(fehlt_, 1);
    EXPECT_TRUE(titel_.isEmpty());
    EXPECT_EQ(drucker_.begonnen, 0);
}

TEST_F(Druckmenue, JederListenknopfVerlangtDasRechtSeinerListe) {
    // With an account chosen, Command3D3 cannot stop early for want of one, so only the missing
    // right can hold it back.
    kind<QComboBox>(QStringLiteral("Combo1"))->setCurrentIndex(0);
    // If Command3D11 asked in spite of the missing right, this yes would let it go on to print and
    // the checks after the loop would fail.
    meldungen_.antworten({ANTWORT_JA});
    struct Fall {
        const char* knopf;
        int recht;
    };
    for (const Fall& c : {Fall{"Command3D3", 4}, Fall{"Command3D11", 4}, Fall{"Command3D12", 2}, Fall{"Command3D7", 8},
                          Fall{"Command3D9", 3}, Fall{"Command3D19", 13}, Fall{"Command3D22", 8},
                          Fall{"Command3D31", 8}, Fall{"Command5", 10}, Fall{"command2", 10}, Fall{"Command3D43", 17},
                          Fall{"Command3D46", 8}, Fall{"Command3D49", 8}, Fall{"Command3D2", 5}, Fall{"Command3D4", 5},
                          Fall{"Command3D33", 5}, Fall{"befehl5", 5}}) {
        SCOPED_TRACE(c.knopf);
        verweigert_ = 0;
        // Only this one right is taken, so a refusal shows that the button asks for exactly this
        // number.
        Zugriffsrechte.Benutzer[0].recht(c.recht) = 0;
        // A prompt shown without the right is closed and counts as a fault.
        bool abgefragt = false;
        QTimer::singleShot(0, f_, [&abgefragt] {
            if (QWidget* d = QApplication::activeModalWidget()) {
                abgefragt = true;
                // Without this a prompt opened by mistake would keep the click from returning.
                d->close();
            }
        });
        klicken(QLatin1String(c.knopf));
        // Runs the timer if no dialog did. It has to fire within this round, because it holds a
        // reference to the local abgefragt and would otherwise close a prompt of the next button.
        QCoreApplication::processEvents();
        EXPECT_FALSE(abgefragt);
        Zugriffsrechte.Benutzer[0].recht(c.recht) = -1;
        EXPECT_EQ(verweigert_, 1);
    }
    // These totals cover all rounds: no refused click may have asked, printed or opened anything.
    EXPECT_TRUE(titel_.isEmpty());
    EXPECT_TRUE(gezeigt_.isEmpty());
    EXPECT_EQ(fehlt_, 0);
    EXPECT_EQ(drucker_.begonnen, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Druckmenue, LeisteUndTastenOeffnenDieEinstellungenUndSchliessen) {
    klicken(QStringLiteral("Command3D2"));
    klicken(QStringLiteral("Command3D4"));
    klicken(QStringLiteral("Command3D33"));
    klicken(QStringLiteral("befehl5"));
    // Only the names are recorded; the hook opens no window.
    EXPECT_EQ(gezeigt_, (QStringList{"Form37", "Form81a", "Form81", "Form106"}));
    gezeigt_.clear();
    // The window sees the keys before the account box.
    taste(kind<QComboBox>(QStringLiteral("Combo1")), Qt::Key_F2);
    taste(f_, Qt::Key_F3);
    EXPECT_EQ(gezeigt_, (QStringList{"Form37", "Form81"}));
    // Has to be shown first, or the check after Escape would pass without the key doing anything.
    f_->show();
    taste(kind<QComboBox>(QStringLiteral("Combo1")), Qt::Key_Escape);
    EXPECT_FALSE(f_->isVisible());
}

TEST_F(Druckmenue, MonatsaufstellungUndGesamtuebersichtDesOffenenJahres) {
    // Without a month table of the open year: told, nothing printed.
    Monatstabelle = {};
    klicken(QStringLiteral("Command_Monatsaufstellung"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Kann leider keinen Jahresabschluß finden !"));
    EXPECT_TRUE(titel_.isEmpty());
    EXPECT_EQ(drucker_.begonnen, 0);

    // With one, whatever year the table in memory held before.
    ASSERT_TRUE(monatszeile_speichern(
        2, monatszeile_bilden(Geld::aus_wert(0), Geld::aus_wert(321), QStringLiteral("01.03.2024"))));
    Monatstabelle = {};
    // An empty table marked with another year: the button has to fetch the saved row of 2024,
    // whose 321 then appears as "321,00".
    Monatstabelle_Jahr = QStringLiteral("2022");
    klicken(QStringLiteral("Command_Monatsaufstellung"));
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck der Monatsaufstellung ...")});
    EXPECT_TRUE(gedruckt(QStringLiteral("Monatsabschluß: Monatsaufstellung: 2024, Stand: ") +
                         QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_TRUE(gedruckt(QStringLiteral("321,00")));

    // The overview is computed for the print: the wide-print notice, then the list.
    titel_.clear();
    // The message about the missing closing is still recorded and would spoil the count of one.
    meldungen_.leeren();
    klicken(QStringLiteral("Command_Gesamtuebersicht"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Druck-Mitteilung"));
    EXPECT_EQ(titel_, QStringList{QStringLiteral("Ausdruck der Gesamt-Übersicht ...")});
    EXPECT_TRUE(gedruckt(QStringLiteral("Summe")));
    EXPECT_EQ(kind<QLabel>(QStringLiteral("Label_Gesamtuebersicht"))->text(), QStringLiteral("Gesamt-Übersicht"));

    // Both need the right of the month closing.
    Zugriffsrechte.Benutzer[0].recht(8) = 0;
    titel_.clear();
    klicken(QStringLiteral("Command_Monatsaufstellung"));
    klicken(QStringLiteral("Command_Gesamtuebersicht"));
    EXPECT_EQ(verweigert_, 2);
    EXPECT_TRUE(titel_.isEmpty());
    Zugriffsrechte.Benutzer[0].recht(8) = -1;
    // TearDown does not reset the month table, so it is cleared here for the tests that follow.
    Monatstabelle = {};
    Monatstabelle_Jahr.clear();
}

}  // namespace

TEST_F(Druckmenue, DruckenKnoepfeStehenInIhrenZweiSpalten) {
    // The left column's buttons at left 2640, the right column's at 6720 twips (15 a pixel),
    // each on the row of its label.
    const struct {
        const char *label, *knopf;
        int links;
    } spalten[] = {{"Label2", "Command3D3", 2640},   {"Label8", "Command3D25", 2640}, {"Label12", "Command3D28", 6720},
                   {"Label13", "Command3D31", 6720}, {"Label15", "command2", 6720},   {"Label22", "Command3D49", 6720}};
    for (const auto& s : spalten) {
        SCOPED_TRACE(s.knopf);
        auto* k = f_->findChild<QPushButton*>(QLatin1String(s.knopf));
        auto* l = f_->findChild<QLabel*>(QLatin1String(s.label));
        ASSERT_NE(k, nullptr);
        ASSERT_NE(l, nullptr);
        // 2640 / 15 = 176 and 6720 / 15 = 448 pixels, both without remainder.
        EXPECT_EQ(k->geometry().x(), s.links / 15);
        // geometry() is relative to the parent widget and is kept for hidden buttons too, so
        // command2 can be checked although the open year hides it.
        EXPECT_EQ(k->geometry().y(), l->geometry().y());
        EXPECT_EQ(k->text(), QStringLiteral("Drucken"));
    }
}
