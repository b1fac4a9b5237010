#pragma once
// The sums of a project's cost rows: each kind amount weighted by the row's quantity, so
// that the five kind sums add up to the total. One core for the printouts, the lists and
// the overview.
#include <QString>

#include <array>

// The five cost kinds in their order everywhere: material, stock, outside services,
// machines, wages; the fields of a KOSTEN row and their codes on the printouts.
inline const std::array<const char*, 5> KOSTENFELDER = {"material", "lager", "fremd", "maschinen", "lohn"};

// The quantity a row counts with: anzahl rounded half up to two decimals.
double kostenmenge(double anzahl);

struct Projektkostensummen {
    std::array<double, 5> arten{};  // quantity x amount, per kind
    double gesamt = 0;              // quantity x all five amounts
    int zeilen = 0;
    // Adds one row: its quantity (as stored) and its five amounts per unit.
    void addieren(double anzahl, const std::array<double, 5>& betraege);
};
