#pragma once
// The question before a document goes out whose totals do not hold together.
#include "calculation/worksheet/summenpruefung.h"

#include <optional>

namespace kalkulation {

// Before a document is printed, handed over or stored: its totals checked on the lines as
// priced now. A fault is shown naming its line; printing and handing over ask whether to go
// on anyway (No is the default), storing goes on after the notice, so nothing typed is lost.
// True when the command may go on.
enum class Summenanlass { Drucken, Uebergeben, Speichern };
bool summen_vor_ausgabe_pruefen(Summenanlass anlass);
// The same for a fault found before (a document checked when a window was filled from it);
// nothing found: true without a word.
bool summenfehler_fragen(const std::optional<Summenfehler>& fehler, Summenanlass anlass);

}  // namespace kalkulation
