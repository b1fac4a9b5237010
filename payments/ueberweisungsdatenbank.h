#pragma once
// The transfer database UEBERWEI.MDB: every transfer that went out in a DTAUS file, one
// row each in the table ÜBERWEISUNGEN, beside the pending-transfer file (same folder and
// base name). Opened on demand and created with its table the first time it is missing.
// The DTA run enters its rows in the same transaction that puts the file in place; the
// database window shows, corrects and repeats them.
#include "platform/datenbank.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <cstdint>

// One row of ÜBERWEISUNGEN (the reserved columns are never written).
struct UeberweisungsdatenbankSatz {
    int64_t nr = 0;  // numbered by the database
    QString EMPF_NAME, EMPF_KONTO, EMPF_BLZ, EMPF_BANK;
    QString AUFTR_BANK, AUFTR_BLZ;
    double DATUM = 0;  // day number
    double BETRAG = 0;
    QString VERW1, VERW2, VERW3, VERW4, AG, KONTO, BELEG, SOLL, HABEN;
    int16_t BUCHEN = 0;
    int16_t DTA = -1;
    bool operator==(const UeberweisungsdatenbankSatz&) const = default;
};

inline const QString UEBERWEISUNGSTABELLE = QStringLiteral("ÜBERWEISUNGEN");

// The table with its 24 fields and three indexes.
Tabellendefinition ueberweisungen_tabelle();
// The width of a text column of the table (0 for the others).
int ueberweisungsfeld_breite(const QString& feld);

inline Datenbank Ueberweisungsdatenbank;

// The database file: the transfers folder, the base name of the pending-transfer file
// (UEBERWEI when none is set) and ".MDB". Empty while no transfers folder is set.
QString ueberweisungsdatenbank_pfad();

// The transfer database as its module opens or creates it (owner-only files).
Datenbankdefinition ueberweisungsdatenbank_definition();
// Opens the database (a missing one is announced and created). False after its message
// when there is no folder or it could not be opened or created.
bool ueberweisungsdatenbank_bereitstellen();
// Creates the database with its table and opens it; false after its message.
bool ueberweisungsdatenbank_anlegen();
// Opens the database and, by modus: 1 shows the database window (modal for modal -1),
// 2 and every other value only opens.
void ueberweisungsdatenbank_oeffnen(int16_t modal, int16_t modus);

// The row the recordset stands on; texts without trailing blanks.
UeberweisungsdatenbankSatz ueberweisungszeile_lesen(const Recordset& r);
// Puts every column of the row into the recordset's buffer (after neu() or bearbeiten()).
// A text longer than its column throws 3163 (nothing of the row is stored then).
void ueberweisungszeile_setzen(Recordset& r, const UeberweisungsdatenbankSatz& z);

// A DTA run that a kill stopped, found by the marks of its rows (at each opening of the
// database and before each run): with its file in place the marks go, without it the rows
// go; said once per run. A run still holding its temporary file is left alone.
void dta_laeufe_pruefen();

// Stores the row as a new one or over the recordset's current one (every column of z); over
// the row as the window showed it, gezeigt, only while it is stored so (Recordset::bearbeiten).
Zeilenergebnis ueberweisungszeile_speichern(Recordset& r, bool neu, const UeberweisungsdatenbankSatz& z,
                                            const Zeilenbild* gezeigt = nullptr);

// The rows of one DTAUS file, each dated heute (texts cut to their columns), and the
// file itself, together or neither, also across a kill: the file is written to its
// temporary file, the rows are stored with the mark of the run (reserve1, the file's
// folder in bemerkung), the file is renamed into place, then the mark goes. A file that
// cannot be finished leaves no row, and rows that cannot be stored leave no file. Throws
// the failure (Laufzeitfehler or Datenbankfehler).
void dtaus_mit_datenbank_schreiben(const QString& ordner, const QByteArray& daten,
                                   const QVector<UeberweisungsdatenbankSatz>& zeilen, const QDate& heute);

// Puts a recorded transfer back into the pending list with its own booking data
// (BELEG, SOLL, HABEN, BUCHEN) and stores the list. False when the list is full or could
// not be stored (each reported).
bool ueberweisung_erneut_einfuegen(const UeberweisungsdatenbankSatz& z);

// The recorded transfer through the address hand-over: the recipient as "nachname",
// his bank, bank code and account as "bank", "blz" and "konto", the other keys empty.
bool ueberweisung_uebergeben(const UeberweisungsdatenbankSatz& z);
