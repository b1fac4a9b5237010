/*
 * Shows the planned amounts of 24 months in a grid, one row per account, and the details of one
 * cell in a panel below it. The constructor lays out the button bar, the grid and the hidden
 * panel, then has the grid filled. Filling computes the table into tabelle_ and copies it cell by
 * cell; kontoinfo_zeigen later uses the grid's current row and column as indices into that same
 * table. Grid and table must therefore keep the same numbering: row 0 and column 0 hold the
 * headings, accounts and months count from 1.
 */
#include "planning/windows/Form68.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/windows/ansichtshilfe.h"
#include "foundation/windows/gitter.h"
#include "foundation/einstellungswerte.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "planning/windows/planungsknoepfe.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace planung {

namespace {

QString uebersichtsbetrag(double wert) { return betrag_formatieren(wert, 0, 0, -1, 2); }

// The item has no owner until setItem hands it to the grid, so each cell made here must be placed.
QTableWidgetItem* uebersichtszelle(const QString& text, bool rechts) {
    auto* z = new QTableWidgetItem(text);
    if (rechts) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return z;
}

}  // namespace

Form68::Form68(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("Form68"));
    setWindowTitle(QStringLiteral("Gesamt-Übersicht der Budget-Planung"));
    auto* spalte = new QVBoxLayout(this);
    QWidget* leiste = nullptr;
    QHBoxLayout* knoepfe = grundlage::menueleiste_anlegen(this, spalte, &leiste);
    planungsknoepfe_anlegen(this, leiste, knoepfe,
                            {{"befehl1", "i_abbrec", "Abbrechen", "Gesamt-Übersicht verlassen ...", "", {}},
                             {"befehl2", "i_info", "Info", "Spezifische Infos zu einem Konto ansehen ...", "Info",
                              [this] { kontoinfo_zeigen(); }}});
    // 25 columns are the account column and 24 months. The single row is a start value;
    // gesamtuebersicht_aufbauen sets the real number.
    gitter_ = new grundlage::Gitter(1, 25, this);
    gitter_->setObjectName(QStringLiteral("Gitter"));
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->horizontalHeader()->hide();
    gitter_->verticalHeader()->hide();
    statushilfe_anbinden(gitter_, QStringLiteral("Aufstellung der Budget-Planung für einen Zeitraum von 2 Jahren ..."),
                         QString());
    // The grid follows the window, at most 21900 twips wide.
    gitter_->setMaximumWidth(21900 / 15);
    spalte->addWidget(gitter_, 1);

    SSFrame1 = new QGroupBox(QStringLiteral("Budget: Konten-Info:"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    auto* info = new QVBoxLayout(SSFrame1);
    // Captions by label number. The empty ones, apart from 0 and 6, belong to labels that
    // kontoinfo_zeigen fills: 3 stands under "Soll", 5 under "Ist", and 8 to 10 under "Text".
    const QString feste[11] = {
        {}, {}, QStringLiteral("Soll"), {}, QStringLiteral("Ist"), {}, {}, QStringLiteral("Text"), {}, {}, {}};
    for (int i = 1; i <= 10; ++i) {
        // There is no label 6, so bezeichnungen_[6] stays null like bezeichnungen_[0]. Code that
        // walks the array has to skip both.
        if (i == 6) continue;
        bezeichnungen_[i] = new QLabel(feste[i], SSFrame1);
        bezeichnungen_[i]->setObjectName(QStringLiteral("Bezeichnung%1").arg(i));
        if (i == 3 || i == 5) bezeichnungen_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        info->addWidget(bezeichnungen_[i]);
    }
    auto* befehl3 = new QPushButton(SSFrame1);
    befehl3->setObjectName(QStringLiteral("befehl3"));
    grundlage::statushilfe_anbinden(befehl3, QStringLiteral("Konten-Info wegklicken ..."), QString());
    // The panel is hidden, not destroyed, so kontoinfo_zeigen can refill the same labels and show
    // it again.
    connect(befehl3, &QPushButton::clicked, SSFrame1, &QWidget::hide);
    info->addWidget(befehl3);
    SSFrame1->hide();
    spalte->addWidget(SSFrame1);
    grundlage::statuszeile_leeren_anbinden(this);
    // Opens at its designed size, wider where the screen has room for the months.
    resize(pixel_aus_twips(8445), pixel_aus_twips(4500));
    grundlage::fenster_positionieren(this, 0, -1);
    // Comes last because it writes into gitter_ and measures text with the window's font.
    gesamtuebersicht_aufbauen();
}

// Computes the table anew and rewrites the whole grid from it. The two steps belong together: a
// new tabelle_ without a new grid would make the info panel show a different account than the row
// clicked.
void Form68::gesamtuebersicht_aufbauen() {
    grundlage::fenster_schliessen({QStringLiteral("Form17")});
    warten_beginnen();
    if (Gitter_Gesamt_Uebersicht == 0) gitter_->setShowGrid(false);
    tabelle_ = budgetuebersicht_aufbauen(budget_jahr_lesen(Buchungsjahr));
    // Entry 0 of Konten gets no row. With three entries n is 2, and the accounts stand in rows 1
    // and 2.
    const int n = int(tabelle_.Konten.size()) - 1;
    gitter_->clearContents();
    // One heading row, n accounts, the sum in row n + 1 and an empty row below it: n = 2 gives 5
    // rows.
    gitter_->setRowCount(n + 3);
    gitter_->setColumnCount(25);
    gitter_->setItem(0, 0, uebersichtszelle(QStringLiteral("Konto\\Monat"), false));
    gitter_->setColumnWidth(0, pixel_aus_twips(1500));
    const QFontMetrics masse(font());
    int breiteste = 0;
    for (int r = 1; r <= n; ++r) {
        const BudgetSatz& k = tabelle_.Konten[r];
        gitter_->setItem(r, 0, uebersichtszelle(k.Konto + QLatin1Char(' ') + k.Kurzzeichen, false));
    }
    for (int c = 1; c <= 24; ++c) {
        Geld summe;
        for (int r = 1; r <= n; ++r) {
            const double soll = tabelle_.Zellen[r][size_t(c)].BetragSoll;
            // The month's sum adds the amounts after their conversion to Geld, not the raw
            // doubles.
            summe += Geld::aus_wert(soll);
            const QString text = uebersichtsbetrag(soll);
            breiteste = std::max(breiteste, masse.horizontalAdvance(text));
            gitter_->setItem(r, c, uebersichtszelle(text, true));
        }
        gitter_->setItem(n + 1, c, uebersichtszelle(uebersichtsbetrag(summe.wert()), true));
        // Columns 1 to 12 are the table's year, 13 to 24 the next. Column 13 gives (13 - 1) % 12 +
        // 1 = 1 and 12 / 12 = 1, so the first month of Jahr + 1; column 24 gives month 12 of that
        // year.
        const int m = (c - 1) % 12 + 1;
        const int jahr = tabelle_.Jahr + (c - 1) / 12;
        // The year is cut to two digits and padded, so 2009 appears as "09" and not as "9".
        gitter_->setItem(0, c,
                         uebersichtszelle(Monatsnamen.value(m) + QLatin1Char(' ') +
                                              QString::number(jahr % 100).rightJustified(2, QLatin1Char('0')),
                                          true));
    }
    gitter_->setItem(n + 1, 0, uebersichtszelle(QStringLiteral("Summe"), false));
    // The months share one width, that of the widest account amount plus a margin, so it can be
    // set only when the loop above has measured them.
    for (int c = 1; c <= 24; ++c) gitter_->setColumnWidth(c, breiteste + pixel_aus_twips(100));
    warten_beenden();
}

// Fills the panel from tabelle_ instead of the cell's text, since the grid holds no actual amounts
// and no remarks. Column 0 and a grid without a current cell (column -1) show nothing.
void Form68::kontoinfo_zeigen() {
    const int c = gitter_->currentColumn();
    const int r = gitter_->currentRow();
    if (c <= 0) return;
    BudgetSatz s;
    // For a row outside the table, such as heading row 0, s keeps its default values. The panel
    // then shows those and not the figures of the cell asked for before.
    if (r >= 1 && r < tabelle_.Zellen.size()) s = tabelle_.Zellen[r][size_t(c)];
    bezeichnungen_[1]->setText(s.Konto + QStringLiteral("  ") + s.Kurzzeichen);
    bezeichnungen_[3]->setText(uebersichtsbetrag(s.BetragSoll));
    bezeichnungen_[5]->setText(uebersichtsbetrag(s.BetragIst));
    bezeichnungen_[8]->setText(s.Text1);
    bezeichnungen_[9]->setText(s.Text2);
    bezeichnungen_[10]->setText(s.Text3);
    SSFrame1->show();
}

void Form68::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F2: kontoinfo_zeigen(); return;
    case Qt::Key_Insert: grundlage::gitterauswahl_kopieren(gitter_); return;
    default: QWidget::keyPressEvent(ereignis);
    }
}

}  // namespace planung
