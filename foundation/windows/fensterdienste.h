#pragma once
// The window side of the shared services: placing a dialog, keeping it on top, closing
// windows by name, storing its geometry, dressing its buttons, the status line on mouse
// moves and the Enter filter of text boxes. The services' own windows are installed by
// dienstfenster.h.
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

#include <QPoint>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

struct Tabellendefinition;

namespace grundlage {

// Places the dialog over the window it belongs to (bezugsrahmen): centred across it in mode 1
// (where the old program placed it on the screen) and mode 0 (within its main window), over
// the screen without such a window; in any other mode where it stands, moved as
// fensterlage_berechnen says for the keep flag (in twips at 15 twips a pixel). Inside the
// screen, the main window's status line in sight (see fensterlage_ohne_statuszeile). A window
// not shown yet is placed again with its size when it is first shown (platzierung_nachholen).
void fenster_positionieren(QWidget* fenster, int modus, int halten);
// Makes the placing of fenster_positionieren, or the stored place of fensterplatz_setzen, that
// waits for the window's first show now; false when none waits. The application's filter of
// the windows' size calls it as it shows a window, before it fits the window into the screen.
bool platzierung_nachholen(QWidget* fenster);
// The frame on the screen of the window a dialog belongs to: the inner window of a main
// window's work area that holds its parent, else its parent's window, else the window the
// program works in (plattform::meldungsbezug); an empty one when there is none.
QRect bezugsrahmen(const QWidget* fenster);
// The window centred over the window it belongs to (over the screen without one), inside
// the screen.
void fenster_ueber_bezug_zentrieren(QWidget* fenster);
// Runs the action once, when the window is first shown, with the size the application's
// filters gave it.
void beim_ersten_zeigen(QWidget* fenster, std::function<void(QWidget*)> aktion);
// The place for the window's top left corner (client area, in pixels) near the one asked
// for from which it leaves the main window's status line in sight: moved up to end above
// it, or beside the main window when it is too tall for the room above the status line.
QPoint fensterlage_ohne_statuszeile(const QWidget* fenster, QPoint lage);
// A dialog that opens together with another one over the same window (the hand-over with the
// print dialog) stands next to it rather than under it: centred across it, below it, or above
// it where the screen has no room below, inside the screen. Where neither has room it stays.
void neben_fenster_stellen(QWidget* fenster, const QWidget* anderes);
// Keeps the window above all others without moving or sizing it.
void fenster_obenhalten(QWidget* fenster);
// A window that is shown only once, asked for again: shown (a minimised one in its former
// size), brought in front of the program's other windows and given the keyboard, on the
// control that had it last (else its first), so that the user can reach it wherever it was
// hidden. A window inside a main window's work area becomes its active one.
void fenster_nach_vorn(QWidget* fenster);
// Closes windows by name: every visible top-level window whose object name is in namen and
// every child window of the running main window's (MDIForm1's) MDI area whose window is so named.
void fenster_schliessen(const QStringList& namen);
// Closes every visible top-level window but the main window MDIForm1, then every child
// window of its MDI area.
void alle_fenster_schliessen();
// Half the width of the primary screen in twips (for Bildschirmmitte).
int bildschirmmitte_ermitteln();

// The place a window stores is its own area's top left corner in pixels, whatever frame the
// desktop draws around it: fensterplatz gives it (for a maximised or minimised window the
// place it returns to), fensterplatz_setzen puts a window of its size there, before its first
// show as after, so that it opens again where it was closed, on every start; the filter of
// the windows' size keeps it inside the screen (and puts a window that has no size of its own
// yet there as it shows it).
QPoint fensterplatz(const QWidget* fenster);
void fensterplatz_setzen(QWidget* fenster, QPoint platz);

// Reads and writes the window's geometry in ZELVO_K.INI [Fenster] under its name.
void fenstergeometrie_anwenden(QWidget* fenster, const QString& fenstername);
bool fenstergeometrie_sichern(const QWidget* fenster, const QString& fenstername);
// The place of a window of fixed size under <name>_Top, <name>_Left and
// <name>_WindowState of ZELVO_K.INI [Fenster]: top by default 1040, left by default
// centred on the screen; written back as numbers of twips.
void fensterlage_anwenden(QWidget* fenster, const QString& name);
void fensterlage_sichern(const QWidget* fenster, const QString& name);

// The picture of a button or window from the program folder (the file symbolbild_suchen
// finds), read as every file an installation puts in place is read: never waited on, and
// only a regular file. The icon holds each size the file holds; both are null when the file
// cannot be read.
QPixmap symbolbild_laden(const QString& bildname);
QIcon symbolbild_icon(const QString& bildname);
// The button's picture (when Menue_Icons_Anzeigen is set) and caption (when
// Menue_Texte_Anzeigen is set).
void knopf_einkleiden(QAbstractButton* knopf, const QString& bildname, const QString& text);
// The button keeps its place in its row while it is hidden, as every button of the old
// windows stood at a fixed place: showing or hiding it moves no other button under the pointer.
void knopfplatz_halten(QWidget* knopf);
// Controls of which at most one is shown at a time share one place of their row or column:
// the place of the first, as large as the largest, which stays whether one of them or none
// is shown. So stand two buttons for one command in two modes of a window (one "Buchen" for
// single and one for split bookings), and a panel shown in front of another, as the old
// windows showed it, moves nothing else of the window.
void an_einem_platz(const QList<QWidget*>& elemente);

// A mouse move over the widget sets the status line: the long status text and the
// short help text; statuszeile_leeren_anbinden restores the default status text. A move
// over a control inside the widget that has texts of its own (a button of a tool strip)
// leaves the control's texts standing.
void statushilfe_anbinden(QWidget* element, const QString& statustext, const QString& hilfetext);
void statuszeile_leeren_anbinden(QWidget* element);
// The same in place of the texts bound to the widget before (a main window's help strip
// that shows its program's version instead of emptying the status line).
void statushilfe_ersetzen(QWidget* element, const QString& statustext, const QString& hilfetext);

// Enter in the text box passes through eingabetaste_filtern.
void eingabetaste_anbinden(QWidget* textfeld);
// A text box with the object name, at most laenge characters (0: no limit of its own),
// Enter bound as eingabetaste_anbinden does.
QLineEdit* eingabefeld(QWidget* eltern, const QString& name, int laenge = 0);
// An editable combo box with the object name (an account box): a typed number stays as
// typed, nothing is inserted into the list and no entry is completed into the field.
QComboBox* eingabebox(QWidget* eltern, const QString& name);

// Where Enter, Down and Up move from a field: Enter to weiter (a button there is pressed
// when druecken is set), Down to runter, Up to zurueck; a key without a target does what
// the field does with it. beim_loslassen: the move is made when the key is released.
struct Feldschritt {
    QWidget* weiter = nullptr;
    QWidget* runter = nullptr;
    QWidget* zurueck = nullptr;
    bool druecken = false;
};
void feldschritt_anbinden(QWidget* feld, const Feldschritt& schritt, bool beim_loslassen = false);

// A text box that holds fewer characters than the user types says so where the user looks:
// it beeps, the status line names the limit, and a note beside the box shows it until the
// text is shorter again (or the box is hidden). Every line box of the program with a limit of
// its own gets this from one filter on the application as soon as the user acts on it;
// laengenhinweis_anbinden binds a box at once (a text put in by the program). A box that
// limits its text itself calls laengenhinweis_zeigen and laengenhinweis_verbergen.
void laengenhinweis_anbinden(QLineEdit* box);
void laengenhinweis_zeigen(QWidget* box, int laenge);
void laengenhinweis_verbergen(QWidget* box);
// The note shown beside the box, nullptr while there is none.
QLabel* laengenhinweis(const QWidget* box);
// A note of its own kind (art, also the note's object name) beside a box, where the user who
// types into it looks: under the box (above it at the window's bottom edge), inside the box's
// window and above its other controls, moving with the box and hidden with it. One note of a
// kind per box; boxhinweis gives it while it is shown, else nullptr.
void boxhinweis_zeigen(QWidget* box, const QString& art, const QString& text);
void boxhinweis_verbergen(QWidget* box, const QString& art);
QLabel* boxhinweis(const QWidget* box, const QString& art);
// A text from outside the box (another program's hand-over, a pick, a stored text) put into
// a line box with a limit: the box keeps its beginning, as it does with a typed one, and shows
// the note when the rest was not taken; a text that fits takes an earlier note away.
void begrenzt_setzen(QLineEdit* box, const QString& text);

// A line box whose text goes into a file of code page 1252 (datei: the file as the user knows
// it, "die Überweisungsdatei"): while the box holds a character the file cannot keep ("Ł",
// which it would hold as "?"), a note beside the box names it, typed, pasted or put in by the
// program. zeichensatz_pruefen is true when none of the boxes holds such a character; else the
// first that does gets the focus with the character marked, the status line says so, and
// nothing should be stored until it is corrected.
void zeichensatz_anbinden(QLineEdit* box, const QString& datei);
bool zeichensatz_pruefen(const std::vector<QLineEdit*>& boxen);

// Each text box of the window named in felder (box name, field name) takes only as many
// characters as its field of the table stores, so nothing typed is cut on storing without
// a word: a line box through its own limit, a box of several lines by refusing what goes
// beyond it. Either keeps the beginning of a text put in, typed or set by the program, and
// shows the note that the rest was not taken. A field without a size leaves its box unlimited.
void eingabelaengen_setzen(QWidget* fenster, const Tabellendefinition& tabelle,
                           const std::vector<std::pair<QString, QString>>& felder);

}  // namespace grundlage
