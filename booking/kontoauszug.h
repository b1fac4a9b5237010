#pragma once
// Reading an account file back for the account statement: the last 1950 bookings with
// the running balance and the totals of all bookings, one booking, the check mark, the
// sum of a range of rows, the text search and the short list by document number. Every
// operation opens the file of the year and name it is given (the window's own).
#include "books/buecherdateien.h"
#include "booking/journalansicht.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// The grid and the short list show the last 1950 bookings of a file.
inline constexpr int64_t AUSZUG_GITTERSAETZE = 1950;

// The record offset: 0, or the record count minus 1950 above 1950 records.
int64_t auszug_versatz(int64_t anzahl);

// True when the client folder holds a folder for the year (the text trimmed).
bool auszugsjahr_vorhanden(const QString& jahr);

struct Auszugszeile {
    KontenblattSatz Satz;
    double Laufsaldo = 0;  // rounded to cents at this row
};
struct Kontoauszugsdaten {
    int64_t Satzanzahl = 0;
    int64_t Versatz = 0;
    double SummeSoll = 0;
    double SummeHaben = 0;
    std::vector<Auszugszeile> Zeilen;  // records Versatz + 1 to Satzanzahl
};
// Reads the file F<name>.KON of the year under a lock of the whole file. A missing file
// is not made (error 53). With zeilen false only the totals. Throws Laufzeitfehler.
void kontoauszug_lesen(const QString& jahr, const QString& name, bool zeilen, Kontoauszugsdaten& daten);

// The eight cells of a statement row: Beleg, Datum, Gegenkonto, Soll, Haben,
// Zwischensumme, Text, K.
std::array<QString, 8> auszug_gitterzeile(const Auszugszeile& zeile, bool platz_vor_text);

// The balance shown under the totals: the totals rounded to cents; Soll side when the Soll
// total is larger, Haben side when the Haben total is; both empty when they are equal.
struct Auszugssaldo {
    QString Soll, Haben;
};
Auszugssaldo auszug_saldo(double summe_soll, double summe_haben);

// One record under a lock of that record. Throws Laufzeitfehler.
KontenblattSatz auszug_satz_lesen(const QString& jahr, const QString& name, int64_t nr);
// Turns the check mark of record nr of the named file (-1 becomes 0, else -1) under a
// lock of the record; returns the new mark. Throws Laufzeitfehler.
int16_t auszug_markierung_umschalten(const QString& jahr, const QString& name, int64_t nr);
// Soll minus Haben of records von to bis, read under a lock of the whole file.
double auszug_auswahlsumme(const QString& jahr, const QString& name, int64_t von, int64_t bis);

// Searches every record of the file (document number, date, both amounts as display
// text and as number, the three texts; exact, letter case counts) and lists at most 681
// lines. Throws Laufzeitfehler.
QList<Suchtreffer> auszug_durchsuchen(const QString& jahr, const QString& name, const QString& begriff);

// The short list: the shown bookings by document number, the lines of one key below it.
struct Kurzlisteneintrag {
    QString Schluessel;  // the document number padded to 10 characters
    QString Zeile;
};
// The entries sorted by key. Throws Laufzeitfehler.
std::vector<Kurzlisteneintrag> kurzliste_bilden(const QString& jahr, const QString& name);
// The line of a booking in the short list (and, behind the document number, in the search list).
QString kurzlistenzeile(const KontenblattSatz& satz, int euro);
