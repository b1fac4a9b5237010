#pragma once
// The class totals "Salden-Summen": the debit and credit totals and the balance of each
// account class, with a total line. Computed once when the window opens.
#include "booking/summenlisten.h"

#include <QDialog>

namespace grundlage {
class Gitter;
}
class QPushButton;

namespace buchen {

class Form48 : public QDialog {
public:
    explicit Form48(QWidget* eltern = nullptr);

    const Klassensummen& summen() const { return summen_; }
    void befehl2_klick();  // "nadeln": keep in front
    void kopieren();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    Klassensummen summen_;
    grundlage::Gitter* gitter0_ = nullptr;
    grundlage::Gitter* gitter1_ = nullptr;
    QPushButton* befehl2_ = nullptr;
};

}  // namespace buchen
