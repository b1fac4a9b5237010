#pragma once
// The address database ADRESSEN.MDB with its table NEXARO, shared by every program of
// the suite: opened (or created) in the address folder, read by key by the other
// subsystems, and the address book shown on it.
#include "platform/datenbank.h"

#include <QString>

#include <cstdint>
#include <functional>

// The table NEXARO as the programs create it: 30 fields, three indexes.
Tabellendefinition nexaro_tabelle();

// The open ADRESSEN.MDB, its full file name and the line break of the address texts.
inline Datenbank Adressdatenbank;
inline QString Adressdatenbank_Datei;
inline QString Adressen_Zeilenumbruch = QStringLiteral("\r\n");

// The address folder: Adressen_Pfad with "/" at its end (kept in the setting's global).
// An empty setting means the program folder, never the process's current folder.
QString adressordner_ermitteln();

// Opens ADRESSEN.MDB into Adressdatenbank; a missing file is announced and created.
// False (after its message) when it could not be opened or created.
bool adressdatenbank_bereitstellen();
// Creates the file named by Adressdatenbank_Datei with its table and opens it.
bool adressdatenbank_anlegen();

// The address book window, installed by the address book's windows (a free window, or
// modal for a pick; true when the pick handed an address over). Without it nothing is shown.
inline std::function<bool(bool auswahl)> Adressbuchfenster;

// What adressbuch_oeffnen of the other subsystems calls: opens the database and, with
// zeigen -1, shows the address book (for a pick when fenster_modal is -1). True when a
// pick handed an address over.
bool adressbuch_anzeigen(int16_t fenster_modal, int16_t fenster_zeigen);

// The row of an address key (the key bound as a value, compared as the database compares
// text: without regard to case and trailing blanks); false when there is none.
struct AdresseSatz;
bool adresse_lesen(const QString& schluessel, AdresseSatz& adresse);

// Installs the address ports of the other subsystems (Adressbuchanzeige, Adressabfrage).
void adressdienste_einrichten();
