#pragma once
// What the calculation dialogs share: a toolbar button, number boxes that move on with Enter and
// the arrow keys, the selected cells of a grid as
// text for the clipboard, and the closing of the dialogs that could lie over a new one.
#include <QString>

#include <cstdint>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kalkulation {

// A button of the dialog's toolbar with its picture, caption and status-line texts; hidden, it
// keeps its place.
QPushButton* leistenknopf(QWidget* eltern, QBoxLayout* leiste, const char* name, const char* bild, const QString& text,
                          const QString& statustext, const QString& hilfetext);
// Enter passes the Enter filter and, like arrow down, moves to the next box; arrow up moves to
// the previous one. The box's check reads what is typed, a German number as such.
void zahlfeld_anbinden(QLineEdit* feld);
// Cells separated by tabs, rows by line breaks.
QString gitterauswahl_text(const QTableWidget* gitter);
// The calculation program's dialogs that could lie over the caller closed, each but the
// caller's own, by its number: 102 Form102, 94 Form94, 103 Form103, 101 Form101, 87 Form87a,
// 80 the start menu form80a.
void kalkulationsdialoge_schliessen(int16_t nummer);

}  // namespace kalkulation
