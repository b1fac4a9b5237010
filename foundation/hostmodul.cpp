#include "foundation/hostmodul.h"

namespace {
Hostmodul& hookset() {
    static Hostmodul h;
    return h;
}

template <typename F>
void leeren_haken_fuellen(F& haken, const F& vorgabe) {
    if (!haken) haken = vorgabe;
}
}  // namespace

Hostmodul& hostmodul() { return hookset(); }

void hostmodul_einrichten(Hostmodul hooks) {
    // A hook handed over empty does nothing, like the default.
    const Hostmodul vorgabe;
    leeren_haken_fuellen(hooks.hauptfenster_aktualisieren, vorgabe.hauptfenster_aktualisieren);
    leeren_haken_fuellen(hooks.andere_fenster_schliessen, vorgabe.andere_fenster_schliessen);
    leeren_haken_fuellen(hooks.mandant_auswaehlen, vorgabe.mandant_auswaehlen);
    leeren_haken_fuellen(hooks.konto_auswaehlen, vorgabe.konto_auswaehlen);
    leeren_haken_fuellen(hooks.konto_pruefen, vorgabe.konto_pruefen);
    leeren_haken_fuellen(hooks.kontotext_bilden, vorgabe.kontotext_bilden);
    leeren_haken_fuellen(hooks.stammdaten_nachbereiten, vorgabe.stammdaten_nachbereiten);
    leeren_haken_fuellen(hooks.gitter_zelle_setzen, vorgabe.gitter_zelle_setzen);
    leeren_haken_fuellen(hooks.programm_einstellungen_lesen, vorgabe.programm_einstellungen_lesen);
    leeren_haken_fuellen(hooks.programm_einstellungen_schreiben, vorgabe.programm_einstellungen_schreiben);
    leeren_haken_fuellen(hooks.programm_pfade_lesen, vorgabe.programm_pfade_lesen);
    leeren_haken_fuellen(hooks.programm_pfade_schreiben, vorgabe.programm_pfade_schreiben);
    leeren_haken_fuellen(hooks.programm_texte_lesen, vorgabe.programm_texte_lesen);
    leeren_haken_fuellen(hooks.programm_texte_schreiben, vorgabe.programm_texte_schreiben);
    leeren_haken_fuellen(hooks.programm_dateien_laden, vorgabe.programm_dateien_laden);
    leeren_haken_fuellen(hooks.programm_druckeinstellungen_schreiben, vorgabe.programm_druckeinstellungen_schreiben);
    leeren_haken_fuellen(hooks.dokumentarten_vorbelegen, vorgabe.dokumentarten_vorbelegen);
    leeren_haken_fuellen(hooks.programm_verzeichnisse_zeigen, vorgabe.programm_verzeichnisse_zeigen);
    leeren_haken_fuellen(hooks.datenfenster_entladen, vorgabe.datenfenster_entladen);
    leeren_haken_fuellen(hooks.geheimeinstellungen_oeffnen, vorgabe.geheimeinstellungen_oeffnen);
    leeren_haken_fuellen(hooks.fehlersuche_zeigen, vorgabe.fehlersuche_zeigen);
    leeren_haken_fuellen(hooks.menge_abfragen, vorgabe.menge_abfragen);
    hookset() = std::move(hooks);
}
