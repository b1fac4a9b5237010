/*
 * Turns quantities and prices into whole cents and cents into text. Products are computed in
 * integers where both factors are exact decimals; both text forms split the unsigned magnitude
 * into whole part and cents and add the sign last.
 */
#include "platform/geld.h"

#include "platform/laufzeit.h"

#include <cmath>
#include <cstdlib>

Geld Geld::aus_wert(double betrag) { return aus_cent(in_cent(betrag)); }

Geld Geld::produkt(double menge, double preis) {
    // Beyond what 4 decimals and whole cents hold: the cent rule on the double product.
    // A price of more decimals than cents takes that rule too.
    const int64_t cent = std::fabs(preis) < 1e15 ? in_cent(preis) : 0;
    const double einheiten_d = dezimal_runden(menge, 4);
    // The negated comparison also sends a NaN quantity to the fallback. A price of 1e15 or more
    // left cent at 0, which differs from preis here.
    if (!(std::fabs(menge) < 1e10) || static_cast<double>(cent) / 100.0 != preis || einheiten_d != menge)
        return aus_wert(menge * preis);
    const int64_t einheiten = std::llround(menge * 10000.0);
    __extension__ using Gross = __int128;
    // Up to 1e14 units times 1e17 cents does not fit 64 bits.
    const Gross exakt = static_cast<Gross>(einheiten) * static_cast<Gross>(cent);  // 10^-6
    const Gross betrag = exakt < 0 ? -exakt : exakt;
    // 1.5 × 0.33 is 15000 × 33 = 495000; plus 5000, divided by 10000, gives 50 cents. Rounding the
    // magnitude takes halves away from zero for both signs.
    const auto gerundet = static_cast<int64_t>((betrag + 5000) / 10000);
    return aus_cent(exakt < 0 ? -gerundet : gerundet);
}

QString Geld::festkomma_text() const {
    // Negating as unsigned stays defined even for the smallest int64_t.
    const uint64_t betrag = cent_ < 0 ? 0 - static_cast<uint64_t>(cent_) : static_cast<uint64_t>(cent_);
    QString t = QString::number(betrag / 100) + QLatin1Char('.');
    const uint64_t rest = betrag % 100;
    if (rest < 10) t += QLatin1Char('0');
    t += QString::number(rest);
    return cent_ < 0 ? QLatin1Char('-') + t : t;
}

QString Geld::anzeige_text() const {
    const uint64_t betrag = cent_ < 0 ? 0 - static_cast<uint64_t>(cent_) : static_cast<uint64_t>(cent_);
    QString ganz = QString::number(betrag / 100);
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234.567, then
    // 1.234.567.
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3) ganz.insert(i, QLatin1Char('.'));
    const uint64_t rest = betrag % 100;
    QString t = ganz + QLatin1Char(',') + (rest < 10 ? QStringLiteral("0") : QString()) + QString::number(rest);
    return cent_ < 0 ? QLatin1Char('-') + t : t;
}

// The finite check comes first because aus_wert turns NaN into 0, which would pass.
bool geld_wert_zulaessig(double betrag) { return std::isfinite(betrag) && Geld::aus_wert(betrag).zulaessig(); }

QString geld_grenze_text() { return Geld::aus_cent(GELD_HOECHSTENS_CENT).anzeige_text(); }
