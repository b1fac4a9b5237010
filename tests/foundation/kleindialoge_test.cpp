// The small shared windows: splash, about box, search term, disk browser, service window.
#include "testhilfe.h"
#include "zahlboxtabelle.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form15.h"
#include "foundation/windows/kleindialoge.h"
#include "foundation/zugriffscodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <vector>

#include <sodium.h>

// Gives the windows a known program name, version and version date, and removes after each test
// what would reach into the next: hooks, service window callbacks and an open Form71.
class Kleindialoge : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Programmname = QStringLiteral("ZELVO NT");
        Programmversion = QStringLiteral("5.06-50.696");
        Versionsdatum = QStringLiteral("08.03.1997");
        // The code prompt starts switched on and with no code entered, so the tests can tell
        // whether a window changed either.
        CodeabfrageUmgehen = 0;
        Zugriffscode.clear();
    }
    void TearDown() override {
        // The installed hooks and callbacks refer to local variables of the finished test. Empty
        // sets replace them before anything can call them again.
        hostmodul_einrichten(Hostmodul{});
        Dienstfenster leer;
        dienstfenster_setzen(leer);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form71")) delete w;
        OrdnerTest::TearDown();
    }
    // Answers the code prompt and has to be called before the prompt opens, because a modal window
    // blocks the caller. The zero timer fires once the window's own event loop runs. The code is
    // captured by value, as the lambda runs after this function has returned.
    static void code_tippen(const QString& code) {
        QTimer::singleShot(0, [code] {
            auto* f = qobject_cast<grundlage::Form15*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->Text1->setText(code);
            f->befehl1->click();
        });
    }
    // Finds a visible top-level window by its object name and returns null if there is none, which
    // the tests use as proof that a window did not open.
    static QWidget* offen(const QString& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(Kleindialoge, TitelbildUndInfo) {
    grundlage::ZELVO_Titelbild t;
    // Of the version 5.06-50.696 the splash shows only the part before the hyphen, while the about
    // box below shows all of it.
    EXPECT_EQ(t.Label8->text(), QStringLiteral("ZELVO NT - 5.06"));
    EXPECT_EQ(t.Label1->text(), QStringLiteral("VANTORO NT/95"));
    EXPECT_TRUE(t.windowFlags() & Qt::WindowStaysOnTopHint);

    int geheim = 0;
    Hostmodul h;
    h.geheimeinstellungen_oeffnen = [&geheim] { ++geheim; };
    hostmodul_einrichten(h);
    auto* info = new grundlage::Form19a;
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Info über ZELVO NT"));
    EXPECT_EQ(info->Label2->text(), QStringLiteral("5.06-50.696"));
    EXPECT_EQ(info->Label4->text(), QStringLiteral("08.03.1997"));
    EXPECT_TRUE(info->Label17->text().isEmpty());
    EXPECT_TRUE(info->Label14->text().contains(QStringLiteral(" x ")));
    EXPECT_TRUE(info->Label14->text().startsWith(QLatin1Char(' ')));
    // The double click goes straight to the picture. sendEvent returns only after the event is
    // handled, so the hook's counter can be read at once.
    QMouseEvent doppel(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(info->Picture1, &doppel);
    EXPECT_EQ(geheim, 1);
    info->Command1->click();
}

TEST_F(Kleindialoge, SuchbegriffNimmtImmerDenText) {
    struct Fall {
        QString alt;
        QString getippt;  // empty: box left as it is
        int taste;        // 0 button, else key
        QString erwartet;
    };
    // Escape, Return and the button all take over the text in the box; none of them brings back
    // the old term. The first case also shows that blanks at the end are cut.
    const Fall faelle[] = {
        {QStringLiteral("Miete   "), QString(), Qt::Key_Escape, QStringLiteral("Miete")},
        {QStringLiteral("Miete"), QStringLiteral("Strom"), Qt::Key_Escape, QStringLiteral("Strom")},
        {QStringLiteral("Miete"), QStringLiteral("Gas"), Qt::Key_Return, QStringLiteral("Gas")},
        {QStringLiteral("Miete"), QStringLiteral("Wasser"), 0, QStringLiteral("Wasser")},
    };
    for (const Fall& fall : faelle) {
        QString begriff = fall.alt;
        // Queued before the call that opens the modal window. The reference to fall stays valid,
        // since that call returns only after the window has closed.
        QTimer::singleShot(0, [&fall] {
            auto* f = dynamic_cast<grundlage::Form35*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->bezeichnung3->text(), fall.alt);
            if (!fall.getippt.isEmpty()) f->Text1->setText(fall.getippt);
            if (fall.taste == 0) {
                f->befehl1->click();
            } else if (fall.taste == Qt::Key_Escape) {
                f->reject();
            } else {
                // The box acts on the release of Return, so a release is sent without a press
                // before it.
                QKeyEvent los(QEvent::KeyRelease, fall.taste, Qt::NoModifier);
                QApplication::sendEvent(f->Text1, &los);
            }
        });
        grundlage::suchbegriff_abfragen(begriff);
        EXPECT_EQ(begriff, fall.erwartet);
        // The mark for an open modal window must be back at 0 however the window was closed.
        EXPECT_EQ(ModalerDialog, 0);
    }
}

TEST_F(Kleindialoge, DirectoryBlaettertNur) {
    int andere = 0;
    Hostmodul h;
    h.andere_fenster_schliessen = [&andere](int16_t n) { andere = n; };
    hostmodul_einrichten(h);
    QDir(programmordner()).mkpath(QStringLiteral("unter"));
    auto* f = new grundlage::Form20;
    // Just constructing the window asks the others to close, with its own number 20 as the
    // argument.
    EXPECT_EQ(andere, 20);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Directory"));
    f->ordner_waehlen(programmordner() + QStringLiteral("unter"));
    EXPECT_EQ(f->dateiordner(), QDir::cleanPath(programmordner() + QStringLiteral("unter")));
    f->befehl1->click();
}

TEST_F(Kleindialoge, DienstcodeAlsPasswortHash) {
    char hash[crypto_pwhash_STRBYTES];
    // sodium_init returns 0 the first time, 1 if the library is already set up and a negative
    // value on failure, so anything from 0 up is good.
    ASSERT_GE(sodium_init(), 0);
    // 10 is the length of the password in bytes. The lowest cost limits keep the test quick.
    ASSERT_EQ(crypto_pwhash_str(hash, "Wartung-42", 10, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
    const QString gespeichert = QString::fromLatin1(hash);
    // The stored value may be a password hash or plain text. A hash is verified against the typed
    // code, and typing the hash itself does not open anything. Plain text must match in full, so a
    // code one letter short is refused. Two empty texts do not match either, so a missing setting
    // lets nobody in.
    EXPECT_TRUE(grundlage::dienstcode_stimmt(QStringLiteral("Wartung-42"), gespeichert));
    EXPECT_FALSE(grundlage::dienstcode_stimmt(QStringLiteral("wartung-42"), gespeichert));
    EXPECT_FALSE(grundlage::dienstcode_stimmt(gespeichert, gespeichert));
    EXPECT_TRUE(grundlage::dienstcode_stimmt(QStringLiteral("QZT-Dienst Code"), QStringLiteral("QZT-Dienst Code")));
    EXPECT_FALSE(grundlage::dienstcode_stimmt(QStringLiteral("QZT-Dienst Cod"), QStringLiteral("QZT-Dienst Code")));
    EXPECT_FALSE(grundlage::dienstcode_stimmt(QString(), QString()));
}

TEST_F(Kleindialoge, DienstfensterNurMitDemEingestelltenCode) {
    int verweigert = 0;
    Dienstfenster d;
    d.kein_zugriff_zeigen = [&verweigert] { ++verweigert; };
    dienstfenster_setzen(d);
    // The default code, typed with one letter in another case: refused.
    code_tippen(QStringLiteral("QZT-dienst Code"));
    grundlage::geheimeinstellungen_anbieten();
    EXPECT_EQ(verweigert, 1);
    EXPECT_EQ(offen(QStringLiteral("Form71")), nullptr);
    // A refused code must not stay behind in the shared variable; the same is checked below for an
    // accepted one.
    EXPECT_TRUE(Zugriffscode.isEmpty());
    // The setting replaces the default: the old code no longer opens the window.
    ini_schreiben(QStringLiteral("Sonstiges"), QStringLiteral("Dienstcode"), QStringLiteral("Wartung-42"),
                  QStringLiteral("ZELVO_S.INI"));
    code_tippen(QStringLiteral("QZT-Dienst Code"));
    grundlage::geheimeinstellungen_anbieten();
    EXPECT_EQ(verweigert, 2);
    code_tippen(QStringLiteral("Wartung-42"));
    grundlage::geheimeinstellungen_anbieten();
    // The count of refusals has not moved, so the third code was accepted.
    EXPECT_EQ(verweigert, 2);
    auto* f = dynamic_cast<grundlage::Form71*>(offen(QStringLiteral("Form71")));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Zugriffscode.isEmpty());
    // The prompt is never switched off, whatever the box says.
    EXPECT_FALSE(f->Check3D1->isEnabled());
    // Being disabled only stops the user, code can still tick the box. The test does so to show
    // that Command3D1 at the end leaves CodeabfrageUmgehen at 0 all the same.
    f->Check3D1->setChecked(true);
    int fehlersuche = 0;
    Hostmodul h;
    h.fehlersuche_zeigen = [&fehlersuche] { ++fehlersuche; };
    hostmodul_einrichten(h);
    // A known count from before: after the text "abc" it must still be 3, and the diagnostics must
    // not have opened.
    Suchanzahl = 3;
    f->Text1->setText(QStringLiteral("abc"));
    f->Command3D2->click();
    EXPECT_EQ(fehlersuche, 0);
    EXPECT_EQ(Suchanzahl, 3);
    f->Text1->setText(QStringLiteral("7"));
    f->Command3D2->click();
    EXPECT_EQ(fehlersuche, 1);
    EXPECT_EQ(Suchanzahl, 7);
    // The count typed and pasted with every text of the table: the diagnostics open with the
    // whole number the box read, or do not open and the words stand beside the box ("12a" is
    // refused, never taken as 12).
    Zahlboxbefehl b;
    // Runs before each text of the table. -77 lies outside the box's range of 0 to 32767, so
    // finding it afterwards means that nothing was stored.
    b.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        Suchanzahl = -77;
        fehlersuche = 0;
    };
    b.ausfuehren = [&](const Zahlbox&) { f->Command3D2->click(); };
    // Reports the stored count, or nothing if the text was refused. The diagnostics must have
    // opened exactly once in the first case and not at all in the second.
    b.gespeichert = [&](const Zahlbox&) -> std::optional<double> {
        EXPECT_EQ(fehlersuche, Suchanzahl == -77 ? 0 : 1);
        if (Suchanzahl == -77) return std::nullopt;
        return Suchanzahl;
    };
    zahlboxen_durchgehen(f, {ganzzahlbox(QStringLiteral("Text1"), 0, 32767)}, b);
    Suchanzahl = 3;
    f->Command3D1->click();
    EXPECT_EQ(CodeabfrageUmgehen, 0);
}

// The words of a box in a window too low for them beside it stand in the room the layout makes
// below the box: whole, also when they grow as further keys are typed.
TEST(Zahlhinweis, WorteImRaumBleibenGanzWennSieWachsen) {
    QDialog d;
    // Five boxes in 220 by 180 pixels fill the window, so the words cannot stand beside their box.
    d.resize(220, 180);
    auto* spalte = new QVBoxLayout(&d);
    std::vector<QLineEdit*> boxen;
    for (int i = 0; i < 5; ++i) {
        auto* b = new QLineEdit(&d);
        b->setObjectName(QStringLiteral("Betrag%1").arg(i));
        grundlage::zahlbox_einrichten(b, [] { return betragsregel(2, BETRAG_CENT_HOECHSTENS); });
        spalte->addWidget(b);
        boxen.push_back(b);
    }
    d.show();
    // Showing and laying out happen through events. They must be handled before the position of a
    // box or hint means anything.
    QApplication::processEvents();
    // The middle box has neighbours above and below, which the words must not be squeezed between.
    QLineEdit* mitte = boxen[2];
    // Three decimals where the rule allows two, so the check refuses the text.
    zahl_tippen(mitte, QStringLiteral("1,005"));
    EXPECT_FALSE(grundlage::zahlbox_pruefen(mitte));
    QApplication::processEvents();
    const QLabel* hinweis = grundlage::zahlhinweis(mitte);
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->text(), grundlage::zahlbox_lesen(mitte).grund);
    EXPECT_TRUE(hinweis_ganz(&d, hinweis));
    EXPECT_TRUE(hinweis_neben(hinweis, mitte));
    // A letter more: the words for a text that is no number, longer than those for a decimal too
    // many.
    zahlfall_taste(mitte, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::processEvents();
    // The same label as before, now with new words: "1,005a" is no longer a number at all. The
    // layout has to make room again for the longer text.
    EXPECT_EQ(hinweis->text(), keine_zahl_grund());
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis_ganz(&d, hinweis));
    EXPECT_TRUE(hinweis_neben(hinweis, mitte));
}
