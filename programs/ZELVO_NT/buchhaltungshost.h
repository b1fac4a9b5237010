#pragma once
// The bookkeeping program's hook set and the procedures of its host module: the start,
// the restart and the account views.
#include "foundation/hostmodul.h"
#include "programs/ZELVO_NT/programmablauf.h"

#include <QString>

// Set by the restart and never cleared while the program runs: the start then ignores
// its command line.
inline bool Neustart_Kennung = false;

// The program's hook set.
Hostmodul buchhaltung_hostmodul();
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and what a change of client or data folders unloads.
void buchhaltung_hostmodul_einrichten(Hostmodul hooks = buchhaltung_hostmodul());

// The books' port of the code prompt of the year load (Buecherports.codeabfrage).
void buchhaltung_ports_einrichten();

// The program as its executable starts it: the hook set, ports and windows installed, then
// the start with the command line's context line (empty for none).
void buchhaltung_starten(const QString& kontextzeile);
// The start: defaults, settings, client list, the main window, then the year of the
// command line or the start assistant. A restart ignores the command line.
void programm_start(const QString& kontextzeile);
// The restart, the choice of client and the count of the system report: in
// programmablauf.h.
