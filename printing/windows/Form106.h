#pragma once
// The letterhead layout: which firm elements are printed, where each stands, the font
// of each element group, the address window and the one-line sender.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace druck {

class Standarddialog;

class Form106 : public QDialog {
public:
    explicit Form106(QWidget* eltern = nullptr);

    void befehl1_klick();  // OK: stores fonts, positions, master data and KOORD.STA
    void befehl2_klick();  // "Ändern": the selected element moves to Text1 / Text2
    void befehl3_klick();  // "Nageln": keep on top
    void befehl4_klick();  // cancel
    void element_waehlen(int index, const QString& text);
    void alle_schalter_setzen(int16_t wert);
    int gewaehlt() const { return gewaehlt_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void schalter_zeigen();
    void musterschriften_zeigen();

    QLineEdit *text1_ = nullptr, *text2_ = nullptr, *text3_ = nullptr, *text4_ = nullptr, *text5_ = nullptr,
              *text6_ = nullptr;
    QLabel* label7_ = nullptr;
    QPushButton *befehl1_ = nullptr, *befehl3_ = nullptr;
    Standarddialog* cmdialog1_ = nullptr;
    int gewaehlt_ = -1;
};

}  // namespace druck
