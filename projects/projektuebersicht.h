#pragma once
// The overall cost overview of all projects: per project the five kind sums and the total
// costs (each amount weighted by its row's quantity), the revenue and the profit or loss;
// the totals over all projects; and the write-back of every project's sums into its
// PROJEKT row. One pass over each table, the write-backs in one transaction.
#include "platform/datenbank.h"

#include "platform/geld.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

struct Projektuebersichtzeile {
    QString nummer;
    QString kurztext;
    std::array<Geld, 5> arten{};  // quantity x amount per kind, each row's to the cent
    Geld kosten;                  // the five together
    Geld erloese;
};

struct Projektuebersicht {
    std::vector<Projektuebersichtzeile> zeilen;  // in the order of the project numbers
    std::array<Geld, 5> arten{};
    Geld kosten;
    Geld erloese;
    // The write-back: done for every project, or the reason it was not (nothing written).
    bool zurueckgeschrieben = false;
    QString fehler;
};

// The status text of the overview while it computes.
using Uebersichtsstand = std::function<void(const QString&)>;

// Reads PROJEKT, KOSTEN and LEISTUNGEN once each and sums by project number (compared as
// the database compares text: without regard to case and trailing blanks). Rows of a
// number no project carries count for no project. stand (when given) hears "Kosten:" and
// the number for each cost row summed, then for each project the text of its revenue
// query ("Select * from LEISTUNGEN where nummer='...'").
Projektuebersicht projektuebersicht_lesen(const Datenbank& db, const Uebersichtsstand& stand = {});
// Writes every project's kind sums into KO_material .. KO_lohn and its revenue into
// Leistungen, rounded to cents, all in one transaction: every project or none. A total too
// long for its field or a database error gives the reason and leaves all rows unchanged.
bool projektuebersicht_zurueckschreiben(Datenbank& db, const Projektuebersicht& u, QString* fehler);
// Both: what the overview's "Berechnen" does.
Projektuebersicht gesamtuebersicht_berechnen(Datenbank& db, const Uebersichtsstand& stand = {});

// Profit (revenue above costs) or loss (costs at or above revenue) and its percentage of
// the costs (none when the costs are 0).
struct Projektergebnis {
    bool gewinn = false;
    Geld betrag;
    bool mit_prozent = false;
    double prozent = 0;
};
Projektergebnis projektergebnis(Geld kosten, Geld erloese);
