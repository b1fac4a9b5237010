#pragma once
// The overall calculation grid: every line of the document with quantity, prices by its
// kind, and its five costs with their factors, as the texts of the grid's cells.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QList>
#include <QStringList>

inline constexpr int GESAMTUEBERSICHT_SPALTEN = 15;

// The 15 headings: Bezeichnung, Menge, Artikel-Nr., EP, GP, each cost kind and its "%".
QStringList gesamtuebersicht_koepfe();
// Rows for the lines 1 to Zeilenanzahl + 1 (the slot after the last line, normally empty);
// a slot beyond the document's last possible line stays an empty row.
QList<QStringList> gesamtuebersicht_zeilen(const Kalkulationsdokument& d);
