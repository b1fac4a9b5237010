#pragma once
// The frame window of the customer-service program: menu, toolbar, help line and status
// bar; it opens the program's windows. Closing it asks first and ends the program.
#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QLabel;
class QToolBar;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* eltern = nullptr);

    QToolBar* Toolbar1 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 8> Panels{};

    // A menu item by its object name ("d_neu", "stamm_anlagen"); a toolbar button by its key.
    QAction* eintrag(const QString& name) const { return eintraege_.value(name); }
    QAction* knopf(const QString& schluessel) const { return knoepfe_.value(schluessel); }
    // Panel 7 the client; the help line shown while Kleine_Hilfe is -1.
    void aktualisieren();
    // Run when the user confirmed the end, in place of ending the process (tests).
    inline static std::function<void()> Programmende;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    QAction* punkt(class QMenu* menue, const QString& name, const QString& text, std::function<void()> aktion = {});
    QHash<QString, QAction*> eintraege_;
    QHash<QString, QAction*> knoepfe_;
    bool vergroessert_ = false;
    QRect normallage_;
};

// The main window of the running program, or nullptr.
MDIForm1* kundendiensthauptfenster();
