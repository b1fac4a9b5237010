#pragma once
// The frame window of the customer-service program: menu, toolbar, help line and status
// bar; it opens the program's windows. Closing it asks first and ends the program.
#include "foundation/windows/begleitrahmen.h"

#include <QHash>

#include <functional>

class QAction;
class QMenu;

namespace kundendienstprogramm {

class MDIForm1 : public grundlage::Begleithauptfenster {
    Q_OBJECT
public:
    // programmende: run when the user confirmed the end; empty: the process ends.
    explicit MDIForm1(std::function<void()> programmende = {}, QWidget* eltern = nullptr);

    // A menu item by its object name ("d_neu", "stamm_anlagen").
    QAction* menuepunkt(const QString& name) const { return menuepunkte_.value(name); }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QAction* benannt(QMenu* menue, const QString& name, const QString& text, std::function<void()> aktion = {});
    QHash<QString, QAction*> menuepunkte_;
    bool vergroessert_ = false;
    QRect normallage_;
    std::function<void()> programmende_;
};

}  // namespace kundendienstprogramm
