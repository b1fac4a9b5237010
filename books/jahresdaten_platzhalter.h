#pragma once
// Stand-in for the store of a year (the year header fkonten.dat and the chart
// fkonten.rel) until the creation and store of a year is built; that work replaces
// this file. It writes header records 1 to 3 (version, year, access-code marker),
// leaves the other header records as they are, and stores the chart.
#include <cstdint>

// True when both files were written.
bool jahresdaten_speichern(int16_t modus = 0);
