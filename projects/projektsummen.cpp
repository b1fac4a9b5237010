#include "projects/projektsummen.h"

#include "platform/laufzeit.h"

double kostenmenge(double anzahl) { return cent_runden(anzahl); }

void Projektkostensummen::addieren(double anzahl, const std::array<double, 5>& betraege) {
    const double q = kostenmenge(anzahl);
    for (size_t i = 0; i < arten.size(); ++i) {
        const double anteil = q * betraege[i];
        arten[i] += anteil;
        gesamt += anteil;
    }
    ++zeilen;
}
