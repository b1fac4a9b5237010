/*
 * Shows one sentence and an OK button in a fixed-size dialog that is fully built and placed by its
 * constructor and closes through accept.
 */
#include "foundation/windows/Form70.h"

#include "foundation/windows/fensterdienste.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace grundlage {

// CustomizeWindowHint switches off the default title bar hints, so OK is the visible way out.
Form70::Form70(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Form70"));
    auto* text = new QLabel(QStringLiteral("Nöööö, hierzu gibt es leider keinen Zugriff ..."), this);
    auto* befehl1 = new QPushButton(this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    statushilfe_anbinden(befehl1, QString(), QStringLiteral("OK"));
    connect(befehl1, &QPushButton::clicked, this, &QDialog::accept);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(text);
    aufbau->addWidget(befehl1, 0, Qt::AlignHCenter);
    adjustSize();
    setFixedSize(size());
    // Placed only after adjustSize and setFixedSize, when the final size is known.
    fenster_positionieren(this, 1, 0);
}

}  // namespace grundlage
