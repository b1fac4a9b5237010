/*
 * Rounds the income per divisor down to a step of 54, hands that back and picks the tariff formula
 * by it.
 */
#include "foundation/einkommensteuer.h"

#include <cmath>

void einkommensteuer_berechnen(double& ergebnis, int divisor, double& einkommen) {
    if (!std::isfinite(einkommen) || divisor == 0) {
        ergebnis = 0;
        return;
    }
    // With 60000 and divisor 2, floor(555.55) = 555 steps give x = 29970, whose tax is 5354.
    const double x = 54 * std::floor(einkommen / (54.0 * divisor));
    einkommen = x;
    if (x < 11069) {
        ergebnis = 0;
    } else if (x <= 13607) {
        ergebnis = std::floor(0.19 * x - 1067);
    } else if (x <= 120041) {
        // Both intermediate values are cut after three decimals.
        const double y = (x - 8100) / 10000;
        const double a = std::floor(151940 * y) / 1000 + 1900;
        const double b = std::floor(a * y * 1000) / 1000;
        ergebnis = std::floor(b + 472);
    } else {
        ergebnis = std::floor(0.53 * x - 22842);
    }
}
