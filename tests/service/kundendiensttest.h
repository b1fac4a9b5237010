#pragma once
// The fixture of the customer-service tests: the client folder and the database folder in
// the test's own folder, the program's windows installed, everything closed afterwards.
#include "datenbanktest.h"

#include <QString>

class KundendienstTest : public DatenbankTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Adds an object row and n pieces of work under its number; returns the object's nr.
    int64_t objekt_anlegen(const QString& nummer, const QString& kurztext, int arbeiten = 0);
    int64_t zeilen(const QString& tabelle) const;
};
