#pragma once
// The worksheet's line grid Gitter(0) as a model over the calculation document: row r
// shows document line r + 1, and one empty row follows the last line, where the next
// line is typed. Every line of the document is reachable (up to 5000); the texts of a
// cell are made when the view asks for them, so a large document opens at once.
#include <QAbstractTableModel>
#include <QString>

namespace kalkulation {

inline constexpr int GITTER_SPALTEN = 10;

// The text of a cell of line n as the worksheet shows it (column 0 to 9).
QString zeilenzelle(int n, int spalte);

class Arbeitsblattmodell : public QAbstractTableModel {
public:
    explicit Arbeitsblattmodell(QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

    // The row count follows the document's line count (rows added or removed at the end).
    void zeilen_abgleichen();
    // Line n is drawn again (the rows first follow the line count).
    void zeile_neu(int n);
    // Rows 1 .. bis drawn again (all rows when bis is 0).
    void alle_neu(int bis = 0);

private:
    int zeilen_ = 1;
};

}  // namespace kalkulation
