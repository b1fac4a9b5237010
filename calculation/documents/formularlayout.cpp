/*
 * Moves the print pattern choice between a plain value, Ausgabemusterwahl, and the globals
 * Dokumentarten and Formularschalter, and stores the layout on disk. Reading and taking over
 * change memory only, so a choice lasts beyond the session only once formularlayout_speichern has
 * run.
 */
#include "calculation/documents/formularlayout.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "foundation/dokumentarten.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "foundation/startschritte.h"
#include "foundation/textdateien.h"

namespace {

constexpr int FORMULARLAYOUT_MUSTERANZAHL = 4;

bool formularlayout_muster_gueltig(int muster) { return muster >= 0 && muster < FORMULARLAYOUT_MUSTERANZAHL; }

}  // namespace

Ausgabemusterwahl ausgabemuster_lesen() {
    dokumentarten_auffrischen();
    Ausgabemusterwahl wahl;
    for (size_t i = 0; i < wahl.muster.size(); ++i) {
        const int16_t muster = Dokumentarten[i].Layouttyp;
        // A stored pattern of 7 is shown as -1, and ausgabemuster_uebernehmen skips -1, so an
        // untouched choice leaves the 7 in place.
        wahl.muster[i] = formularlayout_muster_gueltig(muster) ? muster : int16_t(-1);
    }
    wahl.schalter = Formularschalter;
    return wahl;
}

void ausgabemuster_uebernehmen(const Ausgabemusterwahl& wahl) {
    for (size_t i = 0; i < wahl.muster.size(); ++i)
        if (formularlayout_muster_gueltig(wahl.muster[i])) Dokumentarten[i].Layouttyp = wahl.muster[i];
    Formularschalter = wahl.schalter;
    muster_anwenden();
}

QString dokumentartendatei_pfad() {
    return ordner_abschliessen(Koord_Pfad.isEmpty() ? Programmordner : Koord_Pfad) + Dateinamen.Koord;
}

Formularspeicherung formularlayout_speichern() {
    Formularspeicherung s;
    s.layout = rechnungslayout_speichern();
    // A failed layout write is reported at once, and the document-kind file is still written
    // afterwards.
    einstellungen_schreibfehler_melden(s.layout);
    warten_beginnen();
    s.dokumentarten = dokumentarten_speichern(dokumentartendatei_pfad());
    warten_beenden();
    return s;
}
