#pragma once
// Editing the own bank list in memory, as the master-data dialog does it: a bank is
// inserted in the order of its name, an entry is removed by its row (1 to the last index).
#include <QString>

// Inserts the bank sorted by name (character codes). Nothing is added when one of name,
// BLZ and account number is empty (false). With ten banks the list is full: reported
// ("Das Maximum ist erreicht !"), false.
bool bank_einfuegen(const QString& name, const QString& blz, const QString& konto, const QString& sachkonto);
// Removes the entry of row 1 to the last index; other rows change nothing.
void bank_entfernen(int zeile);
