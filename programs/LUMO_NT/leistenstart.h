#pragma once
// The start of the launcher bar: the view stored in Leiste.INI opens.
class QWidget;

namespace startleistenprogramm {

// Shows the short bar Form1 (Ansicht 0) or the detail window Form2 (Ansicht 1, also on a
// first start), each deleted when it closes; any other view shows nothing and gives
// nullptr, so the program ends at once.
QWidget* leiste_oeffnen();

}  // namespace startleistenprogramm
