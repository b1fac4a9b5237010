#pragma once
// Database tests run on both engines: SQLite in a fresh folder, and PostgreSQL in the
// throw-away cluster that the test command starts (its PGHOST, PGPORT, PGUSER and
// PGDATABASE; the password comes from PGPASSWORD as the server's client reads it).
// Without that cluster the PostgreSQL cases are skipped with the reason shown.
#include "platform/datenbank.h"
#include "testhilfe.h"

#include <QProcess>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

enum class Testmaschine { SQLite, PostgreSQL };

// The cluster of the test command, when one runs.
std::optional<Datenbankserver> testserver();

class DatenbankTest : public OrdnerTest, public ::testing::WithParamInterface<Testmaschine> {
protected:
    void SetUp() override;
    void TearDown() override;
    // A folder of its own for each test (its name also names the schemas on the server).
    QString datenordner() const;
    QString db_pfad(const QString& name) const { return datenordner() + name; }
    bool auf_server() const { return GetParam() == Testmaschine::PostgreSQL; }
};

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
