#pragma once
// Loading and storing every settings group of the open client, with the program's hooks
// in between.
#include <cstdint>

// Reads every group for the open client (each setting its default while no client is
// set); flag is handed to the hook programm_dateien_laden. A value that does not fit its
// setting gives the default with a message and the load goes on; an error inside a hook
// is reported and the load goes on with the next step. Every setting counts as shown with the
// value it has afterwards (einstellungsspeicher.h).
void einstellungen_laden(int16_t flag);
// Writes every group back, in the busy state, each key against what was shown: only what was
// changed here is written, and a key another workstation changed meanwhile keeps its value.
// Every write is tried; those keys and refused writes are reported once at the end. True when
// no file refused a write.
bool einstellungen_speichern();
