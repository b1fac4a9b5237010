#pragma once
// Database tests run on both engines: SQLite in a fresh folder, and PostgreSQL in the
// throw-away cluster that the test command starts (its PGHOST, PGPORT, PGUSER and
// PGDATABASE; the password comes from PGPASSWORD as the server's client reads it).
// Without that cluster the PostgreSQL cases are skipped with the reason shown.
#include "platform/datenbank.h"
#include "testhilfe.h"

#include <QProcess>
#include <QSqlQuery>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

enum class Testmaschine { SQLite, PostgreSQL };

// The cluster of the test command, when one runs, with a database of this test process's own in
// it (ctest runs each suite as a process; made at the first call, dropped when the process ends;
// the programs it starts are given the same one): suites that run at once never wait for each
// other's locks in the server's catalogue, as offices on servers of their own. Where it cannot be
// made, the cluster's PGDATABASE, said on the error output.
std::optional<Datenbankserver> testserver();

// Points the database layer at the engine m: SQLite, or the cluster of the test command, where
// the databases of the program folder go by the name buero (an office of its own on the one
// server). False, with the layer left as it was, when no cluster runs: kein_testserver() says so.
bool testmaschine_vorgeben(Testmaschine m, const QString& buero);
const char* kein_testserver();

class DatenbankTest : public OrdnerTest, public ::testing::WithParamInterface<Testmaschine> {
protected:
    void SetUp() override;
    void TearDown() override;
    // A folder of its own for each test (its name also names the schemas on the server).
    QString datenordner() const;
    QString db_pfad(const QString& name) const { return datenordner() + name; }
    bool auf_server() const { return GetParam() == Testmaschine::PostgreSQL; }
};

// The server of this test as arguments of a second program that opens the database at pfad (server,
// port, database, user, the setting Programmordner that names the test's office, whether the
// database is the program folder's; an empty server for the files), and the second program's
// setting from them, from the argument ab on.
QStringList serverargumente(const QString& pfad);
void server_aus_argumenten(const QStringList& argumente, qsizetype ab, const QString& pfad);

// Deletes every row of the table, through the database layer.
void tabelle_leeren(Datenbank& db, const QString& tabelle);
// The row of the table with this key as stored now, as a window shows it (empty when there is
// none): what a change or delete over a shown row takes.
Zeilenbild zeilenbild_von(const Datenbank& db, const QString& tabelle, int64_t schluessel);

// Starts a second program that commits two text fields of one row together, both set to
// the same number (1, 2, 3, ...: the count of its commits), one transaction a time, until its
// input is closed: the database at pfad (on the engine this test set), the table, its two fields
// and the row's key. Whoever reads the row never sees the two fields differ when it reads the
// row whole.
void paarschreiber_starten(QProcess& p, const QString& pfad, const QString& tabelle, const QString& feld1,
                           const QString& feld2, int64_t schluessel);
// Reads the row again and again while that program commits: lesen reads it once and gives the
// number it holds. Goes on until lesen gave three numbers and one of them was at least
// mindestens (the writer committed that often while the row was read), then ends the writer
// and waits for its end. A writer that ends by itself (a failure) ends the reading; a deadline
// of two minutes only keeps a hang from stopping the suite. Returns the numbers seen.
std::set<int64_t> lesen_waehrend_paarschreiber(QProcess& schreiber, const std::function<int64_t()>& lesen,
                                               int64_t mindestens);

// Another program that holds the writers' lock of a table (Datenbank::schreiber_sperren) of
// the database at pfad, on the engine this test set: the test executable started again, holding
// the lock when the constructor returns (a failure of the test when it cannot), and letting it
// go on freigeben (from any thread) or at its end.
class Fremdsperre {
public:
    Fremdsperre(const QString& pfad, const QString& tabelle);
    ~Fremdsperre();
    Fremdsperre(const Fremdsperre&) = delete;
    Fremdsperre& operator=(const Fremdsperre&) = delete;
    void freigeben() const;

private:
    QProcess p_;
    QString frei_;  // the file the other program waits for
};

// Runs arbeit in this thread, a store that waits for the lock of a Fremdsperre on the
// database at pfad (its table tabelle), and, in a thread of its own, beim_warten once the store
// waits for it: on SQLite this thread then sleeps in the engine's wait, on the server the server
// shows the lock asked for and not yet granted. Whether that wait was seen (false when arbeit
// ended first). beim_warten may let the lock go; the watcher ends when arbeit does.
bool beim_sperrwarten(const QString& pfad, const QString& tabelle, const std::function<void()>& arbeit,
                      const std::function<void()>& beim_warten);

// What the busy pointer and the main window's status line show, kept so that another thread can
// read it while this one waits in a store: for the life of the object, the pointer's display and
// the main window's access are its own; verlauf() lists each change ("Zeiger 11", "Status ...").
class Anzeigeaufnahme {
public:
    Anzeigeaufnahme();
    ~Anzeigeaufnahme();
    Anzeigeaufnahme(const Anzeigeaufnahme&) = delete;
    Anzeigeaufnahme& operator=(const Anzeigeaufnahme&) = delete;
    int zeiger() const;
    QString status() const;
    QStringList verlauf() const;

private:
    struct Daten;
    std::shared_ptr<Daten> d_;
};

// The statements the test's server executes for this program, by the server's own
// statistics: the program's connections work in a database of their own on the server
// (made here, dropped at the end), and the server's count of its transactions tells them
// (pg_stat_database: each statement outside a transaction is one; a transaction counts once).
class Serveranweisungen {
public:
    // Makes the database and points the layer's connections made from now on at it.
    explicit Serveranweisungen(const Datenbankserver& server);
    ~Serveranweisungen();
    Serveranweisungen(const Serveranweisungen&) = delete;
    Serveranweisungen& operator=(const Serveranweisungen&) = delete;

    // The count so far: each of the program's connections to the database first hands the
    // server what it counted (a statement itself, left out of the count).
    int64_t zaehlen();
    // The statements of arbeit: the least of a few runs of it (work of the server's own in
    // the database, its automatic vacuum, comes in only now and then and never lowers one).
    int64_t von(const std::function<void()>& arbeit, int laeufe = 3);

private:
    QString name_;        // the database's
    QString leser_;       // the connection that reads the statistics (to another database)
    int64_t eigene_ = 0;  // the statements of zaehlen itself
};

// A connection of the test's own to the server s, as its administrator has one, under that name
// (a failure is the test's), and a statement on it with bound values. It names itself to the server
// as the program programm, as the tools of whoever looks after the server do (psql): a take-over
// waits only for sessions that name no program.
void serververbindung_oeffnen(const QString& name, const Datenbankserver& s,
                              const QString& programm = QStringLiteral("verwaltung"));
QSqlQuery abfragen(const QString& verbindung, const QString& sql, const QVariantList& werte = {});
// The marks of the server's schemas whose names hold teil as an earlier version left them: without the
// identity of the database that this version writes, and without the earlier name it gives a client's
// database it makes new.
void identitaeten_entfernen(const QString& verbindung, const QString& teil);
// The test server with a database of the cluster of its own for one test (dropped when the program
// ends): what the server holds of several offices is what that test made there alone.
Datenbankserver eigener_testserver(const Datenbankserver& server);

std::string testmaschine_name(const ::testing::TestParamInfo<Testmaschine>& info);

#define DATENBANK_MASCHINEN(Fixture)                                                                                \
    INSTANTIATE_TEST_SUITE_P(Maschinen, Fixture, ::testing::Values(Testmaschine::SQLite, Testmaschine::PostgreSQL), \
                             testmaschine_name)

// The fields of a table from "name:type[:size]" in its order, written out apart from the
// code under test: L* = Long counter, I Integer, D Double, M Memo, T Text (with its size).
std::vector<Felddefinition> felder_aus(const QString& liste);

// Readable failures of table comparisons.
void PrintTo(const Felddefinition& f, std::ostream* os);
void PrintTo(const Indexdefinition& i, std::ostream* os);
void PrintTo(const Tabellendefinition& t, std::ostream* os);

// A PostgreSQL cluster of the test program's own, for cases that stop and start the server
// under an open program (the cluster of the test command serves the other tests and stays
// up): made by the installed server's initdb in a temporary folder, run by pg_ctl on a free
// port of this machine (as the user postgres when the tests run as root), stopped and started
// on that same port. Each step waits until the server says it is done (pg_ctl -w).
class Wegwerfcluster {
public:
    Wegwerfcluster() = default;
    ~Wegwerfcluster();
    Wegwerfcluster(const Wegwerfcluster&) = delete;
    Wegwerfcluster& operator=(const Wegwerfcluster&) = delete;

    // Makes and starts the cluster: false, with the reason, when it cannot be had here.
    bool einrichten(QString& grund);
    Datenbankserver server() const;
    // pg_ctl stop -m fast (every session ended), start, restart -m fast: false with the
    // server's words in fehler() when it did not go as asked.
    bool anhalten();
    bool starten();
    bool neu_starten();
    bool laeuft() const { return laeuft_; }
    const QString& fehler() const { return fehler_; }

private:
    // Runs a program of the server's in the cluster's folder (as the server's user where needed).
    bool serverprogramm(const QString& programm, const QStringList& argumente, QString& ausgabe) const;
    bool pg_ctl(const QStringList& argumente);
    QString ordner_;  // the temporary folder: the cluster's data and its log
    QString programme_;
    int port_ = 0;
    bool laeuft_ = false;
    QString fehler_;
};

// Ends on the server (pg_terminate_backend, as its administrator does) every connection this
// program holds open to the server s, and waits until each of them has seen its end (the
// server closed its side). Returns how many it ended.
int serververbindungen_beenden(const Datenbankserver& s);
// Whether the server's client has found the connection of that Qt name broken by itself (it
// read the server's end of it while the program waited for events).
bool serververbindung_vom_client_getrennt(const QString& name);
