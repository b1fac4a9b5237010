#pragma once
// The cash book of one day: the bookings of that day on the cash account with a subtotal
// after each, the day's totals, and the cash stock at the start and at the end of the day.
// The opening stock is the balance of every booking dated before the day, wherever it
// stands in the file.
#include "books/buecherdateien.h"

#include <QString>

#include <cstdint>
#include <vector>

struct Kassenzeile {
    KontenblattSatz Satz;
    double Soll = 0, Haben = 0;  // rounded to cents
    double Zwischensumme = 0;
};
struct Kassentag {
    double Anfangsbestand = 0;
    double TagSoll = 0, TagHaben = 0;
    double Endbestand = 0;
    std::vector<Kassenzeile> Zeilen;
};

// The day and month the cash book computes: a day outside 1..31 or a month outside 1..12
// gives today's.
void kassentag_bereinigen(int& tag, int& monat);

// Reads the account file of the open year for the account number under a lock of the
// whole file. Throws Laufzeitfehler (a missing file is not made).
Kassentag kassentag_lesen(const QString& nummer, int tag, int monat);

// The cells of a grid row: Beleg, Datum, Gegenkonto, Soll, Haben, Zwischensumme, Text.
std::array<QString, 7> kassen_gitterzeile(const Kassenzeile& zeile);

// Remembers the account of cell (klasse, slot) as the cash account in the settings and
// stores the settings; false when storing failed.
bool kassenkonto_merken(int klasse, int slot);
