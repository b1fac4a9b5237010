/*
 * Fills a key list, maps key presses to a step between inputs, and toggles a search panel that is
 * kept inside its window.
 */
#include "articles/windows/stammfensterteile.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QWidget>

#include <algorithm>

namespace artikel {

void schluesselliste_fuellen(QListWidget* liste, const std::vector<Artikeleintrag>& eintraege) {
    liste->clear();
    for (const Artikeleintrag& e : eintraege) {
        // The list given as parent appends the item and owns it, so the next clear() deletes it.
        auto* item = new QListWidgetItem(e.schluessel, liste);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(e.nr));
    }
    liste->setCurrentRow(-1);
}

void suchpanel_anlegen(QWidget* panel) {
    panel->setAutoFillBackground(true);
    panel->hide();
}

void suchpanel_umschalten(QWidget* panel, const QWidget* anker) {
    if (panel->isVisible()) {
        panel->hide();
        return;
    }
    QWidget* fenster = panel->parentWidget();
    panel->adjustSize();
    const QPoint ecke = anker->mapTo(fenster, QPoint(0, 0));
    // Without the inner max, a panel wider than the window would give std::clamp an upper bound
    // below 0. Window 800, panel 300, anchor at 650: x becomes 500.
    const int x = std::clamp(ecke.x(), 0, std::max(0, fenster->width() - panel->width()));
    const int y = std::clamp(ecke.y(), 0, std::max(0, fenster->height() - panel->height()));
    panel->move(x, y);
    panel->show();
    panel->raise();
}

int eingabetaste_richtung(const QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return 0;
    const int taste = static_cast<const QKeyEvent*>(ereignis)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter || taste == Qt::Key_Down) return 1;
    if (taste == Qt::Key_Up) return -1;
    return 0;
}

}  // namespace artikel
