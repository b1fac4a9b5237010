#pragma once
// The depreciation list: every asset with its acquisition date and rate and, with
// follow-up lines on, its schedule year by year (opening value, depreciation, closing
// value), each a line of text at the left margin.
#include <QString>

#include <cstdint>

void afaliste_drucken(int16_t ziel);
// Prints one line at the left margin, first breaking the page when it is full.
void afaliste_zeile_drucken(int16_t ziel, const QString& text);
