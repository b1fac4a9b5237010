#pragma once
// The public types of the database layer, below the layer's database and recordsets
// (datenbank.h), its additions (datenbank_zusatz.h) and its inside (datenbank_intern.h): the
// definitions of tables, fields and indexes, the old engine's error numbers and the error
// they come with, the two engines, and rows as their caller keeps them.
#include "platform/laufzeit.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <vector>

// --- definitions --------------------------------------------------------------------------

enum class Feldtyp { Byte, Integer, Long, Single, Double, Waehrung, Datum, JaNein, Text, Memo, Binaer };

struct Felddefinition {
    QString name;
    Feldtyp typ = Feldtyp::Text;
    int groesse = 0;       // Text: most characters
    bool zaehler = false;  // Long with the auto-increment attribute
    bool operator==(const Felddefinition&) const = default;
};

struct Indexdefinition {
    QString name;
    QStringList felder;
    bool eindeutig = false;
    bool operator==(const Indexdefinition&) const = default;
};

struct Tabellendefinition {
    QString name;
    std::vector<Felddefinition> felder;
    std::vector<Indexdefinition> indexe;
    // The field of that name, compared without regard to case; nullptr when missing.
    const Felddefinition* feld(const QString& name) const;
    bool operator==(const Tabellendefinition&) const = default;
};

// Short forms for the tables of the programs.
Felddefinition zaehlerfeld(const QString& name);
Felddefinition textfeld(const QString& name, int groesse);
Felddefinition feld(const QString& name, Feldtyp typ);

// --- errors ---------------------------------------------------------------------------------

// The error numbers of the old engine; the text says what happened in the user's words.
enum Datenbankfehlernummer {
    DB_KEIN_AKTUELLER_SATZ = 3021,
    DB_DATEI_NICHT_GEFUNDEN = 3024,
    DB_DATENTRAEGER_VOLL = 3026,
    DB_SCHREIBGESCHUETZT = 3027,
    DB_DOPPELTER_SCHLUESSEL = 3022,
    DB_VON_ANDEREM_GEAENDERT = 3197,
    DB_UPDATE_OHNE_EDIT = 3020,
    DB_TABELLE_NICHT_GEFUNDEN = 3011,
    DB_DATEI_NICHT_OEFFNEN = 3051,
    DB_FELD_ZU_KLEIN = 3163,
    DB_SATZ_GELOESCHT = 3167,
    DB_ISAM_FEHLT = 3170,
    DB_TABELLE_VORHANDEN = 3010,
    DB_FELD_VORHANDEN = 3191,
    DB_GESPERRT = 3260,
    DB_ELEMENT_FEHLT = 3265,
    DB_UNBEKANNTES_FORMAT = 3343,
    DB_UEBERLAUF = 3349,
    DB_SERVERFEHLER = 3146,
    DB_ALLGEMEIN = 3000,
};

struct Datenbankfehler : Laufzeitfehler {
    using Laufzeitfehler::Laufzeitfehler;
};

enum class Datenbankmaschine { SQLite, PostgreSQL };

// Rows as their caller keeps them, read value by value where they lie: no list of values
// is made for a row (a catalogue's blocks of many thousand articles).
class Zeilenquelle {
public:
    virtual ~Zeilenquelle() = default;
    virtual size_t anzahl() const = 0;
    // The value of column spalte (in the order of the fields named) of row zeile; an
    // invalid QVariant for Null. The reference holds until the next call.
    virtual const QVariant& wert(size_t zeile, int spalte) const = 0;
    // A text the source keeps in UTF-8 already: its bytes, which stay where they are as long
    // as the source, and its length in UTF-16 units (as QString::size counts it).
    struct Utf8text {
        const char* daten = nullptr;
        int bytes = 0;
        qsizetype zeichen = 0;
    };
    // True with the text of column spalte of row zeile when the source keeps it so (never
    // for Null); false: the value is read with wert.
    virtual bool utf8(size_t zeile, int spalte, Utf8text& text) const { return false; }
};
