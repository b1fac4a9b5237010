#pragma once
// The letter program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

namespace schreibprogramm {
class Briefhauptfenster;
}

// The hook set: the companion programs' hooks with the letter program's own.
Hostmodul brief_hostmodul();
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and what a change of client or data folders unloads.
void brief_hostmodul_einrichten(Hostmodul hooks = brief_hostmodul());

// The start: the hook set (with the program's listeners) installed, then the start through
// the companion programs' shell, busy throughout: the start defaults, the client of the
// command line (a Kontextzeile, read once per run) with its letter layout or a new letter
// with the client choice, the client's settings, then the main window with the worksheet.
// Gives the main window (shown).
schreibprogramm::Briefhauptfenster* briefprogramm_starten(const QString& kontextzeile,
                                                          Hostmodul hooks = brief_hostmodul());
