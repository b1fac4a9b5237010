#pragma once
// "Kalkulationsgesamtübersicht": every line of the document with its prices, costs and
// factors in one read-only grid, to read or to copy into another program.
#include <QDialog>

class QPushButton;
class QTableWidget;
class QWidget;

namespace kalkulation {

class Form105 : public QDialog {
public:
    explicit Form105(QWidget* eltern = nullptr);

    QWidget* Panel3D1 = nullptr;
    QTableWidget* gitter = nullptr;  // gitter(0)
    QPushButton* befehl1 = nullptr;

    // The selected cells' texts: cells separated by tabs, rows by line breaks.
    QString auswahl_text() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

// Opens the overall grid without waiting, filled with the document as it is now.
void kalkulationsgesamtuebersicht_zeigen(QWidget* eltern);

}  // namespace kalkulation
