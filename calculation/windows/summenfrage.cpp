/*
 * Turns a finding of the totals check into the answer whether a command may go on. The check is
 * run here on Dokument or its finding is handed in, and both ways end in the same message.
 */
#include "calculation/windows/summenfrage.h"

#include "platform/meldung.h"

#include <optional>

namespace kalkulation {

bool summen_vor_ausgabe_pruefen(Summenanlass anlass) { return summenfehler_fragen(summen_pruefen(Dokument), anlass); }

bool summenfehler_fragen(const std::optional<Summenfehler>& fehler, Summenanlass anlass) {
    if (!fehler) return true;
    const QString titel = QStringLiteral("Summen des Dokumentes");
    const QString text = summenfehler_text(*fehler);
    switch (anlass) {
    case Summenanlass::Speichern:
        // This box has only OK, so its answer is not read.
        meldung_zeigen(text + QStringLiteral("\rDas Dokument wird trotzdem gespeichert."), MB_OK + MB_AUSRUF, titel);
        return true;
    case Summenanlass::Drucken:
        // Only Yes lets the command go on; every other answer holds it back.
        return meldung_zeigen(text + QStringLiteral("\rTrotzdem drucken ?"),
                              MB_JANEIN + MB_AUSRUF + MB_ZWEITER_STANDARD, titel) == ANTWORT_JA;
    case Summenanlass::Uebergeben:
        return meldung_zeigen(text + QStringLiteral("\rTrotzdem an Zelvora übergeben ?"),
                              MB_JANEIN + MB_AUSRUF + MB_ZWEITER_STANDARD, titel) == ANTWORT_JA;
    }
    return true;
}

}  // namespace kalkulation
