#pragma once
// The data backup of the open year: the list of the books files with the space they
// need, the copy of the books files into <target>/<client>/<year>/ and of the module
// files into <target>/<client>/, and the two index files DATENS_FI.DAT and DATENS.DAT
// beside the module files, which tell a restore what was copied from where.
#include "foundation/modulordner.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// One books file of the backup: its name (without folder) and its size in bytes.
struct SicherungseintragSatz {
    QString Name;
    int64_t Groesse = 0;
};

// The module path boxes 2 to 12 of the backup window, in this order.
inline constexpr int MODULPFADE_ANZAHL = 11;

// The state of the backup window: targets, source folders, the list and the space.
struct DatensicherungSatz {
    // The volume (or any folder) the backup goes to, with a trailing "/".
    QString Ziellaufwerk;
    // Ziellaufwerk + client key + "/": the index files and the module files go here.
    QString Sicherungsordner;
    // Sicherungsordner + year + "/": the books files go here.
    QString Zielordner;
    int64_t Freier_Platz = 0;
    QString Konten_Pfad;   // box 0: the folder the books files are taken from
    QString Programmpfad;  // box 1: chart files and texts of the module backup
    // Boxes 2 to 12: appointments, depreciation, pre-bookings, debtors, creditors,
    // standing bookings, transfers, magazines, exemptions, insurances, current account.
    QStringList Modulpfade = QStringList(MODULPFADE_ANZAHL);
    double Platzbedarf = 0;
    // Every file found while the list was built (books and module files), with its size.
    QList<SicherungseintragSatz> Anzeigeliste;
    // The books files to copy, in the order found.
    QList<SicherungseintragSatz> Sicherungsliste;
    // Budget and project files (not gathered: both stay empty).
    QStringList Budgetdateien;
    QStringList Projektdateien;
    // What went wrong in the last backup (empty after a complete one).
    QStringList Fehler;
};

inline DatensicherungSatz Datensicherung;

// Sets the target volume (a folder path) and computes the target folders and the free space.
// False when the client key or the year cannot name a folder (nothing is then changed).
bool ziellaufwerk_setzen(const QString& laufwerk);
// The mounted volumes offered as backup targets, each with a trailing "/".
QStringList sicherungslaufwerke();

// Boxes 2 to 12 from the data folders (trimmed).
void modulpfade_anzeigen();
// Builds the list, the space needed and the free space; boxes 0 and 1 give the folders.
void sicherungsliste_aufbauen();
// Measures a file of the Konten-Pfad, lists it and adds its length; with the flag it is
// also appended to the Sicherungsliste.
void kontendatei_erfassen(const QString& name, bool aufnehmen);
// The same for a file of any folder; an empty folder or name is skipped.
void moduldatei_erfassen(const QString& ordner, const QString& name, bool aufnehmen);

// "Sichern >>": the space test and the copy. True when every file was copied and both
// index files were written; a failure is reported as one at the end.
bool datensicherung_ausfuehren();
// Creates the target folder, copies the Sicherungsliste and writes DATENS_FI.DAT.
bool kontendateien_sichern();
// Takes boxes 2 to 12 into the data folders, copies the module files, writes DATENS.DAT.
bool moduldateien_sichern();
// One module file; a missing file is skipped (true), an unreadable or failed one reported.
bool moduldatei_kopieren(const QString& quellordner, const QString& zielordner, const QString& datei,
                         const QString& anzeigename);

// The lines of the two index files as they are written.
QStringList kontenindex_zeilen();
QStringList modulindex_zeilen();
