#pragma once
// The calculation program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

// The hooks through which the shared units call back into the calculation program.
Hostmodul kalkulation_hostmodul();
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and, at a change of client or data folders, mandantenfenster_entladen.
void kalkulation_hostmodul_einrichten(Hostmodul hooks = kalkulation_hostmodul());

// The start through the companion programs' shell: defaults and settings before the main
// window; with a command line the client it names, or, when it names none, a new document
// with the client choice; without one the refreshed main window and, when the start
// assistant is on, the start menu; last the worksheet.
void kalkulation_starten(const QString& kommandozeile);
