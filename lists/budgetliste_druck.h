#pragma once
// The budget of one month as the budget window holds it: per line the account, its short
// code, the planned and the actual amount and the text, and the sums of both amounts.
#include <QString>

#include <cstdint>

// name: the month and the year as the budget window shows them.
void budgetliste_drucken(int16_t ziel, const QString& name);
