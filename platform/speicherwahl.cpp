/*
 * Keeps one process-wide display function, which installing, asking and checking all reach through
 * the same accessor.
 */
#include "platform/speicherwahl.h"

namespace {
Speicheranzeige& speicheranzeige() {
    // Built on first use, so a display can be installed even during static initialisation.
    static Speicheranzeige a;
    return a;
}
}  // namespace

QString speicherdatei_waehlen(const QString& titel, const QString& vorschlag, const QString& dateityp) {
    if (speicheranzeige()) return speicheranzeige()(titel, vorschlag, dateityp);
    return vorschlag;
}

void speicheranzeige_setzen(Speicheranzeige anzeige) { speicheranzeige() = std::move(anzeige); }

bool speicheranzeige_vorhanden() { return static_cast<bool>(speicheranzeige()); }
