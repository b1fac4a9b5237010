#pragma once
// Small building blocks of the settings and tool dialogs: named buttons with their face,
// named pages, an outline list that shows one page, the comma filter of date boxes and the
// number boxes of amounts, rates and factors.
#include "foundation/zahleingabe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace grundlage {

// "name(i)", the name of member i of a control array.
QString feldname(const char* name, int index);

// Enter on the button, while it has the focus, presses it, once a press (the application's
// key filter, vorgabeknoepfe_einrichten, keeps back the strokes of a held Enter).
void eingabetaste_drueckt_knopf(QPushButton* knopf);

// Enter in a dialog presses the button that has the focus, or the button the dialog names as
// its default (setDefault), and no other: no push button of a dialog becomes its default by
// itself, neither when the dialog is shown nor when the button once had the focus, so that
// Enter in a box never presses a button the user did not choose. One filter on the
// application sees every button of every dialog; the buttons of a standard button box
// (message boxes, file dialogs) stay as Qt makes them. The same filter lets Enter, Space and
// the F keys act once a press in every window, whether the window system marks the strokes a
// held key repeats or not (unmarked, a repeat is a release and a press with one time stamp,
// or a press while the key is held): they reach no control and start no shortcut, except
// that a text box of several lines takes the repeats of Enter as lines, and a text box
// those of Space as blanks. Of the releases of a held key the first alone goes on. Installs
// (true) or removes (false) it.
void vorgabeknoepfe_einrichten(bool an);

// A button with the object name, the caption and, by the settings, its picture; Enter on it
// presses it; hidden, it keeps its place (knopfplatz_halten).
QPushButton* dialogknopf(QWidget* eltern, const QString& name, const QString& bild, const QString& text);
// The button bar Menue_Leiste as the next row of the window's column; returns the bar's
// row of buttons (and the bar itself through leiste).
QHBoxLayout* menueleiste_anlegen(QWidget* fenster, QVBoxLayout* aufbau, QWidget** leiste = nullptr);
// A page (picture box) with the object name.
QWidget* dialogseite(QWidget* eltern, const QString& name);
// The middle row of a window with pages: the outline list Outline1 (130 pixels wide at
// most) and beside it a column of anzahl pages named seitenname(0), seitenname(1), ...,
// each laid out with the stretch given; the row goes into aufbau with stretch 1. The
// column is returned for what follows below the pages.
struct Gliederungsseiten {
    QListWidget* gliederung = nullptr;
    QList<QWidget*> seiten;
    QVBoxLayout* spalte = nullptr;
};
Gliederungsseiten gliederungsseiten_anlegen(QWidget* fenster, QVBoxLayout* aufbau, const QString& seitenname,
                                            int anzahl, int seitenstreckung = 0);
// Fills the outline with its items; choosing item i hides the other pages and shows page i.
// The first item is selected. A number box that refuses its text shows its page first.
void gliederung_anbinden(QListWidget* gliederung, const QStringList& eintraege, const QList<QWidget*>& seiten);
// A comma typed into a date box becomes a point ("1,4" is typed as "1.4").
void komma_als_punkt(QLineEdit* feld);

// The rule of a number box of at most `stellen` decimals, no larger than `grenze` in amount,
// with or without a minus sign, with its words.
Zahlregel zahlregel(int stellen, double grenze, bool vorzeichen);
// The rule of a box whose window sets no narrower one: up to 15 decimals, at most 10 to the
// 15th, a sign allowed (without it where vorzeichen says so).
inline constexpr int ZAHLBOX_STELLEN = 15;
inline constexpr double ZAHLBOX_HOECHSTENS = 1e15;
Zahlregel freie_zahlregel(bool vorzeichen = true);
// The rule of an amount the books keep to the cent: at most 2 decimals, at most
// BETRAG_CENT_HOECHSTENS, a minus sign only where vorzeichen allows one; a third decimal is
// refused in words, never rounded away.
Zahlregel centregel(bool vorzeichen = true);
// The rule of a number kept as a text of 15 characters: at most 4 decimals and below a
// thousand million, so that its plain form fits with its sign.
Zahlregel textfeldregel();
// The rule of a number that its window shows again to the hundredth and stores as it shows
// it (a quantity, a cost, a degree of completion): at most 2 decimals and below a thousand
// million, so that a text of 15 characters keeps it with its sign as well.
Zahlregel hundertstelregel();
// A box where an amount, a price, a quantity, a factor, a percentage, a rate or a count is
// typed: the suite's one reader checks it by the rule (a German number taken as such, typed or pasted
// alike), and a text that is no number the box takes is said in words beside it in its window,
// the box keeping it as typed.
void zahlbox_einrichten(QLineEdit* feld, const Zahlregel& regel);
// The boxes as a command uses them: true when each holds a number its rule takes or nothing;
// otherwise the first that does not says why beside it and takes the focus.
bool zahlboxen_genommen(std::initializer_list<QLineEdit*> boxen);
// The boxes as a preview reads them: the first that holds no number its rule takes says why
// beside it, the focus staying where it is.
void zahlboxen_melden(std::initializer_list<QLineEdit*> boxen);
// The number a number box holds as the plain text a file keeps, with the digits it shows
// ("1000.5" for "1.000,5", "3" for " 3", "0.5" for ",5", no zero before the first digit);
// empty for an empty box or one that holds no number.
QString zahlbox_text(const QLineEdit* feld);

}  // namespace grundlage
