#pragma once
// The opening balance of a year: the takeover of the previous year's closing balances
// (read from its ABSCHLUS.SBK, one row per balance-sheet account, booked against EBK), the
// check of an opening-balance line's date, and the closing of the opening balance (EBK
// balanced against EK, the old equity kept, the year returned to the normal state).
#include "platform/geld.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QObject;

// One row of a side of the takeover: the row text of the balance sheet, the left (debit)
// and right (credit, positive) balance; a title row has no account.
struct Uebernahmezeile {
    QString Text;
    double Links = 0;
    double Rechts = 0;
    bool Titel = false;
};
struct Uebernahmeseite {
    std::vector<Uebernahmezeile> zeilen;
    Geld summe_links;   // sum of |left| of the account rows
    Geld summe_rechts;  // sum of |right| of the account rows
};
// AKTIV (0) and PASSIV (1) side as the last read left them.
inline std::array<Uebernahmeseite, 2> Uebernahmeseiten;

// The balance of a row as it is booked: the left amount when it is not smaller than the
// right one, else minus the right amount.
double uebernahme_saldo(const Uebernahmezeile& z);
// The account number of an account row: the first 5 characters after leading blanks.
QString uebernahme_konto(const Uebernahmezeile& z);

// Reads the closing balances of the previous year (AlterJahresordner) and builds both
// sides from the chart in memory. Refused (false, the reason in fehler, both sides empty)
// unless that year is closed and its ABSCHLUS.SBK was written by the closing.
bool eroeffnungsbilanz_einlesen(QString& fehler);

// True when the text is a day and month "dd.mm" of the business year (Buchungsjahr).
bool eroeffnungsdatum_gueltig(const QString& datum);

// Books every account row of both sides against EBK as the opening balance (booking kind
// "Eröffnungsbilanz"), then returns the year to the normal state, ends the takeover mode and
// stores the year. Refused before the first booking (false, fehler) when there is nothing
// read, the date is no date of the year or EBK is missing; a posting that fails (reported)
// stops the run and leaves the year in the opening-balance state. form: the window whose
// grid shows the last bookings (or none).
bool eroeffnungsbilanz_buchen(const QString& beleg, const QString& datum, QObject* form, QString& fehler,
                              int* gebucht = nullptr);

// Ends a takeover that was not booked: a later opening of a year is an ordinary one.
void uebernahme_abbrechen();

// The closing of the opening balance without its questions: the Soll and Haben totals of
// every record of the EBK account file (read under a lock of the whole file), the old
// equity = Haben - Soll, one booking "AB Eigenkapital" between EBK and EK of the difference,
// the year state 0, the year stored and the balance file opened again. Refused before
// anything is booked or stored (false, fehler) when the year is not in the opening-balance
// state, EBK or EK is missing, the date is no date of the year or the EBK file cannot be
// read.
struct Eroeffnungsabschluss {
    double soll = 0, haben = 0;  // totals of the EBK file before the booking
    double altes_eigenkapital = 0;
    bool gebucht = false;  // false when EBK was balanced already
};
bool eroeffnungsbilanz_abschluss_buchen(const QString& beleg, const QString& datum, QObject* form,
                                        Eroeffnungsabschluss& ergebnis, QString& fehler);

// One line of the opening-balance entry as the window books it, its amount the number the
// window read (none for an empty box). fehlerfeld names the field to correct when it is
// refused: 1 Soll, 2 Haben, 3 date, 4 no amount or one that is not to the cent, 0 the posting.
struct Eroeffnungszeile {
    QString Beleg, Datum, Soll, Haben;
    std::optional<double> Betrag;
    QString Text1, Text2, Text3;
};
bool eroeffnungszeile_buchen(Eroeffnungszeile& zeile, QObject* form, QString& fehler, int& fehlerfeld);

// The records of the year's journal, its header record included (0 without a journal).
int64_t journalsaetze_des_jahres();
// A chart of accounts is loaded for an opening balance only while the journal holds no
// booking (its header record at most): a chart replaced under bookings would no longer
// match their accounts.
bool kontenplan_ladbar();
inline const QString KONTENPLAN_SCHON_GELADEN =
    QStringLiteral("Es wurde bereits ein Kontenplan geladen. Ein weiterer Kontenplan kann nicht mehr geladen werden.");
// Loads the chart file (.KPL) in place of the whole chart in memory (every cell, the system
// accounts' records included; the system-account positions stay), gives every used account
// its account file (one that exists already is kept as it is) and stores the chart as the
// year's chart at once; a ready chart also sets and stores the tax keys 1 to 4. Refused
// (false, fehler) when the journal holds a booking; false without a reason when the file
// holds no chart (a missing file or a foreign tag) or could not be read, or an account file
// or the year could not be written (reported): then the chart, the tax keys and the
// account files are as they were.
bool kontenplan_uebernehmen(QString datei, QString& fehler);
