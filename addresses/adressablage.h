#pragma once
// The address folder, where the address database, the info database and the old address
// files lie, and the report of a database taken over when it was opened.
#include "platform/datenbank.h"

#include <QString>

// The address folder: Adressen_Pfad with "/" at its end (kept in the setting's global).
// An empty setting means the program folder, never the process's current folder.
QString adressordner_ermitteln();

// Shows the report of a Jet file taken over when the database was opened (the layer
// shows nothing itself).
void uebernahmebericht_zeigen(const Datenbank& db);
