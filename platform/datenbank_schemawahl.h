#pragma once
// Which schema of the server a workstation works with for one database, decided from what the
// server holds under every name the database may have. The facts are gathered under the one lock
// of the database that every workstation takes, whatever its folders are called and whatever its
// settings say (datenbank_schemaname.cpp); this function decides from them alone and asks no
// server, so every workstation that sees the same facts decides the same.
//
// The names a database of the program folder may have: its file name ("ARTIKEL.MDB"), the name the
// setting Programmordner gives it ("BUERO/ARTIKEL.MDB"), and the earlier naming by the folder its
// settings named ("BIN/ARTIKEL.MDB", server_schema_frueher) or by the program folder of another
// workstation (any "<folder>/ARTIKEL.MDB" that is no client's database). A name past the server's
// 63 bytes is one of its own (schemaname_bilden); one an earlier version cut is said, never taken.
// Only schemas of this suite count as any of these names.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The marks in a schema's comment on the server. MIT_EINSTELLUNG: a database of the program folder
// that goes by the name of the setting Programmordner. NACH_ORDNER: a database named by its own
// folder (a client's, or one of another folder). NEU_ANGELEGT: written by the previous version of
// this layer on every schema it made new; one of the program folder so marked may have been made
// by a workstation that did not find the earlier one (it yields to it). A schema of the earlier
// naming carries none.
inline const QString SCHEMA_MIT_EINSTELLUNG = QStringLiteral("zelvo: Programmordner");
inline const QString SCHEMA_NACH_ORDNER = QStringLiteral("zelvo: nach ihrem Ordner benannt");
inline const QString SCHEMA_NEU_ANGELEGT = QStringLiteral("zelvo: neu angelegt");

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
    // Whether it is a database of this suite: it carries the suite's mark, or the types every
    // database of this layer is made with. A schema of anything else is never taken over,
    // renamed, dropped or written into, and its tables are never counted as rows of a database.
    bool der_suite = true;
};

struct Schemabefund {
    // What the caller asks: to make the database (Datenbank::anlegen), or to open it.
    bool anlegen = false;
    // A database of the program folder (the office's), or one named by its folder (a client's).
    bool des_programmordners = false;
    // The setting Programmordner of this workstation (empty: none).
    QString einstellung;
    // The database under the name this workstation gives it (server_schema).
    Schemastand eigen;
    // Under the file name alone, while the setting gives the database another name.
    std::optional<Schemastand> ohne_einstellung;
    // Under the earlier naming of the folder the settings name for it, where that is another name.
    std::optional<Schemastand> frueher;
    // The database's file under the names of other folders (a database of the program folder
    // only): of the earlier naming of another workstation's program folder, made under another
    // setting, or a client's.
    std::vector<Schemastand> anderswo;
    // The keys of the office's clients (the names of their folders, upper case).
    QStringList mandanten;
    // The names of the server's schemas that a name put aside may not take.
    QStringList vergeben;
    // Under the names an earlier version gave the database by cutting a name past the server's
    // 63 bytes (one cut name may have served several databases of a folder).
    std::vector<Schemastand> gekuerzt;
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
    // The report of what was done or found (empty: nothing to say; finden says a file of the
    // workstation left beside), or the error of ablehnen.
    int fehlernummer = 0;
    QString text;
    // Whether the server holds the database under one of its names (the decision makes none), and
    // under which (the one that serves, or the first of those the error names).
    bool vorhanden = false;
    QString da_unter;
};

// Whether the schema under a folder's name can be the program folder's database of the earlier
// naming, to be taken over: never under the name of a client's folder, nor one that workstations
// with the setting Programmordner work with; under the name of another folder than the settings
// name (fremd) only as an earlier version left it, without a mark of this layer.
bool frueher_des_programmordners(const Schemabefund& befund, const Schemastand& schema, bool fremd);

// The name of a schema for the full name of a database ("FOLDER/FILE" or "FILE", upper case): the
// full name where the server holds it (63 bytes), else a readable part of it and a short digest of
// the whole, the same on every workstation, so no two databases share a name the server cut.
QString schemaname_bilden(const QString& voll);
// The name an earlier version gave it: cut to 63 bytes.
QString schemaname_frueher_gekuerzt(const QString& voll);

// The decision from the facts alone.
Schemawahl schema_waehlen(const Schemabefund& befund);
