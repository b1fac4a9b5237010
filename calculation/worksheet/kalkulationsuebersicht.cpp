/*
 * Brings the mean factors into the five boxes and takes the factors changed there back into the
 * positions. Box and cost kind are matched by index alone, so the rows here must keep the order of
 * kostenfaktor. Faktorfeld::geaendert() steers both ways: a changed box is not refilled, and only
 * a changed one is written.
 */
#include "calculation/worksheet/kalkulationsuebersicht.h"

#include "calculation/worksheet/preisberechnung.h"

#include <algorithm>
#include <array>
#include <utility>

void uebersichtsfaktoren_fuellen(Faktorfelder& boxen, const Kostensummen& k) {
    // A factor is filled where its row has a purchase value.
    const std::array<std::pair<bool, double>, 5> reihen = {{{!k.Material_EK.ist_null(), k.Material_Faktor},
                                                            {!k.Lager_EK.ist_null(), k.Lager_Faktor},
                                                            {!k.Fremd_EK.ist_null(), k.Fremd_Faktor},
                                                            {!k.Maschinen_EK.ist_null(), k.Maschinen_Faktor},
                                                            {k.Lohn_EK != 0, k.Lohn_Faktor}}};
    for (size_t i = 0; i < boxen.size(); ++i)
        if (reihen[i].first && !boxen[i].geaendert()) boxen[i].fuellen(reihen[i].second);
}

bool uebersichtsfaktoren_anwenden(Kalkulationsdokument& d, Faktorfelder& boxen) {
    if (std::none_of(boxen.begin(), boxen.end(), [](const Faktorfeld& f) { return f.geaendert(); })) return false;
    const int letzte = std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
    for (int n = 1; n <= letzte; ++n) {
        Dokumentzeile& z = d.zeile(n);
        if (position_kalkulierbar(z)) {
            for (size_t i = 0; i < boxen.size(); ++i)
                if (boxen[i].geaendert()) z.*kostenfaktor(i) = *boxen[i].wert;
            // Needs the new factors in the line, and must come before zeile_berechnen so that the
            // line is priced with the new unit price.
            z.EP = einheitspreis(d, z);
        }
        zeile_berechnen(d, n);
    }
    // From here the applied boxes count as unchanged, so the next filling may replace them.
    for (Faktorfeld& f : boxen)
        if (f.geaendert()) f.gezeigt = f.wert;
    return true;
}
