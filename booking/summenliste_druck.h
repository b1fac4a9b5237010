#pragma once
// The sum list ("Summenliste"): for every line of the balance-sheet structure in force
// the Soll and Haben totals of the accounts the structure puts on that line (from the
// balance file FSALDEN.DAT) and the line's balance.
#include <cstdint>

void summenliste_drucken(int16_t ziel);
// The page head.
void summenliste_kopf_drucken(int16_t ziel);
