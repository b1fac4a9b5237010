#pragma once
// The work of the open-item windows on the debtors' and creditors' lists: the lines of
// the overview with the total and the items of one debtor. The lists change entry by entry in
// their files (offene_posten_aendern in books/nebendateien.h).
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

// Whether the kind is the debtors' list (the flag of the books' open-item functions).
inline bool ist_debitor(Postenart art) { return art == Postenart::Debitoren; }
