// A program's host may include any folder and any file of its own folder, never a file of
// another program. It sets the hooks and installs the set.
#include "programs/PROBE_NT/host.h"

#include "books/windows/fenster.h"
#include "foundation/hostmodul.h"
#include "lists/probe.h"
#include "programs/PROBE_NT/fenster.h"
#include "programs/ANDER_NT/ander.h"

void probe_starten() {
    Hostmodul hooks;
    hooks.mandant_auswaehlen = [](int) {};
    hostmodul_einrichten(hooks);
}
