#pragma once
// Loading a year: the header fkonten.dat, the user of the year, the chart in whichever
// layout it was stored, the balance file and the last bookings.
#include <functional>

// Shows the access-code prompt modally; it leaves the typed code in Zugriffscode
// (installed by the program; while none is installed no code is typed).
inline std::function<void()> Codeabfrage;

// Loads the year of the context. True when the year is open (or open with the opening
// balance open); false, with nothing acting after it, when the load was refused.
bool jahresdaten_laden();

// Opens the year of the context. With NeuesJahrModus -1 the year after it is then made in
// the client folder: folder, account files of the chart, journal header and the header
// with the loaded year's values, its opening balance open. False when nothing was opened
// or the next year exists.
bool jahr_oeffnen(const QString& mandantenordner);
