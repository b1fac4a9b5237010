#pragma once
// The dunning letter to one debtor: the address head of the chosen item, the opening
// dunning lines, the table of that debtor's open items and the closing lines. The head
// is repeated on every page; the items of other debtors are never printed.
#include <QString>

#include <cstdint>

struct OffenerPostenSatz;

// Whether the item belongs to the debtor of the chosen item. A customer number names the
// debtor; an item without one belongs to a debtor without one with the same name and
// the same address. Items of two customers who only share their name are never mixed.
bool gleicher_schuldner(const OffenerPostenSatz& gewaehlt, const OffenerPostenSatz& posten);

// Whether the debtor of the item at stelle (a position in the Debitorenliste) owes
// anything: one of the items its letter lists has a remaining claim above 0 (to the cent).
bool mahnliste_offen(int stelle);

// schuldner: surname directly followed by first name of the chosen item (the title's
// name); stelle: the chosen item's position in the Debitorenliste. Changes no item.
void mahnliste_drucken(int16_t ziel, const QString& schuldner, int stelle);
void mahnliste_kopf_drucken(int16_t ziel, const QString& schuldner, int stelle);
