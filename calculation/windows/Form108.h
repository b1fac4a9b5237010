#pragma once
// "Ausgabemöglichkeiten": per document kind the printed columns, the copies the print
// dialog proposes, and the names of the last three kinds. Each change reaches the kinds
// table at once; closing asks whether to store the table in the document-kind file.
#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kalkulation {

class Form108 : public QDialog {
public:
    explicit Form108(QWidget* eltern = nullptr);

    std::array<QLineEdit*, 10> Text13{};                                // names, Text13(0) .. Text13(9)
    std::array<QCheckBox*, 10> Check1{}, Check2{}, Check3{}, Check4{};  // Menge, EP, GP, KALK
    std::array<QLineEdit*, 10> Text1{};                                 // copies
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr;

    // Row i of the dialog into kind i of the table.
    void zeile_uebernehmen(int i);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
};

// Opens the kinds editor without waiting (one window, loaded afresh).
void ausgabemoeglichkeiten_zeigen(QWidget* eltern);

}  // namespace kalkulation
