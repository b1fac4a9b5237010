#pragma once
// The work of the open-item windows on the debtors' and creditors' lists: the lines of
// the overview with the total, removing and replacing an item, finding the chosen item
// again after the list changed under the window, reading the dunning level, and storing
// the list.
#include "books/nebendateien.h"
#include "books/offeneposten.h"

#include <QList>
#include <QString>

#include <cstdint>

enum class Postenart { Debitoren, Kreditoren };

// The list of the kind and its last index.
std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>& postenliste(Postenart art);
int16_t& postenliste_letzter(Postenart art);
// The last index, never beyond the table.
int postenanzahl(Postenart art);

// One line of the overview: a debtor's head line (posten -1) or an item line (posten its
// position).
struct Postenzeile {
    QString text;
    int posten = -1;
};
struct Postenuebersicht {
    QList<Postenzeile> zeilen;
    double summe = 0;  // the remaining claims of all items
};
// A head line above every item whose surname differs from the item before it; the head
// reads surname, blank, first name in 40 characters; the item line the due date and the
// remaining claim (display form) after 25 blanks.
Postenuebersicht postenuebersicht(Postenart art);

// The remaining claim of an item.
inline double restbetrag(const OffenerPostenSatz& p) { return p.Forderung - p.Gezahlt; }
// The amount texts of the windows: A converted for display in the file form, B converted
// in the display form, C unconverted in the file form (entry fields, so the text reads
// back as the stored amount). Zero is shown.
QString betragtext_a(double wert);
QString betragtext_b(double wert);
QString betragtext_c(double wert);

// Surname directly followed by first name, untrimmed: the debtor's key.
inline QString schuldnerschluessel(const OffenerPostenSatz& p) { return p.Name1 + p.Name2; }
// The positions of the items with the same key as the item at stelle, in list order.
QList<int> posten_des_schuldners(Postenart art, int stelle);

// Empties one slot (names, address, accounts; document number and remarks blank-filled,
// dates and amounts 0).
void postensatz_leeren(OffenerPostenSatz& satz);
// Removes the item at the position; the later items move down one.
void posten_entfernen(Postenart art, int stelle);
// Inserts the item (debitor_einfuegen or kreditor_einfuegen, which ask before a second item of
// one debtor or creditor with one document number).
bool posten_einfuegen(Postenart art, OffenerPostenEingabe& eingabe);
// Replaces the item at the position by the input. When the input is refused the list is
// as it was, the old item in its place.
bool posten_ersetzen(Postenart art, int stelle, OffenerPostenEingabe& eingabe);

// Whether two items are the same in every field.
bool posten_gleich(const OffenerPostenSatz& a, const OffenerPostenSatz& b);
// Where the item a window showed stands now: its old position when it is still there,
// else the first position holding the same item; -1 when it is no longer in the list.
int posten_wiederfinden(Postenart art, const OffenerPostenSatz& gemerkt, int stelle);

// Writes the list's file (<OP_Debitoren_Pfad>/DEBITORE.OPD or <OP_Kreditoren_Pfad>/
// KREDITOR.OPK). False when the write failed (reported by the writer).
bool postenliste_speichern(Postenart art);
