#pragma once
// The letter program's change of client and its new beginning.
#include <cstdint>

namespace schreibprogramm {

// mandant_einstellungen_laden: every settings group of the open client, the firm's bank
// list and the letterhead positions.
void mandant_einstellungen_laden(int16_t meldung);
// programm_neu_beginnen: a new letter, the client chosen, the letter layout read, the
// worksheet shown.
void programm_neu_beginnen();
// neuer_mandant_beginnen: with frage -1 asks "Wollen Sie wirklich ein neues Dokument
// beginnen ?" first; a changed letter is offered for storing (Cancel keeps it).
void neuer_mandant_beginnen(int16_t frage);

}  // namespace schreibprogramm
