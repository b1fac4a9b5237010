#pragma once
// The address program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

#include <functional>

// The hooks through which the shared units call back into this program.
Hostmodul adressprogramm_hostmodul();
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and what a change of client or data folders unloads.
void adressprogramm_hostmodul_einrichten(Hostmodul hooks = adressprogramm_hostmodul());
// The start: the frame window, then the client of the context line (the address book opens
// at once) or, without a valid one, the client window. programmende: what the frame window
// runs when the user confirmed the end (empty: the process ends).
void adressprogramm_starten(const QString& kontextzeile, std::function<void()> programmende = {});
