#pragma once
// The number boxes of the windows: a box takes every key and its text is read whole when it is
// used, so that typing gives the number pasting gives; a text that is no number the box takes
// is said in words beside the box, inside its window, and the box keeps it as typed.
#include "foundation/zahleingabe.h"

#include <QString>
#include <QValidator>

#include <functional>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace grundlage {

// The check of a number box by its rule: a German number becomes the plain form as soon as
// its comma is typed or pasted; an empty box and a number the rule takes are acceptable,
// every other text is kept as typed (intermediate) and read by `lesen` when the box is used.
class Zahlpruefung : public QValidator {
public:
    Zahlpruefung(std::function<Zahlregel()> regel, QObject* eltern);
    State validate(QString& text, int& stelle) const override;
    Zahlbefund lesen(const QString& text) const;

private:
    std::function<Zahlregel()> regel_;
};

// The box's text read whole by its check (a box without a Zahlpruefung reads as a number).
Zahlbefund zahlbox_lesen(const QLineEdit* box);

// The label "Zahlhinweis" of the box's window that says why a box holds no number: a window
// may lay one out itself; else one is made that shows whole inside the window beside the box it
// speaks of and over nothing else the window shows: at the nearest free place beside the box,
// else in room that the layout around the box makes below the box's row.
QLabel* zahlhinweis(QLineEdit* box);
// Says grund beside the box; an empty grund takes back what was said of this box.
void zahlgrund_zeigen(QLineEdit* box, const QString& grund);
// While the user types, a text that no further key makes a number is said at once; a number
// the box takes takes the words back.
void zahlhinweis_anbinden(QLineEdit* box);
// The check of a number box set (a Zahlpruefung, or a check built on it; the check the box had
// goes) and its limit of characters lifted: the rule bounds the number, not a count of
// characters, since a German number pasted whole is longer than the plain form its keys leave
// and a cut would make it another number.
void zahlpruefung_setzen(QLineEdit* box, Zahlpruefung* pruefung);
// Whether the box is a number box (its check is a Zahlpruefung): a limit of characters that a
// window sets for the width of a column is none of its.
bool ist_zahlbox(const QLineEdit* box);
// A number box read by its rule: the check set, its limit of characters lifted and its words
// bound, as above.
void zahlbox_einrichten(QLineEdit* box, std::function<Zahlregel()> regel);
// A page shown as row zeile of an outline list (a QListWidget or another with the property
// currentRow): a number box on it that refuses its text has its page chosen first.
void seite_anmelden(QWidget* seite, QObject* gliederung, int zeile);
// The box as a command uses it: true when it holds a number its check takes (or nothing);
// otherwise its page is shown, its words are said beside it and it takes the focus, its text
// as typed.
bool zahlbox_pruefen(QLineEdit* box);

}  // namespace grundlage
