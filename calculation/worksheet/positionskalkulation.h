#pragma once
// Pricing one position from its five cost kinds: the ten number boxes of the position
// dialog as text, and taking them back into the line with the unit price by the rounded
// cost formula.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>

#include <array>

// The boxes in the order material, storage, bought-in, machines, labour minutes: each
// cost followed by its factor (costs with 2 decimals, factors with 4, empty for zero).
using Positionsfelder = std::array<QString, 10>;

// A box's text: the amount in file form with that many decimals, no blanks, empty for zero.
QString positionsfeld_text(double wert, int dezimalen);

// The worksheet's edit panel: the sales value of one cost kind of the line being edited (the
// wage priced at the hourly rate), in file form to the cent with the blank before a positive
// value, empty for zero.
QString verkaufswert_text(int kostenart, double kosten, double faktor, double stundensatz);

// Only normal and alternative positions are priced here.
bool position_kalkulierbar(const Dokumentzeile& z);
Positionsfelder positionsfelder_fuellen(const Dokumentzeile& z);
// Reads the boxes by their leading number (empty or no number is 0), takes the note
// (line breaks become blanks: the note is stored as a single-line field) and sets EP from
// the costs rounded to cents. A line that is no position stays as it is: false.
bool positionsfelder_uebernehmen(Kalkulationsdokument& d, int n, const Positionsfelder& felder, const QString& info);
