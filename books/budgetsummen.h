#pragma once
// The sums of the budget plan in memory, added in whole cents: the budget window and the
// budget list show the same.
#include "platform/geld.h"

// Soll and actual over the entries 1 to Budget_Letzter, each entry taken to its cents.
struct Budgetsummen {
    Geld Soll, Ist;
};
Budgetsummen budget_summen();
