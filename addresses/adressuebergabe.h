#pragma once
// The hand-over of a picked address to the window that asked for it: the section
// Nexaro_Zwischenspeicher of ABLAGE.INI in the suite's configuration folder, written
// for its owner alone and emptied by the receiver once it has read it. The address
// block that the clipboard receives.
#include <QString>
#include <QStringList>

// The 23 keys of the hand-over, in the order they are written.
const QStringList& adressuebergabe_schluessel();

// Writes the 23 values (in key order) into the section; the file is readable by its
// owner only. False (after a message for the failed write) when it was not stored.
bool adressuebergabe_schreiben(const QStringList& werte);

// The six lines of an address block, each followed by zeilenende except where
// letzte_offen leaves the last line open.
QString adressblock(const QString& anrede, const QString& nachname, const QString& vorname, const QString& titel,
                    const QString& strasse, const QString& plz, const QString& ort, const QString& zeilenende,
                    bool letzte_offen);
