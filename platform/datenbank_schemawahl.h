#pragma once
// The names of the databases on the server, and which schema serves a database. The naming is
// described here alone; the functions that make the names are declared below and in
// datenbank.h (server_schema, server_schema_frueher).
//
// A NAME. Every database file becomes one schema, named by what the database is, the same on every
// workstation of the office whatever its folders are called:
// - a database of the program folder (the office's: one in the program folder, or one a module
//   names so) by its file name ("ARTIKEL.MDB"), or with the setting Programmordner by the setting
//   and its file name ("BUERO/ARTIKEL.MDB");
// - any other (a client's) by its folder's name and its file name ("FIRMA/KUNDENDI.MDB").
// The full name is upper case; the setting is read in one Unicode form (NFC: an umlaut as one
// character, however it was typed), so a setting typed either way names one database, and the keys
// of the clients are compared in that form. The server holds names of 63 bytes of UTF-8: a full
// name that fits is the name, exactly as every earlier version made it. A longer one
// (schemaname_bilden) keeps the front of the folder's part, then "~" and the first 8 hexadecimal
// digits of the SHA-256 of the whole full name, then "/" and the file name where that leaves at
// least 8 bytes of the front ("LLLL…~3f2a9c1e/ARTIKEL.MDB"); otherwise the front of the whole and
// the digest. So two databases never share a name, and a setting that holds "~" is refused: it
// could name another setting's database. The tests hold a table of these names written out.
//
// EARLIER NAMES. The same database had other names in earlier versions, each looked at under the
// one lock before anything is decided:
// - the earlier naming by the folder the settings name for the database (server_schema_frueher,
//   "BIN/ARTIKEL.MDB"), or, where nothing lies there, by the program folder's own name, and by the
//   folders of other workstations ("<folder>/ARTIKEL.MDB"): the workstation's own earlier name is
//   taken over; another folder's is only named, since nothing tells whether it was a program
//   folder or a folder a client's database lay in;
// - a name cut to 63 bytes (schemaname_frueher_gekuerzt): several databases of one folder may lie
//   under one such name, so it is named, with the database's own name where that is there too,
//   and neither is opened (one that ends as a database's file does is that file's whole name);
// - the name under a setting that is now refused (the key of a client, or one with "~"), marked as
//   the office's database: taken over into the name the workstation now gives it, whole; one that
//   carries a client's mark too holds the client's rows with the office's and is only named;
// - the name under the setting in another Unicode form, marked so: taken over.
// A schema counts as one of these names only when it is a database of this suite: it holds tables
// this layer made (the row key's index "<table>$$schluessel", or the count "$stand"). A schema of
// anything else is never taken over, renamed, dropped, written into or counted; under a name the
// workstation would take (its own, its earlier one, a cut one) it is named, and nothing is made.
//
// MARKS. The comment of a schema says what it is: SCHEMA_MIT_EINSTELLUNG, a database of the
// program folder under a setting; SCHEMA_NACH_ORDNER, one named by its folder (a client's);
// SCHEMA_NEU_ANGELEGT, written by an earlier version on every schema it made new; none, the office's
// by its file name or one of the earlier naming. A schema taken over keeps its marks (a mark of
// being made new aside) and gets the mark of where it came from (herkunft_kennzeichen); the
// database that went by that name is then told where it lies, and never made new empty beside it.
//
// THE DECISION. The facts are gathered under the one lock of the database that every workstation
// takes, whatever its folders are called and whatever its settings say (datenbank_schemaname.cpp);
// schema_waehlen decides from them alone and asks no server, so every workstation that sees the
// same facts decides the same.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

inline const QString SCHEMA_MIT_EINSTELLUNG = QStringLiteral("zelvo: Programmordner");
inline const QString SCHEMA_NACH_ORDNER = QStringLiteral("zelvo: nach ihrem Ordner benannt");
inline const QString SCHEMA_NEU_ANGELEGT = QStringLiteral("zelvo: neu angelegt");
// The mark of a schema taken over from the name alt: "zelvo: übernommen aus 'alt'".
QString herkunft_kennzeichen(const QString& alt);

// What the server holds under one name.
struct Schemastand {
    QString name;
    bool da = false;
    QString kennzeichen;  // the schema's comment
    // Its rows (the layer's own table "$stand" aside), where they were read; a count that could
    // not be read leaves it empty and says why in fehler (with the error's number).
    std::optional<int64_t> zeilen;
    int fehlernummer = 0;
    QString fehler;
    // Whether it is a database of this suite: it holds tables this layer made. A mark alone does
    // not make it one.
    bool der_suite = true;
};

struct Schemabefund {
    // What the caller asks: to make the database (Datenbank::anlegen), or to open it.
    bool anlegen = false;
    // A database of the program folder (the office's), or one named by its folder (a client's).
    bool des_programmordners = false;
    // The setting Programmordner of this workstation, in its one Unicode form (empty: none).
    QString einstellung;
    // The database under the name this workstation gives it (server_schema).
    Schemastand eigen;
    // Under the file name alone, while the setting gives the database another name.
    std::optional<Schemastand> ohne_einstellung;
    // Under the earlier naming of this workstation: by the folder the settings name for it, or,
    // where nothing lies under that name, by the program folder's own name (where that is another).
    std::optional<Schemastand> frueher;
    // The database's file under the names of other folders (a database of the program folder
    // only): of the earlier naming of another workstation's program folder, made under another
    // setting, or a client's.
    std::vector<Schemastand> anderswo;
    // The keys of the office's clients (the names of their folders, upper case, in the one form).
    QStringList mandanten;
    // The names of the server's schemas that a name put aside may not take.
    QStringList vergeben;
    // Under the names an earlier version gave the database by cutting a name past the server's
    // 63 bytes (one cut name may have served several databases of a folder).
    std::vector<Schemastand> gekuerzt;
    // Schemas whose mark says they were taken over from the own name (herkunft_kennzeichen).
    std::vector<Schemastand> weitergegeben;
    // A database file of this workstation at the database's path (to be taken over), its path as
    // the user knows it and its rows (empty: they could not be counted).
    bool lokale_datei = false;
    QString dateipfad;
    std::optional<int64_t> dateizeilen;
};

enum class Schemaausgang {
    finden,             // the schema of the own name serves
    uebernehmen,        // schemas are renamed (and one may go), then the own name serves
    anlegen,            // nothing under any name: made new under the own name
    datei_uebernehmen,  // nothing under any name: the workstation's file goes into the own name
    ablehnen,           // nothing changes; the error says why
};

struct Schemawahl {
    Schemaausgang ausgang = Schemaausgang::ablehnen;
    // uebernehmen, in this order: the schema put aside (renamed from, to), the one that comes
    // under the own name, and an empty one made new that goes (by its name after the renames).
    QString beiseite_von;
    QString beiseite_nach;
    QString kommt;
    QString loeschen;
    // The rows each schema named above held before (by its name before the renames).
    std::vector<std::pair<QString, int64_t>> zeilen;
    // The report of what was done or found (empty: nothing to say), or the error of ablehnen;
    // uebernommen: the report tells of a database taken over (else it is a note only).
    int fehlernummer = 0;
    QString text;
    bool uebernommen = false;
    // Whether the server holds the database under one of its names (the decision makes none), and
    // under which (the one that serves, or the first of those the error names).
    bool vorhanden = false;
    QString da_unter;
    // The mark of the schema under the own name once it is done (finden, uebernehmen, anlegen,
    // datei_uebernehmen).
    QString kennzeichen;
};

// The name of a schema for the full name of a database ("FOLDER/FILE" or "FILE", upper case, in
// the one Unicode form): see the naming above.
QString schemaname_bilden(const QString& voll);
// The name an earlier version gave it: cut to 63 bytes.
QString schemaname_frueher_gekuerzt(const QString& voll);
// A name in the one form in which names are compared: NFC, upper case.
QString name_einheitlich(const QString& name);

// What a schema under another folder's name (Schemabefund::anderswo) is to a database of the
// program folder, by its name, its marks and the client list.
enum class Anderswo {
    nichts,                  // none of its names: a client's, another setting's, none of this suite's
    andere_einstellung,      // made under a setting this workstation lacks: said, with the setting
    anders_geschrieben,      // made under this workstation's setting in another Unicode form
    abgelehnte_einstellung,  // the office's, under a setting now refused (a client's key, a "~")
    gemischt,                // the same, marked a client's too: the client's rows lie in it
    frueher_benannt,         // of the earlier naming of a folder that may have been a program folder
};
Anderswo anderswo_art(const Schemabefund& befund, const Schemastand& schema);
// Whether the decision may take a schema of that kind over (its tables are held while counted).
inline bool uebernehmbar(Anderswo art) {
    return art == Anderswo::anders_geschrieben || art == Anderswo::abgelehnte_einstellung;
}
// Whether the schema under the earlier naming of the folder the settings name is this database's,
// to be taken over: never one under a client's folder's name, nor one that workstations with the
// setting Programmordner work with.
bool frueher_uebernehmbar(const Schemabefund& befund);

// The decision from the facts alone.
Schemawahl schema_waehlen(const Schemabefund& befund);
