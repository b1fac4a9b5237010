#pragma once
// The article program's hook set, its start and its change of client.
#include "foundation/hostmodul.h"

#include <QString>

// The hook set: the companion programs' set with the article program's own hooks.
Hostmodul artikel_hostmodul();
// Unloads the windows of the current client, closes its article and address databases.
void artikelfenster_entladen();
// Installs the hooks, the windows of the address book and the program's frame, then runs
// the start with the command line's context line (empty: none).
void artikelprogramm_starten(const QString& kontextzeile);
