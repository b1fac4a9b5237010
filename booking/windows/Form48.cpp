/*
 * Shows debit, credit and balance totals per account class in two grids, the classes above and a
 * single totals line below. The constructor does nearly all the work: it builds menu and buttons,
 * has the totals computed once and writes them into the cells. Nothing refreshes the figures
 * afterwards, so later bookings appear only when the window is opened anew. The other methods
 * serve the open window: keeping it in front, copying from the class grid and closing by key.
 */
#include "booking/windows/Form48.h"

#include "accounts/windows/kontenfensterkit.h"
#include "foundation/windows/ansichtshilfe.h"
#include "books/gitterzellen.h"
#include "books/windows/fenster_schliessen.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace buchen {

namespace {
const char* const KLASSENSUMMEN_KOPF[] = {"Klasse", "Summe Soll", "Summe Haben", "Saldo S", "Saldo H"};
// One heading row plus room for ten classes: class index c is written to row c + 1, so index 0
// lands in row 1 and index 9 in row 10, the last.
constexpr int KLASSEN_ZEILEN = 11;
}  // namespace

Form48::Form48(QWidget* eltern) : QDialog(eltern) {
    warten_beginnen();
    buecher::andere_fenster_schliessen(48);
    setObjectName(QStringLiteral("Form48"));
    setWindowTitle(QStringLiteral("Salden-Summen"));
    auto* aufbau = new QVBoxLayout(this);

    auto* menues = new QMenuBar(this);
    QMenu* ss = menues->addMenu(QStringLiteral("Salden_Summen"));
    ss->setObjectName(QStringLiteral("ss"));
    QAction* ss_menue = ss->addAction(QStringLiteral("Menue"));
    ss_menue->setObjectName(QStringLiteral("ss_menue"));
    connect(ss_menue, &QAction::triggered, this, [this] { accept(); });
    QMenu* bearbeiten = menues->addMenu(QStringLiteral("Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("ss_bearbeiten"));
    QAction* ss_kopieren = bearbeiten->addAction(QStringLiteral("kopieren"));
    ss_kopieren->setObjectName(QStringLiteral("ss_kopieren"));
    ss_kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    ss_kopieren->setShortcutContext(Qt::WindowShortcut);
    // The dialog itself also carries the action, so that Ctrl+Insert works while the window is
    // active and the menu is closed.
    addAction(ss_kopieren);
    connect(ss_kopieren, &QAction::triggered, this, [this] { kopieren(); });
    aufbau->setMenuBar(menues);

    QList<QPushButton*> k;
    aufbau->addWidget(konten::kontenleiste_anlegen(
        this, {{"befehl1", "i_ok", QStringLiteral("OK")}, {"befehl2", "i_nadel", QStringLiteral("nadeln")}}, k));
    befehl2_ = k[1];
    connect(k[0], &QPushButton::clicked, this, [this] { accept(); });
    connect(k[1], &QPushButton::clicked, this, [this] { befehl2_klick(); });
    grundlage::statushilfe_anbinden(k[0], QStringLiteral("Die Saldensummen werden verlassen ..."), QString());
    grundlage::statushilfe_anbinden(k[1], QStringLiteral("Fenster bleibt im Vordergrund ..."),
                                    QStringLiteral("Vordergrund"));
    grundlage::statuszeile_leeren_anbinden(this);
    grundlage::fenster_positionieren(this, 1, -1);

    summen_ = klassensummen_berechnen();

    const bool linien = Gitter_Salden_Summen != 0;
    // Both grids take the same widths and alignments; this keeps each total under its column.
    const std::initializer_list<int> breiten = {1150, 1700, 1700, 1700, 1700};
    const std::initializer_list<Qt::Alignment> ausrichtung = {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignRight,
                                                              Qt::AlignRight, Qt::AlignRight};
    gitter0_ = grundlage::ansichtsgitter_anlegen(this, QStringLiteral("Gitter(0)"), KLASSEN_ZEILEN, breiten,
                                                 ausrichtung, linien);
    gitter1_ = grundlage::ansichtsgitter_anlegen(this, QStringLiteral("Gitter(1)"), 1, breiten, ausrichtung, linien);
    // One row plus the frame above and below: a row of 20 pixels with a frame of 1 gives 22.
    gitter1_->setFixedHeight(gitter1_->rowHeight(0) + 2 * gitter1_->frameWidth());
    for (grundlage::Gitter* g : {gitter0_, gitter1_}) {
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grundlage::statuszeile_leeren_anbinden(g->viewport());
    }
    // Scroll bars are switched off, so the grid must be high enough for all eleven rows or the
    // lowest classes could not be reached.
    gitter0_->setMinimumHeight(gitter0_->rowHeight(0) * KLASSEN_ZEILEN + 2 * gitter0_->frameWidth());
    for (int s = 0; s < 5; ++s) gitterzelle_schreiben(gitter0_, 0, s, QString::fromUtf8(KLASSENSUMMEN_KOPF[s]));
    for (int c = 0; c < static_cast<int>(summen_.Klassen.size()); ++c) {
        const Summenzeile& z = summen_.Klassen[static_cast<size_t>(c)];
        gitterzelle_schreiben(gitter0_, c + 1, 0, z.Text);
        const auto texte = z.texte(false);
        for (int s = 0; s < 4; ++s) gitterzelle_schreiben(gitter0_, c + 1, s + 1, texte[static_cast<size_t>(s)]);
    }
    // Without the balance file (said) the totals line stays empty, not 0.
    if (summen_.gelesen) {
        gitterzelle_schreiben(gitter1_, 0, 0, summen_.Summe.Text);
        const auto summe = summen_.Summe.texte(true);
        for (int s = 0; s < 4; ++s) gitterzelle_schreiben(gitter1_, 0, s + 1, summe[static_cast<size_t>(s)]);
    }
    aufbau->addWidget(gitter0_, 1);
    aufbau->addWidget(gitter1_);
    resize(pixel_aus_twips(8400), pixel_aus_twips(4600));
    warten_beenden();
}

void Form48::befehl2_klick() {
    grundlage::fenster_obenhalten(this);
    befehl2_->hide();
}

// Copies from the class grid only; the totals line is a grid of its own and is not included.
void Form48::kopieren() { grundlage::gitterauswahl_kopieren(gitter0_); }

// Escape ends the dialog with accept(), the same result as OK and the menu entry; the base class
// would report a rejection instead.
void Form48::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

}  // namespace buchen
