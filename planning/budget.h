#pragma once
// The budget plan of one month: the file name of a month, a fresh plan of the chart's
// accounts, changing an entry, the actual values of a month from the account files,
// the sums, and storing the plan only into the file of the period it belongs to.
// The two-year overview reads the files of 24 months into a table of its own.
//
// The plan itself (Budgetliste, BudgetSatz) and its file belong to the books.
#include "books/budgetsummen.h"
#include "books/buecherdateien.h"
#include "books/nebendateien.h"
#include "foundation/nebendateiliste.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The years the year box offers: the years of the client window's list, reaching to five
// after the later of the current and the open year, and back to an open year before it.
QStringList budget_jahresliste(int aktuelles_jahr, int offenes_jahr);

// The 8-character base name of a month's file: the first 4 characters of the month's
// name (padded with "_"), then the year in 4 digits. Empty for a month outside 1 to 12 or
// a year outside 1000 to 9999, so no typed text ever reaches a file name.
QString budgetdateiname_bilden(int monat, int jahr);
// The year of a year box's text: its leading number; 0 when it is no 4-digit year.
int budget_jahr_lesen(const QString& text);

// The period a plan belongs to, and whether the file of that period was loaded or stored
// in this session (then it may be written again without a question): the plan as that file
// gave it then, the base its changes go onto the file from, entry by entry.
struct Budgetzeitraum {
    int Monat = 0;
    int Jahr = 0;
    bool Datei_bekannt = false;
    Budgetdatei Gelesen;
};
inline Budgetzeitraum Budgetplan_Zeitraum;

// A fresh plan of the used accounts of the chart in chart order, amounts 0, for the
// period; the structure selection is sized to the selected structure and cleared.
void budgetplan_aufbauen(int monat, int jahr);
// The line of an account in the selected structure (Art3 for the second, else Art1).
int16_t budget_zeile(const KontoSatz& k);

// The entries 1 to Budget_Letzter whose account equals the box text (blank-padded and cut
// to 5 characters); none for a blank key.
QList<int> budgeteintraege_suchen(const QString& konto);

// The entry fields, as typed.
struct Budgeteingabe {
    QString Konto, Soll, Ist, Text1, Text2, Text3;
};
// Takes the fields into every entry of the account; false when the key is blank (nothing
// changed). When the plan was read from its month's file, each entry is first checked against
// the file as it stands: where another workstation changed or deleted it since, nothing changes
// and false comes back with the refusal in abgelehnt.
bool budgeteintrag_aendern(const Budgeteingabe& e, Eintragsergebnis<BudgetSatz>* abgelehnt = nullptr);
// The entries of the account become the entry as its file holds it (the user asked for it
// after a refusal), in the plan and in the base its changes are stored from.
void budgeteintrag_wie_gespeichert(const BudgetSatz& gespeichert);

// The actual values of the month for every entry whose account's structure line is
// selected: Haben total minus Soll total of the bookings of that month. False, with the
// message, when the year is not the open year: nothing is computed then. False also when an
// account file could not be read (said once, naming the files): no actual value changes.
bool budget_vergleichen(int monat, int jahr);
// Every target set to its actual value.
void budget_gleichsetzen();
// Every amount 0 and every text empty; accounts and lines stay.
void budget_leeren();

// The path of a month's file without extension; empty when the folder is empty.
QString budget_dateipfad(int monat, int jahr);
// True when the file of the month exists in the budget folder.
bool budgetdatei_vorhanden(int monat, int jahr);
// Loads the month's file into the plan (show flag -1); the plan then belongs to that
// month. A missing file leaves the plan and its period as they were. False then.
bool budget_monat_laden(int monat, int jahr);
// Stores the plan into the month's file; the plan then belongs to that month. When the plan was
// read from (or last stored to) that file, only what changed since goes onto the file as it
// stands, entry by entry, and the structure selection only when it changed: another
// workstation's changes of other accounts stay, a change of an entry another changed or deleted
// meanwhile is refused (given back in abgelehnt; the plan then shows the file's entry).
// Otherwise the plan replaces the file whole. Afterwards the plan is the file as it stands.
bool budget_monat_speichern(int monat, int jahr, QList<Eintragsausgang>* abgelehnt = nullptr);
// Stores the plan into the file of its own period. When that file exists and was neither
// loaded nor stored in this session, asks first. True when stored.
bool budget_in_zeitraum_speichern(QList<Eintragsausgang>* abgelehnt = nullptr);

// The two-year overview: rows 1 to n the used accounts of the chart, columns 1 to 24 the
// months of the open year and the next; each cell a copy of that month's entry (empty
// when the month has none).
struct Budgetuebersicht {
    QList<BudgetSatz> Konten;                  // rows 1 to n, index 0 unused
    QList<std::array<BudgetSatz, 25>> Zellen;  // [row][column]
    int Jahr = 0;                              // the open year
};
// Reads the 24 files without touching the budget window's plan or structure selection.
Budgetuebersicht budgetuebersicht_aufbauen(int offenes_jahr);
// The row whose account or short code equals the text (padded and cut to 5); the last
// match wins; 0 when none.
int uebersichtskonto_suchen(const Budgetuebersicht& u, const QString& konto);
