// The project program over its real windows: the way of a new user from an empty folder
// (start menu, client window, master data, printout), the start with a context line, the
// change of client that closes the old client's database and unloads its windows, the
// main window's items, the hidden module menu and the service prompt.
#include "eintragsprobe.h"
#include "projekttest.h"

#include "druckhilfe.h"
#include "begleitprogrammtest.h"

#include "addresses/adressdatenbank.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/windows/Form87a.h"
#include "foundation/windows/begleitrahmen.h"
#include "foundation/zugriffscodes.h"
#include "platform/inidatei.h"
#include "platform/klang.h"
#include "platform/meldung.h"
#include "platform/programmstart.h"
#include "programs/TASKV_NT/projekthost.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"
#include "projects/windows/Form208.h"
#include "projects/windows/Form211.h"
#include "programs/TASKV_NT/projekthauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace projekte;
using namespace projektprogramm;

namespace {

// Stacks the companion-program, printing and project fixtures. Tests drive the real windows while
// the starting of other programs goes to a recorder, so no process is launched and each start can
// be checked afterwards.
class Projektprogramm : public BegleitprogrammTest<DruckTestAuf<ProjektTest>> {
protected:
    void SetUp() override {
        BegleitprogrammTest::SetUp();
        // Emptied after the base SetUp has run, so a test begins without a project path and what
        // it opens later depends on its own start.
        Projekt_Pfad.clear();
        Programmname = QStringLiteral("TSKV NT");
        Programmstarter s;
        // Returning true reports a successful start. The entry joins program and arguments with
        // bars, so program X with arguments a and b is kept as X|a|b.
        s.starten = [this](const QString& programm, const QStringList& argumente) {
            gestartet_ << programm + QLatin1Char('|') + argumente.join(QLatin1Char('|'));
            return true;
        };
        programmstarter_setzen(s);
    }
    void TearDown() override {
        form87a_helfer_beenden();
        // topLevelWidgets() returns its list by value, so deleting a widget does not disturb the
        // list being walked.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("form80a")) delete w;
        // The windows go while the recorder is still installed and before the base fixture takes
        // down what lies beneath them.
        hauptfenster_schliessen();
        projektfenster_entladen();
        // The installed function holds a pointer to this fixture and must not outlive it.
        programmstarter_setzen({});
        BegleitprogrammTest::TearDown();
    }
    // Counts a visible menu only: one that is hidden but not yet deleted gives nullptr, which is
    // how the tests state that the menu is gone.
    static Projektstartmenue* startmenue() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Projektstartmenue*>(w); s && s->isVisible()) return s;
        return nullptr;
    }

    QStringList gestartet_;
};

// One long walk in which each stage uses what the one before left behind: the client, then its
// database, then the project stored in it. The stages cannot be reordered.
TEST_F(Projektprogramm, DerWegEinesNeuenBenutzersVonEinemLeerenOrdner) {
    // Started without a command line from an empty folder: the main window with the start
    // menu over it; no client window yet.
    int gezeigt = 0;
    // The answer is armed before the start but stays unused there: the counter is 0 after the
    // start and 1 after the start menu's button has opened the client window.
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl7->click(); }, &gezeigt);
    projektprogramm_starten(QString());
    EXPECT_EQ(gezeigt, 0);
    grundlage::Begleithauptfenster& h = haupt();
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Taskvero"));
    EXPECT_EQ(h.panel(1), QStringLiteral("FEST"));
    Projektstartmenue* s = startmenue();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("TSKV NT"));
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Startmenue für Taskvero"));
    EXPECT_TRUE(s->findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->isChecked());
    EXPECT_NE(s->findChild<QRadioButton*>(QStringLiteral("Option1(5)")), nullptr);

    // "Weiter >>" without another choice: the client window creates the first client's
    // folder; the context stays as it was (none yet) until the client is opened.
    s->findChild<QPushButton*>(QStringLiteral("SSCommand1"))->click();
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(Mandantenkontext.Mandant.isEmpty());
    EXPECT_TRUE(QFileInfo(programmordner() + QStringLiteral("FIRMA")).isDir());
    // Queued events run first, since the menu's closing need not be complete when the click
    // returns.
    QApplication::processEvents();
    EXPECT_EQ(startmenue(), nullptr);
    // This answer presses befehl1, which makes the client current; befehl7 above left the context
    // empty. The same counter runs on, so the second showing makes it 2.
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl1->click(); }, &gezeigt);
    h.ausloesen(QStringLiteral("Neuer Mandant"));
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("FIRMA"));
    // The panel is read after an explicit refresh, so the check does not depend on when the window
    // would refresh itself.
    h.aktualisieren();
    EXPECT_EQ(h.panel(7), QStringLiteral("FIRMA"));

    // "Erfassen" creates the project database and shows the master data window.
    meldungen_.leeren();
    h.ausloesen(QStringLiteral("Erfassen"));
    EXPECT_TRUE(meldung_gezeigt(QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !")));
    EXPECT_TRUE(Projektdatenbank_offen);
    Form201* f = projektstammfenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    f->findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("2026-17"));
    f->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->setText(QStringLiteral("Neubau Schule"));
    f->findChild<QLineEdit*>(QStringLiteral("Text1(2)"))->setText(QStringLiteral("12000"));
    f->findChild<QPushButton*>(QStringLiteral("neu"))->click();
    EXPECT_EQ(f->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 1);
    // The button hides the window. The short text is then looked up through the database function,
    // which shows that the project was stored and not merely listed in the window.
    f->findChild<QPushButton*>(QStringLiteral("Command3D1"))->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("2026-17")), QStringLiteral("Neubau Schule"));

    // The project list on the printer, chosen in the program's printer choice.
    QStringList druckerwahl;
    // Stands in for the printer dialog: it notes the title and sets the choice itself, so printing
    // goes on without a user. The list compared below also proves that the choice was asked for
    // exactly once.
    druckbeobachter().druckerauswahl_zeigen = [&druckerwahl](const QString& titel) {
        druckerwahl << titel;
        Druckzustand.Druckwahl = 1;
    };
    h.ausloesen(QStringLiteral("Projekt-Liste"));
    EXPECT_EQ(druckerwahl, QStringList{QStringLiteral("Ausdruck einer Projekte-Liste")});
    EXPECT_TRUE(texte(drucker_.operationen).contains(QStringLiteral("Neubau Schule")));

    // The project view and the monitoring from the menu: both list the project, a click
    // shows it, "OK" hides and the next choice shows the same window as it was.
    nicht_verfuegbar_ = 0;
    h.ausloesen(QStringLiteral("Projektansicht"));
    auto* ansicht = h.findChild<Form208*>(QStringLiteral("Form208"));
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(ansicht->isVisible());
    QListWidget* projekte = ansicht->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_EQ(projekte->count(), 1);
    EXPECT_EQ(projekte->item(0)->text(), QStringLiteral("2026-17-Neubau Schule"));
    projekte->setCurrentRow(0);
    // setCurrentRow() moves the selection but does not emit itemClicked, so the signal is sent by
    // hand to reach the window's click handling.
    emit projekte->itemClicked(projekte->item(0));
    EXPECT_EQ(ansicht->findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("12000,00"));
    ansicht->findChild<QPushButton*>(QStringLiteral("befehl1"))->click();
    EXPECT_FALSE(ansicht->isVisible());
    h.ausloesen(QStringLiteral("Projektansicht"));
    // A count of 1 shows that the hidden window was reused. The amount is still in its label
    // without another click, so showing it again did not reset it.
    EXPECT_EQ(h.findChildren<Form208*>().size(), 1);
    EXPECT_TRUE(ansicht->isVisible());
    EXPECT_EQ(ansicht->findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("12000,00"));
    h.ausloesen(QString::fromUtf8("Projektüberwachung"));
    auto* ueberwachung = h.findChild<Form211*>(QStringLiteral("Form211"));
    ASSERT_NE(ueberwachung, nullptr);
    EXPECT_TRUE(ueberwachung->isVisible());
    EXPECT_EQ(ueberwachung->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 1);
    EXPECT_NE(ueberwachung->findChild<QListWidget*>(QStringLiteral("List2(7)")), nullptr);
    // The counter was set to 0 before the two menu choices, so neither of them ended in the
    // not-available notice.
    EXPECT_EQ(nicht_verfuegbar_, 0);

    // "Ende" does not end.
    h.ausloesen(QStringLiteral("Ende"));
    EXPECT_TRUE(h.isVisible());
    for (const char* k : {"Öffnen", "Save"}) EXPECT_FALSE(h.knopf(QString::fromUtf8(k))->isEnabled()) << k;
    EXPECT_FALSE(h.eintrag(QStringLiteral("Formular-Generator"))->isEnabled());
    EXPECT_EQ(h.knopf(QStringLiteral("Neu"))->toolTip(), QStringLiteral("Neu/Projekte verwalten"));
    EXPECT_FALSE(h.eintrag(QStringLiteral("Module"))->isVisible());

    // Closing asks; No keeps the program running, Yes ends it.
    meldungen_.leeren();
    // The answer has to be queued before close(), because the question is put and answered inside
    // that call.
    meldungen_.antworten({ANTWORT_NEIN});
    h.close();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().front().text, QStringLiteral("Wollen Sie den Taskvero wirklich beenden ?"));
    EXPECT_EQ(meldungen_.meldungen().front().titel, QStringLiteral("Beenden"));
    EXPECT_TRUE(h.isVisible());
    meldungen_.antworten({ANTWORT_JA});
    h.close();
    EXPECT_FALSE(h.isVisible());
}

TEST_F(Projektprogramm, AuchDerWegUeberDasStartmenueLiestDieEinstellungenUndSpieltDenStartklang) {
    // Before the start the sound is off; the settings read at start (here their defaults,
    // no client being chosen yet) turn it on with its file.
    SOUND_BEGINN = 0;
    SOUND_FILE_BEGINN.clear();
    // Four bytes are enough, as the player set below notes the path and does not open the file.
    datei_anlegen(QStringLiteral("Ding.WAV"), "RIFF");
    QStringList gespielt;
    klangspieler_setzen([&gespielt](const QString& datei) { gespielt << datei; });
    projektprogramm_starten(QString());
    // Taken out before the first ASSERT: the player refers to the local list, and a failing ASSERT
    // leaves the function at once, which would leave the player pointing at a dead variable.
    klangspieler_setzen({});
    ASSERT_NE(startmenue(), nullptr);
    EXPECT_EQ(SOUND_BEGINN, -1);
    EXPECT_EQ(gespielt, QStringList{programmordner() + QStringLiteral("Ding.WAV")});
}

TEST_F(Projektprogramm, OhneStartassistentKommtGleichDasMandantenfenster) {
    // With this setting at 0 the start menu is skipped and the client window opens within the
    // start itself, so its answer must be armed before projektprogramm_starten is called.
    profil_schreiben(windowsordner() + QStringLiteral("ZELVO_S.INI"), QStringLiteral("Allgemein"),
                     QStringLiteral("Anzeige_Assistent_Start"), QStringLiteral("0"));
    int gezeigt = 0;
    form87a_beantworten([](grundlage::Form87a& f) { f.befehl7->click(); }, &gezeigt);
    projektprogramm_starten(QString());
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(startmenue(), nullptr);
    // The client's folder is made; no client is current until one is opened.
    EXPECT_TRUE(QFileInfo(programmordner() + QStringLiteral("FIRMA")).isDir());
    EXPECT_TRUE(haupt().panel(7).isEmpty());
}

TEST_F(Projektprogramm, EinMandantenwechselSchliesstDieDatenbankUndEntlaedtDieFenster) {
    const QString basis = programmordner() + QStringLiteral("daten/");
    QDir().mkpath(basis + QStringLiteral("FIRMA"));
    QDir().mkpath(basis + QStringLiteral("MEIER"));
    // The index ties the set-up together: client 0 has its paths in ZELVO0.INI, client 1 in
    // ZELVO1.INI, and knopf1[1] further down picks client 1.
    mandant_eintragen(0, QStringLiteral("FIRMA"), basis);
    mandant_eintragen(1, QStringLiteral("MEIER"), basis);
    profil_schreiben(programmordner() + QStringLiteral("ZELVO0.INI"), QStringLiteral("Mandant-FIRMA-Pfade"),
                     QStringLiteral("Projekt_Pfad"), basis + QStringLiteral("FIRMA"));
    profil_schreiben(programmordner() + QStringLiteral("ZELVO1.INI"), QStringLiteral("Mandant-MEIER-Pfade"),
                     QStringLiteral("Projekt_Pfad"), basis + QStringLiteral("MEIER"));
    // The context line has three comma-separated fields: folder, client and year. The year is left
    // blank here, and naming the client is what keeps the start menu away.
    projektprogramm_starten(basis + QStringLiteral(",FIRMA,"));
    grundlage::Begleithauptfenster& h = haupt();
    EXPECT_EQ(h.panel(7), QStringLiteral("FIRMA"));
    EXPECT_EQ(startmenue(), nullptr);

    h.ausloesen(QStringLiteral("Erfassen"));
    ASSERT_NE(projektstammfenster(), nullptr);
    // absolutePath() drops the file name and absoluteFilePath() keeps the last part, so both sides
    // name the folder that FIRMA's own settings give for its projects.
    EXPECT_EQ(QFileInfo(Projektdatenbank.pfad()).absolutePath(),
              QFileInfo(basis + QStringLiteral("FIRMA")).absoluteFilePath());
    // Written to FIRMA's database as a marker: if the same number were found after the change, the
    // old database would still be in use.
    projekttest_projekt(QStringLiteral("F-1"), QStringLiteral("Firmenprojekt"));
    h.ausloesen(QStringLiteral("Projekt-Bewegungen"));
    h.ausloesen(QStringLiteral("Projektansicht"));
    h.ausloesen(QString::fromUtf8("Projektüberwachung"));
    // Makes the later nullptr checks meaningful, since a window that had never been opened would
    // pass them too.
    ASSERT_NE(h.findChild<Form208*>(), nullptr);

    // The other client: the old client's windows go and its database is closed at once.
    int gezeigt = 0;
    // Selects the second client and then opens it. Both clicks belong to one showing of the
    // window, so the counter ends at 1.
    form87a_beantworten(
        [](grundlage::Form87a& f) {
            f.knopf1[1]->click();
            f.befehl1->click();
        },
        &gezeigt);
    h.ausloesen(QStringLiteral("Neuer Mandant"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(Mandantenkontext.Mandant, QStringLiteral("MEIER"));
    QApplication::processEvents();
    EXPECT_EQ(projektstammfenster(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    bool druckwahl = false;
    // A top-level window is not found through the main window's children, so all of them are
    // searched by object name; one match anywhere sets the flag for good.
    for (QWidget* w : QApplication::topLevelWidgets()) druckwahl |= w->objectName() == QLatin1String("Form207");
    EXPECT_FALSE(druckwahl);
    EXPECT_EQ(h.findChild<Form208*>(), nullptr);
    EXPECT_EQ(h.findChild<Form211*>(), nullptr);
    // The global flag and the database object are checked separately, as either could be left
    // behind without the other.
    EXPECT_FALSE(Projektdatenbank_offen);
    EXPECT_FALSE(Projektdatenbank.offen());
    // What is used next is the new client's own database.
    meldungen_.leeren();
    h.ausloesen(QStringLiteral("Erfassen"));
    EXPECT_TRUE(meldung_gezeigt(QStringLiteral("Datenbank nicht vorhanden, Datenbank wird angelegt !")));
    EXPECT_TRUE(QFileInfo::exists(basis + QStringLiteral("MEIER/PROJEKT.MDB")));
    EXPECT_EQ(projekt_kurztext_suchen(QStringLiteral("F-1")), QString());
    ASSERT_NE(projektstammfenster(), nullptr);
    EXPECT_EQ(projektstammfenster()->findChild<QListWidget*>(QStringLiteral("List1"))->count(), 0);
}

TEST_F(Projektprogramm, ModuleStartenOhneShellMitDerKontextzeile) {
    Jahresliste = {QStringLiteral("2025"), QStringLiteral("2026")};
    QDir().mkpath(programmordner() + QStringLiteral("Meier"));
    // programmordner() ends with a separator, which is cut off for the context line. The client is
    // given in small letters and comes back as MEIER in the line passed on to other programs.
    projektprogramm_starten(programmordner().chopped(1) + QStringLiteral(",meier,2026"));
    auto* h = qobject_cast<Projekthauptfenster*>(grundlage::begleithauptfenster());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(projekt_kontextzeile(), programmordner().chopped(1) + QStringLiteral(",MEIER,2026"));
    h->modul_starten(QStringLiteral("Quotarix"));
    h->modul_starten(QStringLiteral("Kontaxa"));
    // A name that belongs to no module must start nothing: three calls leave two entries.
    h->modul_starten(QStringLiteral("rm -rf"));
    // Context line and program are parted by a single bar, so the whole line travels as one
    // argument; split at its commas it would show further bars.
    EXPECT_EQ(
        gestartet_,
        (QStringList{
            QDir(Programmordner).filePath(QStringLiteral("QUOTR_NT")) + QLatin1Char('|') + projekt_kontextzeile(),
            QDir(Programmordner).filePath(QStringLiteral("NEXAR_NT")) + QLatin1Char('|') + projekt_kontextzeile()}));
}

TEST_F(Projektprogramm, HakenDesProjektprogramms) {
    // The hooks are called directly on the returned structure, without starting the program or
    // installing them.
    Hostmodul h = projekt_hostmodul();
    meldungen_.leeren();
    EXPECT_EQ(h.konto_auswaehlen(0), QString());
    EXPECT_EQ(meldungen_.meldungen().front().text, QStringLiteral("In diesem Modul leider nicht möglich!"));
    // Messages pile up in order, so the first hook's is read at the front and this one's at the
    // back.
    h.fehlersuche_zeigen();
    EXPECT_EQ(meldungen_.meldungen().back().text, QStringLiteral("Ist in diesem Modul nicht möglich ..."));
    // The grid-cell writer leaves the column when it is 0 or less.
    QWidget fenster;
    auto* gitter = new QTableWidget(3, 3, &fenster);
    gitter->setObjectName(QStringLiteral("gitter(1)"));
    gitter->setCurrentCell(0, 2);
    // Row 1 with column 0: the row moves from 0 to 1 and the current column 2 stays, so the text
    // lands in cell (1, 2).
    h.gitter_zelle_setzen(1, &fenster, 1, 0, QStringLiteral("x"));
    // QTableWidget returns nullptr for a cell without an item, so this must hold before the text
    // is read.
    ASSERT_NE(gitter->item(1, 2), nullptr);
    EXPECT_EQ(gitter->item(1, 2)->text(), QStringLiteral("x"));
}

}  // namespace

// Every entry of the main window the user can reach does what it is for (a window, a
// question, a program started or the not-available notice); none does nothing, none ends
// the program unasked.
TEST_F(Projektprogramm, JederEintragDesHauptfenstersTutEtwas) {
    QDir().mkpath(programmordner() + QStringLiteral("MEIER"));
    projektprogramm_starten(programmordner().chopped(1) + QStringLiteral(",MEIER,"));
    grundlage::Begleithauptfenster* h = grundlage::begleithauptfenster();
    ASSERT_NE(h, nullptr);
    Eintragsprobe probe(meldungen_);
    // The main window is exempt from the clearing between entries; closing it would end the walk.
    const QSet<QWidget*> bleiben{h};
    const QList<QPair<QString, QAction*>> eintraege = hauptfenstereintraege(*h, h->Toolbar1);
    // Guards against a hollow pass: if the toolbar had not been collected, the loop would simply
    // skip its entries.
    ASSERT_TRUE(eintragspfade(eintraege).contains(QStringLiteral("Toolbar1/Toolbar1:Hilfe")));
    for (const auto& [pfad, aktion] : eintraege) {
        SCOPED_TRACE(pfad.toStdString());
        // Clears what the previous entry opened, so that each entry starts from the main window
        // alone.
        Eintragsprobe::neue_fenster_schliessen(bleiben);
        // The records grow over the whole walk, so the sizes are noted before each entry and only
        // a rise counts as its effect.
        const qsizetype gestartet = gestartet_.size();
        const qsizetype gedruckt = drucker_.operationen.size() + status_.size();
        const Eintragswirkung w = probe.verneinend_ausloesen(aktion);
        const bool druck = drucker_.operationen.size() + status_.size() > gedruckt;
        // One sign is enough: an effect seen by the probe, a recorded program start, or new
        // printer or status output.
        EXPECT_TRUE(w.etwas() || gestartet_.size() > gestartet || druck);
        EXPECT_TRUE(h->isVisible());
    }
    // The loop clears before each entry, so the windows of the last one are still open here.
    Eintragsprobe::neue_fenster_schliessen(bleiben);
}
