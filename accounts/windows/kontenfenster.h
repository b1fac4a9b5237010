#pragma once
// The chart windows opened by their names, and the account pick, for the bookkeeping
// program (its window list and its hook konto_auswaehlen). The windows open one another
// through their own headers; what they share is kontenfensterkit.h.
#include <QString>

#include <cstdint>

namespace konten {

// Shows the chart window of that name (Form7, Form13, Form109, Form24, Form75, Form120),
// each one instance; false for another name.
bool kontenfenster_zeigen(const QString& name);

// The bookkeeping program's account pick: the short chart Form109 modally; the number
// taken, or "".
QString konto_auswaehlen(int16_t unbenutzt);

}  // namespace konten
