#pragma once
// The store of the open year (year header fkonten.dat and chart fkonten.rel) as the
// windows of the books module call it. The program installs its store of a year here;
// the default is jahresdaten_schreiben (books/jahr_anlegen.h).
#include <functional>

inline std::function<bool()> Jahresspeicherung;

// Runs the installed store, or the default. True when the year was written.
bool jahresspeicherung_ausfuehren();
