#pragma once
// The discount rates of the client's suppliers (table RABATTE: one row per supplier and
// discount group, a percentage or a factor) and the discount calculation that writes the
// rate of each article's discount group into the article and computes its material price
// from its list price. Rates, factors and prices are kept in the stored currency: the Euro
// display never reaches them.
#include "articles/artikellauf.h"
#include "platform/datenbank.h"

#include <QString>

#include <array>
#include <optional>

// The inputs of the discount-rate window, Text1(0) to Text1(7): supplier, group, the two
// designations, the kind, the rate in percent, the factor and the date of the last change.
using Rabatteingaben = std::array<QString, 8>;

// The rate of a row in percent: its Satz for the kind "1", (1 - Satz) x 100 for the kind
// "2"; none for any other kind.
std::optional<double> rabatt_prozent(const QString& kennziffer, const QString& satz);

// A rate or factor as the window shows it: point, four decimals, leading blank, no zero
// before the point (10 is " 10.0000", 0.9 is " .9000").
QString rabattzahl_zeigen(double wert);
// The factor for a percentage typed (1 - p / 100) and the percentage for a factor
// (100 - f x 100), each read by the leading-number rule and shown as above.
QString rabattfaktor_aus_prozent(const QString& prozent);
QString rabattprozent_aus_faktor(const QString& faktor);

// The texts of the window's fields for the current row of a RABATTE recordset.
Rabatteingaben rabattsatz_anzeigetexte(const Recordset& r);
// Writes the inputs into the row of the recordset (after neu() or bearbeiten()): each
// text field whose input is not empty, cut to its column, the kind always, the rate of the
// kind where its input is not empty, and the date checked (blank: today).
void rabatteingaben_setzen(Recordset& r, const Rabatteingaben& e);

// The counters of the discount calculation.
enum Rabattzaehler {
    RABATT_BERECHNET = 0,   // a row of its group gave the rate
    RABATT_KEIN_SATZ = 1,   // no row of its group, or the row's kind is neither 1 nor 2
    RABATT_OHNE_PREIS = 2,  // no list price: the material price is kept
    RABATT_ZU_GROSS = 3,    // the material price does not fit its field
};

// The group, row and rate of the last article when a row of its group gave it a rate
// (the window's result line); none when the last article's group has no row.
struct Rabatttreffer {
    QString gruppe;
    QString satz;
    double prozent = 0;
};

struct Rabattergebnis {
    Laufergebnis lauf;
    std::optional<Rabatttreffer> letzter_treffer;
};

// The calculation over every article in key order: the first row of the article's
// discount group in supplier order (the supplier is not compared) gives the rate;
// B_Rabattsatz gets the rate rounded half up to four decimals, cut to five characters,
// material the list price less that rounded rate, with four decimals.
Rabattergebnis rabatte_berechnen_lauf(Datenbank& db, const Laufmelder& melder, int64_t block = ARTIKELLAUF_BLOCK);

// The button "Berechnen": asks whether to begin, runs the calculation on the article
// database with the progress display of the caller and reports the outcome. Empty when
// the user did not begin.
std::optional<Rabattergebnis> rabatte_berechnen(const Laufmelder& melder);
