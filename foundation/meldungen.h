#pragma once
// The services every window calls to talk to the user: the message box, the busy
// state, the status and help line of the main window, the placement of dialogs,
// the Enter filter of text boxes, button pictures and the two fixed notices.
// The windows these services show are reached through ports that the windows of
// the foundation and the program's main window install; without them the services
// still run and only show nothing.
#include <QString>

#include <cstdint>
#include <functional>

// Ends the busy state, appends "(keine Zugriffsberechtigung)" to the prompt when the
// error being reported is number 75, and shows the box unless Uhr is set.
void fehler_anzeigen(QString& text, int knoepfe, const QString& titel);
void fehler_anzeigen(const QString& text, int knoepfe, const QString& titel);

// The standard error box of a handler: title = context word + the number with its
// leading blank ("Fehler ! 53"), prompt "Ein Fehler ist aufgetreten :", CR, error text.
// Sets the reported error first.
void fehlerbox_zeigen(const QString& kontext, int nummer, const QString& fehlertext, int knoepfe = 16,
                      const QString& zusatz = {});

// Busy state: hourglass, and the wait window Form14 while Bitte_Warten is set and no
// modal dialog is open. It does not nest: the first warten_beenden ends it, and plays
// SOUND_FILE_OKOFF when Bitte_Warten and SOUND_OKOFF are set.
void warten_beginnen();
void warten_beenden();
bool warten_aktiv();

// A store that may wait for another program's lock (a database waits up to
// datenbank_wartezeit for a table or row another program holds): from its first moment to
// its end the hourglass, and the note of the wait (sperrwartetext) in the status line, so that
// no wait passes without a word; at its end the pointer and the status line as they were.
// Only the outermost of nested ones shows; the outcome of the store is the caller's.
class Sperrwartehinweis {
public:
    Sperrwartehinweis();
    ~Sperrwartehinweis();
    Sperrwartehinweis(const Sperrwartehinweis&) = delete;
    Sperrwartehinweis& operator=(const Sperrwartehinweis&) = delete;

private:
    bool aussen_ = false;
    int zeiger_ = 0;
    QString status_;
    QString hilfe_;
};
QString sperrwartetext();
// Runs speichern (a store that may wait for another program's lock) under a Sperrwartehinweis
// and returns what it returns.
template <typename F>
auto sperrwartend(F&& speichern) {
    const Sperrwartehinweis hinweis;
    return speichern();
}

// The status text goes to the status-text panel of the main window; an empty one is
// replaced by Programmname, a blank and Programmversion (the caller's text receives
// it). A non-empty help text is shown in the help line, an empty one hides it.
void statuszeile_setzen(QString& statustext, const QString& hilfetext);
void statuszeile_setzen(const QString& statustext, const QString& hilfetext);
// A note of a wait in the status-text panel alone (the help line stays as it is); an empty
// one puts back Programmname, a blank and Programmversion.
void statushinweis_zeigen(const QString& hinweis);

// Top and Left of a dialog in twips. modus 1: on the screen (Top 1040), 0: within
// the main window (Top 100); centred horizontally while BS_Mitte is 1 or -1. A keep
// flag of 0 moves the window 100 twips further down. Any other mode changes only
// what the keep flag changes.
struct Fensterlage {
    int Top = 0;
    int Left = 0;
    int Width = 0;
};
void fensterlage_berechnen(Fensterlage& lage, int modus, int halten, int hauptfensterbreite);

// Enter (13) is swallowed (0) unless RETURN_BEEP is set; the caller's code receives it.
int16_t eingabetaste_filtern(int16_t& taste);

// The picture file of a button: base name + ".ICO" in the program folder, else
// ".BMP", else "I_NICHTS.BMP" (names found without regard to case).
QString symbolbild_suchen(const QString& bildname);

// The no-access notice Form70 and the notice Form63 that a function is not yet
// available, each shown modally with ModalerDialog set meanwhile.
void kein_zugriff_anzeigen();
void funktion_fehlt_anzeigen();

// What a companion database does before it makes a missing file anew: the notice
// "Datenbank nicht vorhanden, Datenbank wird angelegt !" (and angelegt set, where given).
// For Datenbankdefinition::vor_dem_anlegen.
std::function<void()> neuanlage_melden(bool* angelegt = nullptr);

// The windows of these services, installed by the windows of the foundation.
struct Dienstfenster {
    std::function<void()> wartefenster_zeigen;    // Form14, not modal, painted at once
    std::function<void()> wartefenster_entladen;  // unloads Form14 (nothing when not loaded)
    // Source and target of a file copy in the wait window's two value labels.
    std::function<void(const QString& von, const QString& bis)> wartefenster_dateien_zeigen;
    std::function<void()> kein_zugriff_zeigen;    // Form70, modal
    std::function<void()> funktion_fehlt_zeigen;  // Form63, modal
};
void dienstfenster_setzen(Dienstfenster fenster);
// Writes source and target of a file copy into the wait window (when it is loaded).
void wartefenster_dateien_zeigen(const QString& von, const QString& bis);

// What the shared services write into the program's main window: the status-text
// panel of its status bar, the caption of the help label and whether the help label
// and its lead label are visible. Installed by the main window.
struct Hauptfensterzugang {
    std::function<void(const QString& text)> statustext_setzen;
    std::function<void(const QString& text)> hilfetext_setzen;
    std::function<void(bool sichtbar)> hilfezeile_zeigen;
};
void hauptfensterzugang_setzen(Hauptfensterzugang zugang);
