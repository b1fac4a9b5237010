#pragma once
// The eight dunning text lines of the open-items lists (lines 1 to 4 before the list,
// 5 to 8 after it; index 0 unused). They belong to the host program, which reads and
// writes them through its hooks programm_texte_lesen and programm_texte_schreiben; the
// general settings dialog edits them here.
#include <QString>

#include <array>

inline std::array<QString, 9> Mahntext;
