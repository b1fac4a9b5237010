#pragma once
// "Position kalkulieren": one position of the document priced from its five cost kinds
// and their factors, its note and the choice of long or short text on the worksheet.
#include <QDialog>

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

    void uebernehmen();
    void textwahl_setzen(int wahl);

private:
    std::array<QLineEdit*, 10> felder() const;
};

// Prices the worksheet's current line in the dialog (nothing when there is none), then
// recalculates the document however the dialog was closed.
void positionskalkulation_zeigen(QWidget* eltern);

}  // namespace kalkulation
