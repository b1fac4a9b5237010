#pragma once
// The number boxes of the calculation windows: the check of what a box takes (the edit panel's
// quantity, price, cost and title boxes, the pick's quantity prompt and the dialogs' cost and
// factor boxes), the words it says beside the box, and what a command does with a box that
// holds no number it takes.
#include "foundation/windows/zahlbox.h"

#include <QString>

#include <functional>
#include <optional>
#include <span>

class QLineEdit;

namespace kalkulation {

// A number box of the edit panel: it takes a number in the plain form ("." as decimal point,
// a minus sign where `vorzeichen` allows one; no exponent, no thousands separator) with no
// more decimals than `stellen` and no larger than `grenze`; a German number ("1.000,5"),
// typed or pasted, is taken as such ("1000.5"). Every key is taken; a text that is no such
// number stays as typed, and the box's words say why: `stellen_text` for a decimal too many,
// `grenze_text` for a number too large.
class Zahlenpruefung : public grundlage::Zahlpruefung {
public:
    Zahlenpruefung(std::function<int()> stellen, double grenze, bool vorzeichen, std::function<QString()> stellen_text,
                   QString grenze_text, QObject* eltern);
};

// A quantity box (the panel's and the pick's quantity prompt) checked as a quantity: the
// decimals that `stellen` gives, at most 9.999.999,9999, a minus sign allowed.
void mengenpruefung_setzen(QLineEdit* feld, std::function<int()> stellen);
// A cost or factor box checked as the worksheet's edit panel checks one: a number with at most
// stellen() decimals, no larger than a line holds to the cent; a German number is taken as such.
void kostenpruefung_setzen(QLineEdit* feld, std::function<int()> stellen);
// Each of these sets its check as every number box's is set (grundlage::zahlpruefung_setzen):
// the box keeps no limit of characters.
// What a line's amounts are at most, as a number box says it.
QString betragsgrenze_text();
// While the user types, a text that no further key makes a number the box takes is said in
// words beside the box, and in the status line under the help word.
void pruefgrund_melden(QLineEdit* feld, const QString& hilfewort);
// A factor box's edit: the factor it gives while it holds a number its check takes, none while
// it is empty; what it held before stays while it holds no such number.
void faktor_lesen(const QLineEdit* box, std::optional<double>& wert);
// Whether each box holds a number its check takes; the first that does not (a lone minus sign,
// a decimal too many, a text that is no number) says why beside it and in the status line, with
// what the command then does not do (`folge`), and takes the focus.
bool zahlboxen_pruefen(std::span<QLineEdit* const> boxen, const QString& folge, const QString& hilfewort);

}  // namespace kalkulation
