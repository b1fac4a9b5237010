#pragma once
// The article program's hook set, its start and its change of client.
#include "foundation/hostmodul.h"

#include <QString>

// The hook set: the companion programs' set with the article program's own hooks.
Hostmodul artikel_hostmodul();
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and, at a change of client or data folders, artikeldaten_entladen.
void artikel_hostmodul_einrichten(Hostmodul hooks = artikel_hostmodul());
// Unloads the windows of the current client that do not go by themselves, closes its
// article and address databases.
void artikeldaten_entladen();
// Installs the hooks, the windows of the address book and the program's frame, then runs
// the start with the command line's context line (empty: none).
void artikelprogramm_starten(const QString& kontextzeile);
