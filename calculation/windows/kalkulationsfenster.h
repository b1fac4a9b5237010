#pragma once
// What the calculation dialogs share: a toolbar button, number boxes that take a comma as
// decimal point and move on with Enter and the arrow keys, the check of a cost or factor box,
// the selected cells of a grid as text for the clipboard, and the closing of the dialogs that
// could lie over a new one.
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QBoxLayout;
class QObject;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QValidator;
class QWidget;

namespace kalkulation {

// A button of the dialog's toolbar with its picture, caption and status-line texts; hidden, it
// keeps its place.
QPushButton* leistenknopf(QWidget* eltern, QBoxLayout* leiste, const char* name, const char* bild, const QString& text,
                          const QString& statustext, const QString& hilfetext);
// A typed "," becomes "."; Enter passes the Enter filter and, like arrow down, moves to the
// next box; arrow up moves to the previous one.
void zahlfeld_anbinden(QLineEdit* feld);
// Only the comma: a typed "," becomes "."; every other key does what the box does with it.
void kommafeld_anbinden(QLineEdit* feld);
// The check of a cost or factor box, as the worksheet's edit panel has it: a number with at
// most stellen() decimals, no larger than a line holds to the cent; a German number pasted is
// taken as such, anything else refused.
QValidator* kostenpruefung(std::function<int()> stellen, QObject* eltern);
// What a line's amounts are at most, as a number box says it.
QString betragsgrenze_text();
// A number the box's check refuses says why in the status line, under the help word.
void pruefgrund_melden(QLineEdit* feld, const QString& hilfewort);
// A factor box's edit: the factor it gives while it holds a number its check takes, none while
// it is empty; what it held before stays while it holds no such number.
void faktor_lesen(const QLineEdit* box, std::optional<double>& wert);
// Whether each box holds a number its check takes; the first that does not (a lone minus sign,
// a text set from elsewhere) says so in the status line, with what the command then does not
// do (`folge`), and takes the focus.
bool zahlboxen_pruefen(std::span<QLineEdit* const> boxen, const QString& folge, const QString& hilfewort);
// Cells separated by tabs, rows by line breaks.
QString gitterauswahl_text(const QTableWidget* gitter);
// The calculation program's dialogs that could lie over the caller closed, each but the
// caller's own, by its number: 102 Form102, 94 Form94, 103 Form103, 101 Form101, 87 Form87a,
// 80 the start menu form80a.
void kalkulationsdialoge_schliessen(int16_t nummer);

}  // namespace kalkulation
