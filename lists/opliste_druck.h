#pragma once
// The open-items lists: the debtors' or the creditors' items as a table, one line an
// item (name, first name, document, claim and due date, claim, payments, remaining
// claim, remark), without totals and without a footer. Columns are measured on the
// target in the table font.
#include <cstdint>

// art 0 the debtors, any other value the creditors; items 1 to anzahl of that list.
void opliste_drucken(int16_t ziel, int16_t art, int anzahl);
void opliste_kopf_drucken(int16_t ziel, int16_t art);
