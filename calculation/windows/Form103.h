#pragma once
// "Position kalkulieren": one position of the document priced from its five cost kinds
// and their factors, its note and the choice of long or short text on the worksheet. The
// dialog holds the line as one value at full precision: its boxes show it with every decimal
// it has, a box edit changes its field (and the sales values and sums at once), and OK stores
// only what was changed.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kalkulation {

class Form103 : public QDialog {
public:
    // The line priced is Aktuelle_Zeile when the dialog is made.
    explicit Form103(QWidget* eltern = nullptr);

    const int Zeile;
    QWidget* Frame3D1 = nullptr;
    // The ten boxes: material, storage, bought-in, machines, labour, each cost then factor.
    QLineEdit *Text14 = nullptr, *Text17 = nullptr, *Text24 = nullptr, *Text27 = nullptr, *Text19 = nullptr;
    QLineEdit *Text25 = nullptr, *Text23 = nullptr, *Text26 = nullptr, *Text16 = nullptr, *Text18 = nullptr;
    QPlainTextEdit* Text20 = nullptr;
    std::array<QRadioButton*, 2> SSOption1{};
    std::array<QLabel*, 5> Kosten_Art{};
    std::array<QLabel*, 5> Kosten_Art2{};
    QPushButton* befehl1 = nullptr;
    QPushButton* befehl2 = nullptr;

    // OK: the line takes the costs, factors and note as the boxes show them and the unit price
    // of those costs, every decimal kept, and the dialog closes as accepted; a value the line
    // cannot store is refused (the status line says why) and the dialog stays open.
    void uebernehmen();
    void textwahl_setzen(int wahl);

private:
    std::array<QLineEdit*, 10> felder() const;
    void feld_geaendert(int feld);
    void ableitungen_zeigen();

    Dokumentzeile wert_;
    // The decimals each box takes: 4, or every one of the value it was filled with.
    std::array<int, 10> stellen_{};
    bool lade_ = false;
    // The box beside which OK said why the line cannot be stored: the words go with the next
    // edit of a box.
    QPointer<QLineEdit> zeilengrund_;
};

// Prices the worksheet's current line in the dialog (nothing when there is none); the dialog
// prices the document whole when it closes, by OK or by "Abbrechen".
void positionskalkulation_zeigen(QWidget* eltern);

}  // namespace kalkulation
