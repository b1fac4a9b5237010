#pragma once
// The address program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

// The hooks through which the shared units call back into this program.
Hostmodul adressprogramm_hostmodul();
// The start: the frame window, then the client of the context line (the address book opens
// at once) or, without a valid one, the client window.
void adressprogramm_starten(const QString& kontextzeile);
