#pragma once
// The question before a document goes out whose totals do not hold together.

namespace kalkulation {

// Before a document is printed, handed over or stored: its totals checked on the lines as
// priced now. A fault is shown naming its line; printing and handing over ask whether to go
// on anyway (No is the default), storing goes on after the notice, so nothing typed is lost.
// True when the command may go on.
enum class Summenanlass { Drucken, Uebergeben, Speichern };
bool summen_vor_ausgabe_pruefen(Summenanlass anlass);

}  // namespace kalkulation
