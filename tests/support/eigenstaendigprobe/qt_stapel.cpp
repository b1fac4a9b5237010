// The probe of the check with Qt: a batch of a file that includes the layouts, one that uses a
// layout through a widget's layout() with only the widget's header (the layout is declared
// there, not defined), and one that includes the layout's header too.
#include "qt_erste.cpp"
#include "qt_zweite.cpp"
#include "qt_ganz.cpp"
