#pragma once
// A number typed into a box, read whole: the same text gives the same number whether it was
// typed key by key or pasted at once. A box takes a number in the plain form ("." as decimal
// point, no thousands separator, no exponent); a German number ("1.000,5") becomes the plain
// form ("1000.5") as soon as its comma is there.
#include <QString>

#include <limits>
#include <optional>

// What a number box takes: at most `stellen` decimals, nothing larger than `grenze`, a minus
// sign where `vorzeichen` allows one, nothing smaller than `mindestens`; the words for a decimal
// too many (`stellen_text`), for a number too large or too small or a sign the box does not take
// (`grenze_text`) and for a text that is no number at all (`keine_text`, keine_zahl_grund()
// where it is empty).
struct Zahlregel {
    int stellen = 0;
    double grenze = 0;
    bool vorzeichen = true;
    QString stellen_text;
    QString grenze_text;
    double mindestens = -std::numeric_limits<double>::infinity();
    QString keine_text = {};
};

// What the text of a number box is. `Unfertig`: no number the box takes, but keys typed behind
// it can make one ("-", "1.000" on the way to "1.000,5" in a box of two decimals); `Keine`: no
// key typed behind it makes one ("1e", "12a", a number too large). `grund` says why for both.
struct Zahlbefund {
    enum class Art { Leer, Zahl, Unfertig, Keine };
    Art art = Art::Leer;
    double wert = 0;
    QString grund;

    // An empty box (0) or a number the box takes.
    bool genommen() const { return art == Art::Leer || art == Art::Zahl; }
};

// The text with a German number in it in the plain form ("1.000,5" is "1000.5", "2," is "2.");
// any other text as it is.
QString zahltext_angleichen(const QString& text);
// A number text a rule took in the plain form a file or a column keeps: without the zeros before
// its digits (a column's width would keep them in the number's place), with a zero before a lone
// point and no point without decimals ("0001,50" is "1.50", ".5" is "0.5", "2." is "2"), so that
// every reader of a plain number reads it as it was read.
QString zahltext_schlicht(const QString& text);
// The whole text of a box read by its rule, a German number taken as such.
Zahlbefund zahltext_lesen(const QString& text, const Zahlregel& regel);
// The words for a text that holds no number at all.
QString keine_zahl_grund();

// The largest quantity a quantity box takes, and the rule of a quantity box of that many
// decimals, with its words.
inline constexpr double EINGABEMENGE_HOECHSTENS = 9999999.9999;
Zahlregel mengenregel(int stellen);
// The rule of an amount box: at most `stellen` decimals, nothing larger than `grenze`, a minus
// sign only where `vorzeichen` allows one.
Zahlregel betragsregel(int stellen, double grenze, bool vorzeichen = true);
// The largest amount kept to the cent: 15 significant digits, as many as a double holds and a
// text file keeps, so that no cent of it is lost on the way.
inline constexpr double BETRAG_CENT_HOECHSTENS = 9999999999999.99;
// The rule of a box where a whole number from `von` to `bis` (0 <= von <= bis) is typed: a
// count, a day, a month, a class. `was` names it in its words, which say the same for a
// fraction, a number out of the range and a text that is no number ("Der Tag ist eine ganze
// Zahl von 1 bis 31 ...").
Zahlregel ganzzahlregel(const QString& was, int von, int bis);

// Asks for a number in the input box: the answer is read by the rule, and a text the rule does
// not take is said in the box's own window, which stays open. None for a cancelled or empty
// answer.
std::optional<double> zahl_abfragen(const QString& frage, const QString& titel, const QString& vorgabe,
                                    const Zahlregel& regel);
