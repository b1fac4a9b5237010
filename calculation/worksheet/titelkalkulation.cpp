#include "calculation/worksheet/titelkalkulation.h"

#include "calculation/worksheet/preisberechnung.h"
#include "platform/laufzeit.h"

#include <algorithm>

bool titel_vorhanden(int t) { return t >= 1 && t <= std::min<int>(Titelanzahl, TITEL_LETZTER); }

bool titelfaktoren_aendern(Kalkulationsdokument& d, int t, const QString& text, const Titelfaktoren& boxen) {
    if (!titel_vorhanden(t)) return false;
    Titelsumme& e = Titelliste[static_cast<size_t>(t)];
    e.Titeltext = text;
    double* const faktoren[5] = {&e.Material_Faktor, &e.Lager_Faktor, &e.Fremd_Faktor, &e.Maschinen_Faktor,
                                 &e.Lohn_Faktor};
    for (size_t i = 0; i < boxen.size(); ++i) *faktoren[i] = zahl_lesen(boxen[i]);
    const int letzte = std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
    for (int n = 1; n <= letzte; ++n) {
        Dokumentzeile& z = d.zeile(n);
        const int titel = titel_pruefen(z.Titel);
        // An entry without its title sum holds no factors: its lines keep theirs.
        if (!titel_vorhanden(titel)) continue;
        const Titelsumme& q = Titelliste[static_cast<size_t>(titel)];
        if (q.Abgeschlossen != -1 && titel != t) continue;
        z.Faktor_Material = q.Material_Faktor;
        z.Faktor_Lager = q.Lager_Faktor;
        z.Faktor_Fremd = q.Fremd_Faktor;
        z.Faktor_Maschinen = q.Maschinen_Faktor;
        z.Faktor_Lohn = q.Lohn_Faktor;
    }
    return true;
}
