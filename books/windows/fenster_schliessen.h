#pragma once
// The bookkeeping program's windows closed by name over the window kit's closing
// (foundation/windows/fensterdienste.h).
#include <cstdint>

namespace buecher {

// The program's dialog windows that could lie over the caller are closed: Form34, Form49,
// Form48, the address book Form330, Form94 and the start assistant form80a, each but the
// caller's own (fensternummer 34, 49, 48, 58, 94 or 80).
void andere_fenster_schliessen(int16_t fensternummer);
// Closes the account statement and the journal (Form17, Form18), which show the books as
// they were when opened.
void kontoansichten_schliessen();

}  // namespace buecher
