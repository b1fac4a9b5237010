#pragma once
// The current-account interest calculator: the interest numbers and the interest of one
// account of the open year between two dates, by the balance-step method with months of
// 30 days and a year of 360 days, one rate for debit and one for credit balances. It reads
// the account's file of the open year and changes nothing.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Day numbers of the working table: 0 to 373.
constexpr int TAGESTABELLE_SLOTS = 374;

// The day number of a date text "dd.mm": the first two characters + 30 x (characters 4
// and 5 - 1). 01.01 is day 1, 31.01 and 01.02 both day 31, 31.12 day 361.
int zinstag(const QString& datum);

// One slot of the working table: the date text of the last booking that fell on the day,
// its debit and credit sums, and the balance at the end of the day.
struct Tagessatz {
    QString Datum;
    double Soll = 0;
    double Haben = 0;
    double Saldo = 0;
};
using Tagestabelle = std::array<Tagessatz, TAGESTABELLE_SLOTS>;

// One booking as the calculator takes it from the account file.
struct Zinsbuchung {
    QString Datum;  // "dd.mm"
    double Soll = 0;
    double Haben = 0;
};

// One row of the table: a change of the balance, or the closing period.
struct Zinszeile {
    QString Datum;
    double Saldo = 0;
    int64_t Tage = 0;
    int64_t Soll = 0;   // the period's debit interest numbers
    int64_t Haben = 0;  // the period's credit interest numbers (negative)
};

struct Zinsergebnis {
    std::vector<Zinszeile> Zeilen;
    double Tage = 0;
    double Zinszahlen_Soll = 0;
    double Zinszahlen_Haben = 0;
    double Zinsen_Soll = 0;   // Zinszahlen_Soll x debit rate / 360
    double Zinsen_Haben = 0;  // Zinszahlen_Haben x credit rate / 360
};

// What the user typed.
struct Zinseingabe {
    QString Konto;       // number or short code
    QString Zins_Soll;   // rate for debit balances, per cent a year
    QString Zins_Haben;  // rate for credit balances
    QString Von;         // "dd.mm"
    QString Bis;         // "dd.mm"
};

enum class Zinsausgang {
    berechnet,
    konto_fehlt,     // the account is not in the chart: nothing computed, nothing shown
    datum_falsch,    // a date is missing or no day 1-31 / month 1-12, or "bis" lies before "von"
    buchung_falsch,  // a booking's date lies outside the working table
    lesefehler       // the account file could not be read
};

// Checks a typed date "dd.mm": two digits of day 1 to 31, a point, two digits of month 1
// to 12 (blanks around it are allowed). Gives the day number or -1.
int zinsdatum_pruefen(const QString& text);

// The calculation over the bookings of an account, in file order (record 1, the header,
// first). The dates are checked first; a booking that carries an amount and whose date
// gives no day number of the table stops the calculation. Interest numbers are whole
// numbers in 64 bits (no period overflows, however long or large).
Zinsausgang zinszahlen_aus_buchungen(const std::vector<Zinsbuchung>& buchungen, const Zinseingabe& eingabe,
                                     Zinsergebnis& ergebnis, QString& meldung);

// The whole calculation for the account of the open year: looks the account up, reads its
// file under a lock of the whole file (a missing file has no bookings) and computes.
// meldung holds the text for the user when the result is neither berechnet nor konto_fehlt.
Zinsausgang zinszahlen_berechnen(const Zinseingabe& eingabe, Zinsergebnis& ergebnis, QString& meldung);

// The texts of a row: Datum, Summe, Tage, # S, # H (balance and numbers converted for the
// Euro display, the days not).
std::array<QString, 5> zinszeile_texte(const Zinszeile& zeile);
