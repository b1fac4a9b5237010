#pragma once
// The customer-service windows the program's menus open that keep no opener of their own:
// the one maintenance-work window and the about box (the program's main window, its start,
// the port of its object window and its change of client are the program's, in
// programs/SERVI_NT; the windows that hold rows of the database close themselves at it).

namespace kundendienst {

class Form133;

Form133* wartungsfenster_zeigen();
void infofenster_zeigen();

}  // namespace kundendienst
