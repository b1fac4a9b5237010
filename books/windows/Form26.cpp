/*
 * Offers a window for choosing a month and a small window with a chart area. Form26 writes the
 * choice straight into the global Monatswahl, 1 to 12 for a month and 0 for the whole year.
 * monatswahl_zeigen runs it modally and returns that global, so the result does not depend on how
 * the window was closed. Form52 just lays out its chart, two named labels and a button.
 */
#include "books/windows/Form26.h"

#include "books/monatswahl.h"
#include "foundation/globale.h"
#include "foundation/windows/diagramm.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"

#include <QChart>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace buecher {

Form26::Form26(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form26"));
    auto* aufbau = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    const char* const monate[13] = {"&Januar",
                                    "&Februar",
                                    "&März",
                                    "&April",
                                    "Ma&i",
                                    "J&uni",
                                    "Ju&li",
                                    "Au&gust",
                                    "&September",
                                    "O&ktober",
                                    "&November",
                                    "&Dezember",
                                    "Jahresende (Jan.-Dez.)"};
    // The months fill two columns of six: August, i = 7, lands in row 1, column 1 and stores 8.
    // The year entry, i = 12, spans both columns in row 6 and stores 0. Sharing one parent makes
    // the radio buttons exclude one another.
    for (int i = 0; i < 13; ++i) {
        option1_[i] = new QRadioButton(QString::fromUtf8(monate[i]), this);
        option1_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        raster->addWidget(option1_[i], i < 12 ? i % 6 : 6, i < 12 ? i / 6 : 0, 1, i < 12 ? 1 : 2);
        const int16_t wert = static_cast<int16_t>(i == 12 ? 0 : i + 1);
        connect(option1_[i], &QRadioButton::clicked, this, [wert] { Monatswahl = wert; });
    }
    aufbau->addLayout(raster);
    auto* befehl1 =
        grundlage::dialogknopf(this, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    aufbau->addWidget(befehl1);
    connect(befehl1, &QPushButton::clicked, this, &QDialog::accept);

    grundlage::fenster_positionieren(this, 1, 0);
    setWindowTitle(QStringLiteral("Monatwahl ") + Buchungsjahr);
    // Each opening starts again at the current month and overwrites an earlier choice. The value
    // must be set here as well, since setChecked does not emit clicked; March is 3 and checks
    // button 2.
    Monatswahl = static_cast<int16_t>(QDate::currentDate().month());
    option1_[Monatswahl - 1]->setChecked(true);
}

int16_t monatswahl_zeigen() {
    // The flag is -1 while the window runs. The inner block destroys the window before the flag
    // returns to 0.
    ModalerDialog = -1;
    {
        Form26 wahl;
        wahl.exec();
    }
    ModalerDialog = 0;
    return Monatswahl;
}

Form52::Form52(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form52"));
    setWindowTitle(QStringLiteral("Übersichtsgrafik"));
    auto* raster = new QGridLayout(this);
    auto* bild1 = new grundlage::Diagramm(this, QStringLiteral("Bild1"));
    bild1->chart()->setBackgroundBrush(Qt::white);
    // Integer division gives 233 by 169 pixels.
    bild1->setFixedSize(3495 / 15, 2535 / 15);
    bild1->setBackgroundBrush(Qt::white);
    auto* oben = new QLabel(this);
    oben->setObjectName(QStringLiteral("bezeichnung1"));
    auto* unten = new QLabel(this);
    unten->setObjectName(QStringLiteral("bezeichnung2"));
    auto* befehl1 = new QPushButton(QStringLiteral("&OK"), this);
    befehl1->setObjectName(QStringLiteral("Befehl1"));
    connect(befehl1, &QPushButton::clicked, this, &QDialog::reject);
    // The chart spans the three rows of the labels and the button beside it.
    raster->addWidget(bild1, 0, 0, 3, 1);
    raster->addWidget(oben, 0, 1);
    raster->addWidget(unten, 1, 1);
    raster->addWidget(befehl1, 2, 1);
    grundlage::fenster_positionieren(this, 1, -1);
}

}  // namespace buecher
