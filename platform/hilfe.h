#pragma once
// The program's help: a help context number names a page of the program's help. The
// display is installed by the program; without one a help request shows nothing.
#include <functional>

void hilfe_zeigen(int kontext);
// Installs the display; an empty one removes it.
void hilfeanzeige_setzen(std::function<void(int kontext)> anzeige);
