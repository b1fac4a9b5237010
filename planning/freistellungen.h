#pragma once
// The exemption-order register: up to 40 orders, each for a bank and an account, with
// the amount, the date of the last change and the date until which it is limited, and the
// total of all amounts. Stored as a text file .FRE in the folder Freistellungen_Pfad.
#include "planning/registerliste.h"

#include <QString>

#include <cstdint>

// One exemption order.
struct FreistellungSatz {
    QString Bank;
    QString Konto;
    double Betrag = 0;
    double Geaendert = 0;  // day number of the last change
    double Befristet = 0;  // day number "befristet bis"
    QString Zusatz;        // the text the window carries in its hidden box
    int16_t Frei = 0;

    const QString& sortiername() const { return Bank; }
    bool operator==(const FreistellungSatz&) const = default;
};

constexpr int FREISTELLUNGEN_MAX = 40;
using Freistellungsliste_t = Registerliste<FreistellungSatz, FREISTELLUNGEN_MAX>;
inline Freistellungsliste_t Freistellungsliste;

inline const QString KENNUNG_FREISTELLUNGEN = QStringLiteral("FREISTELLUNG2");

// The path without extension in Freistellungen_Pfad.
QString freistellungen_pfad();

// Reads <ordner>/<name>.FRE: a tag not below "FREISTELLUNG1" is read, the date "befristet
// bis" only from "FREISTELLUNG2" on (an older record keeps what its slot held). Missing,
// older and damaged files as the contract registers.
void freistellungen_lesen(const QString& ordner, const QString& name);
QStringList freistellungen_zeilen(const Freistellungsliste_t& liste);
// The changes of the register's file (<pfad>.FRE), entry by entry in the current version.
Nebendateiliste<Freistellungsliste_t, FreistellungSatz>& freistellungsaenderungen();
