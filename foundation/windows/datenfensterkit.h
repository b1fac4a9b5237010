#pragma once
// What every data window shares (the address book, the info and document windows, the
// article window, the master windows of the article sets and labour times, the project
// windows and the customer-service windows): the button bar laid down as a table, the
// function keys of its buttons, and the window's stored place and size.
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class Recordset;
struct Zeilenergebnis;
class QAbstractItemView;
class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace grundlage {

// One button of the bar: its object name, its caption, its picture (empty: none), its status
// and help texts for the status line (both empty: none), its function key (0: none) and what
// a click does (none: the window connects the button itself).
struct Leistenknopf {
    const char* name;
    const char* text;
    const char* bild = "";
    const char* status = "";
    const char* hilfe = "";
    int taste = 0;
    std::function<void()> aktion = {};
};

// The rows of the bar most data windows share, with their pictures, status texts and keys:
// "Hinzufüg." (neu, F2), "Ändern" (Command3D3, F3) and "Löschen" (löschen, F4).
Leistenknopf hinzufuegen_knopf(std::function<void()> aktion = {});
Leistenknopf aendern_knopf(std::function<void()> aktion = {});
Leistenknopf loeschen_knopf(std::function<void()> aktion = {});

// The bar as built: the bar itself and its buttons in the order of the table.
struct Knopfleiste {
    QWidget* leiste = nullptr;
    QList<QPushButton*> knoepfe;
    // The button with the object name, nullptr when the bar has none.
    QPushButton* knopf(const QString& name) const;
};

// The bar leistenname of fenster as the next row of aufbau, its buttons left to right as the
// table lists them (Enter on a focused button presses it; the picture and caption follow the
// interface settings; a hidden button keeps its place). A button's function key, pressed anywhere in the window, clicks
// it while it is visible and usable, and is taken even when it is not.
Knopfleiste knopfleiste_anlegen(QWidget* fenster, QBoxLayout* aufbau, const QString& leistenname,
                                const QList<Leistenknopf>& knoepfe);

// The window's place and size from ZELVO_K.INI [Fenster] under its name. Without a stored
// value: the designed size (breite x hoehe twips; 0: the size its layout gives) 1040 twips
// from the top and centred across the screen. mittig: a window not maximised is then
// centred on the screen whatever place is stored.
void datenfenster_platzieren(QWidget* fenster, const QString& name, int breite = 0, int hoehe = 0, bool mittig = true);

// "Ablage" of a data window hands an entry over only while a document or window waits for it
// (the window shown for a pick). an: the buttons can be pressed, the first with the status
// text statustext; off, they cannot, and their tooltip and status text say why.
void uebergabeknoepfe_anbieten(const QList<QWidget*>& knoepfe, bool an, const QString& statustext);

// Unloading: the window state under <name>_WindowState of ZELVO_K.INI [Fenster], and only
// in the normal state also its place and size.
void datenfenster_lage_sichern(const QWidget* fenster, const QString& name);

// What the quick-find box of a data window shows after its text was looked up: found (an
// empty text counts as found), the notice of an earlier miss leaves the status line and the
// box; not found, the text stays in the box as typed, and the status line and a note at the
// box (in the window the user types in, which may cover the main window's status line) say
// that no entry begins with it (schnellsuche_ohne_treffer_text). schnellsuchhinweis: that
// note while it is shown, else nullptr.
void schnellsuche_ergebnis_zeigen(QWidget* box, const QString& text, bool gefunden);
QLabel* schnellsuchhinweis(const QWidget* box);

// The quick find of a data window for the text typed into its box: suchen looks a text up (the
// window's list, then the rows as stored) and shows the entry it finds; true when it found one
// (an empty text counts as found), false when not, nullopt after an error it reported (then
// nothing more is shown). A text that finds nothing with blanks at its end is looked up once
// more without them, as a key's own blanks at its end never count: "Meier " finds and shows
// "Meier", the text staying as typed. What was found is then shown by schnellsuche_ergebnis_zeigen,
// so "Kein Eintrag ..." is said only when no entry was found.
void schnellsuche_ausfuehren(QWidget* box, const QString& text,
                             const std::function<std::optional<bool>(const QString& text)>& suchen);

// "Hinzufüg." (neu) of a row under schluessel (the field feld of the recordset's table): stores it by
// speichern (a store of a new row through r) when no row has that key, looked up in the
// store's own transaction (neuen_schluessel_speichern); a key stored already, by another
// program a moment ago too, is said and asked about first, No by default, and the row is then
// stored only on Yes. nullopt when the user said No (nothing stored); otherwise the outcome of
// the store, an error of the database as a refused store. On No the keyboard goes to the key's
// box schluesselbox. Not neu: a change of the shown row, stored by speichern alone.
std::optional<Zeilenergebnis> eintrag_speichern(Recordset& r, bool neu, const QString& feld, const QString& schluessel,
                                                const std::function<Zeilenergebnis()>& speichern,
                                                QWidget* schluesselbox);

// A move of a data window's recordset to the row the window then shows (">" "<", first, last, a
// find): bewegen moves r, and the row it reaches is read at once. When the move or that read
// fails (the database cannot be reached just now), r goes back to where it stood and the error
// reaches the caller, so that the row the window still shows is its recordset's current one.
void zeile_ansteuern(Recordset& r, const std::function<void()>& bewegen);
// The arrows of a data window through zeile_ansteuern: -2 the first row, 2 the last, 1 the next
// (the last at the end), -1 the one before (the first at the start); from before the first or
// after the last row an arrow goes to the first.
void zeile_blaettern(Recordset& r, int richtung);

// The list of a data window after "Hinzufüg." stored the inputs and emptied them for the next
// entry: no entry of it is chosen, so none comes back into the inputs. A long list (more than
// 20 entries) keeps the entry at platz, the one chosen last, in sight.
void liste_fuer_naechsten_eintrag(QAbstractItemView* liste, int platz);

// The list after "Hinzufüg." (hinzugefuegt) or "Ändern" stored the inputs and emptied them for
// the next entry. After "Ändern" a long list (more than 20 entries) shows the entry changed
// again through waehlen (the window's own choice of a list entry, which shows that row in the
// inputs and makes it the one "Ändern" and "Löschen" act on at their first press): the entry
// whose item data (Qt::UserRole) is nr, the key of the row stored, wherever the list read anew
// put it, else the one at platz, chosen last. Otherwise, and after "Hinzufüg.", as
// liste_fuer_naechsten_eintrag.
void liste_nach_speichern(QAbstractItemView* liste, int platz, int64_t nr, bool hinzugefuegt,
                          const std::function<void(int platz)>& waehlen);

// "Ändern" and "Löschen" act only on the stored row the inputs show: one that a display put into
// them and that they still show (none once "Hinzufüg.", "Ändern" or "Neu" emptied them for a new
// entry). gezeigt: whether they show one. Without one, nothing is changed: the refusal is said
// in words (keine_zeile_zum_aendern_text), the inputs stay as typed and the keyboard goes to
// box. True when a row is shown.
bool zeile_zum_aendern_gezeigt(bool gezeigt, QWidget* box);
QString keine_zeile_zum_aendern_text();
// The same for "Löschen" while no stored row is shown at all: nothing is deleted, and that is
// said in words.
bool zeile_zum_loeschen_gezeigt(bool gezeigt);
QString keine_zeile_zum_loeschen_text();

}  // namespace grundlage
