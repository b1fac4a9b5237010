#pragma once
// The store of the open year (year header fkonten.dat and chart fkonten.rel) as the
// windows of the books module call it: the port Buecherports.jahr_speichern when one is
// installed, otherwise jahresdaten_schreiben (books/jahr_anlegen.h).

// Runs the installed store, or the default. True when the year was written.
bool jahresspeicherung_ausfuehren();
