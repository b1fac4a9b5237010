#pragma once
// The balance file FSALDEN.DAT summed from the account files: the totals of one account
// file and the one rebuild of the whole file. The repairs of the posting store (the replay of
// a press log, a bulk run's marker) rebuild here; everyone else calls salden_aufbauen
// (books/salden.h), which works in a press's log first and reports a failure.
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"
#include "platform/geld.h"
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
    Geld soll, haben;
    std::array<std::array<Geld, 2>, 13> monate{};  // Soll and Haben of each month
    // The running balance, Soll minus Haben.
    Geld laufsaldo() const { return soll - haben; }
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
