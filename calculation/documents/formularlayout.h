#pragma once
// What the form generator of the printed documents stores: each document kind's print
// pattern with the three switches of that pattern, and the print layout of the client
// (the document layout of section "Rechnungen" and the calculation printout of "RE_KALK")
// with the document-kind file.
#include "foundation/dokumentarten.h"
#include "foundation/speicherergebnis.h"

#include <QString>

#include <array>
#include <cstdint>

// The patterns chosen for the ten kinds (-1: none chosen, the kind keeps its pattern) and
// the switches Artikel_drucken, Pos_drucken and Titel_drucken of the four patterns.
struct Ausgabemusterwahl {
    std::array<int16_t, DOKUMENTARTEN_LETZTE + 1> muster{};
    std::array<std::array<int16_t, 3>, 4> schalter{};
};

// The choice as the form generator shows it: every kind's pattern (-1 for a pattern outside
// 0..3 read from a file) and the switches of the four patterns.
Ausgabemusterwahl ausgabemuster_lesen();
// Takes the choice into Dokumentarten and Formularschalter: every kind its pattern, and the
// switches of that pattern; a kind without a chosen pattern keeps its pattern and switches.
void ausgabemuster_uebernehmen(const Ausgabemusterwahl& wahl);

// The client's document-kind file without its extension: the folder and base name of the
// letterhead positions file (Koord_Pfad, the program folder while none is loaded).
QString dokumentartendatei_pfad();

// Writes the print layout (rechnungslayout_speichern, which writes the calculation
// printout's keys through the program's hook) and the document-kind file. A failed write
// is reported to the user; the outcome says whether both were stored.
struct Formularspeicherung {
    Speicherergebnis layout;
    bool dokumentarten = false;
    bool ok() const { return layout.ok() && dokumentarten; }
};
Formularspeicherung formularlayout_speichern();
