#pragma once
// What the chart windows use of the address book, through the ports the program installs
// (accounts/kontenports.h); the VAT return's lines are in accounts/ust_erklaerung.h.
#include "addresses/adresssatz.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// --- address book ------------------------------------------------------------------------

// What the address book handed over last (ABLAGE.INI [Nexaro_Zwischenspeicher]).
struct AdressuebergabeSatz {
    QString Anrede, Nachname, Vorname, Titel, Strasse, PLZ1, Ort1, Telefon, Telefax, Kundennummer, Bemerkung,
        Schluessel;
    QString Bank, BLZ, Konto;
};
AdressuebergabeSatz adressuebergabe_lesen();
// Empties the hand-over section, so that no address stays in the file once read.
void adressuebergabe_leeren();

// Opens the address database; with zeigen -1 shows the address book, for a pick modally.
// True when a pick ended with an address handed over; a cancelled or refused pick gives
// false. Without the port nothing is shown and nothing handed over.
bool adressbuch_oeffnen(int16_t auswahl, int16_t zeigen);
// A pick in the address book: the address handed over (the section is emptied before
// the book opens, read after the pick and emptied again), or nothing when the pick was
// cancelled, so no earlier address is ever taken for the one picked.
std::optional<AdressuebergabeSatz> adresse_auswaehlen();

// One row of the address table, found by its key (the key compared without trailing
// blanks, passed as a bound value, never spliced into a query).
bool adresse_zum_schluessel(const QString& schluessel, AdresseSatz& adresse);

// Installs the address ports of Kontenports on the shared address book (addresses/).
void adressdienste_einrichten();
