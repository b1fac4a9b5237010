#pragma once
// Commands on every line of Dokument at once: one factor for a cost kind over the whole
// document, the numbering of the positions and the text shown on every line.
#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/zahleingabe.h"

#include <QString>

// What the input boxes of the uniform factors and of a surcharge's percentage take, read as the
// edit panel reads its cost and factor boxes ("1,24", "1.24", "1.000,5"; "1.250" is 1,25): at
// most four decimals, no larger than a line's amount.
Zahlregel faktorregel();
Zahlregel prozentregel();

// Sets the factor of cost kind art (0 material, 1 storage, 2 bought-in, 3 machines, 4 wage)
// on every position and alternative position (it replaces, never multiplies, the stored
// factor), prices those lines from their costs and every line in ascending order, so sums
// see the new prices above them; the document counts as changed. Where a line or a sum of
// the document priced so would pass the limit of money (GELD_HOECHSTENS_CENT), nothing changes and the refusal
// (dokumentgrenze_pruefen) is returned; empty when the factor was set.
QString einheitlichen_faktor_setzen(Kalkulationsdokument& d, int art, double faktor);
// The question of the menu item of cost kind art, as the input box asks it.
QString faktorfrage(int art);

// " 1.)", " 2.)", ... on the positions and alternative positions with a price above 0;
// the other lines keep their label. Both mark the document changed (the labels and the
// text choice are stored with it).
void positionen_durchnummerieren(Kalkulationsdokument& d);
// Every line shows its long text (0) or its short text (1).
void textwahl_alle_setzen(Kalkulationsdokument& d, int16_t wahl);
