#pragma once
// The print setup: page margins, place and font of the page number, orientation and
// paper size of the current printer.
#include <QDialog>

#include <array>

class QLineEdit;
class QLabel;
class QListWidget;
class QRadioButton;

namespace druck {

class Standarddialog;

class Form37 : public QDialog {
public:
    explicit Form37(QWidget* eltern = nullptr);

    void befehl1_klick();  // OK: values taken and all settings stored

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void seite_zeigen(int index);
    void papier_zeigen();

    QListWidget* outline1_ = nullptr;
    std::array<QWidget*, 3> pic_kenn_{};
    QLineEdit *text3_ = nullptr, *text4_ = nullptr, *text9_ = nullptr, *text10_ = nullptr, *text5_ = nullptr,
              *text6_ = nullptr;
    QLabel *label9_ = nullptr, *label10_ = nullptr;
    std::array<QRadioButton*, 2> ssoption2_{};
    Standarddialog* cmdialog1_ = nullptr;
};

}  // namespace druck
