#pragma once
// The print of a balance-sheet structure. It belongs with the list prints of the print
// engine; until the structure list is there this is the least that prints the structure:
// one row per line on plain pages, without the list frame of the print settings. It lies
// beside the structure editors, its only callers, because the list prints build on this
// subsystem's logic.
#include "accounts/kontenarten.h"

#include <cstdint>

// Prints lines 0 to letzte_zeile of the structure to the target (-1 printer, 0 preview):
// the list text, the section ("AKTIV", "PASSIV", "GUV", "ohne"), the closing ("SBK",
// "GUV", "UNTERKONTO", "SYSTEM"), the name of the line's designation code and an "X"
// set 0 to 2.5 cm to the right by the line's level.
void bilanzgliederung_drucken(int16_t ziel, const Gliederung& gliederung);
// The structure in force of the year.
void bilanzgliederung_drucken(int16_t ziel);
