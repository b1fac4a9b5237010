#pragma once
// The calculation overview's one action: one factor per cost kind for every position of
// the document, then the document repriced line by line. The five factor boxes are values
// (positionskalkulation.h): filled with the mean factors, only a factor the user changed is
// given to the positions.
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/positionskalkulation.h"

struct Kostensummen;

// The boxes from the cost sums: each cost kind with a purchase value shows its mean factor at
// full precision (VK / EK); a box of a kind without one, and a box whose factor the user
// changed and has not applied yet, keeps what it holds.
void uebersichtsfaktoren_fuellen(Faktorfelder& boxen, const Kostensummen& k);
// Every normal and alternative position takes the factors the user changed (a box left as
// filled or emptied leaves that factor of each line as it is) and its unit price from the
// costs; every line is then priced in order so that sums further down see the new prices, and
// the factors given count as shown. False, and the document as it was, when no factor was
// changed.
bool uebersichtsfaktoren_anwenden(Kalkulationsdokument& d, Faktorfelder& boxen);
