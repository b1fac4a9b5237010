#pragma once
// The customer-service program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

// The hooks through which the shared units call back into this program.
Hostmodul kundendienst_hostmodul();
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and, at a change of client or data folders, kundendienstdaten_entladen.
void kundendienst_hostmodul_einrichten(Hostmodul hooks = kundendienst_hostmodul());
// A change of the data folders or of client: the address and info databases, then the
// customer-service database (the windows that hold rows of them close by themselves at the
// same change, before the new client is chosen).
void kundendienstdaten_entladen();
// The port of the program's object window (Form93), through which the database's opening
// shows it.
void kundendienstfenster_einrichten();
// The program's windows' ports and its frame in the companion programs' shell: defaults,
// main window and the question of a new client.
void kundendienstrahmen_einrichten();
// The start through the companion programs' shell: the hooks, the address book and the
// program's windows installed, the main window, then the client of the context line or
// the client window.
void kundendienstprogramm_starten(const QString& kontextzeile);
