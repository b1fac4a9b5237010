#pragma once
// A change or delete of a window refused because another program changed (3197) or deleted
// (3167) the row since the window showed it (Recordset::bearbeiten with the row as shown).
#include <QString>

#include <functional>

namespace grundlage {

// Says the refusal in the database's words; what was typed stays in the window. For a row
// changed meanwhile the user is asked whether to see the row as stored ("Ja"/"Nein", "Nein"
// the default): with "Ja" gespeichertes_zeigen shows it, over what was typed. True when nummer
// was such a refusal (said here), false for any other number (the caller says it as before).
bool fremde_aenderung_melden(int nummer, const QString& text, const std::function<void()>& gespeichertes_zeigen);

}  // namespace grundlage
