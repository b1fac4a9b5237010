#pragma once
// The customer-service program's windows as a whole: the ports of its windows, their closing
// and the windows the main window opens (the change of client is the program's, in
// programs/SERVI_NT).

namespace kundendienst {

class Form133;

// Installs the ports of the program's windows (object window, closing of the data windows).
void kundendienstfenster_einrichten();
// Closes every window of the program that holds rows of the database.
void kundendienstfenster_schliessen();

Form133* wartungsfenster_zeigen();
void infofenster_zeigen();

}  // namespace kundendienst
