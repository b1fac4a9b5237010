#pragma once
// The interim balance of the open year: the closing balances computed without booking,
// laid out as the AKTIV side, the PASSIV side and the profit-and-loss account with the
// year's result as its last row and moved into the equity account; stored in and loaded
// from an interim-balance file "<name>.SBK" (tag "VORAB-5.0").
#include "closing/schlusssalden.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

constexpr int ZWISCHENBILANZZEILEN = 3560;  // rows 1..3560 a side; row 0 stays empty
constexpr int ZWISCHENBILANZ_OHNE = 3;      // the side of the type lines that belong to no side

struct Zwischenbilanzseite {
    std::vector<Bilanzzeile> zeilen = std::vector<Bilanzzeile>(ZWISCHENBILANZZEILEN + 1);
    int anzahl = 0;
};

// The interim table, kept while the program runs. Account rows hold a credit balance in
// the left and a debit balance in the right amount (the other way round than the closing
// balance sheet).
struct ZwischenbilanztabelleSatz {
    std::array<Zwischenbilanzseite, 4> seiten;
    double Gewinn = 0, Verlust = 0;  // of the last computation, one of them 0
    // The two GuV totals of the last display (left, right), and the two amounts of the
    // balance-sheet chart: the net debit of the AKTIV side and the net credit of the PASSIV side.
    double GuV_links = 0, GuV_rechts = 0;
    double Aktiva = 0, Passiva = 0;
    QString Stempel;  // "dd.mm.yyyy  hh:mm:ss" of the computation
};
inline ZwischenbilanztabelleSatz Zwischenbilanztabelle;

// Rows 0..3560 of sides 0, 1 and 2 emptied (their counts stay).
void zwischenbilanz_leeren();
// The title and account rows of one side from the structure in force and Schlusssalden;
// returns the row count. A side that would grow beyond its rows stops at the last one.
int zwischenbilanzzeilen_aufbauen(int seite);
// Builds every side from Schlusssalden (as schlusssalden_vorberechnen leaves it): the GuV
// side with its result row, the result moved into the equity account's balance, then the
// AKTIV and PASSIV sides, and the subtotals.
void zwischenbilanz_berechnen();
// The whole interim balance: the balances from the account files, then the sides. False
// when an account file could not be read (said once): the tables stay as they were.
bool zwischenbilanz_rechnen();
void zwischenbilanz_summieren(int seite, int anzahl);
// The sum of (left - right) of the rows after a title up to the next title of the same
// or an outer level, as an absolute value.
double zwischenbilanzgruppe_summieren(int zeile, int anzahl, int seite, int ebene);

// The "Salden" totals of a side as shown: on the GuV side the sums of the left and of the
// right amounts above 0, on the other sides the sums of all left and right amounts.
struct Zwischenbilanzsalden {
    double links = 0, rechts = 0;
};
Zwischenbilanzsalden zwischenbilanz_salden(int seite);
// Keeps the totals of the display in the table (the GuV totals and the balance-sheet amounts).
void zwischenbilanz_salden_merken();

// --- the file --------------------------------------------------------------------------------
inline const QString ZWISCHENBILANZ_KENNUNG = QStringLiteral("VORAB-5.0");

// The name the interim balance is stored under: the chosen name with ".SBK" in place of
// its extension (appended when it has none).
QString zwischenbilanz_dateiname(const QString& gewaehlt);
// The name belongs to the year-end closing (ABSCHLUS.SBK) and is never written by the interim.
bool zwischenbilanz_name_reserviert(const QString& datei);
// The file's content for the table.
QByteArray zwischenbilanz_inhalt();
// Writes the table into the file (temporary file and rename). False with the reason.
bool zwischenbilanz_schreiben(const QString& datei, QString* fehler = nullptr);

enum class Zwischenbilanzladung {
    Gelesen,      // the table holds the file
    Fremd,        // another tag ("SBK1", older than "VORAB-3.1"): nothing read
    Beschaedigt,  // counts outside the table or the file cut short: nothing taken over
    Fehlt,        // the file could not be read
};
// Reads an interim-balance file of any version ("VORAB-3.1" two lines a row, "VORAB-4.0"
// seven, "VORAB-5.0" eight) into the table. Fields an older row does not carry keep their
// values; side 3 is not touched. The whole file is checked before the table changes.
Zwischenbilanzladung zwischenbilanz_lesen(const QString& datei);
