#pragma once
// The quantity prompt of the calculation program's picks: the set program's prompt
// "Mengeneingabe" with the worksheet's checks of a quantity.

namespace kalkulation {

// The calculation program's hook menge_abfragen: the prompt for the line being picked
// (abgefragte_zeile of warenauswahl.h). Its box reads what the worksheet's quantity box reads,
// and OK, Enter or Esc close it only on a quantity that line can store (its total within what
// a line holds); else it says why under the box, in the quantity box's words, and stays with
// the text as typed. The quantity stands in Eingabemenge afterwards.
void mengenabfrage_zeigen();

}  // namespace kalkulation
