#pragma once
// The depreciation schedule of an asset of the depreciation list, year by year, and its lines:
// the list window shows them and the printed list prints them, the same rows in both.
#include "books/nebendateien.h"

#include <QList>
#include <QString>
#include <QStringList>

// The longest useful life an entry may have; a file's larger value is cut here for the schedule.
constexpr int AFA_LAUFZEIT_MAX = 100;

// One year of the schedule: opening value, depreciation, closing value (DM, cents).
struct AfaJahr {
    int Jahr = 0;
    double AB = 0;
    double AFA = 0;
    double EB = 0;
};

// True for the declining-balance method (1; -1 as older files hold it); any other value
// is taken as linear.
bool afa_degressiv(int16_t methode);

// The schedule as the list window shows it: Laufzeit years, one more with the half-year
// rule (whose first and last years are halved); linear by Jahresbetrag, declining by the
// rate of each year's opening value. Every value rounded to cents; no lower bound.
QList<AfaJahr> afa_tabelle_berechnen(const AfaSatz& s);

// The widths of a schedule's columns in characters: the year at least 3, AB, AFA and EB at
// least 13 each, wider where the widest value of the column needs more.
struct AfaSpalten {
    int Jahr = 3;
    int AB = 13;
    int AFA = 13;
    int EB = 13;
};
AfaSpalten afa_spaltenbreiten(const QList<AfaJahr>& tabelle);

// A schedule line: the year right-aligned in 3, two blanks, AB, AFA and EB each in 13
// (display form, zero empty, Euro conversion when set).
QString afa_tabellenzeile(const AfaJahr& j);
// The lines of a whole schedule, as above; a column whose widest value needs more than its
// width widens on every line, so that each value stands whole under the one before.
QStringList afa_tabellenzeilen(const QList<AfaJahr>& tabelle);
