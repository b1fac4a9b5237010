#pragma once
// The client's project database Projekt.MDB with its tables PROJEKT, KOSTEN and
// LEISTUNGEN: its layout, the one handle every project window works through, opening it
// (a missing one is announced and created), closing it on a change of client, and the
// look-up and write-backs of the project totals.
#include "platform/datenbank.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// The three tables as a new database gets them.
Tabellendefinition projekt_tabelle();
Tabellendefinition kosten_tabelle();
Tabellendefinition leistungen_tabelle();

// The handle of the open database, the file it belongs to and the open flag: set only by
// an opening or creation that succeeded, cleared at the start and by the change of client.
inline Datenbank Projektdatenbank;
inline QString Projektdatenbank_Datei;
inline bool Projektdatenbank_offen = false;
// The folder and base name used until the client's settings name them (the start sets
// the current folder and "Projekt").
inline QString Projektdatenbank_Ordner;
inline QString Projektdatenbank_Basisname = QStringLiteral("Projekt");

// The start's defaults: the current folder, the base name "Projekt", the flag cleared.
void projektdatenbank_vorbelegen();

// The file of the current client: Projekt_Pfad (until the settings are read, the start's
// folder), the base name of the data file names, ".MDB"; an existing file is found
// whatever the case of its name.
QString projektdatei_pfad();

// Makes sure the current client's database is open: opens it (a missing one is announced
// with "Datenbank nicht vorhanden, Datenbank wird angelegt !" and created with its three
// tables) and sets the open flag. False, after its message, when it could not be opened
// or created; the flag then stays as it was.
bool projektdatenbank_bereitstellen();

// The port of the project windows, installed by the project program: the master data window
// Form201 (modal or without waiting). Without it nothing is shown. The windows that hold rows of
// the database unload themselves at a change of client (the notifier's mandant_gewechselt).
struct Projektfensterports {
    std::function<void(bool modal)> stammdaten_zeigen;
};
inline Projektfensterports Projektfenster;

// bereitstellen, then with modus 1 the master data window modally, with 0 without
// waiting, with any other value nothing: through zeigen, or the port when it is empty.
// False when the database is not available.
bool projektdatenbank_oeffnen(int16_t modus, const std::function<void(bool modal)>& zeigen = {});
// What the windows call before they read: opens the database while the flag is clear.
bool projektdatenbank_sicherstellen();
// The change of client: the handle is closed and the flag cleared, so that the next use
// opens the new client's file (the master data window unloads itself at the change).
void projektdatenbank_schliessen();

// The kurztext of the project with that number, trailing blanks removed; empty when there
// is none (the number is compared as a value, whatever it holds).
QString projekt_kurztext_suchen(const QString& nummer);

// An amount as the write-backs store it: the number text with its leading blank for a
// value that is not negative, followed by one blank (1234.5 gives " 1234.5 ").
QString betragstext(double wert);

// The outcome of a write-back: done, or refused with the reason (nothing then changed).
struct Rueckschreibergebnis {
    bool geschrieben = false;
    QString fehler;
};
// Writes the five kind totals (material, stock, outside services, machines, wages),
// rounded to cents, into KO_material .. KO_lohn of every row of the project with that
// number, all of them or none. A total whose text is longer than its field, a number no
// project carries or a database error is refused with the reason.
Rueckschreibergebnis projektsummen_zurueckschreiben(const QString& nummer, const std::array<double, 5>& summen);
// The same for the revenue into Leistungen.
Rueckschreibergebnis leistungssumme_zurueckschreiben(const QString& nummer, double summe);
