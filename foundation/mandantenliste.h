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
// Writes all 21 entries (63 keys). False when a key could not be written; the user
// has then been told once, and every other key was still written.
bool mandantenliste_speichern();
