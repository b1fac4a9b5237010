#pragma once
// The recalculation of the articles whose key begins with a given text: the material price
// from the list price less the discount rate, and one material surcharge factor for all of
// them. Both are written as the suite's point-decimal number texts.
#include "articles/artikellauf.h"
#include "platform/datenbank.h"

#include <QString>

#include <optional>

// The counters of the recalculation.
enum Neuberechnungszaehler {
    NEUBERECHNET = 0,             // material price and factor computed
    NEUBERECHNET_OHNE_PREIS = 1,  // no list price: only the factor set, the material price kept
    NEUBERECHNET_ZU_GROSS = 2,    // the material price does not fit its field: only the factor set
};

// The run over the articles whose key begins with praefix (every character taken as
// itself, letters without regard to case): material = B_Preis - B_Preis x B_Rabattsatz / 100,
// f_material = the factor.
Laufergebnis artikel_neu_berechnen_lauf(Datenbank& db, const QString& praefix, double faktor, const Laufmelder& melder,
                                        int64_t block = ARTIKELLAUF_BLOCK);

// The report of a run that ended: how many articles it computed, passed over and why, and for
// a run stopped early where it stopped (the error itself is named in its own box).
QString neuberechnung_bericht(const Laufergebnis& e);

// The button "weiter >>": asks whether to begin, checks the prefix and the factor text
// (read by the leading-number rule; it must be greater than 0), runs the recalculation on
// the article database with the caller's progress display and reports the outcome. Empty
// when nothing ran.
std::optional<Laufergebnis> artikel_neu_berechnen(const QString& praefix, const QString& faktor,
                                                  const Laufmelder& melder);
