#pragma once
// The start menu of the calculation program: a new document, an existing document, the
// first-steps help, or nothing for now; "&Weiter >>" runs the chosen action.
#include <QDialog>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kalkulationsprogramm {

class form80a : public QDialog {
public:
    explicit form80a(QWidget* eltern = nullptr);

    QLabel* Label1 = nullptr;
    // Option1(0), Option1(1), Option1(2) and Option1(5); the others are not used.
    std::array<QRadioButton*, 6> Option1{};
    QPushButton* SSCommand1 = nullptr;
    // The last clicked option, 0 while none was clicked.
    int16_t Startwahl = 0;

    void weiter();
};

}  // namespace kalkulationsprogramm
