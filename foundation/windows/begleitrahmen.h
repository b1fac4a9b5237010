#pragma once
// The shell of a companion program (article, project, calculation, letter, customer-service
// and address program): its main window frame with the toolbar, the help strip and the
// eight-panel status bar; the start-up order; and the change of client.
#include <QHash>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;

namespace grundlage {

// The main window MDIForm1 of a companion program: a dark grey MDI area, the toolbar
// Toolbar1, the help strip Picture1 (with Combo1, Label3 and Label1) and the status bar
// StatusBar1 with its eight panels: the keyboard states, date, time, the client and the
// status text. Closing it asks the program's question first.
class Begleithauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // titel: the caption; endefrage: the question closing asks (title "Ende ?").
    Begleithauptfenster(const QString& titel, const QString& endefrage, QWidget* eltern = nullptr);
    ~Begleithauptfenster() override;

    QMdiArea* bereich = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QWidget* Picture1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panels[8] = {};

    // A menu item by its caption (without "&"); nullptr when there is none.
    QAction* eintrag(const QString& text) const;
    // A toolbar button by its key.
    QAction* knopf(const QString& schluessel) const;
    // Runs a menu item as a click on it does.
    void ausloesen(const QString& text);
    // The text of a status-bar panel, 1 to 8.
    QString panel(int nummer) const;
    // Panel 7 shows the client key; the help strip is shown while Kleine_Hilfe is -1.
    void aktualisieren();
    // Run when the user confirmed the end, before any window closes: false keeps the
    // program running (a store the user cancelled or that failed).
    std::function<bool()> ende_erlaubt;
    // Run when the end is certain: every other window closed, before this one closes.
    std::function<void()> beim_beenden;
    // The title of the question closing asks.
    QString endetitel = QStringLiteral("Ende ?");

protected:
    QMenu* menue(QMenu* eltern, const QString& text);
    QAction* punkt(QMenu* menue, const QString& text, std::function<void()> aktion);
    // A toolbar button: key = description = tooltip. Without an action it does nothing.
    QAction* werkzeugknopf(const QString& schluessel, std::function<void()> aktion);
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QString endefrage_;
    bool endet_ = false;
    QHash<QString, QAction*> eintraege_;
    QHash<QString, QAction*> knoepfe_;
};

// The main window of the running companion program, or nullptr.
Begleithauptfenster* begleithauptfenster();

// What a companion program gives its start and its change of client.
struct Begleitprogrammrahmen {
    // The program's own defaults before any client is loaded (cost-kind names, year list).
    std::function<void()> vorbelegen;
    // Checks the runtime files after the runtime-file flag is read (when the flag asks).
    bool laufzeitdateien_pruefen = false;
    // Run after the client list is read, before the main window (settings the start needs
    // whatever road it then takes).
    std::function<void()> nach_mandantenliste;
    // Builds the main window (shown by the start).
    std::function<Begleithauptfenster*()> hauptfenster_anlegen;
    // Run after the client of the command line is loaded (not after the client window).
    std::function<void()> nach_kontextstart;
    // Run in place of the client window when the program starts without any command line
    // (a program with a start menu decides there); empty: the client window.
    std::function<void()> ohne_kontextzeile;
    // Every command line that is not blank is taken as a context line: one that names no
    // client is reported by the check. Otherwise a line without a comma counts as none.
    bool jede_zeile_pruefen = false;
    // Whether the start reads the command line at all; empty: always.
    std::function<bool()> kontextzeile_lesen;
    // Run once the client of the command line is taken, before its settings load.
    std::function<void()> kontext_uebernommen;
    // The program's own beginning in place of the client window: when the command line is
    // refused or not read, and without one when ohne_kontextzeile is empty (a new document,
    // a new letter). Empty: the client window.
    std::function<void()> eigener_beginn;
    // Loads the settings of the client the start found, after the client of the command
    // line and after the program's own beginning; empty: einstellungen_laden silently after
    // the client of the command line (the client window loads its own).
    std::function<void()> mandant_einstellungen_laden;
    // The main window is shown only at the end, once the client is chosen.
    bool hauptfenster_zuletzt_zeigen = false;
    // The last step, once the main window is brought up to date and shown (the worksheet).
    std::function<void()> zuletzt;
    // The busy state lasts from the splash window to the end of the start.
    bool beschaeftigt_starten = false;
    // The question of "Neu / Neuer Mandant" and its title.
    QString neuer_mandant_frage;
    QString neuer_mandant_titel;
};
inline Begleitprogrammrahmen Begleitrahmen;

// The start, in this order: program folder, runtime-file flag, splash window (and the
// busy state where the program asks for it); the file types, the program's defaults, the
// data file names, the interface flags, the client list; the main window, the splash
// window gone; the client of the command line (kontextzeile: base path, client, year)
// with its settings, or, without one or when it is refused, the program's own beginning
// or the client window; the main window brought up to date (and shown where the program
// shows it last), the program's last step, the start sound.
void begleitprogramm_starten(const QString& kontextzeile);

// The print margins in cm until a client's settings replace them: 1 left, right and top,
// 6 at the bottom.
void druckraender_vorbelegen();

// With frage -1 asks the program's question first (anything but Yes ends it); then
// mandantenwechsel.
void neuer_mandant_beginnen(int16_t frage);
// The change of client: the old client's windows and databases go (the notifier's
// mandant_gewechselt), the client window chooses, and the settings of the (new or kept)
// client load in the busy state.
void mandantenwechsel();

}  // namespace grundlage
