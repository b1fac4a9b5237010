#pragma once
// A copy of the books of the open year, taken before a change that must happen as a whole or
// not at all (the year-end closing, the closing of the opening balance).
//
// The copy is a folder inside the year folder holding every file of the year folder. Once it
// is on the disk a mark in it says that the change is under way; the mark is held locked by
// the program making the change for as long as it runs. When the change fails the books are
// put back from the copy; when the program is killed or the machine stops half-way, the mark
// stays unlocked and the next opening of the year puts the books back the same way.
#include "platform/satzdatei.h"

#include <QString>

bool unterbrochene_aenderungen_zuruecksetzen();

class Buechersicherung {
public:
    // ordnername: the folder inside the year folder ("ABSCHLUSS.SIK"); vorgang: the change as
    // the messages name it ("Jahresabschluß").
    Buechersicherung(QString ordnername, QString vorgang);
    Buechersicherung(const Buechersicherung&) = delete;
    Buechersicherung& operator=(const Buechersicherung&) = delete;

    // Copies every file of the year folder into the folder, writes it to the disk and sets
    // the mark. False with the reason when the copy could not be made (the books are
    // untouched, the partial copy removed).
    bool anlegen(QString& fehler);
    // The change is complete: the mark goes. With kopie_behalten the copy stays as the state
    // before the change, otherwise it is removed.
    bool abschliessen(bool kopie_behalten, QString& fehler);
    // Puts every file of the copy back (each through a temporary file and a rename), removes
    // the files the change made, then the copy. False with the reason when something stayed
    // (the copy and the mark then stay for the next opening).
    bool zurueckschreiben(QString& fehler);

    // The folder of the copy, with a trailing separator.
    QString ordner() const;
    const QString& vorgang() const { return vorgang_; }

private:
    friend bool unterbrochene_aenderungen_zuruecksetzen();
    QString ordnername_, vorgang_;
    Satzdatei marke_;
};

// Writes everything of the file system that holds the year folder to the disk in one call
// (cheaper than a flush per file when a run wrote many). False when it failed.
bool buecher_auf_platte();

// The name of the mark inside a copy's folder.
inline const QString SICHERUNGSMARKE = QStringLiteral("SICHERUNG.LAU");

// At the opening of a year, before anything of it is read: a change that a program left
// half-way (its mark is there and no running program holds it) is undone from its copy and
// said once. False when the books could not be put back (reported, with the folder that
// holds the state before the change): the year must not be opened then.
bool unterbrochene_aenderungen_zuruecksetzen();
