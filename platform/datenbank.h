#pragma once
// The database layer: the old Jet files of the suite (ADRESSEN.MDB and the others keep
// their names) as SQLite files, or as one schema each on a PostgreSQL server when the
// workstation settings name one. One connection a Datenbank, one error vocabulary (the
// old Jet error numbers), and the recordset operations the programs use.
//
// No SQL text is ever built from a value: tables and fields are names of the database's
// own definition, checked before use; every value is a bound parameter. Text compares
// and sorts the way Jet did: without regard to case and trailing blanks, umlauts
// included ("ab" = "AB   ", "Ä" = "ä"); a Text(n) field refuses a longer value. The
// definitions, error numbers and engines it speaks of are in datenbank_typen.h.
#include "platform/datenbank_typen.h"
#include "platform/meldung.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// --- where a database lives -----------------------------------------------------------------

// The server of an office (ZELVO_S.INI, section [Datenbankserver]: Server, Port,
// Datenbank, Benutzer, Programmordner). No password is kept there: the server's own password
// file (~/.pgpass) or its other ways of authentication serve.
struct Datenbankserver {
    QString server;
    int port = 5432;
    QString datenbank;
    QString benutzer;
    // The name the databases of the program folder go by on the server ("BUERO":
    // "BUERO/ARTIKEL.MDB"); empty: their file name alone ("ARTIKEL.MDB").
    QString programmordner;
    bool gesetzt() const { return !server.trimmed().isEmpty(); }
};
// The answer "Nein" to the question before a database of the program folder is made beside the
// file's databases under other settings: nothing is made, and nothing more is said (meldung_zeigen
// shows no box while it is handled); opening it again asks again. Its number and text are those of
// a database not found, for a caller that keeps them.
struct Anlegen_verneint : Datenbankfehler, Beantwortet {
    using Datenbankfehler::Datenbankfehler;
};
// The server named by the workstation settings (read anew on each call), or the one a
// test set with datenbankserver_vorgeben.
Datenbankserver datenbankserver();
void datenbankserver_vorgeben(std::optional<Datenbankserver> server);

// The schema on the server that takes the place of the file at pfad, named by what the database
// is, the same on every workstation of the office, whatever its folders are called and wherever
// they are mounted: a database of the program folder (one that lies there, or one a module named
// with datenbank_des_programmordners, whatever folder its settings give it) by its file name
// alone ("ARTIKEL.MDB"), or under the name the settings give (Datenbankserver::programmordner,
// "BUERO/ARTIKEL.MDB"); any other, a client's, by the office's setting, the name of its folder and
// its file name ("BUERO\FIRMA\KUNDENDI.MDB", without the setting "FIRMA\KUNDENDI.MDB", a client's
// folder being named by the client's key). Upper case, at most
// 63 bytes (the server's names), the setting in one Unicode form: the whole naming is described in
// datenbank_schemawahl.h.
QString server_schema(const QString& pfad);
// Names the file at pfad a database of the program folder (ja: the office's article, address,
// info, set, labour-time or project database), or no longer one: on a server it goes by the
// program folder's name from now on in this program, whatever folder pfad names (another
// workstation's program folder, or one this machine does not have). The module that keeps it
// names it so each time before it opens it.
void datenbank_des_programmordners(const QString& pfad, bool ja);
// Whether the file at pfad is a database of the program folder (it lies there, or was named so).
bool datenbank_des_programmordners(const QString& pfad);
// The keys of the office's clients (the names of their folders, from the client list): a schema
// of the earlier naming under such a folder's name is that client's database, never taken for the
// program folder's. The program names them before it opens a database of the program folder.
void datenbank_mandanten_nennen(const QStringList& mandanten);
// The name the schema of the file at pfad had before the databases of the program folder were
// named so: its folder's name and its file name ("BIN/ARTIKEL.MDB" for a folder ".../BIN"), the
// name a client's database had too before its office was part of it. A schema of that
// name is taken over when the database is opened (see Datenbank::oeffnen).
QString server_schema_frueher(const QString& pfad);

// Copies a database file whole through the engine, as its programs see it (a backup): what
// another program has committed into its log is in the copy, and no program's hold of the
// file is given up (the file is never opened beside the engine). The copy takes the name
// ziel in one rename, with the rights of the file; a link as the file or as the target is
// refused. A file that is no database of the engine is copied as it stands
// (datei_atomar_kopieren). False (and the reason) when it failed; the target is unchanged.
bool datenbankdatei_kopieren(const QString& quelle, const QString& ziel, QString* fehler = nullptr);

// --- every change through one place, so a test can watch and fail it ------------------------

struct Datenbankvorgang {
    QString art;  // "anlegen", "einfuegen", "aendern", "loeschen", "tabelle", "feld", "import"
    QString datei;
    QString tabelle;
};
// Called before each change; it may throw a Datenbankfehler to make the change fail.
// An empty function removes the watcher.
void datenbankbeobachter_setzen(std::function<void(const Datenbankvorgang&)> beobachter);
// Decides whether a folder lies on a network file system (NFS, SMB and the like), where
// SQLite's locks do not hold; empty restores the real test.
void netzlaufwerkpruefung_setzen(std::function<bool(const QString& ordner)> pruefung);
// How long a statement waits for a lock another program holds before it answers 3260
// (10 seconds; tests shorten it). Taken by connections opened afterwards.
void datenbank_wartezeit_setzen(int millisekunden);
int datenbank_wartezeit();
// A connection to the server that the server lost (restarted, or the connection ended there)
// is opened anew at the next statement that needs it, unless a transaction was open on it
// (that work fails, reported as not stored). The busy pointer is set while the layer waits,
// and anzeige gets the note to show (an empty text when the wait is over); the program
// installs it (its status line), empty shows no note.
void datenbank_wartehinweis_setzen(std::function<void(const QString& hinweis)> anzeige);
// How often the layer tries to open a lost connection before the action fails with a message
// that the server cannot be reached (4), and the pause before the second try, doubled before
// each further one up to a minute (500 ms; tests shorten it). The windows are painted during the
// tries and pauses, and the user may cancel the wait (platform/wartezeit.h); cancelled, the action
// fails with the same message. A connection found lost while a window is being painted is not
// opened there: the read fails at once, and the connection is opened anew right after the painting.
void datenbank_wiederverbindung_setzen(int versuche, int pause_ms);

// --- conditions and queries -----------------------------------------------------------------

enum class Vergleich { Gleich, Ungleich, Kleiner, KleinerGleich, Groesser, GroesserGleich, Wie, IstNull, NichtNull };

struct Bedingung {
    QString feld;
    Vergleich art = Vergleich::Gleich;
    QVariant wert;  // Wie: a pattern with Jet's wildcards * ? # [a-c] [!a-c]
};

struct Sortierung {
    QString feld;
    bool absteigend = false;
};

struct Abfrage {
    QString tabelle;
    std::vector<Bedingung> bedingungen;  // all must hold
    std::vector<Sortierung> sortierung;  // empty: the order the rows were added in
};

// A user's search term as a pattern that matches the term itself anywhere in a text:
// "*" + term + "*" with each of * ? # [ written as a one-character class.
QString suchbegriff_muster(const QString& begriff);
// Jet's LIKE: does wert match the pattern (case and trailing blanks ignored)?
bool jet_wie(const QString& wert, const QString& muster);
// Jet's text comparison: <0, 0, >0. Texts are ordered by their ground form first (lower
// case, accents and umlauts dropped, ß as "ss"), equal ground forms by their lower case.
int jet_vergleichen(const QString& a, const QString& b);
QString jet_grundform(const QString& text);

// --- the database and its recordsets ----------------------------------------------------------

class Recordset;
struct Verbindung;

// A row as a window showed it: its key (the counter or the row's own number) and the values
// of its fields as they were read for the showing. It goes with the window's choice to the
// store, which compares the row as stored with it (Recordset::bearbeiten): a row another
// program changed or deleted since it was shown is never written over. Empty: no row shown.
struct Zeilenbild {
    int64_t schluessel = -1;
    QVariantList werte;
    bool leer() const { return schluessel < 0; }
};

// The layer's words for a refusal by its number (DB_VON_ANDEREM_GEAENDERT, DB_SATZ_GELOESCHT):
// a list kept in a file refuses another's change or delete in the same words.
QString datenbank_fehlertext(int nummer);

// What a database module hands to Datenbank::oeffnen_oder_anlegen: where its database
// lives and the tables it is created with. A module's opening then reads, for example:
//
//     Datenbankdefinition def;
//     def.pfad = pfad;
//     def.tabellen = {zeiten_tabelle()};
//     def.vor_dem_anlegen = [] { meldung_zeigen("Datenbank nicht vorhanden, ..."); };
//     try {
//         Zeitendatenbank = Datenbank::oeffnen_oder_anlegen(def);
//         // show Zeitendatenbank.uebernahmebericht() when it is not empty (a Jet file taken over,
//         // or a note), titled Zeitendatenbank.uebernahmetitel()
//     } catch (const Datenbankfehler& f) {
//         // the module's message with f.nummer and f.text; nothing was created or changed
//     }
struct Datenbankdefinition {
    QString pfad;
    std::vector<Tabellendefinition> tabellen;
    // Holds bank data, codes or the like: the file and its side files (-wal, -shm) are
    // readable by their owner alone from their first byte, in every session.
    bool vertraulich = false;
    // Called once before a missing database is created (the module's announcement);
    // it may throw to refuse the creation.
    std::function<void()> vor_dem_anlegen;
    // Whether tables of the definition that an existing database lacks are added on
    // opening (each whole in a transaction of its own). False for a module whose own
    // upgrade steps add its tables, so that an older layout only ever becomes the next.
    bool fehlende_tabellen_anlegen = true;
};

class Datenbank {
public:
    Datenbank() = default;
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;
    Datenbank(Datenbank&&) noexcept;
    Datenbank& operator=(Datenbank&&) noexcept;

    // Whether the database of pfad exists: the file, or on the server under one of the names it
    // may have (its own, an earlier one that opening it takes over, or one that opening it then
    // names, saying so: another setting Programmordner, or none). On the server, a database that
    // making it would refuse while nothing of it is there (a setting named as a client or holding
    // "~", a schema of something else under its earlier name) is thrown as that refusal, so no one
    // announces a database made that will not be. A wait the user cancels is thrown too.
    static bool vorhanden(const QString& pfad);
    // Opens an existing database, shared and writable. A Jet file found there is taken
    // over first (see datenbank_jet_import.h). On the server, everything below is decided in
    // one transaction under the one lock of what the database is, the same on every workstation
    // whatever its folders are called and whatever its settings say: what the server holds under
    // every name the database may have is gathered, the decision taken from that alone
    // (datenbank_schemawahl.h), then done, so that workstations starting at once see one state and
    // decide once. A schema of the earlier naming of this workstation (server_schema_frueher, or
    // the program folder's own name), or the office's under a setting now refused (a client's key,
    // one with "~") or written in another Unicode form, is taken over once, whole, its rows counted
    // before and after (a count that cannot be read, or that differs, stops it and changes
    // nothing); one under another folder's name is named, never taken. Where the schema of the
    // name exists too (left by earlier versions) the earlier one's rows come under the name when
    // that one holds no row or was made new by the previous version, otherwise the earlier one is
    // put aside under a name of its own; an empty one made new goes. The report says which. A database file of this
    // workstation is taken over when the server has the database under none of its names. A
    // setting Programmordner that names a schema the server lacks, while the database lies under
    // the name without it, is said, and nothing is made; so is the database made under a setting
    // Programmordner, seen from a workstation without it. Every wait on the way (another
    // workstation's decision, a table or the catalogue another program holds) paints the windows
    // and can be cancelled: the database is then not opened and nothing changes (3260). Errors: 3024
    // missing, 3343 not a database, 3051 a file on a network file system, 3146 the server refused.
    static Datenbank oeffnen(const QString& pfad);
    // Creates the database with its tables (each with fields, counters and indexes) and
    // opens it; an existing one is an error (3051).
    static Datenbank anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen);
    // The same for a module's definition (its tables, and owner-only files when vertraulich).
    static Datenbank anlegen(const Datenbankdefinition& definition);
    // The one open-or-create of every database module: opens the database of
    // definition.pfad (taking a Jet file there over first), or creates it with the
    // definition's tables when it is missing, after calling vor_dem_anlegen; a creation
    // that fails leaves nothing under the name, and one that finds the database made
    // meanwhile (by another workstation of the server) opens it. Tables of the definition that an existing
    // database lacks are added (unless fehlende_tabellen_anlegen is false). A file that cannot be
    // written (a read-only medium or file) is opened for reading: nur_lesen() says so and
    // every change answers 3027. Throws a Datenbankfehler when nothing could be opened.
    // The caller shows uebernahmebericht() when it is not empty.
    static Datenbank oeffnen_oder_anlegen(const Datenbankdefinition& definition);

    bool offen() const { return static_cast<bool>(v_); }
    // The connection of the layer (what it holds is known inside the layer alone).
    const std::shared_ptr<Verbindung>& verbindung() const { return v_; }
    void schliessen();
    const QString& pfad() const;
    Datenbankmaschine maschine() const;
    // Opened for reading only (the file or its medium cannot be written).
    bool nur_lesen() const;
    // Whether oeffnen_oder_anlegen created the database just now.
    bool angelegt() const { return angelegt_; }
    // The report of what this opening took over (a Jet file: tables and rows, values that could
    // not be read; on the server a file of the workstation or a schema of another name), or a
    // note of what it found and left as it was (a file of the workstation beside the server's
    // database); empty when there is nothing to say. The layer shows nothing itself.
    const QString& uebernahmebericht() const { return bericht_; }
    // The title that says what the report says: "Datenbank übernommen" when it tells of a database
    // taken over, else "Hinweis zur Datenbank".
    QString uebernahmetitel() const;

    // The tables as the database holds them, read from the engine.
    QStringList tabellennamen() const;
    bool tabelle_vorhanden(const QString& name) const;
    Tabellendefinition tabelle(const QString& name) const;  // 3011 when missing
    void tabelle_anlegen(const Tabellendefinition& t);
    void feld_anfuegen(const QString& tabelle, const Felddefinition& f);
    // Renames a table (for a layout that must be built anew beside the old one).
    void tabelle_umbenennen(const QString& alt, const QString& neu);

    Recordset recordset(const Abfrage& abfrage) const;
    Recordset recordset(const QString& tabelle) const;
    // The number of rows that meet the conditions.
    int64_t anzahl(const Abfrage& abfrage) const;
    // Reads only the chosen fields of the rows that meet the query, in its order, straight
    // through without a recordset: for long lists that show a column or two (the key list
    // of the address book). je_zeile gets each row's key (the counter or the row's own
    // number) and the values in the order of felder; at most hoechstens rows (-1: all).
    void spalten_lesen(const Abfrage& abfrage, const QStringList& felder,
                       const std::function<void(int64_t schluessel, const QVariantList& werte)>& je_zeile,
                       int64_t hoechstens = -1) const;

    // Reads the chosen fields of the rows of the table with the given keys (the counter or
    // the row's own number), up to ZEILENBLOCK of them in one statement, so that the rows
    // of a block come from one state of the database: je_zeile gets each row found with its
    // key (in no particular order); a key without a row gives none.
    static constexpr int ZEILENBLOCK = 64;
    void zeilen_lesen(const QString& tabelle, const std::vector<int64_t>& schluessel, const QStringList& felder,
                      const std::function<void(int64_t schluessel, const QVariantList& werte)>& je_zeile) const;

    // The stand of the database's rows as this connection sees them now: a number that is
    // raised whenever a row of any table changed since it was last asked, whichever
    // program or connection changed it (this one too, inside an open transaction as well),
    // and stays the same while nothing changed. Several programs work on one database all
    // day: a store of rows read earlier (a list's rows read as they are shown) serves them
    // only while the stand is the one they were read at, and reads them afresh otherwise.
    // Asked cheaply (SQLite: a look at its log's shared index; the server: one short query),
    // once for each row reached, never for each field.
    uint64_t datenstand() const;

    // Runs arbeit in one transaction: all of its changes or none. Nested calls join the
    // outer one.
    void transaktion(const std::function<void()>& arbeit);
    // Inside a transaction: no other connection writes into the table until it ends, while
    // readers go on. A batch that reads rows and writes what it computed from them takes it
    // first, so that no change made meanwhile by another program is overwritten.
    void schreiber_sperren(const QString& tabelle);

private:
    std::shared_ptr<Verbindung> v_;
    bool angelegt_ = false;
    QString bericht_;
    bool uebernommen_ = false;
    friend class Recordset;
};

// The outcome of storing one row: stored (with its key) or refused with the old error
// number and its text; after a refusal nothing of the row is stored and the recordset
// is out of its Edit or AddNew.
struct Zeilenergebnis {
    bool gespeichert = false;
    int nummer = 0;
    QString text;
    int64_t schluessel = -1;
};
// Stores one row through a recordset: a new one (AddNew) or the row as the window showed it
// (gezeigt, through Recordset::bearbeiten(*gezeigt): a row changed or deleted since it was
// shown is refused), fuellen setting its fields in between. The one way every module's logic
// writes a row that a window collected. An edit without gezeigt is refused (3021).
Zeilenergebnis zeile_speichern(Recordset& r, bool neu, const std::function<void(Recordset&)>& fuellen,
                               const Zeilenbild* gezeigt = nullptr);

// Closes every connection the program still holds (the databases of the modules'
// globals included), before the program's application object goes: called at the end of
// each program's main. Recordsets and databases still alive afterwards are closed objects.
void datenbanken_schliessen();

// A dynaset over a query: the keys of its rows in query order, read as they are needed
// (the first block at once, the rest when the recordset moves past it), the current row
// read when it is reached. Rows added through it come at the end; a find without a match
// keeps the current row. It keeps its connection open as long as it lives.
//
// A row is reached by a move (first, last, next, previous, by key, a find, a requery): the
// first value then asked of it asks the database once for its stand (Datenbank::datenstand)
// and every field of the row comes from that one read, however often and in whatever order
// they are asked, until the next move reaches a row again (the same one too: a window shown
// again or activated reaches its row by its key). Rows read ahead serve from memory only
// while the stand is the one they were read at: once any program changed the database, the
// row reached is read as stored now, whatever started the work (a key, a click, a timer, a
// call from code), and a walk goes on in blocks from there. So no row is ever served with
// fields of two states of the database. A row another program added that meets the query
// is reached by its key and by a find that no other row meets; it comes at the end, as a
// row added through the recordset does.
//
// Changes are checked the way Jet's optimistic locking checked them, against the row as
// the caller read it (a window: as it showed it): Edit and Delete take that row, never
// the current one blind; Edit refuses a row changed since (3197) or deleted (3167), and
// Update stores only when the row is still as Edit took it; otherwise nothing is written.
// A new row whose unique index value exists answers 3022.
class Recordset {
public:
    Recordset() = default;
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool bof() const;
    bool eof() const;
    // The rows of the query less those deleted through it.
    int64_t anzahl() const;
    // The place of the current row (0-based), -1 at BOF or EOF.
    int64_t position() const;

    // Where the recordset stands (its row, or before the first or after the last), to go back
    // to after a move whose row could not be read: a window then still shows the row its
    // recordset is on. Taken back with zurueck (in memory, without the database).
    struct Platz {
        int64_t pos = -1;
        bool bof = true;
        bool eof = true;
    };
    Platz platz() const;
    void zurueck(const Platz& p);

    void erster();
    void letzter();
    void naechster();
    void vorheriger();
    // Moves to the row whose key (the counter or the row's own number) is schluessel;
    // false (row kept) when the query holds none.
    bool gehe_zu(int64_t schluessel);
    // Finds the first, next, last, previous row in recordset order that meets the
    // conditions; without one the current row is kept and kein_treffer() is true.
    bool finde_erste(const std::vector<Bedingung>& bedingungen);
    bool finde_naechste(const std::vector<Bedingung>& bedingungen);
    bool finde_letzte(const std::vector<Bedingung>& bedingungen);
    bool kein_treffer() const;

    // The value of a field of the current row (name without regard to case); an invalid
    // QVariant for Null. 3021 without a current row, 3265 for an unknown field.
    QVariant wert(const QString& feld) const;
    QString text(const QString& feld) const;  // Null as ""
    double zahl(const QString& feld) const;   // Null as 0
    bool ist_null(const QString& feld) const;
    int64_t schluessel() const;  // key of the current row
    // Whether there is a current row and it is still stored (another program may have
    // deleted it); it is read in doing so. Other errors of the database reach the caller.
    bool vorhanden() const;

    void neu();  // AddNew: a buffer of Nulls (counter given on update)
    // The current row as read now (the read a window shows it by, or a batch decides on);
    // empty without one or when it is gone.
    Zeilenbild zeilenbild() const;
    // Edit: only of a row as it was read, never blind. The recordset moves to the row of
    // gezeigt, and it is taken only while it is stored as gezeigt holds it; the update
    // compares again in its transaction (the row locked on the server, within the write
    // transaction on SQLite). 3021 for an empty gezeigt, 3167 when the row was deleted,
    // 3197 when another program changed it. A batch that reads a row and changes it at once
    // passes zeilenbild() taken when it read it.
    void bearbeiten(const Zeilenbild& gezeigt);
    // Whether the row of gezeigt is still stored as it holds it: 3021, 3167 or 3197 as
    // bearbeiten(gezeigt). A delete of a shown row calls it in the delete's transaction.
    void pruefen(const Zeilenbild& gezeigt) const;
    // Sets a field in the buffer; 3163 for a text longer than its field, 3349 for a
    // number out of its type's range, 3020 without neu() or bearbeiten(gezeigt).
    void setzen(const QString& feld, const QVariant& wert);
    // Stores the buffer. A new row keeps the current row where it was; its key is
    // letzte_aenderung(). An edited row is stored only when it is still as
    // bearbeiten(gezeigt) took it (3197 otherwise, 3167 when it was deleted meanwhile); the buffer is kept
    // after a refusal, so the caller may cancel or read the row anew.
    void speichern();
    void abbrechen();
    // Delete: only of a row as it was read. In one transaction, only while it is stored as
    // gezeigt holds it (3021, 3167 or 3197 as pruefen, nothing deleted); the recordset then
    // stands on the deleted row, moving on is the caller's.
    void loeschen(const Zeilenbild& gezeigt);
    int64_t letzte_aenderung() const;
    bool im_bearbeiten() const;

    // Reads the query again (rows added elsewhere appear, deleted ones go).
    void neu_abfragen();
    const Tabellendefinition& definition() const;
    // The database the recordset works through, on its own connection: a look-up that must be
    // one transaction with a store through the recordset runs on it.
    Datenbank datenbank() const;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
    friend class Datenbank;
    void laden() const;
    void pruefe_aktuell() const;
    void aktuelle_loeschen();  // the current row, after loeschen(gezeigt) checked it
    bool suchen(const std::vector<Bedingung>& bedingungen, int richtung);
};
