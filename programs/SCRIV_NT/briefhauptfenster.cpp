/*
 * Forms the letter program's main window and the steps that begin a new letter. Toolbar and menu
 * actions either work on the letter sheet, which arbeitsblatt creates on demand, or call
 * neuer_mandant_beginnen. That function asks its questions first and only then lets
 * programm_neu_beginnen reset the letter and have a client chosen. The free functions reach the
 * window through one shared pointer and cope with its absence.
 */
#include "programs/SCRIV_NT/briefhauptfenster.h"
#include "programs/SCRIV_NT/briefprogramm.h"
#include "programs/SCRIV_NT/briefstartmenue.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form131.h"
#include "foundation/benachrichtigung.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungen_gesamt.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/stammdaten.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/fensterdienste.h"
#include "letters/windows/briefablauf.h"
#include "letters/windows/brieffenster.h"
#include "letters/briefdruck.h"
#include "letters/brieflayout.h"
#include "platform/hilfe.h"
#include "platform/klang.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/windows/druckfenster.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>

using namespace briefprogramm;

namespace schreibprogramm {

namespace {

// A QPointer becomes null by itself when the window is destroyed, so the destructor need not reset
// it.
QPointer<Briefhauptfenster> Hauptfenster;

// Makes captions comparable by dropping the shortcut marks and outer spaces: "&Datei " becomes
// "Datei".
QString menuetext(QString t) { return t.remove(QLatin1Char('&')).trimmed(); }

}  // namespace

Briefhauptfenster* briefhauptfenster() { return Hauptfenster.data(); }

Briefhauptfenster::Briefhauptfenster(QWidget* eltern)
    : grundlage::Begleithauptfenster(QStringLiteral("SCRV NT"),
                                     QStringLiteral("Wollen Sie wirklich den Scrivano beenden ?"), eltern) {
    Hauptfenster = this;
    // The letter program's help strip names the program and offers no choice; its panels
    // are numbered without brackets.
    Combo1->hide();
    Picture1->setFixedHeight(25);
    Label3->show();
    Label1->setText(QStringLiteral("Scrivano für Windows NT"));
    // The panels count from 0 but their names from 1, so Panels[0] is "Panel1" and Panels[7] is
    // "Panel8".
    for (int i = 0; i < 8; ++i) Panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    Toolbar1->setMovable(true);

    // The text serves as caption and object name alike. An empty action leaves the button without
    // a connection, since calling an empty std::function would throw.
    auto knopf = [this](const QString& text, std::function<void()> aktion) {
        QAction* a = Toolbar1->addAction(text);
        a->setObjectName(text);
        if (aktion) connect(a, &QAction::triggered, this, [aktion] { aktion(); });
    };
    // Passing -1 asks for confirmation before the new letter; the menu's "Neu / Neuer Mandant"
    // passes 0 and skips that question.
    knopf(QStringLiteral("Neu"), [] { schreibprogramm::neuer_mandant_beginnen(-1); });
    knopf(QStringLiteral("Öffnen"), [this] { brief_oeffnen(arbeitsblatt()); });
    knopf(QStringLiteral("Speichern"), [this] { brief_sichern(arbeitsblatt()); });
    knopf(QStringLiteral("Drucken"), [this] { briefdruck_starten(arbeitsblatt()); });
    knopf(QStringLiteral("Kontaxa"), [] {
        // The error is caught here because Qt does not support exceptions leaving a slot. Its
        // number is put straight after the title text, so 53 would show as "Fehler !53".
        try {
            adressbuch_anzeigen(0, -1);
        } catch (const Laufzeitfehler& f) {
            meldung_zeigen(QStringLiteral("Ein Fehler ist aufgetreten !") + QLatin1Char('\r') + f.text, MB_OK,
                           QStringLiteral("Fehler !") + zahl_text(f.nummer));
        }
    });
    // The letter's text has no character formats: bold and underline are not offered.
    knopf(QStringLiteral("Fettschrift"), [] { funktion_fehlt_anzeigen(); });
    knopf(QStringLiteral("Unterstreichen"), [] { funktion_fehlt_anzeigen(); });
    knopf(QStringLiteral("Hilfe"), [] { hilfe_zeigen(1110); });

    QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
    auto punkt = [this, datei](const QString& text, std::function<void()> aktion) {
        QAction* a = datei->addAction(text);
        if (aktion) connect(a, &QAction::triggered, this, [aktion] { aktion(); });
    };
    punkt(QStringLiteral("Neu / Neuer Mandant"), [] {
        schreibprogramm::neuer_mandant_beginnen(0);
        schreibprogramm::mandant_einstellungen_laden(0);
    });
    punkt(QStringLiteral("Verbano Standard neu"), [] { schreibprogramm::neuer_mandant_beginnen(-1); });
    punkt(QStringLiteral("Verbano Deluxe neu"), [] { funktion_fehlt_anzeigen(); });
    punkt(QStringLiteral("Starthilfe ..."), [this] { briefstartmenue_zeigen(arbeitsblatt()); });
    punkt(QStringLiteral("Ende"), [this] { close(); });

    // A letter whose store was cancelled or failed keeps the program open; otherwise the
    // places of the windows are kept and the letter counts as handled.
    ende_erlaubt = [this] {
        // A refusal returns before anything is changed or stored, so flag and window places stay
        // as they were.
        if (!brief_speicherfrage(this, true)) return false;
        Briefdokument.Dokument_gespeichert = -1;
        fenstergeometrie_sichern(this, QStringLiteral("Kalk_Hauptmenue"));
        // Tests blatt_ directly, because calling arbeitsblatt() here would create a sheet just as
        // the program ends.
        if (blatt_) grundlage::fensterlage_sichern(blatt_, QStringLiteral("Brief"));
        return true;
    };
    // At the end the client's data windows and databases close as at a change of client.
    beim_beenden = [] { emit benachrichtigung().mandant_gewechselt(); };
    fenstergeometrie_anwenden(this, QStringLiteral("Kalk_Hauptmenue"));
    // Looks the window up through the shared pointer at each call instead of capturing this, so a
    // title set without a window is ignored.
    Briefanzeige_aktuell.titel_setzen = [](const QString& titel) {
        if (Hauptfenster) Hauptfenster->setWindowTitle(titel);
    };
}

Briefhauptfenster::~Briefhauptfenster() {
    Briefanzeige_aktuell.titel_setzen = [](const QString&) {};
}

// Searches the menu first, with shortcut marks removed, then the toolbar by exact text. "Neu"
// finds the toolbar button, since the menu entry reads "Neu / Neuer Mandant". Returns nullptr when
// nothing matches.
QAction* Briefhauptfenster::eintrag(const QString& text) const {
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (menuetext(a->text()) == text) return a;
    for (QAction* a : Toolbar1->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Never returns nullptr: the sheet is made on the first call and shown again on later ones. Code
// that only wants to know whether a sheet exists must look at blatt_.
Form473* Briefhauptfenster::arbeitsblatt() {
    if (!blatt_) {
        // Its "Starthilfe ..." opens the start menu over it.
        blatt_ = new Form473(nullptr, briefstartmenue_zeigen);
        QMdiSubWindow* fenster = bereich->addSubWindow(blatt_, Qt::FramelessWindowHint);
        // Closing the frame deletes it together with the sheet inside.
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->showMaximized();
    }
    blatt_->show();
    return blatt_;
}

// ---------------------------------------------------------------------------------------
// The program

void mandant_einstellungen_laden(int16_t meldung) { einstellungen_laden(meldung); }

// The order matters: the old letter is cleared and the new beginning marked before the client is
// chosen, and the layout is read once that choice has returned. Without a main window the sheet is
// left out. Any early return added here must still call warten_beenden.
void programm_neu_beginnen() {
    warten_beginnen();
    brief_neu_beginnen();
    Briefdokument.Neubeginn = -1;
    hostmodul().mandant_auswaehlen(0);
    brieflayout_lesen();
    if (Hauptfenster) Hauptfenster->arbeitsblatt();
    warten_beenden();
}

// With frage at -1 the user must first confirm; other values go straight to the store question.
// Nothing is reset until both have passed. Asking about storing also creates the sheet if the main
// window has none yet.
void neuer_mandant_beginnen(int16_t frage) {
    if (frage == -1 && meldung_zeigen(QStringLiteral("Wollen Sie wirklich ein neues Dokument beginnen ?"),
                                      MB_JANEIN + MB_FRAGE, QStringLiteral("Scrivano")) != ANTWORT_JA)
        return;
    // The letter of the former client is offered for storing; Cancel keeps it.
    if (!brief_speicherfrage(Hauptfenster ? static_cast<QObject*>(Hauptfenster->arbeitsblatt()) : nullptr, true))
        return;
    programm_neu_beginnen();
}

}  // namespace schreibprogramm
