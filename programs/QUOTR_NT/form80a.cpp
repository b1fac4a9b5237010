/*
 * Builds the start menu and carries out its choice. Each radio button stores its number in
 * Startwahl when clicked, and weiter acts on that number when the button is pressed. Starting a
 * document closes the dialog, while the help leaves it open for another choice.
 */
#include "programs/QUOTR_NT/form80a.h"

#include "calculation/windows/Form73.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/windows/kalkulationsfenster.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/hilfe.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalkulationsprogramm {

form80a::form80a(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("form80a"));
    setWindowTitle(QStringLiteral("QUOTRIX NT"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont schrift = font();
    schrift.setBold(true);
    setFont(schrift);
    auto* aufbau = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Startmenue für Quotarix"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    aufbau->addWidget(Label1);
    // The numbers are the values weiter switches on and also the places in Option1. They skip 3
    // and 4, so those two entries stay nullptr.
    const std::array<std::pair<int, const char*>, 4> optionen = {{
        {0, "Neues Angebot, Rechnung, etc. erstellen"},
        {1, "Fortsetzen eines bestehenden Dokumentes ..."},
        {2, "Wie beginne ich ... ?"},
        {5, "erst mal nichts ... einfach kucken ..."},
    }};
    for (const auto& [index, text] : optionen) {
        auto* o = new QRadioButton(QString::fromUtf8(text), this);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(index));
        Option1[static_cast<size_t>(index)] = o;
        // The index is copied into the lambda, because the loop variable is gone by the time of
        // the click.
        connect(o, &QRadioButton::clicked, this, [this, i = index] { Startwahl = static_cast<int16_t>(i); });
        aufbau->addWidget(o);
    }
    SSCommand1 = new QPushButton(QStringLiteral("&Weiter >>"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setDefault(true);
    connect(SSCommand1, &QPushButton::clicked, this, &form80a::weiter);
    grundlage::statushilfe_anbinden(SSCommand1, QString(), QStringLiteral("Weiter"));
    aufbau->addWidget(SSCommand1);
    grundlage::fenster_positionieren(this, 1, 0);
    kalkulation::kalkulationsdialoge_schliessen(80);
    grundlage::fenster_obenhalten(this);
    warten_beenden();
}

// Startwahl starts at 0, so pressing the button without choosing anything begins a new document.
void form80a::weiter() {
    switch (Startwahl) {
    case 0:
    case 1:
        neues_dokument_fragen(kalkulation::arbeitsblatt(), 0);
        kalkulation::mandant_einstellungen_uebernehmen();
        close();
        // Choice 1 runs the same preparation as a new document first, then opens the existing one
        // after the menu has closed.
        if (Startwahl == 1) dokument_oeffnen(kalkulation::arbeitsblatt());
        break;
    case 2: hilfe_zeigen(1025); break;
    case 5: close(); break;
    default: break;
    }
}

}  // namespace kalkulationsprogramm
