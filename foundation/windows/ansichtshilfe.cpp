/*
 * Builds read-only grids for viewer windows and turns a grid's selection into tab-separated text
 * for the clipboard. The two set-up functions are layered: the basic form sets name, size, column
 * widths and hidden headers, and the fuller one adds the grid lines and an aligned item in each
 * cell. No state is kept here, so what a grid knows lives in the grid itself.
 */
#include "foundation/windows/ansichtshilfe.h"

#include "foundation/fenstergeometrie.h"
#include "foundation/windows/gitter.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>

#include <QStringList>

#include <map>
#include <vector>

namespace grundlage {

QString gitterauswahl_text(const QTableWidget* gitter) {
    if (gitter == nullptr) return {};
    std::map<int, std::map<int, QString>> zellen;
    // The nested maps sort by row, then column, whatever order the selection was made in.
    // Unselected cells leave no gap: columns 0 and 2 of a row come out as two texts with one tab
    // between them.
    for (const QTableWidgetItem* z : gitter->selectedItems()) zellen[z->row()][z->column()] = z->text();
    QStringList zeilen;
    for (const auto& [zeile, spalten] : zellen) {
        QStringList texte;
        for (const auto& [spalte, text] : spalten) texte << text;
        zeilen << texte.join(QLatin1Char('\t'));
    }
    return zeilen.join(QLatin1Char('\n'));
}

void gitterauswahl_kopieren(const QTableWidget* gitter) {
    // With a null grid or nothing selected the text is empty, and it still replaces the
    // clipboard's former content.
    QApplication::clipboard()->setText(gitterauswahl_text(gitter));
}

Gitter* ansichtsgitter_grundform(QWidget* eltern, const QString& name, int zeilen, int spalten,
                                 std::initializer_list<int> breiten) {
    auto* g = new Gitter(zeilen, spalten, eltern);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    int s = 0;
    for (int b : breiten) g->setColumnWidth(s++, pixel_aus_twips(b));
    return g;
}

Gitter* ansichtsgitter_anlegen(QWidget* eltern, const QString& name, int zeilen, std::initializer_list<int> breiten,
                               std::initializer_list<Qt::Alignment> ausrichtungen, bool linien) {
    const int spalten = static_cast<int>(breiten.size());
    Gitter* g = ansichtsgitter_grundform(eltern, name, zeilen, spalten, breiten);
    g->setShowGrid(linien);
    // Every cell exists from the start with its column's alignment; texts only change.
    const std::vector<Qt::Alignment> a(ausrichtungen);
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten; ++s) {
            auto* zelle = new QTableWidgetItem;
            // Columns beyond the alignments given are left-aligned: three widths with one
            // alignment leave columns 1 and 2 at the left.
            const Qt::Alignment waagrecht = s < static_cast<int>(a.size()) ? a[static_cast<size_t>(s)] : Qt::AlignLeft;
            zelle->setTextAlignment(waagrecht | Qt::AlignVCenter);
            g->setItem(z, s, zelle);
        }
    return g;
}

}  // namespace grundlage
