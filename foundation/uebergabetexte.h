#pragma once
// The short and long texts the article program hands over in kurztext.txt and
// langtext.txt of the suite's per-user folder.
#include <QStringList>

#include <cstdint>

inline constexpr int UEBERGABETEXTE_MAX = 199;
// Lines 1 to 199 of the last hand-over file read (index 0 is unused).
inline QStringList Uebergabetexte;

// Reads kurztext.txt (flag non-zero) or langtext.txt (flag 0) under a lock. The table
// is emptied first; at most 199 lines are kept, and a longer file is reported.
// Returns the number of lines in the table, 0 when the file is missing or unreadable.
int16_t uebergabetext_lesen(int16_t kurztext);
