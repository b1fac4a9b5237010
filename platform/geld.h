#pragma once
// Money: a whole number of cents. Amounts enter from a file's 8-byte number or a box's value by
// one function (aus_wert, the cent rule), leave to a file by one (wert), and are added,
// compared and formatted as cents in between. There is no conversion to or from double
// otherwise, so a sum of money cannot be written as double += double.
#include <QString>

#include <compare>
#include <cstdint>

class Geld {
public:
    constexpr Geld() = default;
    static constexpr Geld aus_cent(int64_t cent) {
        Geld g;
        g.cent_ = cent;
        return g;
    }
    // An amount as a file's 8-byte number or a box holds it, taken to whole cents by the cent
    // rule of dezimal_runden (half up on the decimal value, its sign kept). What is no number
    // gives 0; beyond the range of the cents it saturates.
    static Geld aus_wert(double betrag);
    // Quantity times a price as a file or box holds it, rounded once to the cent: a quantity of
    // at most 4 decimals below 1e10 times a price in whole cents as the exact decimal product
    // (9.999.999,9999 × 99.999.999,99 as it is), a half away from zero; any other pair by the
    // cent rule on the double product.
    static Geld produkt(double menge, double preis);

    constexpr int64_t cent() const { return cent_; }
    // The 8-byte number of the files: the double that cents / 100 gives.
    double wert() const { return static_cast<double>(cent_) / 100.0; }
    // No larger than GELD_HOECHSTENS_CENT either way: what the files' 8-byte numbers keep and
    // add to the cent.
    constexpr bool zulaessig() const;
    constexpr bool ist_null() const { return cent_ == 0; }

    // Fixed decimals with a point, a minus sign and no grouping ("-1234567890123.45", "0.05").
    QString festkomma_text() const;
    // As a person reads it: thousands points and a decimal comma ("35.184.372.088.831,99",
    // "-0,05").
    QString anzeige_text() const;

    constexpr Geld& operator+=(Geld b) {
        cent_ += b.cent_;
        return *this;
    }
    constexpr Geld& operator-=(Geld b) {
        cent_ -= b.cent_;
        return *this;
    }
    friend constexpr Geld operator+(Geld a, Geld b) { return a += b; }
    friend constexpr Geld operator-(Geld a, Geld b) { return a -= b; }
    friend constexpr Geld operator-(Geld a) { return aus_cent(-a.cent_); }
    friend constexpr bool operator==(Geld a, Geld b) = default;
    friend constexpr std::strong_ordering operator<=>(Geld a, Geld b) = default;

private:
    int64_t cent_ = 0;
};

// The largest amount the 8-byte numbers of the files keep exactly to the cent: the last cent
// below 2^45 (35.184.372.088.831,99). Up to it every cent amount is a double of its own, and the
// sum or difference of two such amounts rounds back to its cents. The one limit of every amount
// and sum of money; its words come from geld_grenze_text().
inline constexpr int64_t GELD_HOECHSTENS_CENT = (int64_t{1} << 45) * 100 - 1;

constexpr bool Geld::zulaessig() const { return cent_ >= -GELD_HOECHSTENS_CENT && cent_ <= GELD_HOECHSTENS_CENT; }

// A file's or box's number within the limit: finite and no larger than the limit either way
// once taken to its cents.
bool geld_wert_zulaessig(double betrag);
// The limit in words, "35.184.372.088.831,99".
QString geld_grenze_text();
