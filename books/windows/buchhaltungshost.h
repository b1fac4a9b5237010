#pragma once
// The bookkeeping program's hook set and the procedures of its host module: the start,
// the restart, closing all windows and the account views.
#include "foundation/hostmodul.h"

#include <QString>

#include <functional>

// The year services of the books, installed by the program: opening the year of the
// client folder and creating the chosen client's year. Until installed, the menu shows
// the notice that the function is not available.
inline std::function<void(const QString& mandantenordner)> Jahresoeffnung;
inline std::function<void(int16_t)> Mandantenanlage;

// The program's hook set.
Hostmodul buchhaltung_hostmodul();

// The start: defaults, settings, client list, the main window, then the year of the
// command line or the start assistant. A restart ignores the command line.
void programm_start(const QString& kontextzeile);
void programm_neu_starten();
void alle_fenster_schliessen();
void kontoansichten_schliessen();
