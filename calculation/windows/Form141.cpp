/*
 * Builds the material list window: a row of buttons above a table that gets no rows or columns
 * here. The first button closes the window, and the other four share one handler that shows a
 * notice.
 */
#include "calculation/windows/Form141.h"

#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalkulation {

namespace {

// Turns 7305 by 5190 twips into 487 by 346 pixels.
constexpr int FORM141_TWIPS_JE_PIXEL = 15;

}  // namespace

// Closing deletes the window, so a caller must not keep its pointer beyond that.
Form141::Form141(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form141"));
    setWindowTitle(QStringLiteral("Materialliste erstellen"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(7305 / FORM141_TWIPS_JE_PIXEL, 5190 / FORM141_TWIPS_JE_PIXEL);
    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    // Adds each button to the bar as it is made, so the order of the calls is the order on screen.
    const auto knopf = [this, leiste](const char* name) {
        auto* k = new QPushButton(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        leiste->addWidget(k);
        return k;
    };
    befehl1 = knopf("befehl1");
    befehl2 = knopf("befehl2");
    befehl3 = knopf("befehl3");
    befehl4 = knopf("befehl4");
    befehl5 = knopf("befehl5");
    // These two get neither caption nor picture below, but are still connected.
    befehl2->hide();
    befehl3->hide();
    grundlage::knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::knopf_einkleiden(befehl4, QStringLiteral("i_berech"), QStringLiteral("Berechnen"));
    grundlage::knopf_einkleiden(befehl5, QStringLiteral("i_drucke"), QStringLiteral("Drucken"));
    leiste->addStretch(1);
    aufbau->addLayout(leiste);
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);
    for (QPushButton* k : {befehl2, befehl3, befehl4, befehl5})
        connect(k, &QPushButton::clicked, this, [] { funktion_fehlt_anzeigen(); });
    Grid1 = new QTableWidget(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    // The stretch gives the table all height the window gains.
    aufbau->addWidget(Grid1, 1);
    grundlage::fenster_positionieren(this, 1, 0);
}

}  // namespace kalkulation
