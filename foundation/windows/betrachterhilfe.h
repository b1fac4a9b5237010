#pragma once
// What the viewers share: their grids (row 0 the header), the copy of the selected cells,
// the outline beside their pages, the search-term prompt and the error box of their
// handlers.
#include <QString>
#include <QStringList>

#include <initializer_list>

class QBoxLayout;
class QTreeWidget;
class QWidget;
struct Laufzeitfehler;

namespace grundlage {

class Gitter;

// A grid named name with the header texts in row 0 and the column widths in twips;
// the columns listed in rechts are right-aligned. Not editable, no headers of its own.
Gitter* betrachtergitter_anlegen(QWidget* eltern, const QString& name, const QStringList& kopf,
                                 std::initializer_list<int> breiten, std::initializer_list<int> rechts);
// Row zeile gets the texts from column 0 on; the grid grows when needed.
void betrachtergitter_zeile_setzen(Gitter* gitter, int zeile, const QString* texte, int anzahl);
// Puts the texts of the selected cells on the clipboard (as gitterauswahl_kopieren); an
// empty text when the grid is hidden.
void betrachtergitter_kopieren(Gitter* gitter);
// "Fehler ! " + the error text after a line break, title "Fehler !" + the number; with
// nummer_im_text also the number behind "Fehler ! ".
void ansicht_fehler_zeigen(const Laufzeitfehler& fehler, bool nummer_im_text, const QString& titel);

// The outline named name beside the pages Pic_Kenn(0) to Pic_Kenn(n - 1), one per entry.
QTreeWidget* seitenwahl_anlegen(QWidget* fenster, QBoxLayout* aufbau, const QString& name, const QStringList& eintraege,
                                QWidget** seiten);

}  // namespace grundlage
