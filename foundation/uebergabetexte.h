#pragma once
// The short and long texts the article program hands over in kurztext.txt and
// langtext.txt of the suite's per-user folder.
#include <QStringList>

#include <cstdint>

// The slots 1 to 199 are always there (empty when the file has fewer lines).
inline constexpr int UEBERGABETEXTE_MAX = 199;
// The most lines a 16-bit count can give.
inline constexpr int UEBERGABETEXTE_GRENZE = 32767;
// Lines 1 to n of the last hand-over file read (index 0 is unused).
inline QStringList Uebergabetexte;

// Reads kurztext.txt (flag non-zero) or langtext.txt (flag 0) under a lock. The table
// is emptied first and takes every line of the file, so that a long article text arrives
// whole; only a file beyond 32,767 lines is cut there, and that is reported.
// Returns the number of lines in the table, 0 when the file is missing or unreadable.
int16_t uebergabetext_lesen(int16_t kurztext);
