#pragma once
// The printout of one set: a page head with the set's key and texts, each item with its
// cost rows, and the sums per cost kind, on the printer or the preview.
#include "article_sets/jumborechnung.h"

#include <QString>

#include <cstdint>

// The set as the set window shows it.
struct Jumbokopf {
    QString schluessel;
    QString bezeichnung1;
    QString bezeichnung2;
};

// The header and table fonts of the printout (the price-list layout's, where a program
// loads it); an empty name or size gives Arial 9. The fixed columns hold sizes up to
// JUMBODRUCK_GROESSE_HOECHSTENS points; a larger size prints at that size.
struct Jumbodruckschriften {
    QString kopf_name;
    double kopf_groesse = 0;
    bool kopf_kursiv = false;
    QString tabelle_name;
    double tabelle_groesse = 0;
    bool tabelle_fett = false;
    bool tabelle_kursiv = false;
};
inline Jumbodruckschriften Jumbodruckschrift;
inline constexpr double JUMBODRUCK_GROESSE_HOECHSTENS = 10;
// The fonts of the price-list layout as it is held in memory, when the program read it;
// else the fonts stay as they are (empty: Arial 9).
void jumbodruckschrift_uebernehmen();

// The page head, at the start and after every page break.
void jumbo_seitenkopf_drucken(int16_t ziel, const Jumbokopf& kopf);
// Prints the listed items of the set to the target (-1 printer, 0 preview).
void jumbo_auflistung_drucken(int16_t ziel, const Jumbokopf& kopf, const Jumboauflistung& auflistung);
// Opens the article, time and set databases, lists the set of this key and prints it.
void jumbo_drucken(int16_t ziel, const Jumbokopf& kopf);
