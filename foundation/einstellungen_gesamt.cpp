/*
 * Loads and stores the settings of the open client by walking a fixed list of group functions and
 * host hooks. The section prefix is taken at the start and handed to the groups that accept one.
 * The steps run through one wrapper, so a run-time error ends its own step and leaves the rest of
 * the walk intact. Storing sums the results of the groups and reports them together after the
 * walk.
 */
#include "foundation/einstellungen_gesamt.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/hostmodul.h"
#include "foundation/mandantenkontext.h"
#include "foundation/meldungen.h"
#include "foundation/nummernkreise.h"
#include "foundation/stammdaten.h"
#include "platform/laufzeit.h"

#include <functional>

namespace {

// One step of the load or the store: a run-time error in it is shown with the standard
// error box and the next step follows.
void gesamtschritt(const std::function<void()>& schritt) {
    // Only Laufzeitfehler is caught; another exception type ends the whole walk.
    try {
        schritt();
    } catch (const Laufzeitfehler& f) {
        fehler_setzen(f.nummer, f.text);
        fehler_anzeigen(
            QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(f.nummer) + QLatin1Char('\r') + f.text, 0,
            QStringLiteral("Fehler !") + zahl_text(f.nummer));
    }
}

}  // namespace

void einstellungen_laden(int16_t flag) {
    const QString vorsatz = Abschnittsvorsatz();
    Hostmodul& haken = hostmodul();
    gesamtschritt([&] { grundeinstellungen_lesen(vorsatz); });
    gesamtschritt([&] { gitterbreiten_lesen(vorsatz); });
    gesamtschritt([&] { assistent_lesen(vorsatz); });
    gesamtschritt([&] { haken.programm_einstellungen_lesen(); });
    gesamtschritt([&] { stammdaten_lesen(); });
    gesamtschritt([&] { pfade_lesen(vorsatz); });
    gesamtschritt([&] { haken.programm_pfade_lesen(); });
    gesamtschritt([&] { formulare_lesen(vorsatz); });
    gesamtschritt([&] { mwst_lesen(vorsatz); });
    gesamtschritt([&] { kasse_lesen(vorsatz); });
    gesamtschritt([&] { sound_lesen(vorsatz); });
    gesamtschritt([&] { nummern_lesen(vorsatz); });
    gesamtschritt([&] { haken.programm_texte_lesen(vorsatz); });
    gesamtschritt([&] { rechnungskopf_lesen(); });
    gesamtschritt([&] { haken.programm_dateien_laden(flag); });
    // Runs last because it notes those keys that no step has noted and skips the others; earlier
    // it would take values not yet loaded.
    einstellungen_gehalten_merken(vorsatz);
}

bool einstellungen_speichern() {
    warten_beginnen();
    const QString vorsatz = Abschnittsvorsatz();
    Hostmodul& haken = hostmodul();
    // A step that throws adds nothing here; its error has had its own box.
    Speicherergebnis ergebnis;
    // [Allgemein] of both files with the assistant flags in their place, Standard_Uhrzeit
    // and the two display maxima.
    gesamtschritt([&] { ergebnis += grundeinstellungen_speichern(vorsatz); });
    gesamtschritt([&] { ergebnis += stammdaten_schreiben(); });
    gesamtschritt([&] { ergebnis += druckeinstellungen_speichern(vorsatz); });
    gesamtschritt([&] { ergebnis += pfade_speichern(vorsatz); });
    gesamtschritt([&] { ergebnis += formulare_speichern(vorsatz); });
    gesamtschritt([&] { ergebnis += seitenzahl_speichern(); });
    gesamtschritt([&] { ergebnis += mwst_speichern(vorsatz); });
    gesamtschritt([&] { ergebnis += kasse_speichern(vorsatz); });
    gesamtschritt([&] { ergebnis += sound_speichern(); });
    gesamtschritt([&] { ergebnis += haken.programm_einstellungen_schreiben(vorsatz); });
    gesamtschritt([&] { ergebnis += haken.programm_texte_schreiben(vorsatz); });
    // The busy state ends before the report opens its boxes.
    warten_beenden();
    einstellungen_schreibfehler_melden(ergebnis);
    return ergebnis.ok();
}
