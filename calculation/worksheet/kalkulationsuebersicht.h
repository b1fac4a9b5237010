#pragma once
// The calculation overview's one action: one factor per cost kind for every position of
// the document, then the document repriced line by line.
#include "calculation/worksheet/kalkulationsdokument.h"

#include <QString>

#include <array>

// The five factor boxes in the order material, storage, bought-in, machines, labour.
using Uebersichtsfaktoren = std::array<QString, 5>;

// Every normal and alternative position takes the typed factors (leading number; an empty
// box leaves that factor of each line as it is) and its unit price from the costs; every
// line is then priced in order so that sums further down see the new prices.
void uebersichtsfaktoren_anwenden(Kalkulationsdokument& d, const Uebersichtsfaktoren& boxen);
