#pragma once
// Inside the database layer: the connection shared by a database and its recordsets,
// the dialect object of each engine (every piece of SQL that differs between them), and
// the one mapping of the engines' errors onto the old engine's numbers.
#include "platform/datenbank_typen.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

struct Dialekt;
class Wartezeit;

// The report of an opening: what was taken over or found on the way (empty: nothing to say), and
// whether it tells of a database taken over (else it is a note only).
struct Oeffnungsbericht {
    QString text;
    bool uebernommen = false;
    // Adds a part (an empty one is nothing), a take-over or a note.
    void anfuegen(const QString& teil, bool uebernahme);
};

// A wait that the user cancelled: nothing was made, taken over or renamed, and the database was
// not opened. It passes every place that would note another error of the server and go on.
struct Warten_abgebrochen : Datenbankfehler {
    using Datenbankfehler::Datenbankfehler;
};
struct sqlite3;
struct sqlite3_stmt;

struct Verbindung {
    // Qt's connection name (a new one when a connection the server lost is opened anew).
    mutable QString name;
    QString pfad;
    Datenbankmaschine maschine = Datenbankmaschine::SQLite;
    const Dialekt* dialekt = nullptr;
    QString schema;  // on the server
    bool nur_lesen = false;
    bool geschlossen = false;  // by datenbanken_schliessen: nothing left to close
    int transaktionstiefe = 0;
    // The tables as read from the engine, kept until this connection changes one.
    mutable std::optional<QStringList> tabellennamen;
    mutable qlonglong schema_version = -1;  // SQLite: the file's, when the tables were read
    mutable std::unordered_map<QString, Tabellendefinition> definitionen;  // by lower-case name
    // SQLite: the engine's own handle and the statements prepared on it, by their text.
    sqlite3* sqlite = nullptr;
    struct Anweisung {
        sqlite3_stmt* st = nullptr;
        bool in_arbeit = false;
    };
    mutable std::unordered_map<QString, Anweisung> anweisungen;
    // The server: the queries prepared on the connection, by their text, each with the
    // opening of the connection it was prepared on.
    struct Vorbereitet {
        std::optional<QSqlQuery> q;
        bool in_arbeit = false;
        int oeffnung = 0;
    };
    mutable std::unordered_map<QString, Vorbereitet> vorbereitete;
    // The server: how often the connection was opened anew after the server lost it; whether
    // the schema is its place of names (search_path) and whether it hears the notifications
    // of the count of changes, both set up again on the new connection.
    mutable int oeffnung = 0;
    // The server: the connection was found lost while a window was being painted, and is
    // opened anew once the painting is done.
    mutable bool neuaufbau_geplant = false;
    bool suchpfad = false;
    bool hoert = false;
    // An open Ladebetrieb (datenbank_zusatz.h): the settings it found, given back at its end.
    int ladebetrieb = 0;
    int64_t lade_cache = 0;
    int64_t lade_pruefpunkt = 0;
    // The lock of a load that holds indexes back (datenbank_zusatz.cpp), while this
    // connection holds it: the lock file's descriptor on SQLite, 1 on the server.
    int ladesperre = -1;
    // SQLite: the file this connection holds (device and file number), while it is open.
    std::optional<std::pair<uint64_t, uint64_t>> gehaltene_datei;
    // SQLite: the connection keeps its file in WAL mode (its changes are seen in the
    // log's shared index).
    bool wal = false;
    // SQLite: the first page of that index as the engine maps it (found once, kept while the
    // connection lives: the connection keeps its log open until it is closed).
    mutable const volatile char* wal_index = nullptr;
    // The server: the schema keeps its count of changes (the table "$stand", raised by
    // every transaction that changed a row of one of its tables).
    bool stand_gezaehlt = false;
    // The stand of the database's rows as this connection saw it last (datenstand): raised
    // when the engine's mark of the last change differs from the one seen, and by every
    // change this connection makes or takes back.
    mutable uint64_t stand = 1;
    mutable QByteArray stand_marke;
    // The server: the count of changes a notification of the server told since the connection
    // last asked (empty: none told). The server sends one when a transaction that changed rows
    // of the schema commits; it arrives while the program waits for events.
    mutable QByteArray gemeldete_marke;
    void eigene_aenderung() const { ++stand; }
    ~Verbindung();
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
    // Forgets the tables read, here and in the process's memory of this file.
    void definitionen_vergessen() const;
};

// One row of a query as the engine hands it over.
struct Ergebniszeile {
    virtual ~Ergebniszeile() = default;
    virtual int64_t ganzzahl(int spalte) const = 0;
    // The value as the engine holds it (an invalid QVariant for Null).
    virtual QVariant wert(int spalte) const = 0;
};

// Everything in which the engines differ, one object each. The layer itself holds no
// branch by engine: it builds the SQL both understand and asks its connection's dialect
// for the rest.
struct Dialekt {
    virtual ~Dialekt() = default;
    // The statement that opens a transaction.
    virtual QString beginn() const = 0;
    virtual QString spaltentyp(const Felddefinition& f) const = 0;
    // The row key of a table without a counter.
    virtual QString zeilenschluessel() const = 0;
    // Text compared as Jet compares (case and trailing blanks ignored) with one bound value.
    virtual QString text_vergleich(const QString& spalte, const QString& op) const = 0;
    // Jet's LIKE with one bound value, and that value for a Jet pattern.
    virtual QString wie(const QString& spalte) const = 0;
    virtual QString wie_wert(const QString& muster) const = 0;
    // One key of ORDER BY: Nulls first going up, last going down, on every engine.
    virtual QString sortierschluessel(const QString& spalte, bool text, bool absteigend) const = 0;
    // Appended to a SELECT of one row that is about to be changed.
    virtual QString zeile_sperren() const = 0;
    // The statement that keeps other writers off a table until the transaction ends, while
    // readers go on (empty: the transaction's start holds the whole file already).
    virtual QString schreiber_sperren(const QString& tabelle_sql) const = 0;
    // The old engine's number for one of the engine's error codes (0: none of ours).
    virtual int fehlernummer(const QString& code, bool verbindungsfehler) const = 0;
    // The message of an engine's error of that old number, from the engine's code and its own
    // words: the old text about the database's file, with the engine's words in parentheses.
    virtual QString fehlermeldung(const Verbindung& v, int nummer, const QString& code, const QString& worte) const;

    // --- a connection the server lost (restarted, or the connection ended there)
    // Before each statement: a lost connection is opened anew when no transaction is open on
    // it (what it had set up on the server set up again, every row read before taken as
    // changed), a few times with a note while it waits; it fails when the server stays
    // away, or inside a transaction, which is lost with it. Costs no round trip.
    virtual void verbindung_sichern(const Verbindung&) const {}
    // After a statement failed: true when it is to run once more (the connection was lost,
    // no transaction was open and the statement changes nothing); throws the error of the
    // lost connection when it was lost otherwise; false when it was not lost.
    virtual bool nach_verlust_wiederholen(const Verbindung&, const QString&, const QSqlError&) const { return false; }

    // --- the catalogue
    // The names of the database's tables in the order they were made.
    virtual QStringList tabellen_lesen(const Verbindung& v) const = 0;
    // A table's fields, counters and indexes as the engine keeps them.
    virtual Tabellendefinition tabelle_lesen(const Verbindung& v, const QString& name) const = 0;
    // A number that every change of a table's definition by any program alters, for
    // keeping definitions beyond one connection; -1 when the engine gives none.
    virtual qlonglong schemastand(const Verbindung& v) const = 0;
    // The engine's mark of the last change of the database that the connection can see
    // (committed by any connection, this one included): whether it differs from
    // v.stand_marke, which then takes it. Changes this connection has made and not yet
    // committed are counted apart (Verbindung::eigene_aenderung). Asked once for each row
    // reached: costs no more than a look into shared memory or one short query.
    virtual bool marke_geaendert(const Verbindung& v) const = 0;

    // --- making and changing tables (inside a transaction of the caller)
    // Before a table's definition is changed in a transaction that may have changed its
    // rows already (the server refuses it while work of those changes is still due).
    virtual void tabelle_aendern_vorbereiten(Verbindung&) const {}
    // What a new database needs before its first table.
    virtual void datenbank_einrichten(Verbindung& v) const = 0;
    virtual void tabelle_erzeugen(Verbindung& v, const Tabellendefinition& t) const = 0;
    virtual void index_anlegen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix) const = 0;
    // Renames the table t with its indexes (which carry its name in front of theirs).
    virtual void tabelle_umbenennen(Verbindung& v, const Tabellendefinition& t, const QString& neu) const = 0;

    // --- rows
    // Runs a query with bound values and hands each row to je_zeile.
    virtual void zeilen_lesen(const Verbindung& v, const QString& sql, const QVariantList& werte,
                              const std::function<void(const Ergebniszeile&)>& je_zeile) const = 0;
    // Runs an INSERT of one row and returns the new row's key (schluessel: its column).
    virtual int64_t zeile_einfuegen(const Verbindung& v, const QString& sql, const QVariantList& werte,
                                    const QString& schluessel) const = 0;
    // Rows into the table, each with the values of t's fields in their order, through one
    // statement prepared once (zaehler_mit: the counter's own values are among them);
    // every value checked as Recordset::setzen checks it. Inside an open transaction.
    virtual void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const Zeilenquelle& zeilen,
                                  bool zaehler_mit) const = 0;
    // The statement that changes many rows of t by their keys at once, each in the same fields
    // (felder): the values of each row in turn, the fields' values and then its key (in the
    // column schluessel); no key twice; prepared for its call alone (Aufrufanweisungen), as it
    // is one of each count of rows. Empty: the engine changes them one statement a row.
    virtual QString zeilen_aendern_sql(const Tabellendefinition&, const std::vector<const Felddefinition*>&,
                                       const QString&, size_t) const {
        return QString();
    }
    // After rows were added with their own counter values: the next counter follows them.
    virtual void zaehler_nachfuehren(Verbindung& v, const Tabellendefinition& t) const = 0;
    // Runs arbeit, a load of many rows, with the engine set for it (and as before after).
    virtual void massenbetrieb(Verbindung& v, const std::function<void()>& arbeit) const = 0;
    // Runs arbeit, the making of indexes held back by a load, with the engine set for it
    // (and as before after).
    virtual void indexbau(Verbindung&, const std::function<void()>& arbeit) const { arbeit(); }
    // A run of many transactions of many rows (a catalogue import): the engine set for it
    // at the start; at the end set back, with everything committed meanwhile on the disk.
    virtual void ladebetrieb_beginnen(Verbindung& v) const = 0;
    virtual void ladebetrieb_beenden(Verbindung& v) const = 0;
    // The lock of a load that holds a table's indexes back until its end: taken when no
    // other connection holds it (warten: a short wait for one whose program has just been
    // ended), false when another does. It goes with the connection or the program.
    virtual bool ladesperre_nehmen(Verbindung& v, bool warten) const = 0;
    virtual void ladesperre_geben(Verbindung& v) const = 0;
    // Whether the database holds a table of exactly that name (hidden ones too).
    virtual bool tabelle_da(const Verbindung& v, const QString& name) const = 0;

    // --- the database itself
    // Whether the engine holds the database of pfad (a file at pfad aside, which is one on
    // every engine: a database of this workstation to open or to take over).
    virtual bool vorhanden(const QString& pfad) const = 0;
    // Checks the place of the database of pfad before it is opened, made or taken over.
    virtual void ablage_pruefen(const QString& pfad) const = 0;
    // Connects v (its name, path and dialect set) to the engine; vertraulich: a database
    // file made here is readable by its owner alone from its first byte.
    virtual void verbinden(Verbindung& v, bool vertraulich) const = 0;
    // Lets go of the statements the connection keeps prepared, before it is closed.
    virtual void anweisungen_freigeben(Verbindung& v) const = 0;
    // Opens the existing database of pfad (3024 when missing); bericht gets the report of
    // a database taken over, or a note of one found, on the way.
    virtual std::shared_ptr<Verbindung> oeffnen(const QString& pfad, bool vertraulich,
                                                Oeffnungsbericht& bericht) const = 0;
    // Creates the database of pfad with its tables (3051 when it exists): a failed
    // creation leaves nothing under the name.
    virtual std::shared_ptr<Verbindung> anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen,
                                                bool vertraulich) const = 0;
};
const Dialekt& sqlite_dialekt();
const Dialekt& postgres_dialekt();
const Dialekt& dialekt_von(Datenbankmaschine m);

namespace datenbank_intern {

[[noreturn]] void werfen(int nummer, const QString& text);
// The one mapping of an engine's error: the old number and its German text, with the
// engine's own words in parentheses.
[[noreturn]] void engine_fehler(const Verbindung& v, const QString& code, const QString& text,
                                bool verbindungsfehler = false);
// The German text of an old error number about the database at pfad.
QString fehlertext(int nummer, const QString& pfad);
// Runs one statement with bound values; a failure becomes a Datenbankfehler.
QSqlQuery ausfuehren(const Verbindung& v, const QString& sql, const QVariantList& werte = {}, bool vorwaerts = true);
QString name_sql(const QString& name);
// An engine error of the Qt driver as a Datenbankfehler.
[[noreturn]] void sqlfehler(const Verbindung& v, const QSqlError& e);
bool ist_text(Feldtyp t);
const Felddefinition* zaehler_von(const Tabellendefinition& t);
// The table's fields as a column list of SQL.
QString feldliste(const Tabellendefinition& t);
// The fields of an index in the table (3265 for one it lacks).
std::vector<const Felddefinition*> index_felder(const Tabellendefinition& t, const Indexdefinition& ix);
// Makes the index of t with the columns as the dialect writes them, or drops it (an
// index carries its table's name in front of its own).
void index_erzeugen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix, const QStringList& spalten);
void index_entfernen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix);
// A value for a field as Recordset::setzen takes it (3163, 3349, 13), and a value read
// from the engine as the field's type gives it.
QVariant wert_pruefen(const Felddefinition& f, const QVariant& w);
// A text for a field: 3163 when it is longer than a Text field takes.
void text_pruefen(const Felddefinition& f, const QString& s);
// The same for a text of that many UTF-16 units.
void text_pruefen(const Felddefinition& f, qsizetype zeichen);
QVariant wert_lesen(const Felddefinition& f, const QVariant& w);
// About the bytes a value takes in the text of a statement: a statement of many rows takes no
// more rows than some megabytes of them, whatever texts and binary values they hold.
inline size_t wert_bytes(const QVariant& w) {
    if (w.typeId() == QMetaType::QString) return static_cast<size_t>(w.toString().size()) * 3;
    if (w.typeId() == QMetaType::QByteArray) return static_cast<size_t>(w.toByteArray().size()) * 2;
    return 16;
}
constexpr size_t ANWEISUNG_HOECHSTENS_BYTES = size_t(8) << 20;
// A statement of many rows takes no more rows than these, nor more bound values.
constexpr size_t ZEILEN_JE_ANWEISUNG = 200;
constexpr size_t WERTE_JE_ANWEISUNG = 30000;
// Statements prepared for one call alone (a load of many rows, a change of many): each on its
// first use, kept by its text while the call lasts and let go on the engine with this object.
// Such statements differ in their count of rows: kept with the connection, as zeilen_lesen keeps
// its queries, each count would stay prepared there, megabytes each, until it is closed.
class Aufrufanweisungen {
public:
    explicit Aufrufanweisungen(const Verbindung& v) : v_(v) {}
    // The statement of sql, prepared now when it is not yet (a failure is a Datenbankfehler).
    QSqlQuery& vorbereitet(const QString& sql);
    // Runs the statement of sql with bound values; rows it returns are not read.
    void ausfuehren(const QString& sql, const QVariantList& werte);

private:
    const Verbindung& v_;
    std::unordered_map<QString, QSqlQuery> anweisungen_;
};
// The column of a table's row key: its counter, or the engine's own key of a row.
QString schluesselspalte(const Verbindung& v, const Tabellendefinition& t);
// The connection of an open database (91 when it is not open).
const Verbindung& offen_pruefen(const std::shared_ptr<Verbindung>& v);
// A table's definition as the connection keeps it, read from the engine when it is not
// kept (3011 when missing).
const Tabellendefinition& tabelle_gemerkt(const Verbindung& v, const QString& name);
// How long a statement waits for a lock another program holds (datenbank_wartezeit_setzen).
int wartezeit();
// A lost connection to the server: how often it is tried to be opened anew, the pause before
// the second try (doubled before each further one), and the note shown meanwhile (empty: the
// wait is over); see datenbank_wiederverbindung_setzen and datenbank_wartehinweis_setzen.
int verbindungsversuche();
int verbindungspause_ms();
void wartehinweis_zeigen(const QString& hinweis);
// The note and the busy pointer while the layer waits for the server, from the first moment to
// the last, and the wait itself (the windows painted meanwhile, the wait cancelled by the user).
class Wartehinweis {
public:
    explicit Wartehinweis(const QString& text);
    ~Wartehinweis();
    Wartehinweis(const Wartehinweis&) = delete;
    Wartehinweis& operator=(const Wartehinweis&) = delete;
    Wartezeit& wartezeit() { return *warten_; }

private:
    int zeiger_;
    std::unique_ptr<Wartezeit> warten_;
};
// Closes Qt's connection of that name and lets go of it (its notifications reach nobody more).
void qt_verbindung_entfernen(const QString& name);
// A file whose first bytes say it is a SQLite database (an empty file too); a file the
// engine holds is one (it is not opened to look).
bool ist_sqlite_datei(const QString& pfad);
// Runs arbeit in one transaction of the connection (joining one already open).
void transaktion_ausfuehren(Verbindung& v, const std::function<void()>& arbeit);
void melden(const QString& art, const QString& datei, const QString& tabelle);
// The same for a change through the connection v, which counts it as its own.
void melden(const Verbindung& v, const QString& art, const QString& tabelle);
// The stand of the rows of v's database now (see Datenbank::datenstand).
uint64_t datenstand(const Verbindung& v);
// SQLite: a page that every connection in WAL mode takes for the first page of its log's
// shared index instead of the engine's own (for tests of a layout the layer does not know);
// null gives the engine's back.
void wal_index_vorgeben(const volatile char* seite);

// The program's own handle of the connection v (empty when it is closed for good).
std::weak_ptr<Verbindung> verbindung_von(const Verbindung& v);
// A new connection to the engine that holds pfad (no table read, no file check).
// vertraulich: a database file made here is readable by its owner alone from its first byte.
std::shared_ptr<Verbindung> verbinden(const QString& pfad, bool server, bool vertraulich = false);
// Creates the tables of a new database on an open connection.
void tabellen_anlegen(Verbindung& v, const std::vector<Tabellendefinition>& tabellen);
// A table of the definition on an open transaction (its name checked first).
void tabelle_erzeugen(Verbindung& v, const Tabellendefinition& t);
// Rows into a table through its connection's dialect (see Dialekt::zeilen_einfuegen).
void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const Zeilenquelle& zeilen, bool zaehler_mit);
void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const std::vector<QVariantList>& zeilen,
                      bool zaehler_mit);
// Rows kept as lists of values, as a Zeilenquelle (a list shorter than the fields: Nulls).
class Listenzeilen final : public Zeilenquelle {
public:
    explicit Listenzeilen(const std::vector<QVariantList>& zeilen) : zeilen_(zeilen) {}
    size_t anzahl() const override { return zeilen_.size(); }
    const QVariant& wert(size_t zeile, int spalte) const override {
        static const QVariant null;
        const QVariantList& z = zeilen_[zeile];
        return spalte < z.size() ? z[spalte] : null;
    }

private:
    const std::vector<QVariantList>& zeilen_;
};
void zaehler_nachfuehren(Verbindung& v, const Tabellendefinition& t);
// Makes the indexes a load held back and did not make itself (it was ended first), when
// no load holds the database now (datenbank_zusatz.cpp). Run when a database is opened.
void ausstehende_indexe_anlegen(Verbindung& v);

int jet_vergleichen(QStringView a, QStringView b);
// The same for two texts in UTF-8 (SQLite's own form of its files' texts), without a copy.
int jet_vergleichen_utf8(const unsigned char* a, int la, const unsigned char* b, int lb);
// Jet's LIKE with the pattern taken apart once for the rows of a search.
struct Jetmuster;
std::shared_ptr<const Jetmuster> jet_muster_bilden(QStringView muster);
bool jet_wie(const Jetmuster& muster, QStringView wert);
// The server's function jet_schluessel(text): a text's key in "C" order that sorts and
// compares exactly as jet_vergleichen (its ground form, then its lower case).
QString jet_schluessel_funktion_sql();
// The cost the function is declared with (in the planner's units of one operator).
constexpr int JET_SCHLUESSEL_KOSTEN = 1000;
// A Jet pattern as PostgreSQL's SIMILAR TO reads it (escape "\\"), in lower case.
QString jet_muster_similar(const QString& muster);

// The server: the schema as the place of the connection's names.
void suchpfad_setzen(Verbindung& v);
// The server: the name under which the server holds the database of v (see schema_entscheiden): its
// own (v.schema), or one a decision would take over or name; empty when it holds it under none
// and it may be made. Decided from what the server holds now, under the locks, nothing changed; a
// decision that would refuse to make it (nothing of it there) is thrown, so no one announces a
// database made that will not be.
QString vorhandenes_schema(Verbindung& v);
// The server, in one transaction under the lock of what the database of v is (the same on every
// workstation, whatever its folders are called and whatever its settings say, held to the
// transaction's end): what the server holds of it under every name it may have, the decision taken
// from that alone (schema_waehlen, datenbank_schemawahl.h), and done. Found: nothing changes (the
// setting Programmordner is marked on the schema). Taken over: renamed, the rows counted before and
// after, the report added to bericht (a failure changes nothing and is thrown with what it was).
// Refused: thrown, nothing changes (anlegen: a schema under one of its names is 3051). With none
// under any name, ohne_schema runs inside the transaction: it makes and fills the schema (anlegen),
// takes the workstation's file over, or throws; the schema is then marked for what it is. Every
// look at the server before the decision waits for a lock another program holds with the windows
// painted, and a wait the user cancels ends it all (Warten_abgebrochen), nothing changed.
void schema_entscheiden(Verbindung& v, bool anlegen, Oeffnungsbericht& bericht,
                        const std::function<void()>& ohne_schema);
// A free name beside pfad that says it is the old file: ADRESSEN_alt_Jet.MDB, then ..._alt_Jet2.MDB.
QString alter_dateiname(const QString& pfad, const QString& zusatz);
// Creates an empty file readable and writable by its owner alone (nothing when it exists).
void datei_nur_eigentuemer(const QString& pfad);
// Makes an existing database file and its side files (-wal, -shm) its owner's alone.
void nur_eigentuemer_machen(const QString& pfad);

// The database files this program holds open through the engine, by file (not by name): a
// handle of such a file opened and closed beside the engine would drop every lock the
// program holds on the file, the engine's included (the system keeps those locks per
// program and file, and any close of the file gives them all up). The connection notes its
// file once it is open, and gives it up when it is closed.
void datei_gehalten(Verbindung& v);
void datei_freigegeben(Verbindung& v);
bool datei_von_engine_gehalten(const QString& pfad);

// A file whose first bytes say it is a Jet database. A file the engine holds is none (it
// is not opened to look).
bool ist_jet_datei(const QString& pfad);
// Takes the Jet file at pfad over into the database of that name (see
// datenbank_jet.cpp) and returns the report of what was taken; throws without
// changing anything when it cannot.
QString jet_uebernehmen(const QString& pfad, bool server, bool vertraulich);

}  // namespace datenbank_intern
