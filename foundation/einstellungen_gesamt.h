#pragma once
// Loading and storing every settings group of the open client, with the program's hooks
// in between.
#include <cstdint>

// Reads every group for the open client (each setting its default while no client is
// set); flag is handed to the hook programm_dateien_laden. A value that does not fit its
// setting gives the default with a message and the load goes on; an error inside a hook
// is reported and the load goes on with the next step.
void einstellungen_laden(int16_t flag);
// Writes every group back, in the busy state. Every write is tried; refused writes are
// reported once at the end. True when everything was stored.
bool einstellungen_speichern();
