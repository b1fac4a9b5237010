#pragma once
// The slip layout editor "Formular-Generatur für die Überweisungsträger, Schecks,...": the
// x and y position of each of the 13 slip fields for each of the three slip variants, the
// print-bank flag of each variant, the automatic page feed and the header font. OK takes
// the boxes into the layout and stores it; Abbrechen stores nothing.
#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace druck {
class Standarddialog;
}

namespace zahlungen {

class Form81b : public QWidget {
public:
    explicit Form81b(QWidget* eltern = nullptr);

    void ok();  // Command3D1
    // The header font from the font dialog, taken into the layout at once.
    void schrift_waehlen();  // Command16

private:
    struct Positionsfeld {
        QLineEdit* feld;
        int variante;  // 0 to 2
        double* wert;
    };
    QWidget* seite_anlegen(int variante);

    QListWidget* Outline1 = nullptr;
    std::array<QWidget*, 3> pic_kenn_{};
    std::array<QCheckBox*, 3> check_{};  // Check1 to Check3
    QCheckBox* Check3D1 = nullptr;
    QPushButton* Command16 = nullptr;
    std::vector<Positionsfeld> felder_;
    druck::Standarddialog* cmdialog1_ = nullptr;
};

}  // namespace zahlungen
