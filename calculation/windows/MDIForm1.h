#pragma once
// The calculation program's main window: the MDI area that holds the worksheet, the help
// line with its choice box, the toolbar, the status bar and the short menu. Closing it asks
// whether the program should end and offers to store a changed document first.
#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace kalkulation {

class Form73;

class MDIForm1 : public QMainWindow {
public:
    explicit MDIForm1(QWidget* eltern = nullptr);
    ~MDIForm1() override;

    QMdiArea* bereich = nullptr;
    QWidget* Picture1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QLabel*, 8> Panels{};  // StatusBar1 panels 1 to 8
    Form73* arbeitsblatt = nullptr;
    QMdiSubWindow* arbeitsblattfenster = nullptr;

    // A menu item by caption path ("&Projekt/&Neu"), a toolbar button by key.
    QAction* menuepunkt(const QString& pfad) const;
    QAction* knopf(const QString& schluessel) const;

    // The worksheet shown (and loaded when it was closed).
    void arbeitsblatt_zeigen();
    // Panel 7 the client, the help line by Kleine_Hilfe.
    void aktualisieren();
    // Whether the window state changed since it opened (the geometry is stored then).
    bool Fenster_veraendert = false;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;

private:
    QAction* punkt(QMenu* menue, const QString& pfad, const QString& text, std::function<void()> aktion);
    QAction* werkzeug(const QString& schluessel, const QString& text, std::function<void()> aktion);
    void geometrie_lesen();
    void geometrie_schreiben();

    QHash<QString, QAction*> punkte_;
    QHash<QString, QAction*> knoepfe_;
    bool geladen_ = false;
};

// The running program's main window, nullptr while there is none.
MDIForm1* kalkulationshauptfenster();

}  // namespace kalkulation
