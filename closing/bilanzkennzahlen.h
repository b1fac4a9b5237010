#pragma once
// The key figures of the open year (Kennzahlenwerte, kept with the year header): sums of
// the balance-sheet and of the profit-and-loss accounts, equity, the result and the
// balances of receivables, liabilities, bank and cash.
#include <cstdint>

// Period 0: the whole year from the balance file; 1..12: that month from the account
// files. A year that is not open (closed, or its opening balance still open) shows
// "Jahresabschluß wurde bereits ausgeführt. ..." and keeps the stored figures. A zero old
// equity or zero expenses stay 0: whoever divides by them tests for zero.
void bilanzkennzahlen_rechnen(int16_t periode);
