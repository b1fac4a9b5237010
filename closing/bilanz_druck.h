#pragma once
// The balance-sheet print: the AKTIV side, the PASSIV side and the profit-and-loss account,
// each on pages of its own with its totals, in the layout group BI.
#include "platform/geld.h"

#include <cstdint>

// modus 0: the annual balance sheet from ABSCHLUS.SBK of the open year; 1: the interim
// balance sheet as Zwischenbilanztabelle holds it (not rebuilt, credit balances in the
// left column).
void bilanz_drucken(int16_t ziel, int16_t modus);
// One side: the rows 1..anzahl (in mode 0 built here first), "Summen" and "Saldo".
void bilanzseite_drucken(int16_t ziel, int16_t modus, int seite, int anzahl);
// The page head: the title, a rule, the column heads.
void bilanz_kopf_drucken(int16_t ziel, int16_t modus, int seite);

// The word on the "Saldo" line of the profit-and-loss side: "Gewinn" when the revenues
// exceed the expenses, "Verlust" otherwise (mode 0 has the expenses in the left column,
// mode 1 the revenues); empty when both totals are equal.
const char* bilanz_ergebniswort(int16_t modus, Geld links, Geld rechts);
