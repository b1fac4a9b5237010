#pragma once
// The printer choice: screen preview or printer, which printer (or a PDF file), and
// the orientation. Shown modally by druckziel_waehlen; its choice is Druckwahl.
#include <QDialog>

class QLabel;
class QRadioButton;

namespace druck {

class Standarddialog;

class Form94 : public QDialog {
public:
    explicit Form94(QWidget* eltern = nullptr);
    // The most installed printers offered.
    static constexpr int DRUCKERPLAETZE = 8;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void befehl1_klick();
    void command3d2_klick();
    void pdf_klick();
    void druckername_zeigen();

    QLabel* label2_ = nullptr;
    QRadioButton* pdf_option_ = nullptr;
    QWidget* frame3d3_ = nullptr;
    Standarddialog* cmdialog1_ = nullptr;
};

}  // namespace druck
