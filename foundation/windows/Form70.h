#pragma once
// The notice that the user has no access to a function.
#include <QDialog>

namespace grundlage {

class Form70 : public QDialog {
public:
    explicit Form70(QWidget* eltern = nullptr);
};

}  // namespace grundlage
