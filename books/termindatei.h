#pragma once
// The appointment file <name>.TER of a client, the log of past appointments TERMINE.TXT
// and the weekday names of the appointment window.
//
// The file is a text file of lines ended by CR LF in code page 1252: the tag "TERMINE-1",
// the count, then slots 0 to the count, 13 lines each (day, time, two texts of 40
// characters, four warning flags, four warning moments, the kind). An older file has no
// tag (its first line is the count) and 12 lines a record, without the kind.
#include "books/termine.h"
#include "foundation/nebendateiliste.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline const QString KENNUNG_TER = QStringLiteral("TERMINE-1");

// Reads <ordner>/<name>.TER into the Terminliste. A change of client is announced first
// (the notifier's mandant_gewechselt: the appointment window closes and may store its
// changes into the file it was opened for), then the list is emptied,
// so nothing of a client read before stays when this one has no file. A count beyond 99 is reported
// as damage and nothing is read; a file that ends within its records keeps the
// appointments read whole, and the damage is reported.
void termindatei_lesen(const QString& ordner, const QString& name, int16_t meldung);
// The client's appointment file without its extension: Termin_Pfad and the base name.
QString termindatei_pfad();
// The list of a client just loaded: read from the client's file; nothing of the client
// before stays, also when this one has no file.
void termine_laden(int16_t meldung);
// The appointments change their file entry by entry (foundation/nebendateiliste.h): an entry is
// the same for the user when its first text line is. The file is <termindatei_pfad()>.TER;
// the list in memory is the Terminliste.
const Nebendateiart<Terminlistensatz, TerminSatz>& termine_art();
// One change to the file as it stands: at once with sofort, else held back until
// termine_vorgemerkt_speichern. geschrieben as with Nebendateiliste::aendern.
Eintragsergebnis<TerminSatz> termine_aendern(const QString& pfad, const Eintragsaenderung<TerminSatz>& a, bool sofort,
                                             bool* geschrieben = nullptr);
// One change of a writer outside the appointment window (a reminder entered, an appointment
// handled by the reminder scan): it goes at once into the client's file as it stands. Without
// a file to write (no client, no folder or no name) it goes only into the list in memory, and
// the box of a failed store says why ("... Das Verzeichnis der Datei ist nicht gesetzt
// (Datei-Pfade).").
Eintragsergebnis<TerminSatz> termin_sofort_aendern(const Eintragsaenderung<TerminSatz>& a);
// The changes held back stored into the file as it stands; those refused meanwhile given back.
QList<Eintragsergebnis<TerminSatz>> termine_vorgemerkt_speichern(const QString& pfad, bool& ok);
// Whether changes to the file are held back; dropping them (the list is the file as it stands).
bool termine_offen(const QString& pfad);
void termine_verwerfen(const QString& pfad);

// The log line of an appointment: day "dd.mm.yyyy", time "hh:mm" and both texts of 40
// characters, each after one blank (98 characters).
QString terminprotokoll_zeile(int slot);
// Appends the log line of the slot to TERMINE.TXT in the Termin_Pfad folder under the
// file's lock; a failure is reported, and so is a missing client or folder, which writes
// nothing. False when nothing was written.
bool termin_protokollieren(int slot);

// Wochentagsnamen[1..7]: "Sonntag" to "Samstag" (index 1 is Sunday); index 0 is empty.
inline std::array<QString, 8> Wochentagsnamen;
void wochentage_vorbelegen();
// The weekday name of a day number (Sunday = 1).
QString wochentag_name(double datum);
