#pragma once
// The address program as a whole: its hook set, its start and what opens the address book.
#include "foundation/hostmodul.h"

#include <QString>

namespace adressprogramm {

// The hooks through which the shared units call back into this program.
Hostmodul adressprogramm_hostmodul();
// The start: the frame window, then the client of the context line (the address book opens
// at once) or, without a valid one, the client window.
void adressprogramm_starten(const QString& kontextzeile);
// After a start with a context: the frame window brought up to date, the address book shown.
void adressbuch_nach_start_oeffnen();
void infofenster_zeigen();
// The address right of the loaded client (no year is opened here): see
// rechte_ohne_jahr_bestimmen; a client whose codes withhold it is told once that its
// addresses can only be looked at.
void adressrecht_bestimmen();

}  // namespace adressprogramm
