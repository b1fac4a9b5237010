/*
 * Creates a framed label for a figure; a parent passed in owns it, without one the caller must
 * delete it.
 */
#include "projects/windows/projektfenster.h"

#include <QFrame>
#include <QLabel>

namespace projekte {

QLabel* projekt_zahlfeld(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace projekte
