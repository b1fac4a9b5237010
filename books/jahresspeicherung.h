#pragma once
// The store of the open year (year header fkonten.dat and chart fkonten.rel) as the
// windows of the books module call it. The program installs its store of a year here;
// until the full store of a year is built, the default writes header records 1 to 3
// (version, year, access-code marker), leaves the other header records as they are, and
// stores the chart.
#include <functional>

inline std::function<bool()> Jahresspeicherung;

// Runs the installed store, or the default. True when the year was written.
bool jahresspeicherung_ausfuehren();
