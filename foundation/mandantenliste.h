#pragma once
// The list of clients every program reads at start: 21 entries in ZELVO.INI
// [Mandanten] of the program folder, keys "Mand", "Pfad" and "Name" with a blank
// and the index ("Mand 0", "Pfad 12").
#include <QString>

#include <array>

struct Mandanteneintrag {
    QString Bemerkung;  // free remark, 300 characters, blank padded
    QString Mandant;    // the client key: the name of the client's folder
    QString Basispfad;  // the folder that holds the client folder, as entered
};

inline constexpr int MANDANTEN_ANZAHL = 21;
inline constexpr int BEMERKUNG_LAENGE = 300;

inline std::array<Mandanteneintrag, MANDANTEN_ANZAHL> Mandantenliste;

// Fills all 21 entries from ZELVO.INI; a missing key gives the entry's default
// (FIRMA, Mandant1 .. Mandant18, DEMO, DEMO; the program folder; an empty remark).
void mandantenliste_lesen();
// Stores the entries of Mandantenliste changed since the list was read (or stored), in one
// locked write, each only where ZELVO.INI still holds the entry as it was read (all three
// keys); every other entry stays as the file holds it, another program's new clients too. An
// entry another program changed or removed meanwhile is not stored and is said, named; it
// keeps what was typed, and counts as read as the file holds it, so that storing once more
// puts it over the other's, as the user was told. Mandantenliste then holds every other entry
// as the file holds it. False when an entry was refused or the file could not be written
// (said, nothing stored).
bool mandantenliste_aendern();
