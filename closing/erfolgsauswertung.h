#pragma once
// The profit-and-loss accounts of the open year as the month closing and its analyses read
// them: the accounts in chart order, each account file read once per action under a shared
// lock, and the figures of the overview by month, the revenue and expense comparison and
// the day-by-day course of profit and equity.
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// A used account whose type line in the structure in force has ART 1 or -1.
bool ist_erfolgskonto(const KontoSatz& konto);

struct Erfolgskonto {
    int klasse = 0;
    int slot = 0;
    const KontoSatz& satz() const { return Kontentabelle[size_t(klasse)][size_t(slot)]; }
};
// The profit-and-loss accounts in chart order: class 0 to 9, within a class slot 0 to 330.
std::vector<Erfolgskonto> erfolgskonten();

// Result figures count normal bookings ("00000") only: the closing bookings of the year-end
// closing would bring every profit-and-loss account back to zero, and opening balances are
// no result of the year. satz: the bytes of one account-file record.
bool ergebnisbuchung(const char* satz);

// Reads the file of each account once, whole, under a shared lock, and hands every record
// of it to the reader (konto: the index in konten). A missing file contributes nothing. A
// file that exists but cannot be opened, locked or read contributes nothing either; it is
// in the returned failures, for the caller to report once.
Kontenblattfehler erfolgskonten_lesen(const std::vector<Erfolgskonto>& konten,
                                      const std::function<void(size_t konto, const char* satz)>& leser);

// The month of a record's date (characters 4 and 5); false when they hold no number.
bool satzmonat(const char* satz, int& monat);

// --- the profit-and-loss overview by month ------------------------------------------

// Room for every account of the chart and row 0.
inline constexpr int ERFOLGSZEILEN = KONTENZELLEN + 1;
// Erfolgsuebersicht[month][row]: row r (from 1) the r-th profit-and-loss account in chart
// order, the net movement (Haben minus Soll) of its normal bookings in that month; month 0
// takes the bookings whose date holds no month. Row 0 stays zero.
inline std::array<std::array<double, ERFOLGSZEILEN>, 13> Erfolgsuebersicht{};
// Zeroes and fills the table from the account files; returns the number of account rows,
// or -1 when an account file could not be read (said once, naming the files; the table
// stays zero).
// A record whose month lies outside 0..12 adds nothing; the first such record of a file is
// reported in the standard error box.
int erfolgsuebersicht_fuellen();
// The sum of rows 0 to n of a month, formed from the booked amounts.
double erfolgsuebersicht_summe(int monat, int n);

// --- the revenue and expense comparison ----------------------------------------------

struct Vergleichseintrag {
    double Saldo = 0;
    QString Konto;   // the account number (5 characters)
    QString Namen1;  // the account's first name
};
// The revenue accounts (erloese true: Haben total greater than Soll total; balance H - S)
// or the expense accounts (Soll greater; balance S - H) with their normal bookings dated
// 1 January to 31 December, each total rounded to the cent after every addition; chart order.
// Empty when an account file could not be read (said once, naming the files).
std::vector<Vergleichseintrag> vergleichsliste_berechnen(bool erloese);

// --- the course of profit and equity by day ------------------------------------------

// Slot (month - 1) * 31 + day of a date: every month has 31 slots, slot 0 stays empty.
inline constexpr int TAGESFELDER = 373;
struct Tagesfeld {
    double Soll = 0;   // the day's Soll amounts, negated
    double Haben = 0;  // the day's Haben amounts, negated
    double Stand = 0;  // the running value at the end of the day
};
struct Tagesverlauf {
    std::array<Tagesfeld, TAGESFELDER> felder{};
    double startwert = 0;
    double maximum = 0;  // the greatest amount of any slot's three values (0 for none)
};
// The slots of every normal booking of the profit-and-loss accounts with a day 1 to 31 and
// a month 1 to 12; the running value starts at startwert and adds each day's Haben amounts
// and subtracts its Soll amounts.
Tagesverlauf tagesverlauf_berechnen(double startwert);
