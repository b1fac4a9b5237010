#pragma once
// What the cost entry and the service entry store: a KOSTEN or LEISTUNGEN row from the
// inputs of their windows, amounts kept in the stored currency while the Euro display is on.
#include "platform/datenbank.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// One entry of the project list of the entry windows: "nummer<Tab>kurztext", by number.
struct Projektlisteneintrag {
    int64_t nr = 0;
    QString nummer;
    QString text;
};
std::vector<Projektlisteneintrag> projektauswahl_lesen(const Datenbank& db);

struct Kosteneingaben {
    QString nummer;                     // Combo1
    QString datum;                      // Text1
    QString anzahl;                     // Text2
    QString lieferant;                  // Text3
    QString re_nr;                      // Text4
    std::array<QString, 5> betraege;    // Text5 .. Text9
    QString text;                       // Text10
    std::array<bool, 4> kennzeichen{};  // Check3D1 .. Check3D4
};
// The amount texts of a shown row: as stored and as shown.
struct Buchungsbetraege {
    std::array<QString, 5> gespeichert;
    std::array<QString, 5> angezeigt;
};

// Why the inputs cannot be stored (empty when they can): no project number ("Bitte
// Projekt-Nr. eingeben!") or a date that names no day.
QString kosteneingaben_pruefen(const Kosteneingaben& e);
// Stores a cost row (new, or over the recordset's current row). Empty amounts are stored
// as "0"; an empty quantity as 1 (the cost counts once); an empty date as today. betraege: what the shown row held and
// showed (nullptr for a new entry); gezeigt: the row as the window showed it (a change is refused
// when another program changed or deleted it since, see Recordset::bearbeiten).
Zeilenergebnis kostenzeile_schreiben(Recordset& r, bool neu, const Kosteneingaben& e, const Buchungsbetraege* betraege,
                                     const Zeilenbild* gezeigt = nullptr);
// The shown texts of a row: date "dd.mm.yy", quantity with two decimals, amounts converted
// for the display.
Kosteneingaben kostenzeile_lesen(const Recordset& r, Buchungsbetraege& betraege);

struct Leistungseingaben {
    QString nummer;  // Combo1
    QString datum;   // Text1
    QString re_nr;   // Text2
    QString erloes;  // Text3
    QString text;    // Text4
};
QString leistungseingaben_pruefen(const Leistungseingaben& e);
Zeilenergebnis leistungszeile_schreiben(Recordset& r, bool neu, const Leistungseingaben& e, const QString* gespeichert,
                                        const QString* angezeigt, const Zeilenbild* gezeigt = nullptr);
Leistungseingaben leistungszeile_lesen(const Recordset& r, QString& gespeichert, QString& angezeigt);

// A date typed into an entry window (two-digit years 1930 .. 2029) as a day number; an
// empty text is today; invalid for a text that names no day.
std::optional<double> buchungsdatum_lesen(const QString& text);
