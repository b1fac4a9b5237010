/*
 * Builds the fixed-size wait window shown while the program is busy: a picture label, two texts
 * and a second layer with two name fields for a copy. The constructor finishes the widgets before
 * it fixes the size and places the window. The second layer, Panel2, lies outside the layout and
 * starts hidden; resizeEvent finds it by its object name and stretches it over the whole window.
 */
#include "foundation/windows/Form14.h"

#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/windows/meldungsfenster.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace grundlage {

Form14::Form14(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Form14"));
    // It only says that the program works: a box of that work hides it while it stands.
    plattform::wartefenster_kennzeichnen(this);
    // An exception in the set-up is reported in a box and does not leave the constructor, so the
    // caller still gets a window with the parts built so far.
    try {
        QFont schrift(QStringLiteral("MS Sans Serif"));
        schrift.setPointSizeF(8.25);
        schrift.setBold(true);
        setFont(schrift);

        auto* image1 = new QLabel(this);
        image1->setObjectName(QStringLiteral("Image1"));
        auto* label5 = new QLabel(QStringLiteral("Bitte warten, es wird sehr intensiv gearbeitet ..."), this);
        label5->setObjectName(QStringLiteral("Label5"));
        auto* label3 = new QLabel(
            QStringLiteral("Bitte haben Sie hierfür etwas Verständnis, aber schneller kann dieser Rechner nicht "
                           "arbeiten ..."),
            this);
        label3->setObjectName(QStringLiteral("Label3"));
        label3->setWordWrap(true);

        auto* aufbau = new QVBoxLayout(this);
        aufbau->addWidget(image1);
        aufbau->addWidget(label5);
        aufbau->addWidget(label3);

        // The panel the data backup shows over the whole window.
        auto* panel2 = new QFrame(this);
        panel2->setObjectName(QStringLiteral("Panel2"));
        // Panel2 lies over the two texts and needs its own background, or they would show through.
        panel2->setAutoFillBackground(true);
        auto* raster = new QGridLayout(panel2);
        raster->addWidget(new QLabel(QStringLiteral("von"), panel2), 0, 0);
        raster->addWidget(new QLabel(QStringLiteral("bis"), panel2), 1, 0);
        auto* label1 = new QLabel(panel2);
        label1->setObjectName(QStringLiteral("Label1"));
        auto* label2 = new QLabel(panel2);
        label2->setObjectName(QStringLiteral("Label2"));
        raster->addWidget(label1, 0, 1);
        raster->addWidget(label2, 1, 1);
        panel2->hide();

        // The size comes from the finished layout and is then fixed; the window is placed last,
        // when its size is final.
        adjustSize();
        setFixedSize(size());
        fenster_positionieren(this, 1, 0);
    } catch (...) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), 5, QString());
    }
}

void Form14::resizeEvent(QResizeEvent* ereignis) {
    QDialog::resizeEvent(ereignis);
    // The null test covers a window whose set-up stopped before Panel2 was made.
    if (auto* panel2 = findChild<QFrame*>(QStringLiteral("Panel2"))) panel2->setGeometry(rect());
}

}  // namespace grundlage
