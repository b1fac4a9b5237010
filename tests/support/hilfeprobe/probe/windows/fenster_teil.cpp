// A second source of the window, found by the header it includes first.
#include "probe/windows/fenster.h"

#include "platform/hilfe.h"

void fenster_teil() { hilfe_zeigen(300); }
