/*
 * Rounding happens per row and before adding, first the quantity and then each product, so the
 * returned row total, the kind sums and the overall total are built from the same cents and none
 * is rounded anew.
 */
#include "projects/projektsummen.h"

#include "platform/laufzeit.h"

double kostenmenge(double anzahl) { return cent_runden(anzahl); }

std::array<Geld, 5> kostenzeile(double anzahl, const std::array<double, 5>& betraege) {
    const double q = kostenmenge(anzahl);
    std::array<Geld, 5> zeile{};
    for (size_t i = 0; i < zeile.size(); ++i) zeile[i] = Geld::produkt(q, betraege[i]);
    return zeile;
}

Geld Projektkostensummen::addieren(double anzahl, const std::array<double, 5>& betraege) {
    Geld summe;
    const std::array<Geld, 5> zeile = kostenzeile(anzahl, betraege);
    for (size_t i = 0; i < arten.size(); ++i) {
        arten[i] += zeile[i];
        summe += zeile[i];
    }
    gesamt += summe;
    ++zeilen;
    return summe;
}
