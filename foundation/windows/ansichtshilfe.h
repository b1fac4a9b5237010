#pragma once
// What the viewer windows (trial balance, sum lists, class totals, evaluations, plans)
// share: the copy of a grid's selected cells and a grid set up as the viewers draw it.
#include <QString>

#include <initializer_list>

class QTableWidget;
class QWidget;

namespace grundlage {

class Gitter;

// The texts of the selected cells, cells of a row separated by tabs, rows by line breaks.
QString gitterauswahl_text(const QTableWidget* gitter);
// Puts them on the clipboard.
void gitterauswahl_kopieren(const QTableWidget* gitter);

// What every grid of the viewers is: named as given, zeilen by spalten cells, read-only,
// without headers of its own, the first columns of the widths (twips) given.
Gitter* ansichtsgitter_grundform(QWidget* eltern, const QString& name, int zeilen, int spalten,
                                 std::initializer_list<int> breiten);
// A grid of that form with a column for each width given, every cell made with its
// column's horizontal alignment; grid lines only when linien is set.
Gitter* ansichtsgitter_anlegen(QWidget* eltern, const QString& name, int zeilen, std::initializer_list<int> breiten,
                               std::initializer_list<Qt::Alignment> ausrichtungen, bool linien);

}  // namespace grundlage
