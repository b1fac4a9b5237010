/*
 * Shows the whole calculation as a read-only table in a window of its own. The constructor does
 * all the work: it renews the sums, fetches the finished texts row by row and copies them into
 * cells, so the window is a snapshot that later changes to the document do not reach. After that
 * only the keyboard matters: Escape closes, Insert copies the selection.
 */
#include "calculation/windows/Form105.h"

#include "calculation/windows/kalkulationsfenster.h"
#include "calculation/worksheet/gesamtuebersicht.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/meldungen.h"
#include "foundation/windows/fensterdienste.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalkulation {

namespace {

// Sizes below are in twips: 6885 / 15 = 459 and 4140 / 15 = 276 pixels for the window.
constexpr int FORM105_TWIPS_JE_PIXEL = 15;

}  // namespace

Form105::Form105(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Form105"));
    setWindowTitle(QStringLiteral("Kalkulationsgesamtübersicht"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(6885 / FORM105_TWIPS_JE_PIXEL, 4140 / FORM105_TWIPS_JE_PIXEL);
    // Paired with warten_beenden at the end; an early return between them would leave the waiting
    // state on.
    warten_beginnen();

    auto* aufbau = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    befehl1 = new QPushButton(this);
    befehl1->setObjectName(QStringLiteral("befehl1"));
    // Otherwise the Enter key would press this button and close the window.
    befehl1->setAutoDefault(false);
    grundlage::knopf_einkleiden(befehl1, QStringLiteral("i_ok"), QStringLiteral("OK"));
    grundlage::statushilfe_anbinden(befehl1, QString(), QStringLiteral("OK"));
    connect(befehl1, &QPushButton::clicked, this, &QDialog::close);
    leiste->addWidget(befehl1);
    leiste->addStretch(1);
    aufbau->addLayout(leiste);

    Panel3D1 = new QWidget(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    auto* feld = new QVBoxLayout(Panel3D1);
    gitter = new QTableWidget(Panel3D1);
    gitter->setObjectName(QStringLiteral("gitter(0)"));
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter->verticalHeader()->hide();
    gitter->horizontalHeader()->hide();
    feld->addWidget(gitter);
    aufbau->addWidget(Panel3D1, 1);

    gitter->setColumnCount(GESAMTUEBERSICHT_SPALTEN);
    // Twips again: 3500 gives 233 pixels, 1000 gives 66, 1200 gives 80, 1410 gives 94. Columns
    // from the sixth on also take 1410.
    const int breiten[5] = {3500, 1000, 1, 1200, 1410};
    for (int s = 0; s < GESAMTUEBERSICHT_SPALTEN; ++s)
        gitter->setColumnWidth(s, (s < 5 ? breiten[s] : 1410) / FORM105_TWIPS_JE_PIXEL);
    // Hidden but still filled, so column numbers stay equal to the places in each row's text list.
    gitter->setColumnHidden(2, true);

    // Must run before the rows are fetched, since they are built from Dokument.
    dokumentsummen_berechnen();
    const QList<QStringList> zeilen = gesamtuebersicht_zeilen(Dokument);
    // One row more than the data: the table's own header is hidden and the headings are ordinary
    // cells in row 0, so data row z stands in row z + 1.
    gitter->setRowCount(static_cast<int>(zeilen.size()) + 1);
    const QStringList koepfe = gesamtuebersicht_koepfe();
    for (int s = 0; s < koepfe.size(); ++s) {
        auto* kopf = new QTableWidgetItem(koepfe[s]);
        kopf->setTextAlignment((s == 0 || s == 2 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
        gitter->setItem(0, s, kopf);
    }
    for (int z = 0; z < zeilen.size(); ++z)
        for (int s = 0; s < zeilen[z].size(); ++s) {
            auto* zelle = new QTableWidgetItem(zeilen[z][s]);
            // Column 1 and those from 3 on are set to the right; columns 0 and 2 keep the default.
            if (s == 1 || s >= 3) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the cell.
            gitter->setItem(z + 1, s, zelle);
        }
    warten_beenden();
}

QString Form105::auswahl_text() const { return gitterauswahl_text(gitter); }

void Form105::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (ereignis->key() == Qt::Key_Insert) {
        // Replaces whatever the clipboard held.
        QApplication::clipboard()->setText(auswahl_text());
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Does not wait, and keeps no pointer: the window deletes itself on closing, and each call opens a
// further one.
void kalkulationsgesamtuebersicht_zeigen(QWidget* eltern) {
    auto* f = new Form105(eltern);
    f->show();
}

}  // namespace kalkulation
