/*
 * Shows all profit and loss accounts against the twelve months in one grid, with a closing sum
 * row. The constructor builds the window, closes open account statements and calls
 * uebersicht_fuellen(), which has the global Erfolgsuebersicht computed and copies it into the
 * cells. The grid is filled once, on opening, and n_ keeps the number of account rows. Printing
 * goes through a separate function that gets nothing from the window.
 */
#include "closing/windows/Form66.h"

#include "closing/monatsabschluss_druck.h"
#include "foundation/fenstergeometrie.h"
#include "foundation/windows/ansichtshilfe.h"
#include "foundation/windows/gitter.h"
#include "closing/erfolgsauswertung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "platform/laufzeit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace abschluss {

namespace {
QString uebersichtsbetrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }
}  // namespace

Form66::Form66(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form66"));
    setWindowTitle(QStringLiteral("Gesamt-Übersicht der Erfolgskonten"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(pixel_aus_twips(8445), pixel_aus_twips(4500));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* bar = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    befehl1 = grundlage::dialogknopf(leiste, QStringLiteral("befehl1"), QStringLiteral("i_ok"), QStringLiteral("OK"));
    befehl2 = grundlage::dialogknopf(leiste, QStringLiteral("befehl2"), QStringLiteral("i_drucke"),
                                     QStringLiteral("Drucken"));
    bar->addWidget(befehl1);
    bar->addWidget(befehl2);
    bar->addStretch(1);
    connect(befehl1, &QPushButton::clicked, this, &QWidget::close);
    connect(befehl2, &QPushButton::clicked, this, &Form66::drucken);
    grundlage::statushilfe_anbinden(befehl1, QStringLiteral("Beenden der Gesamt-Übersicht ..."), QString());
    grundlage::statushilfe_anbinden(befehl2, QStringLiteral("Die Gesamt-Übersicht wird ausgedruckt ..."),
                                    QStringLiteral("Drucken"));
    // Starts with two rows, heading and sum, and 13 columns for the account and the months;
    // uebersicht_fuellen() sets the real row count and the width of the month columns.
    gitter_ = grundlage::ansichtsgitter_grundform(this, QStringLiteral("Gitter(0)"), 2, 13, {1500});
    gitter_->setShowGrid(Gitter_Gesamt_Uebersicht != 0);
    spalte->addWidget(gitter_, 1);

    // The account statements are closed first.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == QStringLiteral("Form17")) w->close();
    grundlage::fenster_positionieren(this, 0, -1);
    uebersicht_fuellen();
    // Adds the maximized flag to the existing state instead of replacing it.
    setWindowState(windowState() | Qt::WindowMaximized);
    installEventFilter(this);
    gitter_->installEventFilter(this);
}

void Form66::uebersicht_fuellen() {
    if (Monatsnamen.value(1).isEmpty()) monatsnamen_vorbelegen();
    warten_beginnen();
    const std::vector<Erfolgskonto> konten = erfolgskonten();
    // An account file that could not be read (said) leaves the grid without rows.
    n_ = std::max(0, erfolgsuebersicht_fuellen());
    // One row each for heading and sum on top of the accounts: 40 accounts give 42 rows, with the
    // sum in row 41.
    gitter_->setRowCount(n_ + 2);
    const auto zelle = [this](int r, int s, const QString& text) {
        auto* z = new QTableWidgetItem(text);
        z->setTextAlignment((s == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // The grid takes ownership of the item and deletes one it replaces, so nothing has to be
        // freed here.
        gitter_->setItem(r, s, z);
    };
    zelle(0, 0, QStringLiteral("Konto\\Monat"));
    const QFontMetrics masse(gitter_->font());
    int breitest = 0;
    for (int r = 1; r <= n_; ++r) {
        // konten counts from 0, the grid and Erfolgsuebersicht from 1: row 1 shows konten[0]
        // beside Erfolgsuebersicht[m][1]. Both must therefore list the accounts in the same order.
        const KontoSatz& k = konten[size_t(r - 1)].satz();
        zelle(r, 0, text_fest(k.Nummer, 5) + QLatin1Char(' ') + k.Kurzzeichen);
        for (int m = 1; m <= 12; ++m) {
            const QString t = uebersichtsbetrag(Erfolgsuebersicht[size_t(m)][size_t(r)]);
            zelle(r, m, t);
            // Collects the widest amount over all accounts and months, so that the month columns
            // can share one width.
            breitest = std::max(breitest, masse.horizontalAdvance(t));
        }
    }
    zelle(n_ + 1, 0, QStringLiteral("Summe"));
    // Runs after the account rows because the width is known only then; sum, month name and column
    // width are set in one pass.
    for (int m = 1; m <= 12; ++m) {
        zelle(n_ + 1, m, uebersichtsbetrag(erfolgsuebersicht_summe(m, n_)));
        zelle(0, m, Monatsnamen.value(m));
        gitter_->setColumnWidth(m, breitest + pixel_aus_twips(100));
    }
    warten_beenden();
}

void Form66::drucken() { gesamtuebersicht_ausgeben(); }

bool Form66::eventFilter(QObject* ziel, QEvent* ereignis) {
    // Checked before the target, so the copy works whether the window or the grid receives the
    // key.
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Insert) {
        grundlage::gitterauswahl_kopieren(gitter_);
        return true;
    }
    if (ziel == gitter_ && ereignis->type() == QEvent::FocusIn)
        statuszeile_setzen(QStringLiteral("Aufstellung aller Erfolgskonten für ein Jahr ..."), QString());
    // Clears the hint set on entering the grid, so it does not stay in the status line after the
    // focus has gone.
    if (ziel == gitter_ && ereignis->type() == QEvent::FocusOut) statuszeile_setzen(QString(), QString());
    return QWidget::eventFilter(ziel, ereignis);
}

}  // namespace abschluss
