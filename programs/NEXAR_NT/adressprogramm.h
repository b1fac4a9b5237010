#pragma once
// What the address program's main window and start open: the address book after the
// start, the info window and the address right of the loaded client.

namespace adressprogramm {

// After a start with a context: the frame window brought up to date, the address book shown.
void adressbuch_nach_start_oeffnen();
void infofenster_zeigen();
// The address right of the loaded client (no year is opened here): see
// rechte_ohne_jahr_bestimmen; a client whose codes withhold it is told once that its
// addresses can only be looked at.
void adressrecht_bestimmen();

}  // namespace adressprogramm
