#pragma once
// The letter program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

namespace briefprogramm {
class Briefhauptfenster;
}

// The hook set: the companion programs' hooks with the letter program's own.
Hostmodul brief_hostmodul();

// The start: the start defaults, the client of the command line (a Kontextzeile) or the
// client choice, the client's settings and the letter layout, then the main window with the
// worksheet. Gives the main window (shown).
briefprogramm::Briefhauptfenster* briefprogramm_starten(const QString& kontextzeile);
