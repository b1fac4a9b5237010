#pragma once
// What the two structure editors do to a structure, without their windows: the line
// operations, and the re-pointing of the accounts to their lines' new places.
//
// Re-pointing: when the structure editor opens, every line of both structures gets its
// own index as a unique marker (pos_kontenplan), free slots get the marker -1, and each
// used account's line index in both structures is remembered. Lines carry their marker
// when they are moved; new lines and slots freed by a deletion get -1. On confirming, an
// account whose remembered line is found under another index is pointed at it; an
// account whose line was deleted, or whose structure was replaced as a whole ("Original",
// a structure taken over from a file), keeps its index.
#include "accounts/kontenarten.h"

#include <array>
#include <cstdint>

// The marker of a line that no account can refer to.
constexpr int16_t KEINE_MARKE = -1;

// Appends a line after letzte_zeile. False (and nothing added) when letzte_zeile is 250
// or more. The new line takes every field of zeile except INDEX1 and pos_kontenplan,
// which keep what the slot held, unless markieren is set: then pos_kontenplan is -1.
bool gliederungszeile_anhaengen(Gliederung& g, const KontenartSatz& zeile, bool markieren);
// Line i takes TEXT, ART, ART2, ART3, INFO, KOMMENTAR, BERECHNUNG and INDEX3 of zeile.
bool gliederungszeile_ersetzen(Gliederung& g, int i, const KontenartSatz& zeile);
// Removes line i (not the last one): the later lines move up, the freed last slot is
// cleared (TEXT blank, ART 0, KOMMENTAR 0, BERECHNUNG 0, ART2 "00001", INDEX3 0) and
// letzte_zeile falls by one. With markieren the freed slot's pos_kontenplan becomes -1.
// False when nothing was removed.
bool gliederungszeile_entfernen(Gliederung& g, int i, bool markieren);
// Lines a and b exchange places (whole records). False when either lies outside 0..letzte_zeile.
bool gliederungszeilen_tauschen(Gliederung& g, int a, int b);

// The remembered lines of every cell of the chart, per structure.
struct Kontenbezuege {
    // Line index of cell klasse * SLOTS + slot in structure 0 and 1; -1 for an empty cell
    // or an index outside the structure.
    std::array<std::array<int16_t, KONTENZELLEN>, 2> zeile;
    // A structure replaced as a whole since the remembering: its accounts are not moved.
    std::array<bool, 2> ersetzt{};
};

// Marks the lines of both structures and remembers the accounts' lines. The remembered
// line of the structure in force also goes into each account's Gliederungszeile.
Kontenbezuege kontenbezuege_erfassen();
// Points every account whose remembered line now stands under another index at that
// index, in both structures. Accounts whose index was changed meanwhile, or that were
// not in the chart when remembered, are left alone. Returns the number of changed
// index fields.
int kontenbezuege_anwenden(const Kontenbezuege& bezuege);
