#pragma once
// The list of booking templates ("Vorbuchungen") of the open year.
#include <cstdint>

// Entries 0 to the last index, one line each: the name at the left margin, text 1 at
// 7 cm, Soll at 14 cm, Haben at 16 cm, the amount with two decimals ending at 19 cm;
// texts 2 and 3 on lines of their own at the left margin when Druck_Zeile is set.
void vorbuchungsliste_drucken(int16_t ziel);
