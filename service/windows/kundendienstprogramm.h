#pragma once
// The customer-service program's windows as a whole: the port of its object window and the
// windows the main window opens (the change of client is the program's, in programs/SERVI_NT;
// the windows that hold rows of the database close themselves at it).

namespace kundendienst {

class Form133;

// Installs the port of the program's object window.
void kundendienstfenster_einrichten();

Form133* wartungsfenster_zeigen();
void infofenster_zeigen();

}  // namespace kundendienst
