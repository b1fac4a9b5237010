#pragma once
// "Kontenklasse drucken": the range of account classes and the period of the trial-balance
// print. "OK" takes them into the print state and accepts; the close box takes nothing and
// rejects, and the caller then prints nothing.
#include <QDialog>

class QComboBox;
class QLineEdit;

namespace buchen {

// Shows the dialog modally (ModalerDialog set meanwhile); false when it was closed
// without "OK".
bool klassenbereich_abfragen(QWidget* eltern);

class Form36k : public QDialog {
public:
    explicit Form36k(QWidget* eltern = nullptr);

    void befehl1_klick();  // OK

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QComboBox *combo1_ = nullptr, *combo2_ = nullptr;
    QLineEdit *text1_ = nullptr, *text2_ = nullptr;
};

}  // namespace buchen
