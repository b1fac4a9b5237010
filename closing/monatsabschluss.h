#pragma once
// The month closing: for a month or the whole year the balance of every profit-and-loss
// account of the open year, kept as a month-closing sheet F<month>.KON (the record format
// of an account file, so the account statement shows and prints it) and as one row of the
// month table FMONATAB.MON. A closing changes no booking, balance or account file and can
// be run again at any time.
#include "platform/geld.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One row of the month table.
struct MonatsabschlussSatz {
    double SummeSoll = 0;                           // expenses ("Aufw.")
    double SummeHaben = 0;                          // revenues ("Erträge")
    double SaldoSoll = 0;                           // loss
    double SaldoHaben = 0;                          // profit
    QString Datum = QString(10, QLatin1Char(' '));  // "dd.mm.yyyy" of the last closing
};
using MonatstabelleSatz = std::array<MonatsabschlussSatz, 13>;
// Row 0 the whole year, rows 1 to 12 the months: the table the windows show and print.
inline MonatstabelleSatz Monatstabelle;
// The year whose rows Monatstabelle holds (empty while none was read).
inline QString Monatstabelle_Jahr;

// The sheet name of a period: the month's name for 1 to 12, "GUV" for 0 (the whole year).
QString monatsblatt_name(int periode);

// One period to close: the sheet's name and the period (0 the year, 1 to 12 a month).
struct Abschlussperiode {
    QString Blattname;
    int Periode = 0;
};
// Closes the periods in the given order from one read of each profit-and-loss account
// file: for each its sheet is written anew, its row recomputed and the table stored. Each period's row goes into the
// table as it stands then, read afresh under its lock (all zero without a file): rows of other periods stay as stored,
// also those another workstation stores meanwhile. nach_periode is called after each
// period's sheet and row (the window shows the table then). False, with a message, when nothing could be closed (the
// stored table or an account file unreadable: nothing is written then; the table not stored); a period whose sheet
// would take the place of an account file, or that cannot be written, is reported and its row left as it was.
bool monatsabschluesse_rechnen(const std::vector<Abschlussperiode>& perioden,
                               const std::function<void(int periode)>& nach_periode = {});
// Closes one period (the month-closing window's interface).
void monatsabschluss_rechnen(const QString& blattname, int16_t periode);

// Stores one period's row (0 to 12; none: the file's rows written back as they are) into
// FMONATAB.MON of the open year as it stands, read afresh under its lock (made when missing): the
// other rows stay as stored. Monatstabelle then holds the rows stored. False, with a message, when
// it could not be written: the file as it was.
bool monatszeile_speichern(int periode, const std::optional<MonatsabschlussSatz>& zeile);
// Reads FMONATAB.MON of the year of the open client into Monatstabelle. A missing folder or
// file gives false and leaves the table as it was; with meldung -1 the user is told.
bool monatsabschluss_lesen(const QString& jahr, int16_t meldung);

// The file form of a table (65 lines) and back; missing lines read as 0 and blanks. Amounts are
// written in the runtime's number form from their cents, never cut to 15 digits.
QStringList monatstabelle_zeilen(const MonatstabelleSatz& tabelle);
MonatstabelleSatz monatstabelle_aus_zeilen(const QStringList& zeilen);
// A row's four figures from its two sums.
MonatsabschlussSatz monatszeile_bilden(Geld summe_soll, Geld summe_haben, const QString& datum);

// The bytes of a sheet: five head records, then one record per balance that is not zero.
struct Blattzeile {
    QString Nummer, Kurzzeichen, Namen1;
    double Saldo = 0;  // Soll minus Haben of the period
};
QByteArray monatsblatt_inhalt(const QString& blattname, int periode, const std::vector<Blattzeile>& zeilen,
                              const QString& tag_monat);

// The year folder of a year of the open client (the open year's own folder for it).
QString jahresordner_des_jahres(const QString& jahr);
