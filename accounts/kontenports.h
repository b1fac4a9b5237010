#pragma once
// What the chart of accounts and its windows ask of the address book and of the month
// choice, installed by the program (adressdienste_einrichten for the address book). A port
// left empty is skipped, as each field says.
#include "addresses/adresssatz.h"

#include <QString>

#include <cstdint>
#include <functional>

struct Kontendienste {
    // Opens the address database; with zeigen -1 shows the address book, for a pick
    // modally. True when a pick ended with an address handed over. Empty: nothing is shown
    // and nothing handed over.
    std::function<bool(int16_t auswahl, int16_t zeigen)> adressbuch_anzeigen;
    // One row of the address table, found by its key. Empty: no address is found.
    std::function<bool(const QString& schluessel, AdresseSatz& adresse)> adresse_lesen;
    // The month picker of the chart windows (1..12, 0 the whole year); empty: the month
    // choice Form26.
    std::function<int16_t()> monatsdialog;
};
inline Kontendienste Kontenports;
