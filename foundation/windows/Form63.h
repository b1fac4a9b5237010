#pragma once
// The notice that a function is not yet available.
#include <QDialog>

namespace grundlage {

class Form63 : public QDialog {
public:
    explicit Form63(QWidget* eltern = nullptr);
};

}  // namespace grundlage
