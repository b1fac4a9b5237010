/*
 * Walks Budgetliste from index 1 and stops at Budget_Letzter or the list's end, whichever comes
 * first.
 */
#include "books/budgetsummen.h"

#include "books/nebendateien.h"

Budgetsummen budget_summen() {
    Budgetsummen s;
    for (int i = 1; i <= Budget_Letzter && i < Budgetliste.size(); ++i) {
        s.Soll += Geld::aus_wert(Budgetliste[i].BetragSoll);
        s.Ist += Geld::aus_wert(Budgetliste[i].BetragIst);
    }
    return s;
}
