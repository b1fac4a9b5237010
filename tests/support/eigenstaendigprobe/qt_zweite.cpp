// Leans on the file before it: the widget's header declares the layout, the file before it
// defined it.
#include <QWidget>

void qt_zweite(QWidget* w) { w->layout()->activate(); }
