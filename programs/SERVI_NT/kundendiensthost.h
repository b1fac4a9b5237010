#pragma once
// The customer-service program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

// The hooks through which the shared units call back into this program.
Hostmodul kundendienst_hostmodul();
// The start through the companion programs' shell: the hooks, the address book and the
// program's windows installed, the main window, then the client of the context line or
// the client window.
void kundendienstprogramm_starten(const QString& kontextzeile);
