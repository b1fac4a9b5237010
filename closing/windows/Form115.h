#pragma once
// "Eröffnungsbilanzkonten festlegen": the four system accounts EBK, GuV, EK and SBK with
// number, names, cell and short code; OK takes them after two questions.
#include <QDialog>

#include <array>

class QLineEdit;

namespace abschluss {

class Form115 : public QDialog {
public:
    explicit Form115(QWidget* eltern = nullptr);

    // OK (SSCommand1): the two questions, then the check and the store. A refused entry
    // keeps the window open with its message.
    void uebernehmen();

    // Installs the window as the system-account choice of client creation.
    static void als_systemkontenwahl_einrichten();

private:
    // Per row (EBK, GuV, EK, SBK): number, first name, second name, slot, class, short code.
    std::array<std::array<QLineEdit*, 6>, 4> felder_{};
};

}  // namespace abschluss
