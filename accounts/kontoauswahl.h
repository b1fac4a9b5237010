#pragma once
// The program-wide selection through which the account windows hand an account to one
// another: the opener sets it, then shows the target window, which reads it when it loads.
#include "foundation/globale.h"  // Suchbegriff

#include <QString>

#include <cstdint>

// The account class that the chart window, the short chart, the export chart and the
// trial balance show (0..9).
inline int16_t aktuelle_klasse = 0;

// The account chosen in the account windows: class (0..9) and slot (0..330).
struct KontoauswahlSatz {
    int16_t Klasse = 0;
    int16_t Slot = 0;
};
inline KontoauswahlSatz Kontoauswahl;

// What the account statement shows: 1 (or -1) the account of Kontoauswahl, 2 the sheet
// named by Blattname, 0 nothing chosen.
inline int16_t Auszugsart = 0;
inline QString Blattname;

// The open mode a window sets before it opens another: 2 hands the account number in
// Aufrufkonto over (the account statement to the statistics window), 0 nothing.
inline int16_t Aufrufmodus = 0;
inline QString Aufrufkonto;

// The number of the line last taken in the short chart (5 characters) or empty: the
// result of konto_auswaehlen.
inline QString Kurzplanwahl;

// Key Klasse of [Fenster] in the client settings file: the class shown at opening. A
// missing value or one outside 0..9 gives 0.
int16_t klasse_lesen();
bool klasse_schreiben(int16_t klasse);
