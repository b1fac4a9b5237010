#pragma once
// The sums of a project's cost rows: each kind amount weighted by the row's quantity and
// rounded to the cent, added in whole cents, so that the rows' amounts add up to the kind sums
// and the five kind sums to the total. One core for the printouts, the lists and the overview.
#include "platform/geld.h"

#include <QString>

#include <array>

// The five cost kinds in their order everywhere: material, stock, outside services,
// machines, wages; the fields of a KOSTEN row and their codes on the printouts.
inline const std::array<const char*, 5> KOSTENFELDER = {"material", "lager", "fremd", "maschinen", "lohn"};

// The quantity a row counts with: anzahl rounded half up to two decimals.
double kostenmenge(double anzahl);

// One row's five amounts: its quantity (kostenmenge) times each amount per unit, to the cent.
std::array<Geld, 5> kostenzeile(double anzahl, const std::array<double, 5>& betraege);

struct Projektkostensummen {
    std::array<Geld, 5> arten{};  // quantity x amount, per kind
    Geld gesamt;                  // the five together
    int zeilen = 0;
    // Adds one row: its quantity (as stored) and its five amounts per unit; returns the row's
    // total, the sum of its five amounts.
    Geld addieren(double anzahl, const std::array<double, 5>& betraege);
};
