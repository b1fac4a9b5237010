#pragma once
// The export chart of accounts: a second chart of the shape of the Kontentabelle that the
// export chart window edits, its description line, and its file <name>.KPL.
#include "books/buecherdateien.h"

#include <QString>

#include <array>
#include <cstdint>

using Kontenplantabelle = std::array<std::array<KontoSatz, SLOTS>, KLASSEN>;

// One instance for the run of the program, independent of any window.
inline Kontenplantabelle Exportkontentabelle;
inline QString Kontenplantext;

// The tags of the file; the reader also takes the older one.
inline const QString KONTENPLAN_KENNUNG = QStringLiteral("KONTENPLAN-2.0");
inline const QString KONTENPLAN_KENNUNG_ALT = QStringLiteral("KONTENPLAN-1.0");

// The name without its extension (a dot in a folder name is no extension).
QString ohne_endung(const QString& dateiname);

// The lines of a version 2.0 file of the table and the description (4 + 3310 x 15).
QStringList kontenplan_zeilen(const Kontenplantabelle& tabelle, const QString& text);

// Writes the Exportkontentabelle and Kontenplantext as <name without extension>.KPL
// through a temporary file and a rename: a failed write leaves the former file as it
// was and is reported. False after an error.
bool kontenplan_schreiben(const QString& dateiname);

// Reads <name without extension>.KPL into the Exportkontentabelle (and, for version 2.0,
// Kontenplantext). The caller's name becomes the name without extension. A missing file
// or a tag below "KONTENPLAN-1.0" reads nothing and says nothing; counts outside the
// table, a short file or a number out of range are reported and change nothing. Cells
// beyond the file's counts and the fields an older file does not carry keep their values.
// True when a file was taken over.
bool kontenplan_laden(QString& dateiname);

// --- editing the export chart -----------------------------------------------------------

// "neu": every cell gets blank texts, Art1 0 and Frei 0; the system accounts too.
void exportkontenplan_leeren();
// "Übernahme des alten Kontenplanes": every cell of the Kontentabelle is copied whole.
void exportkontenplan_uebernehmen();

// The account fields that the export chart's edit panel writes.
struct Exportkontoeingabe {
    QString Nummer, Kurzzeichen, Namen1, Namen2, Namen3, Unterkonto, Erloeskonto;
    int16_t Art1 = 0, Art2 = 0, Art3 = 0, UstZeilennummer = 0;
};
// Writes the fields into the cell, with Frei 1 and Klasse the cell's class. The number
// must name one file (as a new account's number must) and neither the number nor the
// short code may equal a number or short code of another cell; otherwise a message is
// shown and nothing changes.
bool exportkonto_aendern(int klasse, int slot, const Exportkontoeingabe& eingabe);
// "Löschen": blank texts, Art1 and Frei 0, Klasse the cell's class; the rest stays.
void exportkonto_loeschen(int klasse, int slot);
// Exchanges two cells whole. Cells of the system accounts are neither source nor target:
// false, nothing changes.
bool exportkonten_tauschen(int quelle_klasse, int quelle_slot, int ziel_klasse, int ziel_slot);
