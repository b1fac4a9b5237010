// The main window's source includes the host, whose source includes the window: a loop.
#include "programs/PROBE_NT/fenster.h"

#include "programs/PROBE_NT/host.h"
