#pragma once
// The booking window.
#include <QWidget>

class Form2 : public QWidget {
public:
    explicit Form2(QWidget* parent = nullptr);
};
