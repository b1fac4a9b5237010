#pragma once
// The balance-sheet structure list ("Bilanzgliederung"): one line per structure line with
// its indented text, the side of the balance sheet, the account it closes to, the name of
// its designation code and a cross in the column of its level. It has no layout group: the
// table font ZEICHEN_TAB, the title at Zeichen_oben, the columns measured from the table
// font on the target and placed from x 0; no footer.
#include "accounts/kontenarten.h"

#include <cstdint>

// The structure in force of the open year.
void bilanzgliederung_drucken(int16_t ziel);
// Lines 0 to the last line of the given structure; nummer (0 simple, 1 complex) names it
// in the title.
void bilanzgliederung_drucken(int16_t ziel, const Gliederung& gliederung, int nummer);
// The page head of the list being printed.
void bilanzgliederung_kopf_drucken(int16_t ziel);
