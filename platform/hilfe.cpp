/*
 * Forwards a help context number to the one installed display; while none is installed, the
 * request is dropped.
 */
#include "platform/hilfe.h"

namespace {
std::function<void(int)>& hilfeanzeige() {
    static std::function<void(int)> anzeige;
    return anzeige;
}
}  // namespace

void hilfe_zeigen(int kontext) {
    if (hilfeanzeige()) hilfeanzeige()(kontext);
}

void hilfeanzeige_setzen(std::function<void(int)> anzeige) { hilfeanzeige() = std::move(anzeige); }
