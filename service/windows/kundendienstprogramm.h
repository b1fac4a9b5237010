#pragma once
// The customer-service program as a whole: its hook set, its start, the change of client
// and the windows the main window opens.
#include "foundation/hostmodul.h"

#include <QString>

namespace kundendienst {

class Form133;

// The hooks through which the shared units call back into this program.
Hostmodul kundendienst_hostmodul();
// Installs the ports of the program's windows (object window, closing of the data windows)
// and what a change of client unloads.
void kundendienstfenster_einrichten();
// The start through the companion programs' shell: the main window, then the client of
// the context line or the client window.
void kundendienstprogramm_starten(const QString& kontextzeile);
// Closes every window of the program that holds rows of the database.
void kundendienstfenster_schliessen();

Form133* wartungsfenster_zeigen();
void infofenster_zeigen();

}  // namespace kundendienst
