#pragma once
// The lines that structure an offer or invoice, added at the end of Dokument: totals,
// subtotals, VAT lines, surcharges, rules, page breaks, title heads and sums, the title
// summary and the macros that chain them. Each shows its new lines and leaves the document
// changed; at 5000 lines each refuses with zeilenmaximum_melden and adds nothing. Every
// amount a new line gets is the pricing's own (zeile_berechnen), in whole cents.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>

// The words a sum, subtotal or VAT line carries of its own: "Summe", "Zwischen-Summe",
// "Mehrwertsteuer"; empty for every other kind.
QString summenzeilentext(int16_t art);

// "Summe": the GP of every position and VAT line above.
bool gesamtsumme_anhaengen();
// "Zwischen-Summe": the GP of the positions after the previous subtotal.
bool zwischensumme_anhaengen();
// "Mehrwertsteuer" on the GP of the line above at MWST_1: from the net amount, or taken
// out of the gross amount (the line is marked MWST_AUS_BRUTTO so every later pricing
// keeps that basis).
bool mehrwertsteuer_anhaengen(bool aus_brutto);
// A surcharge line of that text: GP = GP of the line above × prozent / 100.
bool zuschlag_anhaengen(const QString& text, double prozent);
// A line of that kind through the edit panel (rule 5 or 6, page break 14, title head 10 with
// "Titel", title sum 11 with "Titelsumme"); title lines price the document again. A 1000th
// title head is refused with a message.
bool panelzeile_anhaengen(int16_t art);
// The title summary: an empty line, the heading "Titelzusammenstellung" with its rule and
// one line per title with the title's total. Refused as a whole when the lines do not fit.
bool titelzusammenstellung_anhaengen();

// The macros of "&Makro": "&Summe + MwSt. + Summe", "nur Summe (Nettosumme ohne MwSt.)"
// and "Summe + MwSt. aus &Brutto"; each step checks the line limit by itself.
void makro_summe_mwst_summe();
void makro_nur_summe();
void makro_summe_mwst_aus_brutto();
