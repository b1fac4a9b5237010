#pragma once
// The letter program's start, its change of client and its hooks.
#include "foundation/hostmodul.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace briefprogramm {

class Briefhauptfenster;

// Another client choice than the companion programs' client window Form87a (tests); read
// when the hook set is built.
inline std::function<void()> mandant_waehlen;

// The hook set: the companion programs' hooks with the letter program's own.
Hostmodul hostmodul_bilden();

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

// Main: the start defaults, the client of the command line (a Kontextzeile) or the client
// choice, the client's settings and the letter layout, then the main window with the
// worksheet. Gives the main window (shown).
Briefhauptfenster* starten(const QString& kontextzeile);

}  // namespace briefprogramm
