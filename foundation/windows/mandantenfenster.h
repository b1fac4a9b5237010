#pragma once
// What the two client windows share (Form87 of the bookkeeping program, Form87a of the
// companion programs): the row of client buttons, the folder panel behind "P" and the
// store question of the client list when the window closes.
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QFileSystemModel;
class QFrame;
class QGridLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QTreeView;
class QWidget;

namespace grundlage {

// The 21 buttons knopf1(0) .. knopf1(20), numbered 1 to 21, seven to a row; a click gives
// the button's index.
QGridLayout* mandantenknoepfe_anlegen(QWidget* fenster, std::array<QPushButton*, 21>& knoepfe,
                                      const std::function<void(int)>& klick);
// Every button shows its client's key (when it has one) in the plain font, the chosen one
// in the larger bold font.
void mandantenknoepfe_markieren(const std::array<QPushButton*, 21>& knoepfe, int gewaehlt);

// The folder panel panel1: the drive list Drive1, the folder tree Dir1, befehl3 "OK" takes
// the folder and Befehl6 leaves it; hidden at first. The window connects the buttons and
// the lists to its own reactions.
class Mandantenordnertafel {
public:
    Mandantenordnertafel(QWidget* fenster, const QString& abbrechen_text, const QString& uebernehmen_hilfe);

    QFrame* panel1 = nullptr;
    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QPushButton* befehl3 = nullptr;
    QPushButton* Befehl6 = nullptr;

    // Shows the panel in front, the tree on the base path when that folder exists.
    void zeigen(const QString& basispfad);
    // The folder chosen in the tree; empty while none is.
    QString ordner() const;
    // Shows the folder in the tree; an empty name does nothing (false), a folder that does
    // not exist gives the error box "Fehler !" 71 (false).
    bool waehlen(const QString& ordner);
    // The window's reactions: befehl3 and Befehl6 call uebernehmen (true and false), a drive
    // of Drive1 or a click in Dir1 calls waehlen with that folder.
    void anbinden(QObject* fenster, const std::function<void(bool)>& uebernehmen,
                  const std::function<void(const QString&)>& waehlen);

private:
    QFileSystemModel* modell_ = nullptr;
};

// True when the client key can become a folder name: one plain name, nothing that leads
// elsewhere; otherwise "Der Mandant '...' ist als Ordnername nicht zulässig !" and false.
bool mandant_als_ordner_pruefen(const QString& mandant);

// The longest client key.
constexpr int MANDANT_LAENGE = 8;
// Checks the client key as it is typed into the box: what would make it longer than 8
// characters or no plain folder name (a blank, point, comma or path character) is refused
// at once, and the box says so with one message the first time, before anything is made.
void mandantenfeld_pruefen(QLineEdit* feld);

// A base path ends in "/" (unless it ends in "\" or is empty).
QString basispfad_mit_trenner(QString pfad);

// When the client list was changed in the window: "Wollen Sie die Mandanten abspeichern ?"
// and with Yes the entries changed are stored, each against the entry as it was read
// (mandantenliste_aendern).
void mandantenliste_sichern_fragen(bool veraendert);

}  // namespace grundlage
