#pragma once
// The calculation program's main window: the MDI area that holds the worksheet, the help
// line with its choice box, the toolbar, the status bar and the short menu. Closing it asks
// whether the program should end and offers to store a changed document first. The
// worksheet's caption and its showing reach it through the document's display (Anzeige).
#include "foundation/windows/begleitrahmen.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMdiSubWindow;
class QMenu;

namespace kalkulation {
class Form73;
}

namespace kalkulationsprogramm {

class form80a;

inline const QString KALKULATION_PROGRAMMNAME = QStringLiteral("QUOTRIX NT");

class MDIForm1 : public grundlage::Begleithauptfenster {
public:
    explicit MDIForm1(QWidget* eltern = nullptr);
    ~MDIForm1() override;

    kalkulation::Form73* arbeitsblatt = nullptr;
    QMdiSubWindow* arbeitsblattfenster = nullptr;

    // A menu item by caption path ("&Projekt/&Neu"), a toolbar button by key.
    QAction* menuepunkt(const QString& pfad) const;
    QAction* knopf(const QString& schluessel) const;

    // The worksheet shown (and loaded when it was closed).
    void arbeitsblatt_zeigen();
    // The start menu form80a over this window, not modal (one at a time).
    void startmenue_zeigen();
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
    QPointer<form80a> startmenue_;
    bool geladen_ = false;
};

// The running program's main window, nullptr while there is none.
MDIForm1* kalkulationshauptfenster();
// The worksheet's caption, document kind and file list and the main window brought up to
// date: the program's listener of the notifier's hauptfenster_geaendert.
void hauptfenster_aktualisieren();

}  // namespace kalkulationsprogramm
