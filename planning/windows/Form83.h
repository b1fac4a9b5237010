#pragma once
// "Einkommens-Steuer-Splitting": the income tax of one income by the Grundtabelle and by
// the splitting method, and the income left after each.
#include <QDialog>

class QLabel;
class QLineEdit;

namespace planung {

class Form83 : public QDialog {
public:
    explicit Form83(QWidget* eltern = nullptr);

    // "Steuer berechnen" (Command3D2, F2).
    void splitting_berechnen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QLineEdit* Text1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
};

}  // namespace planung
