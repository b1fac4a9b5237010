/*
 * Drives the two structure editors, form64 for the year's own structures and form64a for the
 * export copy, through clicks and keys as a user would. The windows write straight into the
 * globals Gliederungen and Exportgliederung, and the tests read the results there, in the list
 * boxes and in the recorded messages. Questions are answered from a list, so the answers have to
 * be queued before the click or key that raises them. File dialogs and print output are replaced
 * by functions and a recorder. The fixture sets up these shared pieces for each test and takes
 * them back afterwards.
 */
#include "knopfplaetze.h"
#include "gliederungstest.h"

#include "accounts/gliederungsdateien.h"
#include "accounts/windows/form64.h"
#include "accounts/windows/form64a.h"
#include "foundation/benachrichtigung.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/druckausgabe.h"
#include "printing/druckmodul.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Looks a control up by type and object name. The name is case sensitive, and a missing control is
// reported by name before null is returned.
template <typename T>
T* kind(QWidget* fenster, const QString& name) {
    T* w = fenster->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Sends press and release directly, so no event loop has to run. The release reports no button as
// still held, which is the state Qt gives after the last button goes up.
void maus_klicken(QWidget* ziel, QPoint punkt) {
    QMouseEvent druck(QEvent::MouseButtonPress, punkt, ziel->mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, punkt, ziel->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(ziel, &los);
}

// A click on row p of a list box, as the user makes it.
void zeile_klicken(QListWidget* liste, int p) {
    // These assertions leave the helper only; the calling test goes on.
    ASSERT_NE(liste, nullptr);
    ASSERT_LT(p, liste->count());
    QListWidgetItem* e = liste->item(p);
    // The row has to be in view first, because its rectangle is given in viewport coordinates and
    // could otherwise lie outside the area that takes the click.
    liste->scrollToItem(e);
    maus_klicken(liste->viewport(), liste->visualItemRect(e).center());
}

// Runs the deferred deletion of closed windows; true when the window is gone.
template <typename T>
bool geschlossen(const QPointer<T>& fenster) {
    // Without a running event loop a deferred delete would stay in the queue, and the pointer
    // would never turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return fenster.isNull();
}

// Delivers the key press straight to the target, so the tests do not depend on which widget has
// the focus.
void taste(QWidget* ziel, int code) {
    QKeyEvent druck(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
}

// Adds to the base fixture what the windows need: a counter for change notices, a recorder for
// print output and the cleanup of windows left open.
class StrukturfensterTest : public GliederungTest {
protected:
    void SetUp() override {
        GliederungTest::SetUp();
        hostmodul_einrichten(Hostmodul());
        // The receiver object is the context of the connection, so the link ends with the fixture
        // and the lambda cannot run on a destroyed test.
        QObject::connect(&benachrichtigung(), &Benachrichtigung::stammdaten_geaendert, &empfaenger_,
                         [this](Stammdatenart art) {
                             EXPECT_EQ(art, Stammdatenart::gliederungen);
                             ++nachbereitet_;
                         });
        Druckzustand = {};
        vorschauausgabe_setzen(&aufzeichnung_);
    }
    void TearDown() override {
        // The windows are gathered first, since deleting one changes the list of top-level
        // widgets. The guarded pointers turn null if one deletion takes another window with it,
        // and deleting null does nothing.
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("form64"))) fenster << w;
        for (const QPointer<QWidget>& w : fenster) delete w.data();
        // The recorder is a member of the fixture, so the print code must let go of it before the
        // fixture is destroyed.
        vorschauausgabe_setzen(nullptr);
        druck_ansicht_zuruecksetzen();
        hostmodul_einrichten(Hostmodul());
        GliederungTest::TearDown();
    }
    template <typename F>
    F* oeffnen() {
        // The window has no parent. It goes away when it closes itself or else in TearDown, which
        // is why tests that close it hold a QPointer.
        auto* f = new F();
        f->show();
        return f;
    }
    // Returns the non-empty texts in the order they were printed and skips other drawing
    // operations.
    QStringList gedruckte_texte() const {
        QStringList t;
        for (const Druckoperation& op : aufzeichnung_.operationen)
            if (op.art == Druckoperationsart::Text && !op.text.isEmpty()) t << op.text;
        return t;
    }

    // Counts the notices about changed structures; closing a window is expected to send one.
    int nachbereitet_ = 0;
    QObject empfaenger_;
    Aufzeichnungsausgabe aufzeichnung_;
};

}  // namespace

TEST_F(StrukturfensterTest, Form64ZeigtDieGeltendeGliederung) {
    auto* f = oeffnen<konten::form64>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Bilanzgliederung festlegen"));
    auto* list1 = kind<QListWidget>(f, "List1");
    // The complex structure ends at index 88, which makes 89 rows.
    ASSERT_EQ(list1->count(), 89);
    EXPECT_EQ(list1->item(2)->text(),
              QStringLiteral("    ") + kontenart_text(QString::fromUtf8("I. Immaterielle Vermögensgegenstände")));
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption3(1)")->isChecked());
    auto* list2 = kind<QListWidget>(f, "List2");
    ASSERT_EQ(list2->count(), 7);
    EXPECT_EQ(list2->item(6)->text(), QStringLiteral("Bank"));
    // The buttons that act on a chosen line stay hidden until there is one. isHidden asks for the
    // button's own flag and does not depend on whether the window is on screen.
    for (const char* name : {"befehl3", "befehl4", "befehl5", "befehl6"})
        EXPECT_TRUE(kind<QPushButton>(f, name)->isHidden()) << name;
    for (const char* name : {"befehl1", "befehl2", "befehl7", "befehl8", "befehl9", "Command3D1"})
        EXPECT_FALSE(kind<QPushButton>(f, name)->isHidden()) << name;
    // Opening marks every line with its own index.
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[5].pos_kontenplan, 5);
    EXPECT_EQ(Gliederungen.gliederung[0].zeilen[7].pos_kontenplan, 7);
}

TEST_F(StrukturfensterTest, Form64ZeileWaehlenLaedtIhreFelder) {
    auto* f = oeffnen<konten::form64>();
    auto* list1 = kind<QListWidget>(f, "List1");
    zeile_klicken(list1, 26);
    // The line text holds 40 characters, so the long heading is cut after "Unterneh".
    EXPECT_EQ(kind<QLineEdit>(f, "Text1")->text(), QStringLiteral("2. Forderungen gegen verbundene Unterneh"));
    EXPECT_EQ(kind<QPlainTextEdit>(f, "Text2")->toPlainText(), QString());
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption1(0)")->isChecked());
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption2(0)")->isChecked());
    EXPECT_TRUE(kind<QRadioButton>(f, "ssoption4(0)")->isChecked());
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption5(0)")->isChecked());
    EXPECT_TRUE(kind<QCheckBox>(f, "Kontroll1")->isChecked());
    EXPECT_EQ(kind<QListWidget>(f, "List2")->currentRow(), 2);
    for (const char* name : {"befehl3", "befehl4", "befehl5", "befehl6"})
        EXPECT_FALSE(kind<QPushButton>(f, name)->isHidden()) << name;

    // A line without section hides the closing frame; a level 0 line leaves the group choice.
    zeile_klicken(list1, 88);
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption1(3)")->isChecked());
    EXPECT_TRUE(kind<QGroupBox>(f, "SSFrame2")->isHidden());
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption2(3)")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(f, "Kontroll1")->isChecked());
    // Two values that no control can show: KOMMENTAR 0 has no button, as the buttons stand for 1
    // and up, and the ART2 text is not among the known kinds.
    Gliederungen.gliederung[1].zeilen[0].KOMMENTAR = 0;
    Gliederungen.gliederung[1].zeilen[0].ART2 = QStringLiteral("77777");
    zeile_klicken(list1, 0);
    EXPECT_FALSE(kind<QGroupBox>(f, "SSFrame2")->isHidden());
    EXPECT_TRUE(kind<QRadioButton>(f, "ssoption4(0)")->isChecked());
    EXPECT_EQ(kind<QListWidget>(f, "List2")->currentRow(), 0);
    // Storing the line turns what the controls show into valid values: the first group button
    // becomes KOMMENTAR 1 and row 0 becomes KENNUNG_NORMAL.
    kind<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[0].KOMMENTAR, 1);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[0].ART2, KENNUNG_NORMAL);
}

TEST_F(StrukturfensterTest, Form64AendernHinzufuegenLoeschen) {
    auto* f = oeffnen<konten::form64>();
    auto* list1 = kind<QListWidget>(f, "List1");
    auto* text1 = kind<QLineEdit>(f, "Text1");
    auto* text2 = kind<QPlainTextEdit>(f, "Text2");

    zeile_klicken(list1, 3);
    text1->setText(QStringLiteral("1. Lizenzen"));
    kind<QRadioButton>(f, "SSOption2(1)")->click();
    // Touching a choice takes the button for moving up away while the one for changing stays, so
    // this move is offered only straight after a selection.
    EXPECT_TRUE(kind<QPushButton>(f, "befehl5")->isHidden());
    EXPECT_FALSE(kind<QPushButton>(f, "befehl3")->isHidden());
    kind<QRadioButton>(f, "SSOption5(2)")->click();
    kind<QRadioButton>(f, "ssoption4(1)")->click();
    zeile_klicken(kind<QListWidget>(f, "List2"), 5);
    kind<QPushButton>(f, "befehl3")->click();
    const KontenartSatz& z3 = Gliederungen.gliederung[1].zeilen[3];
    EXPECT_EQ(z3.TEXT, kontenart_text(QStringLiteral("1. Lizenzen")));
    EXPECT_EQ(z3.ART, 1);
    EXPECT_EQ(z3.BERECHNUNG, 2);
    // The group is stored one higher than its button index, so button 1 gives 2. ART and
    // BERECHNUNG above hold the plain numbers 1 and 2 of their buttons.
    EXPECT_EQ(z3.KOMMENTAR, 2);
    EXPECT_EQ(z3.ART2, KENNUNG_KASSE);
    // The explanation was loaded with the line and not edited, so storing must write it back
    // unchanged.
    EXPECT_TRUE(z3.INFO.startsWith(QStringLiteral("gewerbliche Schutzrechte")));
    // The input is emptied after storing, ready for the next line.
    EXPECT_EQ(text1->text(), QString());
    EXPECT_EQ(list1->item(3)->text(), QStringLiteral("    ") + kontenart_text(QStringLiteral("1. Lizenzen")));

    // F2 adds at the end with the current choices; the explanation takes no line break.
    text1->setText(QStringLiteral("Neu"));
    text2->setPlainText(QStringLiteral("erste\nzweite"));
    taste(text1, Qt::Key_F2);
    ASSERT_EQ(Gliederungen.gliederung[1].letzte_zeile, 89);
    const KontenartSatz& neu = Gliederungen.gliederung[1].zeilen[89];
    EXPECT_EQ(neu.TEXT.trimmed(), QStringLiteral("Neu"));
    EXPECT_EQ(neu.INFO.trimmed(), QStringLiteral("erstezweite"));
    // A new line carries no marker, so no account can be taken to belong to it when the references
    // are applied.
    EXPECT_EQ(neu.pos_kontenplan, KEINE_MARKE);
    EXPECT_EQ(list1->count(), 90);
    EXPECT_EQ(text1->text(), QString());
    EXPECT_EQ(text2->toPlainText(), QString());

    // Deleting without a question; the last line stays.
    zeile_klicken(list1, 89);
    kind<QPushButton>(f, "befehl4")->click();
    EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 89);
    zeile_klicken(list1, 1);
    taste(list1, Qt::Key_F4);
    EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 88);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[1].TEXT.trimmed(),
              QString::fromUtf8("I. Immaterielle Vermögensgegenstände"));
    EXPECT_EQ(list1->count(), 89);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(StrukturfensterTest, Form64HoechstensZweihunderteinundfuenfzigZeilen) {
    // Index 250 is the highest slot, so the structure is full before the window opens.
    Gliederungen.gliederung[0].letzte_zeile = 250;
    Gliederungen.aktive_gliederung = 0;
    auto* f = oeffnen<konten::form64>();
    auto* text1 = kind<QLineEdit>(f, "Text1");
    text1->setText(QStringLiteral("zuviel"));
    kind<QPlainTextEdit>(f, "Text2")->setPlainText(QStringLiteral("weg"));
    kind<QPushButton>(f, "befehl2")->click();
    EXPECT_EQ(Gliederungen.gliederung[0].letzte_zeile, 250);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Das Maximum ist erreicht !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Konten-Eingabe"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_OK + MB_AUSRUF);
    // The inputs are emptied even though the line was refused.
    EXPECT_EQ(text1->text(), QString());
    EXPECT_EQ(kind<QPlainTextEdit>(f, "Text2")->toPlainText(), QString());
}

// Choosing a line shows "Ändern", "Löschen" and the two moves in their own places; no other
// button moves.
TEST_F(StrukturfensterTest, Form64KnoepfeBleibenBeimWaehlenStehen) {
    auto* f = oeffnen<konten::form64>();
    EXPECT_TRUE(knoepfe_bleiben_stehen(
        *f, [&] { zeile_klicken(kind<QListWidget>(f, "List1"), 10); },
        {QStringLiteral("befehl3"), QStringLiteral("befehl4"), QStringLiteral("befehl5"), QStringLiteral("befehl6")}));
}

TEST_F(StrukturfensterTest, Form64VerschiebenNurNachDerAuswahl) {
    auto* f = oeffnen<konten::form64>();
    auto* list1 = kind<QListWidget>(f, "List1");
    // Copies, because the move overwrites both slots.
    const KontenartSatz z9 = Gliederungen.gliederung[1].zeilen[9];
    const KontenartSatz z10 = Gliederungen.gliederung[1].zeilen[10];
    zeile_klicken(list1, 10);
    kind<QPushButton>(f, "befehl5")->click();
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[9].TEXT, z10.TEXT);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[10].TEXT, z9.TEXT);
    // The selection and the input fields follow the moved line, so a second click would move the
    // same line further.
    EXPECT_EQ(list1->currentRow(), 9);
    EXPECT_EQ(kind<QLineEdit>(f, "Text1")->text(), QStringLiteral("4. geleistete Anzahlungen,"));
    EXPECT_EQ(list1->item(10)->text().trimmed(), QStringLiteral("3. andere Anlagen,"));
    // The first line does not move up, the last one not down.
    zeile_klicken(list1, 0);
    kind<QPushButton>(f, "befehl5")->click();
    zeile_klicken(list1, 88);
    kind<QPushButton>(f, "befehl6")->click();
    // Both refused moves have to leave the ends of the structure where they were.
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[0].TEXT.trimmed(), QStringLiteral("(1) AKTIV"));
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[88].TEXT.trimmed(), QStringLiteral("1. System"));
    // The last but one line may still go down: it swaps with 88, and the selection goes along.
    zeile_klicken(list1, 87);
    kind<QPushButton>(f, "befehl6")->click();
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[88].TEXT.trimmed(), QStringLiteral("(4) Sonstige"));
    EXPECT_EQ(list1->currentRow(), 88);
}

TEST_F(StrukturfensterTest, Form64OkZeigtDieKontenUmUndSpeichert) {
    KontoSatz& k = konto_eintragen(1, 0, QStringLiteral("1000"), 12, 36);
    // This account sits above the deleted line, so its 0 must not change.
    KontoSatz& k0 = konto_eintragen(1, 1, QStringLiteral("1001"), 0, 0);
    QPointer<konten::form64> f = oeffnen<konten::form64>();
    // Once the window is open, the account shows its line in the active structure, here Art3.
    EXPECT_EQ(k.Gliederungszeile, 36);
    zeile_klicken(kind<QListWidget>(f, "List1"), 5);
    kind<QPushButton>(f, "befehl4")->click();
    // Has to be queued before Escape, since the question comes up while the window closes.
    meldungen_.antworten({ANTWORT_JA});
    taste(f, Qt::Key_Escape);
    EXPECT_TRUE(geschlossen(f));
    EXPECT_EQ(k.Art3, 35);
    EXPECT_EQ(k.Art1, 12);
    EXPECT_EQ(k0.Art3, 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QString::fromUtf8("Sollen die neue Gliederung dem Kontenplan angepaßt werden ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Bilanzgliederung"));
    EXPECT_EQ(meldungen_.meldungen()[1].text,
              QString::fromUtf8("Die Übertragung ist nun beendet.\rSie müssen den Kontenplan nur noch sichern !"));
    EXPECT_EQ(meldungen_.meldungen()[1].stil, MB_OK + MB_INFORMATION);
    EXPECT_EQ(nachbereitet_, 1);
    // KONTEN.ART holds the structure without the deleted line.
    Gliederungen = GliederungenSatz();
    kontenarten_laden();
    EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 87);
    EXPECT_EQ(Gliederungen.gliederung[1].zeilen[5].TEXT.trimmed(), QStringLiteral("II. Sachanlagen"));
}

TEST_F(StrukturfensterTest, Form64NeinLaesstDieKontenUndSpeichertTrotzdem) {
    KontoSatz& k = konto_eintragen(1, 0, QStringLiteral("1000"), 12, 36);
    auto* f = oeffnen<konten::form64>();
    zeile_klicken(kind<QListWidget>(f, "List1"), 5);
    kind<QPushButton>(f, "befehl4")->click();
    meldungen_.antworten({ANTWORT_NEIN});
    kind<QPushButton>(f, "befehl1")->click();
    // The account keeps 36 although its line now stands at 35, because the user declined the
    // adjustment.
    EXPECT_EQ(k.Art3, 36);
    // Just the question appears; the closing note belongs to an adjustment that was carried out.
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(datei_existiert(kontenarten_pfad()));
}

TEST_F(StrukturfensterTest, Form64BilanzartWechselUndOriginal) {
    KontoSatz& k = konto_eintragen(2, 0, QStringLiteral("2000"), 6, 25);
    auto* f = oeffnen<konten::form64>();
    auto* list1 = kind<QListWidget>(f, "List1");
    kind<QRadioButton>(f, "SSOption3(0)")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Info"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Achtung !\rBeachten Sie")));
    // The switch takes effect at once in the global, not only when the window is closed.
    EXPECT_EQ(Gliederungen.aktive_gliederung, 0);
    EXPECT_EQ(list1->count(), 34);
    // Deleting line 2 of the simple structure moves the account's simple line only.
    zeile_klicken(list1, 2);
    kind<QPushButton>(f, "befehl4")->click();

    // "Original" asks first; No changes nothing.
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_NEIN});
    taste(list1, Qt::Key_F6);
    // Still 32 from the deletion above: declining "Original" does not bring the line back.
    EXPECT_EQ(Gliederungen.gliederung[0].letzte_zeile, 32);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Gliederung"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN + MB_FRAGE);

    // The first Yes is for "Original", the second for the question when the window closes.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
    kind<QPushButton>(f, "befehl8")->click();
    // "Original" restores both structures and also returns to the complex one.
    EXPECT_EQ(Gliederungen.aktive_gliederung, 1);
    EXPECT_EQ(Gliederungen.gliederung[0].letzte_zeile, 33);
    EXPECT_EQ(list1->count(), 89);
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption3(1)")->isChecked());
    // The structures were replaced as a whole: no account follows a line.
    kind<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(k.Art1, 6);
    EXPECT_EQ(k.Art3, 25);
}

TEST_F(StrukturfensterTest, Form64WechselVorOkZeigtBeideGliederungenRichtig) {
    KontoSatz& k = konto_eintragen(2, 0, QStringLiteral("2000"), 6, 25);
    auto* f = oeffnen<konten::form64>();
    auto* list1 = kind<QListWidget>(f, "List1");
    zeile_klicken(list1, 0);
    kind<QPushButton>(f, "befehl4")->click();  // complex line 0 gone: the account's line is now 24
    kind<QRadioButton>(f, "SSOption3(0)")->click();
    zeile_klicken(list1, 3);
    kind<QPushButton>(f, "befehl4")->click();  // simple line 3 gone: the account's line is now 5
    // Queued after the switch, so the note shown there cannot use up the answer meant for the
    // closing question.
    meldungen_.antworten({ANTWORT_JA});
    kind<QPushButton>(f, "befehl1")->click();
    // Each reference follows its own structure, 6 to 5 in the simple one and 25 to 24 in the
    // complex one, although just one of them was on display at the end.
    EXPECT_EQ(k.Art1, 5);
    EXPECT_EQ(k.Art3, 24);
}

TEST_F(StrukturfensterTest, Form64LadenUebernimmtEineGliederungsdatei) {
    Gliederungsdatei d;
    d.gliederung = Gliederungen.gliederung;
    // Cut down to two lines, so the loaded structure cannot be mistaken for the default one with
    // 89.
    d.gliederung[1].letzte_zeile = 1;
    d.gliederung[1].zeilen[1].TEXT = kontenart_text(QStringLiteral("aus der Datei"));
    d.reservezahl = {33, 87};
    datei_anlegen("FIRMA/MUSTER.ART", zeilen_bytes(gliederungsdatei_zeilen(d)));
    // Stands in for the file dialog and returns the file written above, whose path is relative to
    // the program folder.
    dateiauswahlanzeige_setzen([this](QObject*, const QString&, int, int, const QString&) {
        Dateiauswahlergebnis e;
        e.datei = programmordner() + "FIRMA/MUSTER.ART";
        return e;
    });
    auto* f = oeffnen<konten::form64>();
    // Loading replaces the structures, so the window asks first.
    meldungen_.antworten({ANTWORT_JA});
    kind<QPushButton>(f, "befehl9")->click();
    auto* list1 = kind<QListWidget>(f, "List1");
    ASSERT_EQ(list1->count(), 2);
    EXPECT_EQ(list1->item(1)->text().trimmed(), QStringLiteral("aus der Datei"));
    EXPECT_EQ(Gliederungen.aktive_gliederung, 1);
}

TEST_F(StrukturfensterTest, Form64DrucktDieGeltendeGliederung) {
    // Set before the window opens, so both the display and the printout use the simple structure.
    Gliederungen.aktive_gliederung = 0;
    auto* f = oeffnen<konten::form64>();
    taste(f, Qt::Key_F5);
    const QStringList t = gedruckte_texte();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.contains(QStringLiteral("einfache Bilanzgliederung")));
    EXPECT_TRUE(t.contains(QStringLiteral("(1) AKTIV")));
    EXPECT_TRUE(t.contains(QStringLiteral("      1. Fahrzeuge")));
    EXPECT_TRUE(t.contains(QStringLiteral("kurzfr. Kreditoren")));
    EXPECT_TRUE(t.contains(QStringLiteral("UNTERKONTO")));
    // One mark is printed per line: the last index is 33, which makes 34.
    EXPECT_EQ(t.count(QStringLiteral("X")), 34);
}

TEST_F(StrukturfensterTest, Form64StatuszeileBeimZeigen) {
    QStringList status;
    statuszeile_aufzeichnen(status);
    auto* f = oeffnen<konten::form64>();
    auto* knopf = kind<QPushButton>(f, "befehl4");
    // The delete button is hidden without a selection; it is shown here so that the pointer can
    // move over it.
    knopf->setVisible(true);
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(2, 2), knopf->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(knopf, &bewegung);
    // The recorded list is local to this test, so the main window access is reset before the list
    // goes out of scope.
    hauptfensterzugang_setzen({});
    // One pointer move writes two texts, the description first and the help text after it.
    EXPECT_EQ(status, (QStringList{QString::fromUtf8("Eine angewählte Kontenart wird gelöscht ..."),
                                   QString::fromUtf8("Hilfe: Löschen")}));
}

// --- export structure editor

TEST_F(StrukturfensterTest, Form64aBeginntMitEinerLeerenZeile) {
    auto* f = oeffnen<konten::form64a>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Export-Bilanzgliederung erstellen"));
    auto* list1 = kind<QListWidget>(f, "List1");
    // A fresh export copy has its last index at 0, which is one blank line.
    ASSERT_EQ(list1->count(), 1);
    EXPECT_EQ(list1->item(0)->text().trimmed(), QString());
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption3(0)")->isChecked());
    EXPECT_TRUE(kind<QPushButton>(f, "befehl8")->isHidden());
    EXPECT_TRUE(kind<QPushButton>(f, "Command3D1")->isHidden());
    EXPECT_FALSE(kind<QPushButton>(f, "befehl10")->isHidden());
    EXPECT_EQ(kind<QComboBox>(f, "Kombi1")->currentText(), QStringLiteral("normal"));
    // Two names are spelled differently here than in form64, with "SSOption4" for "ssoption4" and
    // "kontroll1" for "Kontroll1". The lookup is case sensitive, so the spelling matters.
    EXPECT_NE(f->findChild<QRadioButton*>("SSOption4(3)"), nullptr);
    EXPECT_NE(f->findChild<QCheckBox*>("kontroll1"), nullptr);

    zeile_klicken(list1, 0);
    kind<QLineEdit>(f, "Text1")->setText(QStringLiteral("Erste"));
    kind<QComboBox>(f, "Kombi1")->setCurrentIndex(6);
    // Setting the index from code does not emit activated, which Qt sends for a choice by the
    // user, so the test emits it itself.
    emit kind<QComboBox>(f, "Kombi1")->activated(6);
    kind<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(Exportgliederung.gliederung[0].zeilen[0].TEXT.trimmed(), QStringLiteral("Erste"));
    EXPECT_EQ(Exportgliederung.gliederung[0].zeilen[0].ART2, KENNUNG_BANK);
    // Changing a line sets the flag that decides whether closing asks about saving.
    EXPECT_TRUE(f->geaendert());
    // The year's structures are untouched.
    EXPECT_EQ(Gliederungen.gliederung[0].zeilen[0].TEXT.trimmed(), QStringLiteral("(1) AKTIV"));
    // The structure shown switches without a message.
    kind<QRadioButton>(f, "SSOption3(1)")->click();
    EXPECT_EQ(Exportgliederung.angezeigte_gliederung, 1);
    EXPECT_EQ(list1->item(0)->text().trimmed(), QString());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(StrukturfensterTest, Form64aVerschiebenIstKeineAenderung) {
    Exportgliederung.gliederung = Gliederungen.gliederung;
    QPointer<konten::form64a> f = oeffnen<konten::form64a>();
    zeile_klicken(kind<QListWidget>(f, "List1"), 4);
    kind<QPushButton>(f, "befehl5")->click();
    EXPECT_EQ(Exportgliederung.gliederung[0].zeilen[3].TEXT.trimmed(), QStringLiteral("II. Forderungen"));
    // No markers are set in the export copy.
    EXPECT_EQ(Exportgliederung.gliederung[0].zeilen[3].pos_kontenplan, 0);
    taste(f, Qt::Key_Escape);
    EXPECT_TRUE(geschlossen(f));
    // A move does not count as a change, so the window closes without asking to save.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // The notice goes out on closing even when nothing counts as changed.
    EXPECT_EQ(nachbereitet_, 1);
}

TEST_F(StrukturfensterTest, Form64aAbgebrochenesLadenBehaeltDieAenderung) {
    int dialoge = 0;
    // Returns an error code and no file name, as when the user leaves the dialog without choosing.
    dateiauswahlanzeige_setzen([&](QObject*, const QString&, int, int, const QString&) {
        ++dialoge;
        Dateiauswahlergebnis e;
        e.fehler = 32755;
        return e;
    });
    QPointer<konten::form64a> f = oeffnen<konten::form64a>();
    kind<QLineEdit>(f, "Text1")->setText(QStringLiteral("ungespeichert"));
    kind<QPushButton>(f, "befehl2")->click();
    kind<QPushButton>(f, "befehl9")->click();
    EXPECT_EQ(dialoge, 1);
    // The abandoned load must not clear the flag, or the added line would be lost without a
    // question.
    EXPECT_TRUE(f->geaendert());
    meldungen_.antworten({ANTWORT_NEIN});
    kind<QPushButton>(f, "befehl1")->click();
    EXPECT_TRUE(geschlossen(f));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Gliederung abspeichern ?"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Gliederung"));
    EXPECT_EQ(Exportgliederung.gliederung[0].zeilen[1].TEXT.trimmed(), QStringLiteral("ungespeichert"));
}

TEST_F(StrukturfensterTest, Form64aSpeichernUndLaden) {
    Exportgliederung.gliederung = Gliederungen.gliederung;
    // The dialog function reads this variable by reference, so assigning a new path below
    // redirects the next dialog.
    QString gewaehlt = programmordner() + QStringLiteral("FIRMA/EXPORT.TXT");
    int aktion = 0;
    dateiauswahlanzeige_setzen([&](QObject*, const QString&, int filter, int a, const QString&) {
        EXPECT_EQ(filter, 11);
        aktion = a;
        Dateiauswahlergebnis e;
        e.datei = gewaehlt;
        return e;
    });
    QPointer<konten::form64a> f = oeffnen<konten::form64a>();
    kind<QLineEdit>(f, "Text1")->setText(QStringLiteral("Zusatz"));
    kind<QPushButton>(f, "befehl2")->click();
    ASSERT_TRUE(f->geaendert());
    kind<QPushButton>(f, "befehl10")->click();
    EXPECT_EQ(aktion, 2);
    // A successful save clears the flag, which is why the later load and the closing raise no
    // question.
    EXPECT_FALSE(f->geaendert());
    // The chosen extension is replaced: EXPORT.TXT is saved as EXPORT.ART.
    const QString datei = programmordner() + QStringLiteral("FIRMA/EXPORT.ART");
    ASSERT_TRUE(datei_existiert(datei));
    EXPECT_FALSE(datei_existiert(programmordner() + QStringLiteral("FIRMA/EXPORT.TXT")));

    // The hidden "Code" writes the text export.
    gewaehlt = programmordner() + QStringLiteral("FIRMA/CODE");
    // A programmatic click works on a hidden button as long as it is enabled.
    kind<QPushButton>(f, "Command3D1")->click();
    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(programmordner() + QStringLiteral("FIRMA/CODE.ART"), zeilen));
    // Ten text lines per structure line: 35 in the simple structure, which has 34 plus the added
    // "Zusatz", and 89 in the complex one, so 1240 in total.
    EXPECT_EQ(zeilen.size(), (35 + 89) * 10);

    // Loading shows the structure the file names; the options stay as they were.
    Exportgliederung.gliederung = Gliederungen.gliederung;
    // The exported file takes the active structure along as the one to show, so 1 is set before
    // the export.
    Gliederungen.aktive_gliederung = 1;
    ASSERT_TRUE(gliederung_exportieren(programmordner() + QStringLiteral("FIRMA/ZWEI")));
    // Starts from an empty copy, so the 89 rows below can only come from the file.
    Exportgliederung = ExportgliederungSatz();
    gewaehlt = programmordner() + QStringLiteral("FIRMA/ZWEI.ART");
    kind<QPushButton>(f, "befehl9")->click();
    EXPECT_EQ(Exportgliederung.angezeigte_gliederung, 1);
    EXPECT_EQ(kind<QListWidget>(f, "List1")->count(), 89);
    // The button still points at structure 0 while the list shows structure 1; loading does not
    // bring the two in line.
    EXPECT_TRUE(kind<QRadioButton>(f, "SSOption3(0)")->isChecked());
    taste(f, Qt::Key_Escape);
    EXPECT_TRUE(geschlossen(f));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(StrukturfensterTest, Form64aDrucktDieBearbeiteteGliederung) {
    Exportgliederung.gliederung[0].zeilen[0].TEXT = kontenart_text(QStringLiteral("Export-Zeile"));
    Exportgliederung.gliederung[0].zeilen[0].KOMMENTAR = 4;
    auto* f = oeffnen<konten::form64a>();
    kind<QPushButton>(f, "befehl7")->click();
    const QStringList t = gedruckte_texte();
    // The printout has to come from the export copy; the year's own heading "(1) AKTIV" must not
    // appear.
    EXPECT_TRUE(t.contains(QStringLiteral("Export-Zeile")));
    EXPECT_FALSE(t.contains(QStringLiteral("(1) AKTIV")));
}

TEST_F(StrukturfensterTest, Form64aOriginalFuelltNurDieExportkopie) {
    // Both values differ from what form64 leaves after "Original", active structure 1 and last
    // index 88, so any spill into the year's data would show.
    Gliederungen.aktive_gliederung = 0;
    Gliederungen.gliederung[1].letzte_zeile = 3;
    auto* f = oeffnen<konten::form64a>();
    meldungen_.antworten({ANTWORT_JA});
    taste(f, Qt::Key_F6);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(Exportgliederung.gliederung[0].letzte_zeile, 33);
    EXPECT_EQ(Exportgliederung.gliederung[1].letzte_zeile, 88);
    // The simple structure stays on display, hence 34 rows; form64 would switch to the complex
    // one.
    EXPECT_EQ(kind<QListWidget>(f, "List1")->count(), 34);
    EXPECT_EQ(Gliederungen.aktive_gliederung, 0);
    EXPECT_EQ(Gliederungen.gliederung[1].letzte_zeile, 3);
    // Filling in the originals counts as a change, unlike a move.
    EXPECT_TRUE(f->geaendert());
}
