#pragma once
// Pricing one position from its five cost kinds in the position dialog, and what the number
// boxes of the pricing dialogs share: a figure shown with every decimal it has, the line or
// factor being edited held as a value at full precision, and only what the user changed
// written back.
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/zeilenbefehle.h"

#include <QString>

#include <array>
#include <optional>

// A box's text: the amount in file form with that many decimals, no blanks, empty for zero.
QString positionsfeld_text(double wert, int dezimalen);

// The fewest decimals a box shows a cost or labour minutes with, and a factor with.
inline constexpr int KOSTEN_MINDESTSTELLEN = 2;
inline constexpr int FAKTOR_MINDESTSTELLEN = 4;
// A cost, factor or wage in a number box: at least `mindestens` decimals and every one it has,
// so that the box shows the very value it stands for; empty for zero unless null_zeigen.
QString kostenfeld_text(double wert, int mindestens, bool null_zeigen = false);
// The decimals a cost or factor box takes: 4, or every one of the value it was filled with.
int kostenfeld_stellen(double geladen);

// The worksheet's edit panel: the sales value of one cost kind of the line being edited (the
// wage priced at the hourly rate), in file form to the cent with the blank before a positive
// value, empty for zero.
QString verkaufswert_text(int kostenart, double kosten, double faktor, double stundensatz);

// The figures of the position dialog for the value z (positionskosten_texte of preisberechnung.h)
// while some of its ten boxes hold no number (lesbar[i] false for field i of
// Positionskostenfelder): a figure computed from such a box is empty, the others stand.
Anzeigetexte positionskosten_texte(const Kalkulationsdokument& d, const Dokumentzeile& z,
                                   const std::array<bool, 10>& lesbar);
// Box `feld` of the position dialog for the value z: a cost or the minutes with at least 2
// decimals, a factor with at least 4, each with every decimal it has (empty for zero).
QString positionsfeld_anzeige(const Dokumentzeile& z, int feld);
// The note as the line stores it: one line, its breaks become blanks.
QString positionsnotiz(const QString& text);

// The position dialog holds line n as a value (a copy of the line, its costs, factors and note
// changed by the box edits); OK takes that value.
// Why the value cannot be stored into line n (a number that is none, a unit price or a total
// beyond what a line holds to the cent, as the edit panel refuses them), with the cost or factor
// that makes it so; nothing when it can.
std::optional<Eingabefehler> position_pruefen(const Kalkulationsdokument& d, int n, const Dokumentzeile& wert);
// Line n takes the costs, factors and note in which the value differs from it, and the unit
// price of its costs rounded to cents (its total follows when the document is priced). True when
// the line changed; false, with the line as it was, when it already held all of that (a line
// priced from its costs, nothing typed), when line n is no position, or when the value cannot be
// stored (position_pruefen).
bool position_uebernehmen(Kalkulationsdokument& d, int n, const Dokumentzeile& wert);

// A factor box of the calculation overview or of the title calculation as one value at full
// precision: the factor it was filled with (none: it was left empty) and the factor it holds
// now (none while it is empty).
struct Faktorfeld {
    std::optional<double> gezeigt;
    std::optional<double> wert;

    // The user gave a factor other than the one shown; an emptied box gives none.
    bool geaendert() const { return wert.has_value() && wert != gezeigt; }
    void fuellen(std::optional<double> faktor) { gezeigt = wert = faktor; }
    // The box's text: the factor with every decimal it has, at least 4; empty while there is
    // none, and for zero unless null_zeigen.
    QString text(bool null_zeigen = false) const;
    // The decimals the box takes.
    int stellen() const { return kostenfeld_stellen(gezeigt.value_or(0)); }
};
// The five factors in the order material, storage, bought-in, machines, labour.
using Faktorfelder = std::array<Faktorfeld, 5>;
