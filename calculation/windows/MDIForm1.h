#pragma once
// The calculation program's main window: the MDI area that holds the worksheet, the help
// line with its choice box, the toolbar, the status bar and the short menu. Closing it asks
// whether the program should end and offers to store a changed document first.
#include "foundation/windows/begleitrahmen.h"

#include <QHash>

#include <functional>

class QAction;
class QMdiSubWindow;
class QMenu;

namespace kalkulation {

class Form73;

class MDIForm1 : public grundlage::Begleithauptfenster {
public:
    explicit MDIForm1(QWidget* eltern = nullptr);
    ~MDIForm1() override;

    Form73* arbeitsblatt = nullptr;
    QMdiSubWindow* arbeitsblattfenster = nullptr;

    // A menu item by caption path ("&Projekt/&Neu"), a toolbar button by key.
    QAction* menuepunkt(const QString& pfad) const;
    QAction* knopf(const QString& schluessel) const;

    // The worksheet shown (and loaded when it was closed).
    void arbeitsblatt_zeigen();
    // Whether the window state changed since it opened (the geometry is stored then).
    bool Fenster_veraendert = false;

protected:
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
