#pragma once
// "Formular-Generatur für Mahnungen": the sketch of the dunning letter with the print
// margins, which OK stores, and the eight letter lines, which are only shown here (the
// general settings edit them).
#include <QWidget>

#include <array>

class QLineEdit;
namespace druck {
class Standarddialog;
}

namespace zahlungen {

class Form81c : public QWidget {
public:
    explicit Form81c(QWidget* eltern = nullptr);

    void ok();

private:
    druck::Standarddialog* cmdialog1_ = nullptr;
    QLineEdit* Text56 = nullptr;
    QLineEdit* Text57 = nullptr;
    QLineEdit* Text58 = nullptr;
    QLineEdit* Text59 = nullptr;
};

}  // namespace zahlungen
