#pragma once
// The grid of the viewer windows: a table with the current cell (Col, Row) and the text
// of that cell (Text) as properties, so the logic can set cells without widgets.
#include <QTableWidget>

namespace grundlage {

class Gitter : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(int Col READ Col WRITE setCol)
    Q_PROPERTY(int Row READ Row WRITE setRow)
    Q_PROPERTY(QString Text READ Text WRITE setText)
public:
    Gitter(int zeilen, int spalten, QWidget* eltern = nullptr);

    int Col() const { return spalte_; }
    int Row() const { return zeile_; }
    void setCol(int spalte) { spalte_ = spalte; }
    void setRow(int zeile) { zeile_ = zeile; }
    QString Text() const;
    // Sets the text of the current cell; a cell outside the grid is error 381 of the old
    // grid and changes nothing here.
    void setText(const QString& text);

private:
    int spalte_ = 0;
    int zeile_ = 0;
};

}  // namespace grundlage
