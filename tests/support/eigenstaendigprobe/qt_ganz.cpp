// Includes what it uses.
#include <QLayout>
#include <QWidget>

void qt_ganz(QWidget* w) { w->layout()->activate(); }
