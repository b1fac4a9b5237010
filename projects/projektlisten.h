#pragma once
// The lists of all costs and all services: the KOSTEN or LEISTUNGEN rows of every project
// or of one, ordered by project number, with the texts each column shows and the sums of
// the last row. The list changes no data.
#include "platform/datenbank.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// One listed row as its columns show it: number, the project's short text, date
// "dd.mm.yy", then the window's own columns (quantity, five amounts, total, text for the
// costs; revenue, text for the services). Zero shows empty; amounts in the display currency.
using Listenzeile = QStringList;

struct Projektliste {
    std::vector<Listenzeile> zeilen;
    Listenzeile summe;  // the sum row
    // Why nothing is listed (a query that failed); empty otherwise.
    QString fehler;
};

// nummer: the rows of that project only (compared as the database compares text), or all
// rows. Each kind sum weighs its amounts by the rows' quantities, so that the five kind
// sums add up to the grand total.
Projektliste kostenliste_lesen(const Datenbank& db, const std::optional<QString>& nummer);
Projektliste leistungsliste_lesen(const Datenbank& db, const std::optional<QString>& nummer);
