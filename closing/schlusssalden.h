#pragma once
// The closing balances of the open year: the table of every account's balance, the
// closing-balance file ABSCHLUS.SBK of the year folder, and the rows of a balance sheet
// built from them side by side (AKTIV, PASSIV, profit and loss).
#include "books/buecherdateien.h"
#include "books/kontenblattleser.h"

#include "platform/geld.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The account at a cell of the chart.
inline const KontoSatz& kontozelle(int klasse, int slot) {
    return Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
}
// A sub-account names its main account; a main account names none.
bool ist_unterkonto(const KontoSatz& konto);
// ART of the account's type line in the structure in force (0 closed into SBK, 1 or -1
// into GuV, 2 and 3 not closed); 99 when the account names no line.
int abschlussart(const KontoSatz& konto);

// Soll total minus Haben total of each cell (class 0..9, slot 0..330): positive a debit
// balance, negative a credit balance.
using SchlusssaldenTabelle = std::array<std::array<double, SLOTS>, KLASSEN>;
inline SchlusssaldenTabelle Schlusssalden{};

// Date and time of the last closing computation: "dd.mm.yyyy", two blanks, "hh:mm:ss".
inline QString Abschlussstempel;

// One row of a balance sheet.
struct Bilanzzeile {
    QString Text;               // 45: eight blanks and the account number, or the indented title
    QString Kurzzeichen;        // 5, empty in a title row
    double Links = 0;           // the debit balance
    double Rechts = 0;          // the credit balance as a positive number
    QString Name;               // 40, empty in a title row
    double Zwischensumme = 0;   // title rows only
    int16_t Ebene = 0;          // 0 account row, 1..4 the title's level
    int16_t Summenkennung = 0;  // the title line's subtotal flag (-1: print the subtotal)
};

// The sides of a balance sheet.
constexpr int BILANZ_AKTIV = 0;
constexpr int BILANZ_PASSIV = 1;
constexpr int BILANZ_GUV = 2;
constexpr int BILANZZEILEN = 3310;  // rows 1..3310 of a side; row 0 stays empty

// One side as its last build left it.
struct Bilanzseite {
    std::vector<Bilanzzeile> zeilen = std::vector<Bilanzzeile>(BILANZZEILEN + 1);
    int anzahl = 0;     // rows built
    Geld summe_links;   // sum of the debit balances of the account rows
    Geld summe_rechts;  // sum of the (negative) credit balances of the account rows
};
inline std::array<Bilanzseite, 3> Bilanztabelle;

// The title of a side: "AKTIV-Seite", "PASSIV-Seite", "Gewinn- und Verlustrechnung".
QString bilanzseite_titel(int seite);

// Writes ABSCHLUS.SBK of the open year from Schlusssalden (through a temporary file and
// a rename). False with the reason in fehler when it could not be written.
bool schlusssalden_schreiben(QString* fehler = nullptr);
// The file's content for a table: the tag "SBK1", then number and value of every used
// account, slot 0..330 outside, class 0..9 inside.
QByteArray schlusssalden_inhalt(const SchlusssaldenTabelle& tabelle);

// Reads ABSCHLUS.SBK of the current year folder into Schlusssalden, which is cleared
// first. A missing file shows "! Achtung ! ... Ich kann den Jahresabschluß nicht finden
// ..." and leaves the table cleared; a file with another tag sets nothing. Numbers the
// chart does not know are skipped. True when a file with the tag was read.
bool schlusssalden_lesen();

// The year totals (1 January to 31 December) of an account file, read under a lock of the
// whole file. Throws Laufzeitfehler when the file cannot be opened, locked or read; a
// missing file gives zero totals when fehlend_erlaubt.
struct Jahressummen {
    double soll = 0;
    double haben = 0;
};
Jahressummen jahressummen_lesen(const QString& nummer, bool fehlend_erlaubt = true);
// The same without throwing, under the lock given: the outcome names a file that could not
// be read (the totals are then 0).
Kontenblattergebnis jahressummen_durchlaufen(const QString& nummer, Kontenblattsperre sperre,
                                             Kontenblattfehlend fehlend, Jahressummen& summen);

// Computes Schlusssalden from the account files without booking (the interim balance):
// sub-accounts, then used profit-and-loss main accounts, then used balance-sheet main
// accounts; every other cell 0. Sets Abschlussstempel. False when an account file could not
// be read: said once, naming the files, and Schlusssalden stays as it was.
bool schlusssalden_vorberechnen();

// Builds one side of Bilanztabelle from the structure in force, the chart and
// Schlusssalden, then fills its subtotals.
void bilanzzeilen_aufbauen(int seite);
// Fills the subtotals of rows 0..anzahl of a side.
void bilanzzeilen_summieren(int seite, int anzahl);
// The subtotal of the title row at zeile: the sum of (left - right) of the rows after it
// up to the next title of the same or an outer level, as an absolute value.
double bilanzgruppe_summieren(int zeile, int anzahl, int seite, int ebene);
// The same over rows 1 to anzahl of any table of rows, in whole cents.
Geld bilanzgruppe_summe(std::span<const Bilanzzeile> zeilen, int zeile, int anzahl, int ebene);

// Stamps "dd.mm.yyyy  hh:mm:ss" of now into Abschlussstempel.
void abschlussstempel_setzen();
