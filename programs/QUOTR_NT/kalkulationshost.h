#pragma once
// The calculation program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

// The hooks through which the shared units call back into the calculation program.
Hostmodul kalkulation_hostmodul();

// The start after the program frame: defaults, settings, the main window; with a context
// line the client it names, without one the refreshed main window and, when the start
// assistant is on, the start menu.
void kalkulation_starten(const QString& kommandozeile);
