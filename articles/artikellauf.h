#pragma once
// The batch runs over the article table (the discount calculation, the recalculation by key
// prefix): the articles in key order, changed block by block, each block in one transaction,
// so that a kill or a failure leaves every article either as it was or fully computed, and
// another program reads and writes the database between the blocks. After each block the
// caller's progress display is told how far the run is and may stop it there.
#include "platform/datenbank.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The fields a run reads of each article, as texts (Null as ""), in the order the run
// names them.
using Artikelwerte = std::vector<QString>;
// What a run computes for one article from those fields: the counter the article is
// counted under (the run's own kinds, 0 to 3) and the fields it gets, each named by its
// place among the fields read, with its text. No fields: the article stays as it is.
struct Artikelberechnung {
    int zaehler = 0;
    std::vector<std::pair<int, QString>> felder;
};
using Artikelrechner = std::function<Artikelberechnung(const Artikelwerte& artikel)>;

// How far a run is: the articles done (in blocks stored) of all it takes, and the key of
// the last article stored.
struct Laufstand {
    int64_t erledigt = 0;
    int64_t gesamt = 0;
    QString schluessel;
};
// Told before the first block and after each stored block; false stops the run there.
using Laufmelder = std::function<bool(const Laufstand& stand)>;

struct Laufergebnis {
    int64_t gesamt = 0;                    // articles the run takes
    int64_t erledigt = 0;                  // of them in stored blocks
    int64_t geaendert = 0;                 // articles whose fields changed
    std::array<int64_t, 4> anzahl{};       // articles by the counter of their computation
    int64_t verschwunden = 0;              // deleted by another program before their turn
    int64_t fremd_geaendert = 0;           // changed by another program after they were read: left as they are
    QStringList fremd_geaenderte_nummern;  // the keys of the first LAUF_NUMMERN_GENANNT of them
    bool abgebrochen = false;              // stopped by the progress display
    bool gescheitert = false;              // stopped by an error; the block of the error is not stored
    int fehlernummer = 0;
    QString fehlertext;
    QString letzter_schluessel;  // the last article of the last stored block
    Laufstand stand() const { return {erledigt, gesamt, letzter_schluessel}; }
};

// Articles changed elsewhere that a report names by their keys at most.
inline constexpr qsizetype LAUF_NUMMERN_GENANNT = 20;

// Rows a block holds by default: stored in a few milliseconds, so the progress display
// and a cancel answer at once; larger blocks save nothing measurable (see the benchmark).
inline constexpr int64_t ARTIKELLAUF_BLOCK = 500;

// Runs rechner over the articles that meet the conditions, in key order, and stores what it
// computes: a field whose text is already the computed one is not written, an article with
// nothing to change not touched. The articles are those the conditions meet at the start;
// the fields named are read of each block's articles in its transaction, so the values are
// computed from the rows as they stand when their changes are written; a change is written
// only to its article as it was read (one another program changed since is left as it is and
// counted in fremd_geaendert).
Laufergebnis artikel_blockweise_berechnen(Datenbank& db, const std::vector<Bedingung>& bedingungen,
                                          const QStringList& felder, const Artikelrechner& rechner,
                                          const Laufmelder& melder, int64_t block = ARTIKELLAUF_BLOCK);

// A number as the suite writes it into a text field of n characters: its number text
// (leading blank when not negative, a point, no zero before it), with as many decimals as
// fit; empty when not even the whole number fits.
QString zahl_text_fuer_feld(double wert, int breite);

// The closing report of a run for the user: how many articles were computed, how many
// passed over and why (texte names the counters 1 to 3; an empty one is not named), which
// another program deleted or changed meanwhile (those changed named by their keys), and
// for a run that stopped early, where it stopped and that every article before stands
// computed and every one after unchanged.
QString laufbericht(const Laufergebnis& e, const QString& was, const std::array<QString, 4>& texte);
