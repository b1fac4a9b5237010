#pragma once
// "Materialliste erstellen": the frame of the material list, whose actions are not
// available yet.
#include <QDialog>

class QPushButton;
class QTableWidget;

// In a namespace of its own: the article module linked into the calculation program has a
// window of the same name (the discount rates).
namespace kalkulation {

class Form141 : public QDialog {
public:
    explicit Form141(QWidget* eltern = nullptr);

    QTableWidget* Grid1 = nullptr;
    QPushButton *befehl1 = nullptr, *befehl2 = nullptr, *befehl3 = nullptr, *befehl4 = nullptr, *befehl5 = nullptr;
};

}  // namespace kalkulation
