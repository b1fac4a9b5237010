#pragma once
// What the chart windows use of the VAT return and the address book. Until the VAT
// return is in the program its table is the least that keeps the windows working: an
// empty table. The address book is installed by the program (addresses/).
#include "addresses/adresssatz.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// --- VAT return ------------------------------------------------------------------------

// One line of the VAT return: its text (80 characters, the official field number at its
// right) and whether it has column 1 and column 2 (-1).
struct UstZeile {
    QString Text;
    int16_t Spalte1 = 0;
    int16_t Spalte2 = 0;
};
inline std::array<UstZeile, 114> UstErklaerung;
inline bool UstErklaerung_aufgebaut = false;
// Builds UstErklaerung and sets its built flag.
void ust_zeilen_aufbauen();
// The table, built first when it has not been.
const std::array<UstZeile, 114>& ust_zeilen();

// --- address book ------------------------------------------------------------------------

// What the address book handed over last (ABLAGE.INI [Nexaro_Zwischenspeicher]).
struct AdressuebergabeSatz {
    QString Anrede, Nachname, Vorname, Titel, Strasse, PLZ1, Ort1, Telefon, Telefax, Kundennummer, Bemerkung, Schluessel;
    QString Bank, BLZ, Konto;
};
AdressuebergabeSatz adressuebergabe_lesen();
// Empties the hand-over section, so that no address stays in the file once read.
void adressuebergabe_leeren();

// Opens the address database; with zeigen -1 shows the address book, for a pick modally.
// True when a pick ended with an address handed over; a cancelled or refused pick gives
// false. Installed by the address book; without it nothing is shown and nothing handed over.
inline std::function<bool(int16_t auswahl, int16_t zeigen)> Adressbuchanzeige;
bool adressbuch_oeffnen(int16_t auswahl, int16_t zeigen);
// A pick in the address book: the address handed over (the section is emptied before
// the book opens, read after the pick and emptied again), or nothing when the pick was
// cancelled, so no earlier address is ever taken for the one picked.
std::optional<AdressuebergabeSatz> adresse_auswaehlen();

// One row of the address table, found by its key (the key compared without trailing
// blanks, passed as a bound value, never spliced into a query).
inline std::function<bool(const QString& schluessel, AdresseSatz& adresse)> Adressabfrage;
bool adresse_zum_schluessel(const QString& schluessel, AdresseSatz& adresse);

// Installs the ports above on the shared address book (addresses/).
void adressdienste_einrichten();
