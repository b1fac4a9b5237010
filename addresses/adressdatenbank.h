#pragma once
// The address database ADRESSEN.MDB with its table NEXARO, shared by every program of
// the suite: opened (or created) in the address folder, read by key by the other
// subsystems, and the address book shown on it.
#include "addresses/adressliste.h"
#include "addresses/adressablage.h"
#include "addresses/adressenports.h"
#include "addresses/adresssatz.h"
#include "platform/datenbank.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The table NEXARO as the programs create it: 30 fields, three indexes.
Tabellendefinition nexaro_tabelle();

// The open ADRESSEN.MDB, its full file name and the line break of the address texts.
inline Datenbank Adressdatenbank;
inline QString Adressdatenbank_Datei;
inline QString Adressen_Zeilenumbruch = QStringLiteral("\r\n");

// ADRESSEN.MDB as its module opens or creates it (owner-only files: it holds bank data).
Datenbankdefinition adressdatenbank_definition();

// Opens ADRESSEN.MDB into Adressdatenbank; a missing file is announced and created.
// False (after its message) when it could not be opened or created.
bool adressdatenbank_bereitstellen();
// Creates the file named by Adressdatenbank_Datei with its table and opens it.
bool adressdatenbank_anlegen();

// After a change of the data folders or of client: closes the address and info databases,
// so that the next opening reads the new folder. The address book and the info window
// unload themselves at a change of client (the notifier's mandant_gewechselt); document
// views stay open with what they show.
void adressdaten_entladen();

// What adressbuch_oeffnen of the other subsystems calls: opens the database and, with
// zeigen -1, shows the address book (for a pick when fenster_modal is -1). True when a
// pick handed an address over.
bool adressbuch_anzeigen(int16_t fenster_modal, int16_t fenster_zeigen);

// The row of an address key (the key bound as a value, compared as the database compares
// text: without regard to case and trailing blanks); false when there is none.
bool adresse_lesen(const QString& schluessel, AdresseSatz& adresse);

// The ticks "Kunde", "Lieferant", "Privat" and "Sonstige" of an address, one bit each of
// the spare integer column leer (a row that never had them holds none).
enum Adressmerkmal : int16_t { MERKMAL_KUNDE = 1, MERKMAL_LIEFERANT = 2, MERKMAL_PRIVAT = 4, MERKMAL_SONSTIGE = 8 };
inline const QString MERKMALSPALTE = QStringLiteral("leer");

// One address as the address book stores it: its texts by column (each cut to its
// column; an empty one stored as one blank, as the address book always did), the
// birthday (a day number, or invalid for none), the remark and, when given, the ticks
// (without them the row keeps its own).
struct Adresszeile {
    std::vector<std::pair<QString, QString>> texte;
    QVariant geburtstag;
    QString bemerkung;
    std::optional<int16_t> merkmale = std::nullopt;
};
// Stores the address as a new row or over the recordset's current one (over the row as the
// window showed it, gezeigt, while it is stored so: see Recordset::bearbeiten).
Zeilenergebnis adresszeile_speichern(Recordset& r, bool neu, const Adresszeile& z, const Zeilenbild* gezeigt = nullptr);

// The address keys for the address book's list (trailing blanks dropped) with their row
// numbers, in the order of the keys, read without the rest of the rows: the rows that meet
// bedingungen (all rows when empty), at most hoechstens of them (-1: all).
std::vector<Adresslisteneintrag> adressschluessel_lesen(const std::vector<Bedingung>& bedingungen, int64_t hoechstens);
// The count of keys the list shows at most: the setting max_Darstellung_Adressen plus one.
int64_t adressliste_hoechstens();
