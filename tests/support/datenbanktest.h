#pragma once
// Database tests run on both engines: SQLite in a fresh folder, and PostgreSQL in the
// throw-away cluster that the test command starts (its PGHOST, PGPORT, PGUSER and
// PGDATABASE; the password comes from PGPASSWORD as the server's client reads it).
// Without that cluster the PostgreSQL cases are skipped with the reason shown.
#include "platform/datenbank.h"
#include "testhilfe.h"

#include <optional>
#include <ostream>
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
