/*
 * Builds a small modal-style notice from two large lines, an explanation and one button, with no
 * state of its own. The constructor does everything: it has the host close other dialogs, stacks
 * the labels and the button, and freezes the size; the button ends the dialog through accept.
 */
#include "foundation/windows/Form63.h"

#include "foundation/hostmodul.h"
#include "foundation/windows/fensterdienste.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace grundlage {

namespace {
// The label is a child of eltern, which deletes it, so the caller only has to place it in a
// layout. Word wrap lets long text grow downwards instead of widening the window.
QLabel* sorry_text(const QString& text, int punkte, bool fett, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    QFont schrift(QStringLiteral("Times New Roman"));
    schrift.setPointSize(punkte);
    schrift.setBold(fett);
    label->setFont(schrift);
    label->setWordWrap(true);
    return label;
}
}  // namespace

Form63::Form63(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form63"));
    // The host closes its other dialogs that could lie over this one.
    hostmodul().andere_fenster_schliessen(63);
    setWindowTitle(QStringLiteral("Sorry !"));

    auto* aufbau = new QVBoxLayout(this);
    aufbau->addWidget(sorry_text(QStringLiteral("Oh, Sorry,"), 18, true, this));
    aufbau->addWidget(sorry_text(QStringLiteral("diese Funktion ist derzeit noch nicht lauffähig. "), 12, true, this));
    auto* erklaerung = new QLabel(
        QStringLiteral("Sie können aber versichert sein, daß daran gearbeitet wird (Sehr intensiv !). Es wurde nur "
                       "wegen der Planung bereits als Funktion angedeutet."),
        this);
    erklaerung->setWordWrap(true);
    aufbau->addWidget(erklaerung);

    auto* befehl1 = new QPushButton(this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("Na ja, ok"));
    connect(befehl1, &QPushButton::clicked, this, &QDialog::accept);
    aufbau->addWidget(befehl1, 0, Qt::AlignHCenter);
    resize(420, sizeHint().height());
    // The height comes from the finished layout, so this stays last: a widget added afterwards
    // would not enlarge the window.
    setFixedSize(size());
}

}  // namespace grundlage
