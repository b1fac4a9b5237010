#pragma once
// The hand-over of a picked address to the window that asked for it: the section
// Nexaro_Zwischenspeicher of ABLAGE.INI in the suite's configuration folder, written
// for its owner alone and emptied by the receiver once it has read it. The address
// block that the clipboard receives.
#include <QString>
#include <QStringList>

#include <optional>

// The 23 keys of the hand-over, in the order they are written.
const QStringList& adressuebergabe_schluessel();

// Writes the 23 values (in key order) into the section; the file is readable by its
// owner only. False (after a message for the failed write) when it was not stored.
bool adressuebergabe_schreiben(const QStringList& werte);

// What a hand-over holds: the values of the 23 keys, in key order.
struct Adressuebergabe {
    QStringList werte;
    // The value of a key, its name compared without regard to case ("Nachname", "PLZ1");
    // empty for a key that is not written ("Kundennummer").
    QString wert(const QString& schluessel) const;
};
// Reads the section as it stands (a missing key reads empty).
Adressuebergabe adressuebergabe_einlesen();
// Empties the section, so that no address stays in the file once it was read.
void adressuebergabe_entfernen();

// The pick of a window of any program: empties the section, shows the address book
// modally for a pick and, when an address was handed over, reads it and empties the
// section again. Nothing after a cancel, a refused pick or a failed write, and never an
// older hand-over.
std::optional<Adressuebergabe> adresse_waehlen();

// The address of a document's header as its dialog edits it: the boxes a picked address
// fills, and the address key.
struct Kopfanschrift {
    QString Anrede, Name, Name2, Strasse, PLZ, Ort, Kundennummer, Fax, Schluessel;
};
// What a picked address puts into a header: last and first name (with a blank between) as
// the name, the title as its second line, the first post code and place, and the fax.
Kopfanschrift kopfanschrift(const Adressuebergabe& a);

// The six lines of an address block, each followed by zeilenende except where
// letzte_offen leaves the last line open.
QString adressblock(const QString& anrede, const QString& nachname, const QString& vorname, const QString& titel,
                    const QString& strasse, const QString& plz, const QString& ort, const QString& zeilenende,
                    bool letzte_offen);
