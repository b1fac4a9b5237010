/*
 * Passes a located sound path to one process-wide, replaceable callback; while that is empty,
 * klang_abspielen returns before any file lookup.
 */
#include "platform/klang.h"

#include "platform/dateien.h"

namespace {
Klangspieler& klangspieler() {
    // Built on first use, so installing a player works even during static initialisation.
    static Klangspieler s;
    return s;
}
}  // namespace

void klang_abspielen(const QString& datei) {
    if (datei.trimmed().isEmpty()) return;
    if (!klangspieler()) return;
    try {
        const QString name = pfad_nativ(datei.trimmed());
        QString pfad = datei_finden(name);
        // A bare name lies in the program folder, else in the shared folder.
        if (!name.contains(QLatin1Char('/'))) {
            pfad = datei_finden(programmordner_ermitteln() + name);
            // Not checked again: the player is called even if both folders lack the file.
            if (!datei_existiert(pfad)) pfad = datei_finden(windowsordner_ermitteln() + name);
        }
        klangspieler()(pfad);
    } catch (...) {
    }
}

void klangspieler_setzen(Klangspieler spieler) { klangspieler() = std::move(spieler); }
