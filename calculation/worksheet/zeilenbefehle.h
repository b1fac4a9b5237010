#pragma once
// The worksheet's commands on the lines of Dokument that price it again: the document
// emptied, a special line inserted, the edit panel appended as a line or taken into one.
// The document itself and its pricing are below them (kalkulationsdokument.h,
// preisberechnung.h).
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>

#include <cstdint>

// Empties Dokument (as dokument_leeren of the document), shows it, makes its first row the
// current one and prices its empty sums.
void dokument_leeren();

// Inserts a line of that kind with that text at Aktuelle_Zeile and prices the document
// again. A 1000th title head is refused with a message. A VAT line comes net-based; the
// gross-based command marks it with MWST_AUS_BRUTTO afterwards.
bool sonderzeile_einfuegen(int16_t art, const QString& text);

// Appends the edit panel as a new last line; changes line n to the edit panel. Both price
// the document's totals again; false at 5000 lines (appending) or for a line outside the
// document (changing). A surcharge line ("einfacher Zuschlag") takes the percentage of
// the fields and is priced from the line above it. A unit price typed for a line that is
// priced from its costs and differs from the cost price is asked about first.
bool zeile_anhaengen(const Eingabefelder& felder);
bool zeile_aendern(int n, const Eingabefelder& felder);

// The edit panel as a new line: every field from the panel as typed (what the panel leaves
// empty is empty or 0, nothing of an earlier line or pick), a surcharge line's percentage,
// the typed unit price after its question (an empty EP box: the price from the costs) and
// GP = quantity × unit price.
Dokumentzeile zeile_aus_eingabe(const Eingabefelder& felder);
// Vorbereitete_Zeile from the edit panel, to be inserted: the line of zeile_aus_eingabe.
void zeile_aus_eingabe_vorbereiten(const Eingabefelder& felder);
