#pragma once
// The computation of the annual VAT return of the open year: every account tied to a line
// of UstErklaerung adds its balance from FSALDEN.DAT into that line's column, then the
// sum and difference lines are worked out.
#include "books/buecherdateien.h"

#include <array>

// Fills Betrag1 and Betrag2 of lines 29 to 113 from the accounts of the Kontentabelle and
// their records in the open year's FSALDEN.DAT, each record read under its own record
// lock, the same lock under which posting adds to it. Each account adds the absolute
// difference of its debit and credit totals (column 2 when its UStSpalte is not 0); an
// account tied to line 0 to 28 adds nothing. The amounts keep the full precision of the
// sums. False, after the error box, when the balance file cannot be opened, locked or
// read: then every amount of lines 29 to 113 is 0, never a part of the year.
bool ust_erklaerung_berechnen();

// The sum and difference lines, worked out from what the accounts added (lines 60, 68,
// 89, 92, 95 to 98, 101, 105, 110, 113, in this order).
void ust_summenzeilen_berechnen();
