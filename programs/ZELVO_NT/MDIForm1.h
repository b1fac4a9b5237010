#pragma once
// The bookkeeping program's main window: the menu bar, the toolbar, the status bar with
// its eight panels, the help line with the two combo boxes, and the appointment timer.
// Child windows open inside its MDI area.
#include <QHash>
#include <QMainWindow>
#include <QString>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QWidget;

namespace buchhaltungsprogramm {

// The companion program behind a program-file text of the menu or the refresh test (letter
// case ignored): the name of the deliverable's executable in the program folder, empty
// for a text that names none.
QString begleitprogramm_datei(const QString& programmtext);

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* eltern = nullptr);
    ~MDIForm1() override;

    // A menu item (or the entry of a submenu) by its name; nullptr when there is none.
    QAction* eintrag(const QString& name) const;
    // A toolbar button by its key.
    QAction* knopf(const QString& schluessel) const;
    // Runs a menu item's handler as a click on it does.
    void ausloesen(const QString& name);
    // The text of a status-bar panel, 1 to 8.
    QString panel(int nummer) const;

    QMdiArea* bereich = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget* Picture1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QTimer* Zeit2 = nullptr;
    QLabel* Panels[8] = {};

    int aktiv = 0;       // -1 once the window was first activated
    int veraendert = 0;  // 1 after a resize: the geometry is stored on closing

    // The account list of Combo2 from the chart in memory.
    void kontenliste_fuellen();
    // Starts the companion program of a module-menu entry.
    void begleitprogramm_starten(const QString& programmtext, int recht);
    // Closing as the close box does; true when the program ends.
    bool beenden_fragen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    QMenu* menue(QMenu* eltern, const QString& name, const QString& text);
    QAction* punkt(QMenu* eltern, const QString& name, const QString& text, std::function<void()> aktion,
                   const QString& kurz = {});
    QAction* fensterpunkt(QMenu* eltern, const QString& name, const QString& text, int recht, const QString& fenster,
                          bool modal = false, const QString& kurz = {});
    void menues_anlegen();
    void werkzeugleiste_anlegen();
    void statusleiste_anlegen();
    void hilfezeile_anlegen();
    void combo1_klick(int index);
    void combo2_klick();

    QHash<QString, QAction*> eintraege_;
    QHash<QString, QAction*> knoepfe_;
    QHash<QString, std::function<void()>> aktionen_;
    bool endet_ = false;
};

// Shows a window by name (through the program's window display), modal ones with
// ModalerDialog set meanwhile; nothing when the right is missing.
void menuefenster_zeigen(const QString& fenster, int recht, bool modal);

// The main window's refresh (hauptfenster_aktualisieren.cpp): caption, client panel, bars,
// the enables of the year state and the current user's rights, the module menu.
void hauptfenster_aktualisieren(MDIForm1& fenster);
// The program's main window, when one is loaded (nullptr otherwise).
MDIForm1* hauptfenster();
// Fills the account box "Combo2" of the main window with the number of every account.
void kontenliste_fuellen(QWidget* hauptfenster);

}  // namespace buchhaltungsprogramm
