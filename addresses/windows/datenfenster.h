#pragma once
// What the address book, the info window and the project windows share beside the
// data-window kit: the list column with its header and quick-find box, the search panel,
// the keys of the text boxes, the report of a database error and the steps through the rows
// of their recordset.
#include <QString>

#include <cstdint>
#include <functional>

class QAbstractItemView;
class Recordset;
struct Zeilenbild;
struct Datenbankfehler;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace adressen {

// The list column into spalte: the header panel "Schlüssel", the list List1 and under it
// the quick-find box Text3 (returned). The header switches the list's width: a click on
// it widens a list narrower than 2200 twips to breit twips (the header raised), and sets
// any other back to 2175 twips (the header sunken); the list starts narrow.
QLineEdit* listenspalte(QWidget* fenster, QVBoxLayout* spalte, const QString& kopfname, QAbstractItemView* liste,
                        int breit);

// The quick-find box suche (Text3 of listenspalte): each edit looks the text up with finden
// (the list place of the first match, -1 without one) and chooses that place with waehlen.
// When the list holds no match, nachlesen (where given) looks among the rows as stored now,
// since another program may have added one after the list was read, and shows what it finds
// (true). Nothing found: the text stays as typed and the status line says so.
void schnellsuche_anbinden(QLineEdit* suche, std::function<int(const QString& text)> finden,
                           std::function<void(int platz)> waehlen,
                           std::function<bool(const QString& text)> nachlesen = {});

// Marks the entry of the list whose row number (Qt::UserRole) is nr, without the list's
// click; none when the list holds no such entry (or nr is negative).
void listeneintrag_markieren(QListWidget* liste, int64_t nr);

// The search panel feld: "Suchen" shows and hides it (shown, it is raised); "Komplettliste"
// hides it and fills the list anew with liste_fuellen under the busy pointer.
void suchfeld_anbinden(QPushButton* suchen, QWidget* feld, QPushButton* komplett, std::function<void()> liste_fuellen);

// The search term of a search button: asked through the program's search-term dialog, or the
// shared one where the program installs none, with ModalerDialog set meanwhile; the term is
// left in Suchbegriff.
void suchbegriff_erfragen();

// Enter in a text box is swallowed (a beep when the settings ask for one on Enter) and
// moves the focus on as Tab does; Up and Down move it as Shift+Tab and Tab do, where
// erlaubt (with true for Up) lets them, and otherwise do nothing.
void feldtasten_anbinden(QWidget* feld, std::function<bool(bool hoch)> erlaubt);

// A failed database step of a data window: "Ein Fehler ist aufgetreten :", CR and the
// error's text, under the title followed by the number with its leading blank.
void datenfehler_zeigen(const QString& text, int nummer, const QString& titel);
void datenfehler_zeigen(const Datenbankfehler& f, const QString& titel);

// Moves to the row with the number nr; a row not found is looked for once more after a
// requery (another program may have added it since). Errors of the database reach the
// caller.
void zeile_aufsuchen(Recordset& r, int64_t nr);

// "Löschen" of a data window: asks "Datensatz Löschen ?", deletes the current row and
// moves to the row that took its place (the one before it when it was the last); when no
// row is left, says so. Ja: a row is shown; Leer: none left; Nein: not deleted.
// Errors of the database reach the caller.
enum class Loeschergebnis { Nein, Leer, Ja };
// gezeigt: the row as the window showed it; deleted only while it is stored so (3197 or 3167
// otherwise, nothing deleted).
Loeschergebnis datensatz_loeschen(Recordset& r, const Zeilenbild& gezeigt);
// The end of a "Löschen" that deleted the row at the place platz (0-based) in its own way:
// moves to the row that took its place (the one before it when it was the last), or says
// that no row is left (Leer). Errors of the database reach the caller.
Loeschergebnis loeschplatz_einnehmen(Recordset& r, int64_t platz);

}  // namespace adressen
