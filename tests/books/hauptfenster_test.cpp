// The main window MDIForm1 and its refresh in each year state and for each user.
#include "eintragsprobe.h"
#include "testhilfe.h"

#include "books/buecherdateien.h"
#include "programs/ZELVO_NT/MDIForm1.h"
#include "payments/zahlungsports.h"
#include "payments/dta_lauf.h"
#include "payments/windows/Form92.h"
#include "foundation/einstellungsspeicher.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/windows/hilfefenster.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

// Builds the main window under different global states and checks which entries are enabled, what
// they open and what they report. The fixture sets the globals the window works from and replaces
// the host's window opener with a lambda that notes the requested form names in gezeigt_. Tests
// set the year, user and settings and then construct the window, because its title and enabled
// entries reflect the state at construction. Rights changed afterwards still count when an entry
// is triggered. Messages are collected in meldungen_ and read from there.
class Hauptfenster : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        JahrOffen = 0;
        Jahresstatus = 0;
        BS_Vollbild = -1;
        Kleine_Hilfe = -1;
        BS_Hauptmenue = -1;
        KASSENKONTO.clear();
        Mandantenkontext = {};
        Buchungsjahr.clear();
        Programmname = QStringLiteral("ZELVO NT");
        Programmversion = QStringLiteral("5.06-50.696");
        zugriffsrechte_vorbelegen();
        // From here on a request to open a form leaves its name in the list, so a test can compare
        // both the forms and their order.
        hostmodul().fenster_zeigen = [this](const QString& name) { gezeigt_ << name; };
    }
    void TearDown() override {
        // Replaced by an empty function rather than by null, so the hook stays callable after the
        // fixture that the old lambda pointed to is gone.
        hostmodul().fenster_zeigen = [](const QString&) {};
        programmstarter_setzen({});
        JahrOffen = 0;
        Jahresstatus = 0;
        zugriffsrechte_vorbelegen();
        OrdnerTest::TearDown();
    }
    // Status 0 is the ordinary open year; the tests below use 2 for a year whose opening balance
    // is still open and -1 for a closed one. Call it before constructing the window if the title
    // or the enabled entries matter.
    void jahr_oeffnen_als(int status) {
        JahrOffen = 1;
        Jahresstatus = static_cast<int16_t>(status);
        Mandantenkontext.Mandant = QStringLiteral("MUSTER");
        Buchungsjahr = QStringLiteral("1997");
    }
    // A leading @ selects the toolbar: "@Neu" looks up the button Neu, "e_buchen" the menu entry
    // of that name. An unknown name fails the test by itself, so a misspelt one cannot slip
    // through where false is expected.
    static bool an(buchhaltungsprogramm::MDIForm1& f, const QString& name) {
        QAction* a = name.startsWith(QLatin1Char('@')) ? f.knopf(name.mid(1)) : f.eintrag(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a && a->isEnabled();
    }
    QStringList gezeigt_;
};

TEST_F(Hauptfenster, OhneJahr) {
    buchhaltungsprogramm::MDIForm1 f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZELVO NT"));
    EXPECT_EQ(f.panel(7), QString());
    EXPECT_EQ(f.Zeit2->interval(), 6000);
    for (const char* n : {"@Neu", "@Laden", "@EBK", "b_ebk_aus_sbk", "b_ebk_neu", "p_laden"})
        EXPECT_TRUE(an(f, QString::fromUtf8(n))) << n;
    for (const char* n : {"@Save", "@Drucken", "@Buchen", "@Zwischenbilanz", "p_speichern", "e_buchen", "d_kasse",
                          "b_kennzahlen", "d_op"})
        EXPECT_FALSE(an(f, QString::fromUtf8(n))) << n;
    // Hidden in the design.
    for (const char* n : {"gv", "h_laptop", "e_splitting", "d_tabelle", "f_untereinander", "H_Quick"})
        EXPECT_FALSE(f.eintrag(QString::fromUtf8(n))->isVisible()) << n;
    EXPECT_FALSE(f.knopf(QStringLiteral("Taskvero"))->isVisible());
    EXPECT_FALSE(f.knopf(QStringLiteral("Quotarix"))->isVisible());
    // Counts the visible toolbar actions. A separator is an action too in Qt, so adding or hiding
    // one changes the number just as a button does.
    int sichtbar = 0;
    for (QAction* a : f.Toolbar1->actions()) sichtbar += a->isVisible() ? 1 : 0;
    EXPECT_EQ(sichtbar, 28);
    // The status text goes to panel 8, the help text to the help line.
    statuszeile_setzen(QStringLiteral("Programmstart ..."), QStringLiteral("Hilfe"));
    EXPECT_EQ(f.panel(8), QStringLiteral("Programmstart ..."));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Hilfe"));
}

TEST_F(Hauptfenster, JahrOffenAlleRechte) {
    jahr_oeffnen_als(0);
    buchhaltungsprogramm::MDIForm1 f;
    // Program name, a blank, then the client with the year in brackets.
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZELVO NT MUSTER(1997)"));
    EXPECT_EQ(f.panel(7), QStringLiteral("MUSTER"));
    for (const char* n :
         {"@Neu", "@Laden", "@Save", "@Drucken", "@Buchen", "@Zwischenbilanz", "p_speichern", "p_speichern_als",
          "e_buchen", "d_kasse", "b_kennzahlen", "b_endg_sbk", "b_vorl_sbk", "e_stamm", "e_zugriff"})
        EXPECT_TRUE(an(f, QString::fromUtf8(n))) << n;
    // The reverse of the state without a year: the entries for an opening balance are off as soon
    // as a year is open.
    for (const char* n : {"@EBK", "b_ebk_aus_sbk", "b_ebk_neu"}) EXPECT_FALSE(an(f, QString::fromUtf8(n))) << n;
    // No companion program in the program folder: the module entries are hidden.
    EXPECT_FALSE(f.eintrag(QStringLiteral("gv_rechnung"))->isVisible());
    EXPECT_FALSE(f.eintrag(QStringLiteral("gv_kunden"))->isVisible());
    EXPECT_FALSE(f.eintrag(QStringLiteral("gv_auftrag"))->isVisible());
    EXPECT_TRUE(f.eintrag(QStringLiteral("gv_nexaro"))->isVisible());
}

TEST_F(Hauptfenster, RechteUndBenutzer) {
    jahr_oeffnen_als(0);
    // User 3: no rights step; d_kasse follows the cash account.
    Zugriffsrechte.Benutzerindex = 3;
    {
        buchhaltungsprogramm::MDIForm1 f;
        EXPECT_FALSE(an(f, QStringLiteral("d_kasse")));
        EXPECT_TRUE(an(f, QStringLiteral("e_buchen")));
    }
    KASSENKONTO = QStringLiteral("1000");
    {
        buchhaltungsprogramm::MDIForm1 f;
        EXPECT_TRUE(an(f, QStringLiteral("d_kasse")));
    }
    // User 1 with right 5 but not 15; without right 1; a flag of 1 is no right.
    Zugriffsrechte.Benutzerindex = 1;
    // A reference into the global table: the rights taken away further down reach the window that
    // is already open.
    auto& b = Zugriffsrechte.Benutzer[1];
    b.Rechte.fill(-1);
    b.recht(15) = 0;
    b.recht(1) = 0;
    b.recht(19) = 1;
    buchhaltungsprogramm::MDIForm1 f;
    EXPECT_TRUE(an(f, QStringLiteral("a_einstellungen")));
    EXPECT_FALSE(an(f, QStringLiteral("e_stamm")));
    EXPECT_FALSE(an(f, QStringLiteral("e_buchen")));
    // The cash account is still set to 1000 here, so d_kasse is off because of this user's rights
    // and not for lack of an account.
    EXPECT_FALSE(an(f, QStringLiteral("d_kasse")));
    // A denied right does nothing and says nothing.
    f.ausloesen(QStringLiteral("e_buchen"));
    f.ausloesen(QStringLiteral("d_salden"));
    // The statement needs right 4, the opening balance right 10.
    b.recht(4) = 0;
    f.ausloesen(QStringLiteral("datei_auszug"));
    b.recht(10) = 0;
    // With a year open the opening balance entries are off anyway. Closing it leaves the missing
    // right 10 as the reason for the refusal.
    JahrOffen = 0;
    f.ausloesen(QStringLiteral("b_ebk_aus_sbk"));
    // Of the four entries triggered above exactly one got through, and the others stayed silent.
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form22")});
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Hauptfenster, EroeffnungsbilanzOffenUndJahrGeschlossen) {
    // The status is set before the window exists. The first window lives in its own block so that
    // the closed year below gets a newly built one.
    jahr_oeffnen_als(2);
    {
        buchhaltungsprogramm::MDIForm1 f;
        for (const char* n :
             {"@Neu", "@Laden", "@Save", "@EBK", "p_neu", "p_laden", "b_kennzahlen", "b_endg_sbk", "e_kontenarten"})
            EXPECT_FALSE(an(f, QString::fromUtf8(n))) << n;
        for (const char* n : {"e_dauer", "@Buchen", "e_buchen"}) EXPECT_TRUE(an(f, QString::fromUtf8(n))) << n;
        // Closing is refused while the opening balance is open.
        EXPECT_FALSE(f.beenden_fragen());
        // The refusal comes with a message that tells the user to finish the opening balance
        // first.
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("EBK abschließen !"));
    }
    jahr_oeffnen_als(-1);
    buchhaltungsprogramm::MDIForm1 f;
    EXPECT_FALSE(an(f, QStringLiteral("b_vorl_sbk")));
    // A closed year still allows the interim balance while the provisional closing balance is off.
    EXPECT_TRUE(an(f, QStringLiteral("@Zwischenbilanz")));
}

TEST_F(Hauptfenster, RechteMaustasteAufDerLeisteZeigtDenKurzkontenplan) {
    jahr_oeffnen_als(0);
    buchhaltungsprogramm::MDIForm1 f;
    // Emitting the signal stands for the right click, so no mouse event or visible toolbar is
    // needed.
    emit f.Toolbar1->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form109")});
    // Without right 3 nothing opens.
    Zugriffsrechte.Benutzer[0].recht(3) = 0;
    emit f.Toolbar1->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(gezeigt_.size(), 1);
}

TEST_F(Hauptfenster, BalkenNachEinstellung) {
    // Both settings are cleared before the window is built.
    BS_Vollbild = 0;
    Kleine_Hilfe = 0;
    buchhaltungsprogramm::MDIForm1 f;
    f.show();
    EXPECT_FALSE(f.Toolbar1->isVisible());
    EXPECT_FALSE(f.Picture1->isVisible());
    // isVisible() is false for any child of a window that is not shown. The visible status bar
    // proves the window is up, so the two bars above are hidden by the settings.
    EXPECT_TRUE(f.StatusBar1->isVisible());
}

TEST_F(Hauptfenster, BeendenUndGeometrie) {
    buchhaltungsprogramm::MDIForm1 f;
    // With unsaved changes marked, the answer decides. No keeps the program open and writes no
    // geometry; Yes lets it end and stores the window state first.
    meldungen_.antworten({ANTWORT_NEIN});
    f.veraendert = 1;
    EXPECT_FALSE(f.beenden_fragen());
    EXPECT_FALSE(QFile::exists(windowsordner() + QStringLiteral("ZELVO_K.INI")));
    meldungen_.antworten({ANTWORT_JA});
    EXPECT_TRUE(f.beenden_fragen());
    // The default "x" tells a missing key from a stored value. State 0 is the normal window,
    // neither minimised nor maximised.
    EXPECT_EQ(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Hauptmenue_WindowState"), QStringLiteral("x"),
                        QStringLiteral("ZELVO_K.INI"))
                  .trimmed(),
              QStringLiteral("0"));
    EXPECT_NE(ini_lesen(QStringLiteral("Fenster"), QStringLiteral("Hauptmenue_Width"), QStringLiteral("x"),
                        QStringLiteral("ZELVO_K.INI")),
              QStringLiteral("x"));
}

TEST_F(Hauptfenster, MeldungenDerMenues) {
    buchhaltungsprogramm::MDIForm1 f;
    // The entry is disabled without a year, yet ausloesen reaches its handler by name, which
    // answers with a message.
    f.ausloesen(QStringLiteral("p_speichern"));
    // The window is not rebuilt: the second entry already sees the year opened here.
    jahr_oeffnen_als(0);
    f.ausloesen(QStringLiteral("b_ebk_neu"));
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Warum wollen Sie speichern, wenn noch nichts vorhanden ist ?"));
    EXPECT_EQ(meldungen_.meldungen()[1].text, QStringLiteral("Es existiert bereits eine FIBU !"));
}

TEST_F(Hauptfenster, BegleitprogrammMitArgumentliste) {
    QString programm;
    QStringList argumente;
    Programmstarter s;
    // Records the call and reports failure, so no process is started and the error message can be
    // checked as well.
    s.starten = [&](const QString& p, const QStringList& a) {
        programm = p;
        argumente = a;
        return false;
    };
    programmstarter_setzen(s);
    Programmordner = programmordner();
    Mandantenkontext.Basispfad = QStringLiteral("/buch/");
    Mandantenkontext.Mandant = QStringLiteral("MUSTER");
    Buchungsjahr = QStringLiteral("1997");
    buchhaltungsprogramm::MDIForm1 f;
    // The name comes with a trailing blank and an extension. What is started is QUOTR_NT in the
    // program folder, with neither of them.
    f.begleitprogramm_starten(QStringLiteral("QUOTRIX_NT.EXE "), 11);
    EXPECT_EQ(programm, programmordner() + QStringLiteral("QUOTR_NT"));
    // Path, client and year travel as one argument joined by commas, not as three.
    EXPECT_EQ(argumente, QStringList{QStringLiteral("/buch/,MUSTER,1997")});
    // The start failed: the box ends in the command.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.endsWith(QStringLiteral("/buch/,MUSTER,1997")));
    // Two spellings of one program, one with a trailing blank, must lead to the same file.
    EXPECT_EQ(buchhaltungsprogramm::begleitprogramm_datei(QStringLiteral("ServTAS_NT.EXE")),
              buchhaltungsprogramm::begleitprogramm_datei(QStringLiteral("Serv-Tas.EXE ")));
}

TEST_F(Hauptfenster, RechnerUndRegisterAusDemBwlMenue) {
    jahr_oeffnen_als(0);
    buchhaltungsprogramm::MDIForm1 f;
    // The order matters: the forms expected at the end are matched by position, so the third
    // entry, d_bausparen, belongs to Form113.
    const QStringList punkte = {QStringLiteral("d_kontokorrent"), QStringLiteral("d_versicherungen"),
                                QStringLiteral("d_bausparen"),    QStringLiteral("d_spar"),
                                QStringLiteral("d_zeitschr"),     QStringLiteral("d_freistell")};
    // Without the right "Auswertungen" only the income-tax calculator opens.
    Zugriffsrechte.Benutzer[0].recht(8) = 0;
    f.eintrag(QStringLiteral("bwl_einkommen"))->trigger();
    for (const QString& p : punkte) f.eintrag(p)->trigger();
    EXPECT_EQ(gezeigt_, QStringList{QStringLiteral("Form83")});
    // The right comes back on the same window, and the list is emptied so that the second round is
    // compared on its own.
    Zugriffsrechte.Benutzer[0].recht(8) = -1;
    gezeigt_.clear();
    for (const QString& p : punkte) f.eintrag(p)->trigger();
    EXPECT_EQ(gezeigt_, (QStringList{QStringLiteral("Form91"), QStringLiteral("Form90"), QStringLiteral("Form113"),
                                     QStringLiteral("Form114"), QStringLiteral("Form88"), QStringLiteral("Form89")}));
}

TEST_F(Hauptfenster, UhrLaeuftUndFensterLassenDieStatuszeileFrei) {
    buchhaltungsprogramm::MDIForm1 f;
    // The sizes below are chosen against this height of 500: a dialog of 450 fits above the status
    // line only if it is moved up, one of 560 does not fit at all.
    f.setGeometry(0, 0, 400, 500);
    f.show();
    // The time in the status bar follows the clock.
    auto* zeit = f.findChild<QLabel*>(QStringLiteral("Panel(6)"));
    ASSERT_NE(zeit, nullptr);
    // A marker the clock cannot produce. The loop ends when the timer overwrites it, and if that
    // does not happen the pattern check below fails.
    zeit->setText(QStringLiteral("--:--"));
    const QDeadlineTimer frist(60000);  // only against a hang
    while (zeit->text() == QStringLiteral("--:--") && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(zeit->text()).hasMatch())
        << zeit->text().toStdString();

    // A window placed where it would cover the status line ends above it, or stands beside
    // the main window when it is taller than the room above the status line.
    const int leiste_oben = f.statusBar()->mapToGlobal(QPoint(0, 0)).y();
    QDialog hoch;
    hoch.resize(300, 450);
    grundlage::fenster_positionieren(&hoch, 1, -1);
    EXPECT_LE(hoch.y() + hoch.height(), leiste_oben);
    QDialog zu_hoch;
    zu_hoch.resize(200, 560);
    grundlage::fenster_positionieren(&zu_hoch, 1, -1);
    EXPECT_GT(zu_hoch.x(), f.frameGeometry().right());
    // A small one stands centred over the main window.
    QDialog klein;
    klein.resize(100, 100);
    grundlage::fenster_positionieren(&klein, 1, -1);
    const QPoint abstand = klein.frameGeometry().center() - f.frameGeometry().center();
    // The sum of both offsets may be 2, which leaves room for halves lost in integer centres: 1
    // and 1 pass, 2 and 1 do not.
    EXPECT_LE(abstand.manhattanLength(), 2) << abstand.x() << "," << abstand.y();
}

// Every entry of the main window's menu and toolbar the user can reach does something, with
// no year and with an open year: a window, a question or message, the client choice, the
// arrangement of the inner windows, or the not-available notice; none ends the program or
// closes the window. Only the backup waits for a year and stays silent without one; the
// posting of handed-over invoices stays silent while nothing was handed over.
TEST_F(Hauptfenster, JederEintragDesHauptfenstersTutEtwas) {
    grundlage::hilfefenster_einrichten(grundlage::programmhilfe_ordner());
    zahlungen::payments_fenster_einrichten();
    // The DTA run's options dialog has no way out but OK.
    QTimer dta_ok;
    QObject::connect(&dta_ok, &QTimer::timeout, &dta_ok, [] {
        if (auto* d = qobject_cast<zahlungen::Form92*>(QApplication::activeModalWidget()))
            d->findChild<QPushButton*>(QStringLiteral("Befehl1"))->click();
    });
    dta_ok.start(5);
    // Paths are the menu texts joined by slashes, with the ampersands left in. A renamed menu text
    // has to be changed here too.
    const QStringList nur_mit_jahr{QStringLiteral("&Projekt/Datensicherung/Sicherung")};
    const QString uebernahme = QStringLiteral("&Projekt/Schnittstellen .../Übernahme aus Quotarix");
    // The pass without a year comes first, because the year opened in the second pass stays open.
    for (const bool jahr : {false, true}) {
        SCOPED_TRACE(jahr ? "Jahr offen" : "ohne Jahr");
        if (jahr) jahr_oeffnen_als(0);
        buchhaltungsprogramm::MDIForm1 f;
        f.show();
        // Entries that arrange windows need something to move, so two empty inner windows are put
        // in.
        QList<QMdiSubWindow*> innen;
        for (int i = 0; i < 2; ++i) innen << f.bereich->addSubWindow(new QWidget);
        for (QMdiSubWindow* w : innen) w->show();
        // Taken after the main and inner windows are up, so that the clean-up between entries
        // spares them and closes what an entry has opened.
        const QSet<QWidget*> bleiben = Eintragsprobe::offene_fenster();
        Eintragsprobe probe(meldungen_);
        const QList<QPair<QString, QAction*>> eintraege = hauptfenstereintraege(f, f.Toolbar1);
        const QStringList pfade = eintragspfade(eintraege);
        // Spot checks that menus and toolbar were really collected. With an empty list the loop
        // below would pass without testing anything.
        for (const char* p : {"&Projekt/Ende", " &?/Starthilfe-Assistent", " &?/Info", "&Fenster/überlappend",
                              "Toolbar1/Toolbar1:Hilfe", "Toolbar1/Toolbar1:Kontaxa"})
            ASSERT_TRUE(pfade.contains(QString::fromUtf8(p))) << p;
        for (const auto& [pfad, aktion] : eintraege) {
            SCOPED_TRACE(pfad.toStdString());
            // Windows left by the previous entry go first, and the inner windows and the list are
            // reset, so that each effect can be put down to one entry.
            Eintragsprobe::neue_fenster_schliessen(bleiben);
            // Both windows get the same small rectangle, so an arrangement shows as soon as one of
            // them has moved or changed size.
            for (QMdiSubWindow* w : innen) w->setGeometry(3, 3, 40, 40);
            gezeigt_.clear();
            const Eintragswirkung w = probe.verneinend_ausloesen(aktion);
            bool angeordnet = false;
            for (QMdiSubWindow* i : innen) angeordnet = angeordnet || i->geometry() != QRect(3, 3, 40, 40);
            // One comparison covers both directions: entries that should act must act, and the
            // silent ones must stay silent. The backup is expected to give false without a year
            // and true with one, the invoice transfer false in both passes.
            EXPECT_EQ(w.etwas() || !gezeigt_.isEmpty() || angeordnet,
                      pfad != uebernahme && (jahr || !nur_mit_jahr.contains(pfad)));
            // This holds for "&Projekt/Ende" as well, which is among the triggered entries.
            EXPECT_TRUE(f.isVisible());
        }
        Eintragsprobe::neue_fenster_schliessen(bleiben);
    }
    // Takes back the global ports and the help display set up at the start, so that later tests do
    // not run with them.
    Zahlungsports = {};
    hilfeanzeige_setzen({});
}
