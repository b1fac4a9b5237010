#pragma once
// The figures of the sum list by account type and of the class totals: both read the
// balance file FSALDEN.DAT once, under a lock of the whole file, and hold every amount as
// it is shown (in the display currency, rounded to cents), so that a total row equals the
// sum of the rows above it.
#include "platform/geld.h"

#include <QList>
#include <QString>

#include <array>
#include <vector>

// One row of four amounts: Soll sum, Haben sum, Soll balance, Haben balance.
struct Summenzeile {
    QString Text;
    Geld SummeSoll, SummeHaben, SaldoSoll, SaldoHaben;  // as shown, in whole cents

    // The two sums converted as they are shown, then their balance on the side of the greater
    // one (equal sums: both 0).
    static Summenzeile bilden(const QString& text, Geld soll, Geld haben);
    // Adds the four amounts of the row.
    void addieren(const Summenzeile& zeile);
    // The four amounts as grid texts (already converted: no second conversion); a zero is
    // an empty text unless null_zeigen is set.
    std::array<QString, 4> texte(bool null_zeigen) const;
};

// One point of the sum list's graph: the line's text and the absolute value of its balance.
struct Grafikpunkt {
    QString Beschriftung;
    double Wert = 0;
};

struct Summenliste {
    std::vector<Summenzeile> Zeilen;  // lines 0 to letzte_zeile of the structure in force
    Summenzeile Summe;                // "Summe" over all lines
    bool Grafik_moeglich = false;     // false for a structure of fewer than three lines
    QList<Grafikpunkt> Punkte;        // at least 2 while the graph is possible
    bool gelesen = true;              // false: FSALDEN.DAT could not be read (said); no lines
};

// Reads the balance file of the open year and groups its totals by the type line of each
// cell's account in the structure in force (Art3 for structure 1, Art1 for structure 0);
// a line outside the structure adds nothing. A balance file that cannot be read shows
// the standard error box, naming the file, and gives a list without lines or totals.
Summenliste summenliste_aufbauen();

struct Klassensummen {
    std::array<Summenzeile, 10> Klassen;  // Text "-  0 -" to "-  9 -"
    Summenzeile Summe;                    // Text "Summe"
    bool gelesen = true;                  // false: FSALDEN.DAT could not be read (said); no texts
};
// The Soll and Haben totals of all 331 records of each class and their balances.
Klassensummen klassensummen_berechnen();
