#pragma once
// What the project tests share: the project database of a test folder (on the engine the
// fixture chooses), rows written straight into its tables, and the program-wide state
// reset before and after each test.
#include "datenbanktest.h"

#include "platform/datenbank.h"

#include <QString>

#include <array>

// Points the project database at the folder and forgets any open one.
void projekttest_vorbereiten(const QString& ordner);
// Unloads the project windows and closes every database the test opened.
void projekttest_aufraeumen();

// Rows written through the database layer, apart from the code under test.
int64_t projekttest_projekt(const QString& nummer, const QString& kurztext, const std::array<QString, 5>& vorgaben = {},
                            const QString& leistungen = QString());
void projekttest_kosten(const QString& nummer, const QString& text, double anzahl,
                        const std::array<QString, 5>& betraege);
void projekttest_leistung(const QString& nummer, const QString& text, const QString& erloes);
// The address MEIER: Meier Jörg, Hauptstr. 1, 12345 Berlin.
void projekttest_adresse_meier();
// A field of the first PROJEKT row with that number, as stored.
QString projekttest_feld(const QString& nummer, const QString& feld);
int64_t projekttest_zeilen(const QString& tabelle);

// A test on the SQLite engine in the test's program folder.
class ProjektTest : public OrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A test on each engine, the project database in the test's data folder.
class ProjektMaschinenTest : public DatenbankTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
