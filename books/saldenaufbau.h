#pragma once
// The balance file FSALDEN.DAT summed from the account files: the totals of one account
// file and the rebuild of the whole file. The repair of the posting store rebuilds here;
// everyone else calls salden_aufbauen (books/salden.h), which works in a press's log first.
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"
#include "platform/geld.h"
#include "platform/satzdatei.h"

#include <QByteArray>
#include <QString>

#include <array>

// The balance file of the year, file 5, opened when it is not.
Satzdatei& saldendatei();

// The totals of one account file between two date keys: read in blocks of records, the
// dates and amounts taken from the records' bytes.
struct Kontensumme {
    Geld soll, haben, laufsaldo;
    std::array<std::array<Geld, 2>, 13> monate{};
};
// Sums the account's file under a shared lock of the whole file (a posting of another
// program waits for the pass). A missing file sums to zero.
Kontenblattergebnis kontenblatt_summe(const QString& pfad, int von, int bis, Kontensumme& summe);

// Puts the balance record of the totals (with its balance pair) at ziel, through Saldosatz.
void saldosatz_setzen(char* ziel, double soll, double haben);

// The bytes of a whole FSALDEN.DAT summed from the account files of the chart. False, with
// the path and error number of the first account file that exists but cannot be read.
bool saldendaten_berechnen(QByteArray& daten, QString& fehlerdatei, int& fehlernummer);
// Rebuilds every record of FSALDEN.DAT from the account files as salden_aufbauen does,
// without working in a press's log first (the repair holds that log while it rebuilds).
bool saldendatei_aufbauen();

// The chart fkonten.rel of the year folder holds now (another workstation may have stored
// accounts since it was read here); cells it lacks are those of the chart in memory. False
// (the chart in memory alone) without the file.
bool kontendatei_der_platte(const QString& ordner, Kontentafel& tafel);
// The rebuild of the replay of a press log: every account of the chart on disk, each summed
// from its file. False (nothing written) when a file cannot be read; no message.
bool saldendatei_aus_der_platte_aufbauen(const QString& ordner);
