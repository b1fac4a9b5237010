#pragma once
// The client's article database ARTIKEL.MDB with its tables Artikel, RABATTE and
// LIEFERANTEN: its layouts (the current one and the three older ones it is brought up
// from), opening it with its upgrade tests, and the two handles every program that
// carries the article unit works through.
#include "platform/datenbank.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// The tables as a new database gets them: Artikel with 72 fields and ten indexes.
Tabellendefinition artikel_tabelle();
Tabellendefinition rabatte_tabelle();
Tabellendefinition lieferanten_tabelle();

// The fields each upgrade step appends to Artikel, in their order: the list fields (11),
// the catalogue fields (38, with the three smaller sizes of an upgraded database) and
// the reserve fields (5).
std::vector<Felddefinition> listenfelder();
std::vector<Felddefinition> eldanormfelder();
std::vector<Felddefinition> reservefelder();
// The oldest layout of Artikel (fields 1 to 21 of the current one) with its ten indexes
// as far as their fields exist: what the upgrades start from.
Tabellendefinition artikel_tabelle_urfassung();
// A RABATTE table older than every layout above: without the field Firma.
Tabellendefinition rabatte_tabelle_urfassung();

// The handles of the open database: the main handle every window and routine works
// through, and the second one the discount delete uses. Both are closed by
// artikeldatenbank_schliessen (a client change).
inline Datenbank Artikeldatenbank;
inline Datenbank Artikeldatenbank2;
// The file the handles belong to.
inline QString Artikeldatenbank_Datei;
// Set by each upgrade that succeeded; while set, opening runs no test. Reset only when
// the database of another file is opened (another client's is tested anew).
inline bool Artikeldatenbank_erweitert = false;

// The file of the current client: Waren_Pfad (the program folder when empty) and the
// base name of the data file names ("ARTIKEL" when empty), with ".MDB".
QString artikeldatei_pfad();

// How the database of pfad is opened or created (Datenbank::oeffnen_oder_anlegen): its
// three tables, the missing ones of an older database left to the upgrade steps.
Datenbankdefinition artikeldatenbank_definition(const QString& pfad);

// Makes sure the client's database exists, is open on both handles and has the current
// layout: a missing one is announced and created; an existing one is tested and brought
// up to date, each step whole or not at all. False, after its message, when the database
// could not be opened, created or upgraded (the handles are then closed; the next call
// tries again).
bool artikeldatenbank_bereitstellen();

// What the menus and windows call before they use the database: bereitstellen, and with
// zeigen -1 the article window (for a pick when modal is -1). False when the database is
// not available; then no window is shown.
bool artikeldatenbank_oeffnen(int16_t modal, int16_t zeigen);
// Closes both handles (a client change: the next opening reads the new client's folder).
void artikeldatenbank_schliessen();

// The four tests as the upgrade runs them. -1: the layout was there; 0: it was brought up
// to date (its message was shown); 1: the upgrade failed (reported, nothing changed).
int16_t listenfeld_pruefen();
int16_t eldanormfelder_pruefen();
int16_t langtextkennung_pruefen();
int16_t rabatttabelle_pruefen();

// Ports of the article program's windows, installed by them: the article window (modal
// for a pick; true when an article was handed over). Without it the notice that the
// function is not available is shown. The windows that hold rows of the database unload
// themselves at a change of client (the notifier's mandant_gewechselt).
struct Artikelfensterports {
    std::function<bool(bool auswahl)> artikelfenster_zeigen;
};
inline Artikelfensterports Artikelfenster;
