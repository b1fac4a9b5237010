#pragma once
// The customer-service program as a whole: its hook set, its start, the change of client
// and the windows the main window opens.
#include "foundation/hostmodul.h"

#include <QStringList>

class QApplication;
class Form133;

// The hooks through which the shared units call back into this program.
Hostmodul kundendienst_hostmodul();
// Installs the ports of the program's windows (object window, closing of the data windows).
void kundendienstfenster_einrichten();
// The start: defaults, the client of the command line or the client window, the main
// window; then the event loop.
int kundendienstprogramm_ausfuehren(QApplication& app, const QStringList& argumente);

// The client window, then the new client's settings; the old client's windows and
// database are closed first, so nothing is stored into the wrong client's database.
void kundendienst_mandant_wechseln();
// Closes every window of the program that holds rows of the database.
void kundendienstfenster_schliessen();

Form133* wartungsfenster_zeigen();
void infofenster_zeigen();
