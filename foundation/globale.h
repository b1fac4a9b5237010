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

// The search text of the search-term dialog.
inline QString Suchbegriff;

// The year of the open books, four digits.
inline QString Buchungsjahr;

// Settings the shared services read (filled by the settings groups).
inline int16_t Uhr = 0;             // non-zero: no error box is shown
inline int16_t EURO_WAEHRUNG = 0;   // -1: displayed amounts are converted
inline double EURO_FAKTOR = 0.529;  // factor of that conversion

// User-interface flags and sounds the shared services read (filled by the settings
// groups of the workstation and of the client; flags are -1 on, 0 off).
inline int16_t Bitte_Warten = 0;          // the busy state shows the wait window
inline int16_t BS_Mitte = 0;              // 1 or -1: dialogs are centred horizontally
inline int16_t Menue_Icons_Anzeigen = 0;  // buttons get their picture
inline int16_t Menue_Texte_Anzeigen = 0;  // buttons get their caption
inline int16_t SOUND_OKOFF = 0;           // the end of the busy state plays a sound
inline QString SOUND_FILE_OKOFF;          // the wave file played then
inline int16_t RETURN_BEEP = 0;           // Enter in a text box is passed on

// Half the screen width in twips, kept by the program's start.
inline int Bildschirmmitte = 0;

// The date of the program's version, shown in the about box.
inline QString Versionsdatum;
