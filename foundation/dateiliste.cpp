/*
 * Loads, stores and extends the list of recent files. Adding a name shifts the list, writes it to
 * the settings file at once and then tells the main window to show it again.
 */
#include "foundation/dateiliste.h"

#include "foundation/benachrichtigung.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "platform/laufzeit.h"

namespace {
const QString dateiliste_datei = QStringLiteral("ZELVO_S.INI");
const QString dateiliste_abschnitt = QStringLiteral("File");
}  // namespace

void dateiliste_lesen() {
    for (int i = 1; i <= 9; ++i)
        Dateiliste[static_cast<size_t>(i - 1)] =
            trimmen(ini_lesen(dateiliste_abschnitt, QStringLiteral("Datei%1").arg(i), QString(), dateiliste_datei));
}

bool dateiliste_speichern() {
    Speicherergebnis ergebnis;
    for (int i = 1; i <= 9; ++i) {
        // A refused entry does not stop the others; refusals are counted and reported together,
        // with the file named once.
        if (!ini_schreiben_ok(dateiliste_abschnitt, QStringLiteral("Datei%1").arg(i),
                              Dateiliste[static_cast<size_t>(i - 1)], dateiliste_datei)) {
            ++ergebnis.abgelehnte_schluessel;
            if (!ergebnis.abgelehnte_dateien.contains(dateiliste_datei))
                ergebnis.abgelehnte_dateien << dateiliste_datei;
        }
    }
    einstellungen_schreibfehler_melden(ergebnis);
    return ergebnis.ok();
}

void dateiliste_ergaenzen(const QString& datei) {
    // Runs upwards so that each entry is copied before it is overwritten: 2 goes to 1, and at last
    // 8 to 7.
    for (size_t i = 1; i <= 7; ++i) Dateiliste[i] = Dateiliste[i + 1];
    Dateiliste[8] = datei;
    dateiliste_speichern();
    emit benachrichtigung().hauptfenster_geaendert();
}
