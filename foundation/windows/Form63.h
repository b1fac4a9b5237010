#pragma once
// The notice that a function is not yet available.
#include <QDialog>

class Form63 : public QDialog {
public:
    explicit Form63(QWidget* eltern = nullptr);
};
