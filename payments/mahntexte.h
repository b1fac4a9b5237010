#pragma once
// The dunning letter's own text: the eight lines of its default wording, set at the
// program's start before a client's stored lines are read over them.
#include <QString>

#include <array>

// Lines 1 to 8 as the program ships them (index 0 empty).
const std::array<QString, 9>& mahntext_vorgaben();

// Puts the default wording into Mahntext.
void mahntext_vorbelegen();
