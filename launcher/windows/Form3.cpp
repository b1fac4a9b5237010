/*
 * Lets the user pick one of the bar's two views and stores the pick at the click, with no
 * confirming button. The index of a button in Option1 is the number written to the settings, so
 * the order of the texts must follow ANSICHT_KURZ and ANSICHT_DETAIL. A double click takes the way
 * through the event filter, which also closes the dialog.
 */
#include "launcher/windows/Form3.h"

#include "launcher/leiste.h"
#include "platform/meldung.h"

#include <QEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace startleiste {

Form3::Form3(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* aufbau = new QVBoxLayout(this);
    const QString texte[2] = {QStringLiteral("Kurzdarstellung"), QStringLiteral("Detail-Darstellung")};
    // A stored value other than 0 or 1 matches neither index, so both buttons then start unmarked.
    const int ansicht = ansicht_lesen();
    for (int index = 0; index < 2; ++index) {
        Option1[index] = new QRadioButton(texte[index], this);
        Option1[index]->setObjectName(QStringLiteral("Option1(%1)").arg(index));
        // The stored view is marked without storing it again.
        Option1[index]->setChecked(ansicht == index);
        Option1[index]->installEventFilter(this);
        // setChecked does not emit clicked, so marking a button in code writes nothing; the double
        // click below has to store the view itself.
        connect(Option1[index], &QRadioButton::clicked, this, [this, index] { ansicht_waehlen(index); });
        aufbau->addWidget(Option1[index]);
    }
    setFixedSize(sizeHint().expandedTo(QSize(200, 0)));
}

void Form3::ansicht_waehlen(int index) {
    if (!ansicht_schreiben(index))
        meldung_zeigen(
            QStringLiteral("Die Darstellung konnte nicht in ") + LEISTE_INI + QStringLiteral(" gespeichert werden."),
            MB_KRITISCH, windowTitle());
}

bool Form3::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        for (int index = 0; index < 2; ++index) {
            if (ziel != Option1[index]) continue;
            Option1[index]->setChecked(true);
            ansicht_waehlen(index);
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

}  // namespace startleiste
