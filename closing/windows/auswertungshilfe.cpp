/*
 * Gives the evaluation windows common building blocks: grids, sunken display fields, amount texts,
 * an error message and button bars. A grid made by auswertungsgitter stores its column alignments
 * as a property of the widget, and zelle_setzen reads them when it creates a cell, so callers pass
 * just position and text.
 */
#include "closing/windows/auswertungshilfe.h"

#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/dialogbausteine.h"
#include "foundation/windows/fensterdienste.h"
#include "foundation/fenstergeometrie.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>

#include <vector>

namespace abschluss {

// Makes a grid of one row with as many columns as there are widths, given in twips.
QTableWidget* auswertungsgitter(QWidget* eltern, const QString& name, std::initializer_list<int> breiten,
                                std::initializer_list<Qt::Alignment> ausrichtungen, bool linien) {
    auto* g = new QTableWidget(1, int(breiten.size()), eltern);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->hide();
    // Set before the widths, because the header would otherwise widen narrow columns to its
    // default minimum.
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->hide();
    g->setShowGrid(linien);
    int s = 0;
    for (int b : breiten) g->setColumnWidth(s++, pixel_aus_twips(b));
    const std::vector<Qt::Alignment> a(ausrichtungen);
    // Stored as plain integers, one per column in order. A list shorter than the columns is
    // allowed; the rest are aligned left.
    g->setProperty("ausrichtungen", QVariant::fromValue(QList<int>(a.begin(), a.end())));
    return g;
}

// Ignores a missing grid, negative positions and columns beyond the last, but adds rows as needed:
// writing to row 7 of a one-row grid makes it eight rows long.
void zelle_setzen(QTableWidget* gitter, int zeile, int spalte, const QString& text) {
    if (!gitter || zeile < 0 || spalte < 0 || spalte >= gitter->columnCount()) return;
    if (zeile >= gitter->rowCount()) gitter->setRowCount(zeile + 1);
    QTableWidgetItem* zelle = gitter->item(zeile, spalte);
    // Alignment is set when the cell is created; later writes change the text alone.
    if (!zelle) {
        zelle = new QTableWidgetItem;
        const QList<int> a = gitter->property("ausrichtungen").value<QList<int>>();
        zelle->setTextAlignment(Qt::Alignment(a.value(spalte, Qt::AlignLeft)) | Qt::AlignVCenter);
        gitter->setItem(zeile, spalte, zelle);
    }
    zelle->setText(text);
}

// A missing grid, a position outside it and a cell not yet written all give an empty text, so the
// caller cannot tell them from an empty cell.
QString zelle_lesen(const QTableWidget* gitter, int zeile, int spalte) {
    const QTableWidgetItem* zelle = gitter ? gitter->item(zeile, spalte) : nullptr;
    return zelle ? zelle->text() : QString();
}

// The name matters as much as the look: a window can find the field again by it with findChild.
QLabel* anzeigefeld(QWidget* eltern, const QString& name, const QString& text) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QString betrag_anzeige(double wert, bool null_zeigen) {
    return betrag_formatieren(wert, 0, null_zeigen ? -1 : 0, -1, 2);
}

// The number is added to the window title, so 57 gives "Fehler !57"; the reason stands on a second
// line of the text.
void datentraegerfehler_zeigen(const QString& grund, int nummer) {
    fehler_anzeigen(QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...") + QLatin1Char('\r') + grund,
                    MB_OK, QStringLiteral("Fehler !") + zahl_text(nummer));
}

void auswertungsknoepfe_anlegen(QWidget* leiste, QHBoxLayout* bar, std::initializer_list<Auswertungsknopf> knoepfe) {
    for (const Auswertungsknopf& k : knoepfe) {
        QPushButton* knopf = grundlage::dialogknopf(leiste, QString::fromLatin1(k.name), QString::fromLatin1(k.bild),
                                                    QString::fromUtf8(k.text));
        bar->addWidget(knopf);
        // The button is sender and context at once, so the connection ends with it. connect keeps
        // its own copy of the action, and the list may be a temporary. An entry without an action
        // still gets its button and status text.
        if (k.aktion) QObject::connect(knopf, &QPushButton::clicked, knopf, k.aktion);
        grundlage::statushilfe_anbinden(knopf, QString::fromUtf8(k.status), QString::fromUtf8(k.hilfe));
    }
}

}  // namespace abschluss
