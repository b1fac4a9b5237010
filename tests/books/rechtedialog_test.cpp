// The rights dialog Form65 and the save-as dialog Form33.
#include "jahrtest.h"
#include "listenprobe.h"

#include "books/monatswahl.h"
#include "books/windows/Form26.h"
#include "books/windows/Form33.h"
#include "books/windows/Form65.h"
#include "foundation/globale.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/nebendateiliste.h"
#include "foundation/zugriffscodes.h"
#include "platform/datenbank.h"
#include "platform/datenbank_typen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

// Fixture for tests on the year 2024 with one account. Rights, year and host module are
// process-wide globals, so SetUp puts them in a known state and TearDown clears them again;
// otherwise one test's rights would reach the next. Users count from 0 and a right is -1 when
// granted, 0 when not.
class Rechtedialog : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        Buchungsjahr = QStringLiteral("2024");
        Zugriffsrechte = ZugriffsrechteSatz();
        konto_eintragen(1, 0, QStringLiteral("1000"));
        jahr_anlegen();
        hostmodul_einrichten(Hostmodul());
        // The lambda holds this, so empfaenger_ serves as context object: Qt drops the connection
        // when that member is destroyed, and a later signal cannot reach a fixture that is gone.
        QObject::connect(&benachrichtigung(), &Benachrichtigung::hauptfenster_geaendert, &empfaenger_,
                         [this] { ++aufgefrischt_; });
    }
    void TearDown() override {
        hostmodul_einrichten(Hostmodul());
        Zugriffsrechte = ZugriffsrechteSatz();
        Buchungsjahr.clear();
        JahrTest::TearDown();
    }
    // Reads one head record straight from the file, opening and closing it within the call, so a
    // check sees what is stored at that moment and no handle stays open for the next dialog step.
    QString kopfsatz(int nr) {
        kopfdatei_oeffnen();
        const QString t = kopfsatz_lesen(nr);
        buecherdatei_schliessen(3);
        return t;
    }
    int aufgefrischt_ = 0;
    QObject empfaenger_;
};

TEST_F(Rechtedialog, KlickAendertNurDenGewaehltenBenutzer) {
    // Stored before the dialog is built, so user 1 brings a granted right that clicks made for
    // user 2 must leave alone.
    Zugriffsrechte.Benutzer[1].recht(3) = -1;
    ASSERT_TRUE(zugriffscodes_speichern());
    buecher::Form65 f;
    EXPECT_EQ(f.benutzer(), 0);
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->isChecked());
    f.findChild<QRadioButton*>(QStringLiteral("Option1(2)"))->click();
    EXPECT_EQ(f.benutzer(), 2);
    auto* kontenplan = f.findChild<QCheckBox*>(QStringLiteral("SSCheck3"));
    // The number in a box's name is not its right: SSCheck33 stands for right 23, while SSCheck3
    // happens to match.
    auto* projekt = f.findChild<QCheckBox*>(QStringLiteral("SSCheck33"));
    kontenplan->click();
    projekt->click();
    EXPECT_EQ(f.bearbeitet()[2].recht(3), -1);
    EXPECT_EQ(f.bearbeitet()[2].recht(23), -1);
    EXPECT_EQ(f.bearbeitet()[0].recht(3), 0);
    EXPECT_EQ(f.bearbeitet()[1].recht(3), -1);
    // Showing another user's rights changes no flag; the rights in force stay until "OK".
    f.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->click();
    // Selecting user 1 reloads the boxes from that user's flags: right 3 is -1, so checked, and
    // right 23 is 0, so unchecked. Unchecking the box here must not be taken for a click that
    // clears user 2's flag.
    EXPECT_TRUE(kontenplan->isChecked());
    EXPECT_FALSE(projekt->isChecked());
    EXPECT_EQ(f.bearbeitet()[2].recht(23), -1);
    EXPECT_EQ(Zugriffsrechte.Benutzer[2].recht(23), 0);
}

TEST_F(Rechtedialog, KaestchenUndRechte) {
    buecher::Form65 f;
    const std::array<int, 23> erwartet{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                       13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    EXPECT_EQ(buecher::Form65::rechtenummern(), erwartet);
    // Runs parallel to rechte: entry i names the box for right rechte[i], and both need the same
    // length because the loop counts over namen only. Names and rights part after SSCheck11;
    // SSCheck17 is right 12 and SSCheck33 right 23.
    const char* const namen[] = {"SSCheck1",  "SSCheck9",  "SSCheck10", "SSCheck11", "SSCheck17", "SSCheck18",
                                 "SSCheck21", "SSCheck22", "SSCheck23", "SSCheck24", "SSCheck26", "SSCheck27",
                                 "SSCheck29", "SSCheck30", "SSCheck31", "SSCheck33"};
    const int rechte[] = {1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    // User 1 rather than the preselected user 0, so the loop also shows that clicks go to the
    // chosen user.
    f.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->click();
    for (size_t i = 0; i < std::size(namen); ++i) {
        auto* k = f.findChild<QCheckBox*>(QLatin1String(namen[i]));
        ASSERT_NE(k, nullptr) << namen[i];
        // Two clicks take the flag from 0 to -1 and back to 0, so each box is left as it was
        // found.
        k->click();
        EXPECT_EQ(f.bearbeitet()[1].recht(rechte[i]), -1) << namen[i];
        k->click();
        EXPECT_EQ(f.bearbeitet()[1].recht(rechte[i]), 0) << namen[i];
    }
}

TEST_F(Rechtedialog, FokusAufCodefeldWaehltDenBenutzer) {
    Zugriffsrechte.Benutzer[1].recht(2) = -1;
    buecher::Form65 f;
    QFocusEvent hinein(QEvent::FocusIn);
    // The window is not shown and would get no real focus, so the event is sent directly;
    // sendEvent returns after it has been handled. The field's number is one above the user's:
    // Text2 belongs to user 1.
    QApplication::sendEvent(f.findChild<QLineEdit*>(QStringLiteral("Text2")), &hinein);
    EXPECT_EQ(f.benutzer(), 1);
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->isChecked());
    EXPECT_TRUE(f.findChild<QCheckBox*>(QStringLiteral("SSCheck2"))->isChecked());
}

TEST_F(Rechtedialog, BestaetigenSpeichertCodesUndJahr) {
    // Gives user 1 a code beforehand, so that confirming with an empty, untouched Text2 has
    // something it could wrongly delete.
    ASSERT_TRUE(zugriffscode_setzen(1, QStringLiteral("zweiter")));
    Zugriffsrechte.Benutzer[0].recht(30) = -1;  // a reserved right stays as it was
    buecher::Form65 f;
    auto* text1 = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* text2 = f.findChild<QLineEdit*>(QStringLiteral("Text2"));
    EXPECT_EQ(text1->maxLength(), ZUGRIFFSCODE_LAENGE);
    EXPECT_TRUE(text2->text().isEmpty());  // a code is never shown
    EXPECT_EQ(text1->echoMode(), QLineEdit::Password);
    // The trailing blanks do not count: the code is later matched by "geheim" without them.
    text1->setText(QStringLiteral("geheim  "));
    // Enter anywhere in the window confirms.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to a check box, not to the OK button or the window, to show that Enter is
    // caught wherever the focus is.
    QApplication::sendEvent(f.findChild<QCheckBox*>(QStringLiteral("SSCheck5")), &enter);
    EXPECT_TRUE(zugriffscode_passt(0, QStringLiteral("geheim")));
    EXPECT_TRUE(zugriffscode_passt(1, QStringLiteral("zweiter")));  // untouched box: code kept
    EXPECT_EQ(Zugriffsrechte.Benutzer[0].recht(30), -1);
    EXPECT_EQ(aufgefrischt_, 1);
    // Once user 0 has a code, head record 3 carries the mark; records 1 and 2 must come through
    // that write unchanged.
    EXPECT_EQ(kopfsatz(3), ZUGRIFFSMARKE);
    EXPECT_EQ(kopfsatz(1), QStringLiteral("FIBU5.06-50.696"));
    EXPECT_EQ(kopfsatz(2), QStringLiteral("2024"));
    // Reads the raw file: it starts with its format tag and does not contain the code in plain
    // text.
    const QByteArray datei = inhalt(QStringLiteral("ZC.COD"));
    EXPECT_TRUE(datei.startsWith("CODE3"));
    EXPECT_FALSE(datei.contains("geheim"));
    EXPECT_TRUE(text1->text().isEmpty());
}

TEST_F(Rechtedialog, LeererErsterCodeOeffnetDasJahrOhneAbfrage) {
    ASSERT_TRUE(zugriffscode_setzen(0, QStringLiteral("alt")));
    buecher::Form65 f;
    auto* text1 = f.findChild<QLineEdit*>(QStringLiteral("Text1"));
    // An empty box alone does not say whether a code is to be kept or removed. Filling and
    // clearing it counts as a change, unlike the untouched Text2 in the test above, whose user
    // keeps the code.
    text1->setText(QStringLiteral("x"));
    text1->clear();  // typed and removed again: the code is taken away
    f.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    EXPECT_FALSE(zugriffscode_gesetzt(0));
    // With user 0's code gone, the year asks for none and the mark in head record 3 is blank
    // again.
    EXPECT_FALSE(jahr_hat_zugriffscode());
    EXPECT_EQ(kopfsatz(3), QString());
}

TEST_F(Rechtedialog, SpeichernAlsNurImEigenenFormat) {
    // Removed first, so that the file's absence after OK proves that choosing format 1 wrote
    // nothing there.
    QFile::remove(pfad(QStringLiteral("fkonten.dat")));
    {
        buecher::Form33 f;
        EXPECT_EQ(f.findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->text(),
                  QStringLiteral("ZELVO NT - Format"));
        f.findChild<QRadioButton*>(QStringLiteral("Option1(1)"))->click();
        EXPECT_EQ(f.format(), 1);
        f.show();
        f.findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("fkonten.dat"))));
    }
    // A new window starts at format 0 again; the choice of 1 made in the previous one is not
    // carried over.
    buecher::Form33 f;
    EXPECT_EQ(f.format(), 0);
    f.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f, &esc);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(kopfsatz(1), QStringLiteral("FIBU5.06-50.696"));
}

TEST_F(Rechtedialog, SpeichernAlsBrauchtOffenesJahrUndRecht1) {
    // Looks for the window among the visible top-level widgets, as speichern_als_zeigen is called
    // here without a result and returns while the window is still open.
    auto offen = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form33") && w->isVisible()) return w;
        // The cast is needed because both returns of a lambda without a declared type must have
        // the same type, QWidget*; a bare nullptr would not compile.
        return static_cast<QWidget*>(nullptr);
    };
    // Each condition is tried alone first: an open year without right 1, then right 1 without an
    // open year. Only both together open the window.
    JahrOffen = 1;
    buecher::speichern_als_zeigen();
    EXPECT_EQ(offen(), nullptr);
    Zugriffsrechte.Benutzer[0].recht(1) = -1;
    JahrOffen = 0;
    buecher::speichern_als_zeigen();
    EXPECT_EQ(offen(), nullptr);
    JahrOffen = 1;
    buecher::speichern_als_zeigen();
    ASSERT_NE(offen(), nullptr);
    offen()->close();
    QApplication::processEvents();
}

TEST_F(Rechtedialog, MonatswahlUndUebersichtsgrafik) {
    Buchungsjahr = QStringLiteral("2024");
    {
        buecher::Form26 f;
        const int monat = QDate::currentDate().month();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Monatwahl 2024"));
        // The constructor already sets the global to the current month. Option index and month
        // differ by one: Option1(4) gives 5, while Option1(12), after the twelve months, gives 0.
        EXPECT_EQ(Monatswahl, monat);
        EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option1(%1)").arg(monat - 1))->isChecked());
        EXPECT_EQ(f.findChild<QRadioButton*>(QStringLiteral("Option1(2)"))->text(), QStringLiteral("&März"));
        f.findChild<QRadioButton*>(QStringLiteral("Option1(12)"))->click();
        EXPECT_EQ(Monatswahl, 0);
        f.findChild<QRadioButton*>(QStringLiteral("Option1(4)"))->click();
        EXPECT_EQ(Monatswahl, 5);
    }
    EXPECT_EQ(Monatswahl, 5);  // kept after the window is gone
    // Must be queued before monatswahl_zeigen, which blocks until the window closes; the timer
    // then fires inside that modal loop and operates the window. The ASSERT leaves only this
    // lambda, not the test.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ModalerDialog, -1);
        w->findChild<QRadioButton*>(QStringLiteral("Option1(11)"))->click();
        w->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    });
    EXPECT_EQ(buecher::monatswahl_zeigen(), 12);
    EXPECT_EQ(ModalerDialog, 0);
    buecher::Form52 g;
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Übersichtsgrafik"));
    ASSERT_NE(g.findChild<QWidget*>(QStringLiteral("Bild1")), nullptr);
    g.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&g, &esc);
    EXPECT_FALSE(g.isVisible());
}

namespace {
// Whether the text is the code of the user as stored.
bool code_passt(const ZugriffscodeSatz& benutzer, const QString& text) {
    // zugriffscode_passt compares only with the global rights, so the given user is put in slot 0
    // for the call and the whole set is restored afterwards.
    const ZugriffsrechteSatz vorher = Zugriffsrechte;
    Zugriffsrechte.Benutzer[0] = benutzer;
    const bool passt = zugriffscode_passt(0, text);
    Zugriffsrechte = vorher;
    return passt;
}
}  // namespace

// Another workstation of the office changes one user of the year's codes as its rights dialog
// does: "recht <user> <right> <value>" or "code <user> <text>".
KINDAUFGABE(zugriffsbenutzer_aendern) {
    // Argument 0 is the program folder; the word, the user counted from 0 and the values follow.
    // Exit code 1 means that opening, reading or encoding failed, 2 that the change was not
    // applied.
    if (!jahr_im_kindprozess_oeffnen(argumente.value(0))) return 1;
    Zugriffsbenutzer stand;
    if (!zugriffscodes_stand(stand)) return 1;
    const int u = argumente.value(2).toInt();
    ZugriffscodeSatz neu = stand[size_t(u)];
    if (argumente.value(1) == QLatin1String("recht"))
        neu.recht(argumente.value(3).toInt()) = int16_t(argumente.value(4).toInt());
    else if (!zugriffscode_verschluesseln(argumente.value(3), neu.Code))
        return 1;
    bool geschrieben = false;
    // Passes the user as read together with the user as wanted; the first is what the stored entry
    // is compared with before the second replaces it.
    const auto r =
        zugriffscodes_aendern({{Zugriffseintrag{u, stand[size_t(u)]}, Zugriffseintrag{u, neu}}}, &geschrieben);
    return geschrieben && r.value(0).angewandt() ? 0 : 2;
}

// Two workstations on one year's codes: A's dialog stores only the users changed in it, each
// against the user as it showed it. B's change of another user stays; A's change of a user B
// changed meanwhile is refused in the database layer's words, what A typed and clicked for it
// staying in the window, A's other change stored.
TEST_F(Rechtedialog, ZweiArbeitsplaetzeAendernNurIhreBenutzer) {
    // Under this umask an ordinarily created file would get 644, so the mode 600 checked below
    // must have been set on purpose.
    Umask022 umask;
    ASSERT_TRUE(zugriffscode_setzen(1, QStringLiteral("zwei")));
    Zugriffsrechte.Benutzer[1].recht(1) = -1;
    Zugriffsrechte.Benutzer[2].recht(1) = -1;
    ASSERT_TRUE(zugriffscodes_speichern());
    // The stored form of the code, kept to show later that A's save leaves it unchanged to the
    // character.
    const QString zwei = Zugriffsrechte.Benutzer[1].Code;
    const auto b = [this](const QStringList& was) {
        listenprobe_platz_aendern("zugriffsbenutzer_aendern", QStringList{programmordner()} + was);
    };
    const auto knopf = [](QWidget& f, const char* name) { return f.findChild<QAbstractButton*>(QLatin1String(name)); };

    // B takes right 1 from user 2 and gives user 3 a code; A gives user 1 a code and right 5.
    QPointer<buecher::Form65> a = new buecher::Form65;
    a->show();
    ASSERT_NO_FATAL_FAILURE(
        b({QStringLiteral("recht"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    ASSERT_NO_FATAL_FAILURE(b({QStringLiteral("code"), QStringLiteral("2"), QStringLiteral("drei")}));
    listenprobe_tippen(a->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("eins"));
    knopf(*a, "SSCheck5")->click();
    knopf(*a, "befehl1")->click();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(a->isVisible());
    Zugriffsbenutzer datei = listenprobe_stand(zugriffscodes_art(), pfad(QStringLiteral("ZC.COD")));
    EXPECT_TRUE(code_passt(datei[0], QStringLiteral("eins")));
    EXPECT_EQ(datei[0].recht(5), -1);
    EXPECT_EQ(datei[1].Code, zwei);
    // A's window still showed this right as -1. Writing back the whole set would have restored it;
    // 0 shows that only user 0 was stored.
    EXPECT_EQ(datei[1].recht(1), 0);
    EXPECT_TRUE(code_passt(datei[2], QStringLiteral("drei")));
    EXPECT_EQ(datei[2].recht(1), -1);
    // After OK the rights in force match the file, including what B changed in the meantime.
    EXPECT_TRUE(Zugriffsrechte.Benutzer == datei);
    EXPECT_EQ(Umask022::modus(pfad(QStringLiteral("ZC.COD"))), QStringLiteral("600"));
    delete a.data();
    const ZugriffscodeSatz eins = datei[0];

    // B gives user 3 another code; A gives user 2 right 2, and user 3 a code and right 3.
    a = new buecher::Form65;
    a->show();
    // A's window was built with "drei" as user 2's code, so its later change to that user no
    // longer fits the stored entry.
    ASSERT_NO_FATAL_FAILURE(b({QStringLiteral("code"), QStringLiteral("2"), QStringLiteral("vier")}));
    knopf(*a, "Option1(1)")->click();
    knopf(*a, "SSCheck2")->click();
    knopf(*a, "Option1(2)")->click();
    auto* text3 = a->findChild<QLineEdit*>(QStringLiteral("Text3"));
    listenprobe_tippen(text3, QStringLiteral("fuenf"));
    knopf(*a, "SSCheck3")->click();
    knopf(*a, "befehl1")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(datenbank_fehlertext(DB_VON_ANDEREM_GEAENDERT)))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->benutzer(), 2);
    EXPECT_EQ(text3->text(), QStringLiteral("fuenf"));
    EXPECT_TRUE(knopf(*a, "SSCheck3")->isChecked());
    datei = listenprobe_stand(zugriffscodes_art(), pfad(QStringLiteral("ZC.COD")));
    // A user's entry is refused as a whole: neither the code "fuenf" nor right 3 reaches the file,
    // whereas user 1's right 2 from the same OK does.
    EXPECT_TRUE(code_passt(datei[2], QStringLiteral("vier")));
    EXPECT_EQ(datei[2].recht(3), 0);
    EXPECT_EQ(datei[1].recht(2), -1);
    EXPECT_TRUE(datei[0] == eins);
    // The rights in force follow the file, not the refused input still standing in the window.
    EXPECT_TRUE(Zugriffsrechte.Benutzer == datei);
    delete a.data();
}
