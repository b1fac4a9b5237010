#pragma once
// The ports through which the address and info databases show their windows, which the
// address book's windows install.
#include <cstdint>
#include <functional>

// The ports of the address book's windows, installed once by each program's start
// (adressen::adressfenster_einrichten). Without them nothing is shown.
struct Adressenfensterports {
    // The address book: a free window, or modal for a pick; true when the pick handed an
    // address over.
    std::function<bool(bool auswahl)> adressbuch_zeigen;
    // The info window Form131 of the info database: modus 1 shows it (modally when modal),
    // 2 loads it hidden (its load opens Inforecordset; without the port the loading mode
    // opens the shared recordset itself).
    std::function<void(bool modal, int16_t modus)> infofenster_zeigen;
};
inline Adressenfensterports Adressenfenster;
