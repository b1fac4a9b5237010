/*
 * Loads and stores the position, size and state of a window as five keys of one settings section,
 * each key made of the window name and a suffix. Reading passes each value through one range check
 * and changes the caller's structure in place, so the structure must hold usable defaults
 * beforehand.
 */
#include "foundation/fenstergeometrie.h"

#include "foundation/einstellungsspeicher.h"
#include "platform/laufzeit.h"

namespace {
const QString& fensterabschnitt() {
    static const QString s = QStringLiteral("Fenster");
    return s;
}

// A value too large for a screen keeps what the window had, and so does a size that
// is not above 0 (a text that is no number reads as 0).
void geometriewert_lesen(const QString& datei, const QString& schluessel, int& wert, bool groesse = false) {
    // The present value is handed over as the default, so a missing key reads back what the window
    // already had.
    const double gelesen = ini_zahl_lesen(fensterabschnitt(), schluessel, zahl_text(wert), datei);
    // The bound is tested before the conversion, so that the number fits a 32-bit integer.
    if (gelesen <= -1e7 || gelesen >= 1e7) return;
    if (groesse && gelesen < 1) return;
    wert = ganzzahl32(gelesen);
}
}  // namespace

void fenstergeometrie_lesen(const QString& fenstername, Fenstergeometrie& g, const QString& datei) {
    // Positions may be negative; only width and height are read as sizes.
    geometriewert_lesen(datei, fenstername + QStringLiteral("_Top"), g.Top);
    geometriewert_lesen(datei, fenstername + QStringLiteral("_Left"), g.Left);
    geometriewert_lesen(datei, fenstername + QStringLiteral("_Width"), g.Width, true);
    geometriewert_lesen(datei, fenstername + QStringLiteral("_Height"), g.Height, true);
    geometriewert_lesen(datei, fenstername + QStringLiteral("_WindowState"), g.WindowState);
}

bool fenstergeometrie_schreiben(const QString& fenstername, const Fenstergeometrie& g, const QString& datei) {
    bool gut = true;
    // The &= does not short-circuit: after a refused write the remaining keys are still tried, and
    // one refusal makes the result false.
    gut &= ini_schreiben_ok(fensterabschnitt(), fenstername + QStringLiteral("_Top"), zahl_text(g.Top), datei);
    gut &= ini_schreiben_ok(fensterabschnitt(), fenstername + QStringLiteral("_Left"), zahl_text(g.Left), datei);
    gut &= ini_schreiben_ok(fensterabschnitt(), fenstername + QStringLiteral("_Width"), zahl_text(g.Width), datei);
    gut &= ini_schreiben_ok(fensterabschnitt(), fenstername + QStringLiteral("_Height"), zahl_text(g.Height), datei);
    gut &= ini_schreiben_ok(fensterabschnitt(), fenstername + QStringLiteral("_WindowState"), zahl_text(g.WindowState),
                            datei);
    return gut;
}
