#pragma once
// The letter program's change of client and the client choice its hooks use.
#include <cstdint>
#include <functional>

namespace briefprogramm {

// Another client choice than the companion programs' client window Form87a (tests); read
// when the program's hook set is built.
inline std::function<void()> mandant_waehlen;

// mandant_einstellungen_laden: every settings group of the open client, the firm's bank
// list and the letterhead positions.
void mandant_einstellungen_laden(int16_t meldung);
// programm_neu_beginnen: a new letter, the client chosen, the letter layout read, the
// worksheet shown.
void programm_neu_beginnen();
// neuer_mandant_beginnen: with frage -1 asks "Wollen Sie wirklich ein neues Dokument
// beginnen ?" first; a changed letter is offered for storing (Cancel keeps it).
void neuer_mandant_beginnen(int16_t frage);

// The letter-head dialog's project pick through the project window, installed at the
// start; and the project window unloaded with the database closed (a change of client, the
// end of the program).
void projektwahl_einrichten();
void projektfenster_entladen();

}  // namespace briefprogramm
