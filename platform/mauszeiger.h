#pragma once
// The screen's mouse pointer as the old runtime numbered it: 0 the default pointer,
// 11 the hourglass. The pointer is drawn by whatever display the program installed;
// without one only the value is kept. Setting a pointer never stacks: 0 always
// restores the default pointer at once.
#include <functional>

enum Mauszeiger { ZEIGER_STANDARD = 0, ZEIGER_SANDUHR = 11 };

using Mauszeigeranzeige = std::function<void(int zeiger)>;

void mauszeiger_setzen(int zeiger);
// The pointer last set.
int mauszeiger_aktuell();
// Installs the display; an empty one restores the default (value kept only).
void mauszeigeranzeige_setzen(Mauszeigeranzeige anzeige);
