/*
 * Loads a title's text and five cost factors into an edit value and writes the changed factors
 * back to the title list and to the lines of that title. Lines are not priced here, so their
 * amounts still rest on the old factors when it returns.
 */
#include "calculation/worksheet/titelkalkulation.h"

#include "calculation/worksheet/preisberechnung.h"

#include <algorithm>
#include <array>

bool titel_vorhanden(int t) { return t >= 1 && t <= std::min<int>(Titelanzahl, TITEL_LETZTER); }

namespace {

// The five factors of a title list entry in the order of the cost kinds.
std::array<double*, 5> titelfaktoren(Titelsumme& e) {
    // The order must match kostenfaktor(i), because both are used with the same index.
    return {&e.Material_Faktor, &e.Lager_Faktor, &e.Fremd_Faktor, &e.Maschinen_Faktor, &e.Lohn_Faktor};
}

}  // namespace

Titeleingabe titeleingabe_laden(int t) {
    Titeleingabe e;
    if (!titel_vorhanden(t)) return e;
    e.titel = t;
    Titelsumme& q = Titelliste[static_cast<size_t>(t)];
    e.text = q.Titeltext;
    const std::array<double*, 5> faktoren = titelfaktoren(q);
    for (size_t i = 0; i < faktoren.size(); ++i) e.faktoren[i].fuellen(*faktoren[i]);
    return e;
}

bool titelfaktoren_aendern(Kalkulationsdokument& d, const Titeleingabe& e) {
    const int t = e.titel;
    if (!titel_vorhanden(t)) return false;
    Titelsumme& q = Titelliste[static_cast<size_t>(t)];
    q.Titeltext = e.text;
    const std::array<double*, 5> faktoren = titelfaktoren(q);
    bool geaendert = false;
    for (size_t i = 0; i < faktoren.size(); ++i)
        if (e.faktoren[i].geaendert()) *faktoren[i] = *e.faktoren[i].wert;
    const int letzte = std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
    for (int n = 1; n <= letzte; ++n) {
        Dokumentzeile& z = d.zeile(n);
        if (titel_pruefen(z.Titel) != t) continue;
        for (size_t i = 0; i < faktoren.size(); ++i)
            if (e.faktoren[i].geaendert() && z.*kostenfaktor(i) != *e.faktoren[i].wert) {
                z.*kostenfaktor(i) = *e.faktoren[i].wert;
                geaendert = true;
            }
    }
    return geaendert;
}
