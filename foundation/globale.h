#pragma once
// Program-wide state of the shared foundation. Each program sets the program
// constants at start; the settings groups fill the rest.
#include <QString>

#include <cstdint>

// The program folder with a trailing separator (set as the first start step).
inline QString Programmordner;
// The program's display name and version text.
inline QString Programmname;
inline QString Programmversion;

// True (-1) while a modal dialog opened by shared code is on screen.
inline int16_t ModalerDialog = 0;
// The answer of the last question box asked by shared code.
inline int Antwort = 0;

// The year of the open books, four digits.
inline QString Buchungsjahr;

// Settings the shared services read (filled by the settings groups).
inline int16_t Uhr = 0;             // non-zero: no error box is shown
inline int16_t EURO_WAEHRUNG = 0;   // -1: displayed amounts are converted
inline double EURO_FAKTOR = 0.529;  // factor of that conversion
