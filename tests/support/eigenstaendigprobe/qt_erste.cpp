// Includes what it uses: the box layouts, and with them the layout.
#include <QHBoxLayout>
#include <QWidget>

void qt_erste(QWidget* w) { new QHBoxLayout(w); }
