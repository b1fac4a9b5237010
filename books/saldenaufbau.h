#pragma once
// The balance file FSALDEN.DAT summed from the account files: the totals of one account
// file and the one rebuild of the whole file. The repairs of the posting store (the replay of
// a press log, a bulk run's marker) rebuild here; everyone else calls salden_aufbauen
// (books/salden.h), which works in a press's log first and reports a failure.
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"
#include "platform/satzdatei.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// The balance file of the year, file 5, opened when it is not.
Satzdatei& saldendatei();

// The totals of one account file between two date keys: read in blocks of records, the
// dates and amounts taken from the records' bytes, each amount taken to its cents once and
// added in whole cents.
struct Kontensumme {
    int64_t soll_cent = 0, haben_cent = 0;
    std::array<std::array<int64_t, 2>, 13> monate_cent{};  // Soll and Haben of each month
    double soll() const { return static_cast<double>(soll_cent) / 100.0; }
    double haben() const { return static_cast<double>(haben_cent) / 100.0; }
    // The running balance, Soll minus Haben.
    double laufsaldo() const { return static_cast<double>(soll_cent - haben_cent) / 100.0; }
    double monat(size_t m, size_t seite) const { return static_cast<double>(monate_cent[m][seite]) / 100.0; }
};
// Sums the account's file under a shared lock of the whole file (a posting of another
// program waits for the pass). A missing file sums to zero.
Kontenblattergebnis kontenblatt_summe(const QString& pfad, int von, int bis, Kontensumme& summe);

// Puts the balance record of the totals (with its balance pair) at ziel, through Saldosatz.
void saldosatz_setzen(char* ziel, double soll, double haben);

// The chart fkonten.rel of the year folder holds now (another workstation may have stored
// accounts since it was read here); cells it lacks are those of the chart in memory. False
// (the chart in memory alone) without the file.
bool kontendatei_der_platte(const QString& ordner, Kontentafel& tafel);

// The outcome of the rebuild: on a failure the path and error number of the first account
// file that exists but cannot be read (the path empty when the balance file itself failed).
struct Saldenaufbau {
    bool ok = true;
    QString fehlerdatei;
    int fehlernummer = 0;
};
// The one rebuild of FSALDEN.DAT, under the whole file's lock: every account of the chart of
// the year folder as it stands on disk, each summed from its account file as it stands. Every
// account file is read before the first byte is written: a failure leaves the balance file as
// it was. No message: the caller reports.
Saldenaufbau saldendatei_aus_der_platte_aufbauen(const QString& ordner);
