#include "foundation/hostmodul.h"

// A folder's own ports and a comparison are no hooks; a hook set here or the set installed
// here is not the folder's to do.
void probe() {
    Hostmodul hooks;
    Planungsrahmen.fenster_entladen = [] {};
    const bool gleich = hooks.mandant_auswaehlen == nullptr;
    // hooks.mandant_auswaehlen = described in a comment only
    hooks.datenfenster_entladen = [] {};
    zeiger->mandant_auswaehlen = [](int) {};
    hostmodul_einrichten(hooks);
}
