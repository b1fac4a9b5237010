#pragma once
// The options dialog of the launcher bar: the view the bar opens in at its next start.
#include <QDialog>

class QRadioButton;

namespace startleiste {

class Form3 : public QDialog {
public:
    explicit Form3(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // Stores the view of the option button index (0 short, 1 detail).
    void ansicht_waehlen(int index);

    QRadioButton* Option1[2] = {};
};

}  // namespace startleiste
