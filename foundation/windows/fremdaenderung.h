#pragma once
// A change or delete of a window refused because another program changed (3197) or deleted
// (3167) the row since the window showed it (Recordset::bearbeiten with the row as shown).
#include "foundation/nebendateiliste.h"

#include <QList>
#include <QString>

#include <functional>

namespace grundlage {

// Says the refusal in the database's words; what was typed stays in the window. For a row
// changed meanwhile the user is asked whether to see the row as stored ("Ja"/"Nein", "Nein"
// the default): with "Ja" gespeichertes_zeigen shows it, over what was typed. True when nummer
// was such a refusal (said here), false for any other number (the caller says it as before).
bool fremde_aenderung_melden(int nummer, const QString& text, const std::function<void()>& gespeichertes_zeigen);

// The same for an entry of a list kept in a file (the layer's words, the same offer to show
// the entry as stored). True when ausgang was such a refusal (said here).
bool fremde_aenderung_melden(Eintragsausgang ausgang, const std::function<void()>& gespeichertes_zeigen);

// After a store of the changes a window held back: those that another workstation's change or
// delete made impossible meanwhile (left out of the file) are said under the title, each in the
// layer's words. Nothing is said for none.
void abgelehnte_aenderungen_melden(const QList<Eintragsausgang>& ausgaenge, const QString& titel);

}  // namespace grundlage
