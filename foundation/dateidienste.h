#pragma once
// The file, folder and disk services of every window: tests whether a folder or a
// file exists or can be read, the check of a file base name, the creation of a folder
// path, a file copy with its progress, the free space of a drive and the system
// folder. Paths use "/"; stored "\" paths are accepted; names are found without
// regard to case.
#include <QString>

#include <cstdint>

// The folder of the libraries the program runs on (no trailing separator).
QString systemordner_ermitteln();
// Free bytes of the volume that holds the path, 64-bit; -1 when it cannot be asked.
int64_t speicherplatz_ermitteln(const QString& pfad);

// True when the folder exists (a file of that name counts too). A missing one is
// reported ("Pfad (...) existiert nicht !") when meldung is 1 or -1.
bool pfad_pruefen(const QString& ordner, int meldung);
// True when the file exists in the folder; no message when it does not. A name with
// wildcards is never found.
bool datei_suchen(const QString& ordner, const QString& datei, int flag = 0);
// pfad_pruefen (with the message flag) and datei_suchen: true only when both are.
bool datei_pruefen(const QString& ordner, const QString& datei, int meldung);
// Splits the full name at its last separator and tests folder and file; the
// caller's text holds the folder afterwards.
bool dateipfad_pruefen(QString& dateipfad, int meldung);
// True when the file can be opened for reading; the caller's folder receives a
// trailing separator.
bool datei_lesbar(QString& ordner, const QString& datei);
// Checks a file base name: trailing blanks are removed (the caller's text keeps the
// trimmed name); empty or longer than 8 characters is refused silently; a blank, a
// point, a comma or a path character is refused with a message.
bool dateiname_pruefen(QString& name);
// The same character rules for a name that becomes one folder or file name, without
// any message and without a length limit.
bool ordnername_zulaessig(const QString& name);
// Creates every missing folder of an absolute path; true when all exist afterwards.
bool verzeichnis_anlegen(const QString& pfad);

// The running total of percentages of a copy of several files.
inline int Kopierfortschritt = 0;
// Copies quelle + datei to ziel + datei (replacing it whole, a database through its engine,
// never through a link), showing both in the wait window; anzeigename is the target name
// shown. 0 copied, 2 source missing, 4 error.
int datei_kopieren(QString& quelle, QString& ziel, QString& datei, QString& anzeigename, double groesse, double gesamt);
