#pragma once
// The list of recently used document files, kept for the workstation in ZELVO_S.INI
// [File] under Datei1 to Datei9. Entry 8 is the newest; entries 1 to 8 are the last eight
// files in order of use; entry 0 is read, stored and shown but never moved.
#include <QString>

#include <array>

inline std::array<QString, 9> Dateiliste;

// Fills the list from ZELVO_S.INI [File] (blanks removed at both ends; missing keys give "").
void dateiliste_lesen();
// Writes all nine entries; false when a write was refused (reported).
bool dateiliste_speichern();
// Adds the name as the newest entry (the oldest of the eight drops out; a name already
// listed stays where it is too), stores the list and refreshes the main window.
void dateiliste_ergaenzen(const QString& datei);
