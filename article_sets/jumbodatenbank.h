#pragma once
// The client's set database JUMBO.MDB (JUMBO_TEXTE: one row a set, JUMBO_ARTIKEL: one row
// an item of a set) and labour-time database ZEITEN.MDB (ZEITEN), their layouts, the
// handles every window and routine of the sets works through, and the two open routines
// that show the set window or the labour-times window on request.
#include "platform/datenbank.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

Tabellendefinition jumbotexte_tabelle();
Tabellendefinition jumboartikel_tabelle();
Tabellendefinition zeiten_tabelle();

// The open databases; replaced by every open call (recordsets of the earlier object keep
// their connection).
inline Datenbank Jumbodatenbank;
inline Datenbank Zeitendatenbank;
// The labour-times window's pick flag (-1 while it is shown for a pick). The set window
// shares Auswahlmodus with the article window.
inline int16_t Zeitenauswahlmodus = 0;
// The program's three base hourly rates the labour-times window prices a time at; the
// calculation program fills them from its settings, the article program leaves them 0.
inline std::array<double, 3> Verrechnungssaetze{};
// The quantity the quantity prompt leaves for the caller.
inline double Eingabemenge = 1;

// The files of the current client: Jumbo_Pfad / Zeiten_Pfad (the program folder when
// empty) and the base names ("JUMBO", "ZEITEN" when empty), with ".MDB".
QString jumbodatei_pfad();
QString zeitendatei_pfad();

// Open (or create, after the notice "Datenbank nicht vorhanden, Datenbank wird angelegt !")
// the database into its handle. False, after the message, when it could not be opened or
// created.
bool jumbodatenbank_anlegen();
bool zeitendatenbank_anlegen();
bool jumbodatenbank_bereitstellen();
bool zeitendatenbank_bereitstellen();

// What the menus and windows call: the database, and with zeigen -1 its window (for a
// pick when modal is -1; the call then returns when the window is hidden or closed).
// False when the database is not available; no window is shown then.
bool jumbodatenbank_oeffnen(int16_t modal, int16_t zeigen);
bool zeitendatenbank_oeffnen(int16_t modal, int16_t zeigen);
// Closes both handles (a client change: the next opening reads the new client's folders).
void jumbodatenbanken_schliessen();

// The windows, installed by them. A pick returns whether something was handed over.
// Without them the notice that the function is not available is shown. The windows unload
// themselves at a change of client (the notifier's mandant_gewechselt).
struct Jumbofensterports {
    std::function<bool(bool auswahl)> jumbofenster_zeigen;   // Form139
    std::function<bool(bool auswahl)> zeitenfenster_zeigen;  // Form140
};
inline Jumbofensterports Jumbofenster;
