#pragma once
// What the analysis windows of the closing share: grids whose cells are written by row and
// column, amounts as they are shown, panels, and the message of a failed file.
#include <QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace abschluss {

// A read-only grid without headers of its own: columns of the widths (twips) and alignments.
QTableWidget* auswertungsgitter(QWidget* eltern, const QString& name, std::initializer_list<int> breiten,
                                std::initializer_list<Qt::Alignment> ausrichtungen, bool linien = true);
// Writes a cell (made when missing) with its column's alignment.
void zelle_setzen(QTableWidget* gitter, int zeile, int spalte, const QString& text);
QString zelle_lesen(const QTableWidget* gitter, int zeile, int spalte);
// A sunken panel (label) with the object name.
QLabel* anzeigefeld(QWidget* eltern, const QString& name, const QString& text = {});
// An amount as shown: 2 decimals, the Euro display conversion, 0 as empty text unless null_zeigen.
QString betrag_anzeige(double wert, bool null_zeigen = false);
// "Ein Fehler auf dem Datenträger ist aufgetreten ..." with the reason, title "Fehler !" and the number.
void datentraegerfehler_zeigen(const QString& grund, int nummer = 75);

// A button of a window's tool bar: name, picture, caption, status text, help text, action.
struct Auswertungsknopf {
    const char *name, *bild, *text, *status, *hilfe;
    std::function<void()> aktion;
};
// Puts the buttons into the bar in order, each dressed, connected and with its status line.
void auswertungsknoepfe_anlegen(QWidget* leiste, QHBoxLayout* bar, std::initializer_list<Auswertungsknopf> knoepfe);

}  // namespace abschluss
