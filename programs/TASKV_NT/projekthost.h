#pragma once
// The project program's hook set, its start and its change of client.
#include "foundation/hostmodul.h"

#include <QString>

// The hook set: the companion programs' set with the project program's own hooks.
Hostmodul projekt_hostmodul();
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and, at a change of client or data folders, projektfenster_entladen.
void projekt_hostmodul_einrichten(Hostmodul hooks = projekt_hostmodul());
// Unloads the windows of the current client that do not go by themselves and closes its
// project, article and address databases: the next use opens the new client's files.
void projektfenster_entladen();
// Installs the hooks, the windows of the address book, the article and the project
// database and the program's frame, then runs the start with the command line's context
// line (empty: none).
void projektprogramm_starten(const QString& kontextzeile);
