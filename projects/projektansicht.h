#pragma once
// What the project view and the project monitoring show: the project recordset both
// windows share and move, the figures of a project's head, its cost and service rows as the
// view's grids show them, and the documents registered for it by kind. Reads only.
#include "platform/datenbank.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// All projects by short text, shared by the view and the monitoring: "Berechnen" in either
// creates it anew, a click in either project list moves its current row.
inline std::optional<Recordset> Auswertungsprojekte;

// Creates Auswertungsprojekte anew over the database; errors reach the caller.
void auswertungsprojekte_oeffnen(const Datenbank& db);
// Moves its current row to the project nr; false (row kept) when there is none.
bool auswertungsprojekt_waehlen(int64_t nr);
// Forgets it (the database it reads is being closed).
void auswertungsprojekte_schliessen();

// The head of the current project: budget against actual costs, revenue (the sums the
// overall overview last wrote back, in the display currency, zero shown), the long text and
// the two address keys. A value that cannot be read counts 0.
struct Projektkopf {
    QString nummer;
    QString soll_kosten;
    QString ist_kosten;
    QString ist_leistungen;
    QString langtext;
    QString kontakt;  // ersatz1
    QString objekt;   // ersatz2
};
Projektkopf projektkopf_lesen(const Recordset& r);

// What the detail panel shows of a cost row (of a service row: its text, invoice number
// and date).
struct Kostendetail {
    int64_t nr = 0;
    QString kurztext;
    QString lieferant;
    QString re_nr;
    QString datum;  // "dd.mm.yyyy"
};

// A grid of the view: the texts of columns 1 onwards of each row, the sum row, and what
// the detail panel shows of each row.
struct Ansichtsgitter {
    std::vector<QStringList> zeilen;
    QStringList summe;
    std::vector<Kostendetail> details;
    QString fehler;  // why no row is shown (a query that failed)
};
// The cost rows of one project: nr, date "dd.mm.yy", quantity, the five amounts, the row
// total (quantity x amounts), text; the sum row weighs every kind by its quantity, so that
// the kind sums add up to the total. Zero shows empty, amounts in the display currency.
Ansichtsgitter kostengitter_lesen(const Datenbank& db, const QString& nummer);
// The service rows of one project: number, date, revenue, text; the revenue sum.
Ansichtsgitter leistungsgitter_lesen(const Datenbank& db, const QString& nummer);

// The row number a cell of the grid's first column names: a whole number and nothing else
// (blanks around it allowed); none for any other text.
std::optional<int64_t> gitter_zeilennummer(const QString& zelle);
// The cost row of that number among those the grid shows; nullptr when there is none.
const Kostendetail* kostendetail_finden(const Ansichtsgitter& gitter, int64_t nr);

// The eight document kinds of the monitoring by their tabs, each by the first three letters
// of its kind name.
inline const std::array<const char*, 8> DOKUMENTKUERZEL = {"ANG", "AUF", "ANF", "BES", "LIE", "REC", "GUT", "DOK"};
struct Dokumenteintrag {
    QString zeile;  // kind (10), tab, date "dd.mm.yyyy", tab, addressee padded with "_" (40)
    int64_t nr = 0;
};
struct Projektdokumente {
    std::array<std::vector<Dokumenteintrag>, 8> listen;
    // A read that failed: the lines read until then stay.
    int fehlernummer = 0;
    QString fehler;
};
// One line of a document list.
QString dokumentzeile(const QString& art, const QVariant& datum, const QString& adressat);
// The documents of the info register whose reserve2 holds the project number, in the order
// the register holds them; kinds of none of the eight are passed over.
Projektdokumente projektdokumente_lesen(const Datenbank& info, const QString& nummer);
