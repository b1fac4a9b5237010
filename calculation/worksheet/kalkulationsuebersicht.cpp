#include "calculation/worksheet/kalkulationsuebersicht.h"

#include "calculation/worksheet/positionskalkulation.h"
#include "calculation/worksheet/preisberechnung.h"
#include "platform/laufzeit.h"

#include <algorithm>
#include <optional>

void uebersichtsfaktoren_anwenden(Kalkulationsdokument& d, const Uebersichtsfaktoren& boxen) {
    std::array<std::optional<double>, 5> faktoren;
    for (size_t i = 0; i < boxen.size(); ++i)
        if (!boxen[i].trimmed().isEmpty()) faktoren[i] = zahl_lesen(boxen[i]);
    const int letzte = std::min<int>(d.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
    for (int n = 1; n <= letzte; ++n) {
        Dokumentzeile& z = d.zeile(n);
        if (position_kalkulierbar(z)) {
            double* const ziele[5] = {&z.Faktor_Material, &z.Faktor_Lager, &z.Faktor_Fremd, &z.Faktor_Maschinen,
                                      &z.Faktor_Lohn};
            for (size_t i = 0; i < faktoren.size(); ++i)
                if (faktoren[i]) *ziele[i] = *faktoren[i];
            z.EP = einheitspreis(d, z);
        }
        zeile_berechnen(d, n);
    }
}
