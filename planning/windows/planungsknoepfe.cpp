/*
 * Turns a list of button descriptions into a row of buttons in the order given and connects each
 * click to its own action or to closing the window.
 */
#include "planning/windows/planungsknoepfe.h"

#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace planung {

void planungsknoepfe_anlegen(QWidget* fenster, QWidget* leiste, QHBoxLayout* knoepfe,
                             std::initializer_list<Planungsknopf> daten) {
    for (const Planungsknopf& k : daten) {
        QPushButton* knopf = grundlage::dialogknopf(leiste, QString::fromLatin1(k.name), QString::fromLatin1(k.bild),
                                                    QString::fromUtf8(k.text));
        knoepfe->addWidget(knopf);
        grundlage::statushilfe_anbinden(knopf, QString::fromUtf8(k.status), QString::fromUtf8(k.hilfe));
        // The connection keeps its own copy of the action, so the list may be gone after the call;
        // with the window as context the connection ends with the window.
        if (k.aktion)
            QObject::connect(knopf, &QPushButton::clicked, fenster, k.aktion);
        else
            QObject::connect(knopf, &QPushButton::clicked, fenster, &QWidget::close);
    }
    knoepfe->addStretch(1);
}

}  // namespace planung
