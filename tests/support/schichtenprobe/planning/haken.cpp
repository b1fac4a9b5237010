#include "foundation/hostmodul.h"

// A folder's own ports and a comparison are no hooks; a hook set here, the set installed
// here or a field of the companion programs' frame set here is not the folder's to do.
void probe() {
    Hostmodul hooks;
    Planungsrahmen.fenster_entladen = [] {};
    const bool gleich = hooks.mandant_auswaehlen == nullptr;
    // hooks.mandant_auswaehlen = described in a comment only
    hooks.datenfenster_entladen = [] {};
    zeiger->mandant_auswaehlen = [](int) {};
    hostmodul_einrichten(hooks);
    // The companion programs' frame is read here, but set only by a program's shell.
    const bool ohne = grundlage::Begleitrahmen.vorbelegen == nullptr;
    // Begleitrahmen.vorbelegen = described in a comment only
    grundlage::Begleitrahmen.nach_kontextstart = [] {};
}
