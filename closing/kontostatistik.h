#pragma once
// The movements of one account through the open year: its month sums of the normal
// bookings, its day sums and running balance over the 372 day slots, and the reader of
// an account file that both use (also the cost-allocation sheet).
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"

#include <QString>

#include <array>
#include <functional>

// One booking of an account file as the analyses read it.
struct Kontobewegung {
    QString Buchungsartcode;  // 5 characters ("00000" normal bookings)
    QString Datum;            // "dd.mm"
    double Soll = 0;
    double Haben = 0;
};

// Hands every record of the open year's file of the account to nehmen, read under a shared
// lock of the whole file (a posting of another program waits until the pass is done). A
// missing file hands nothing over. The outcome names a file that could not be opened, locked
// or read; what was handed over then is not the whole file.
Kontenblattergebnis kontobewegungen_lesen(const QString& nummer,
                                          const std::function<void(const Kontobewegung&)>& nehmen);

// The month ("dd.mm": characters 4 and 5) and the day (characters 1 and 2) as the old
// runtime read the number at the start of each part; 0 when there is none.
int bewegung_monat(const Kontobewegung& b);
int bewegung_tag(const Kontobewegung& b);

// Month statistics: the Soll and Haben sums of the normal bookings of months 1..12
// (index 0 unused) and the scale, the largest absolute value of the 24 sums.
struct Monatsstatistik {
    std::array<double, 13> Soll{}, Haben{};
    double Skala = 0;
    bool gelesen = true;  // false: the file could not be read (said); every sum 0
};
Monatsstatistik monatsstatistik_rechnen(const QString& nummer);

// Year statistics: the day slots 1..372 (day t of month m in slot m * 31 + t - 31), every
// booking kind counted, with the running balance (Soll minus Haben) through the slots,
// and the scale, the largest absolute value of all sums and balances.
constexpr int TAGESSLOTS = 372;
struct Jahresstatistik {
    std::array<double, TAGESSLOTS + 1> Soll{}, Haben{}, Saldo{};
    double Skala = 0;
    bool gelesen = true;  // false: the file could not be read (said); every sum 0
};
Jahresstatistik jahresstatistik_rechnen(const QString& nummer);
// The slot of a day of a month; 0 for a date outside 1..31 / 1..12.
int tagesslot(int tag, int monat);

// The balance record of a cell from FSALDEN.DAT (read under a shared lock); false with zero
// totals when the file cannot be read.
bool saldosatz_lesen(int klasse, int slot, SaldoSatz& satz);
