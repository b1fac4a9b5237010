#pragma once
// What the tests of the article unit share: the client's article database in the test's
// data folder (on the engine of the test), no article window installed, and discount rows
// put straight into a database.
#include "articles/artikeldatenbank.h"
#include "datenbanktest.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"

class ArtikelTest : public DatenbankTest {
protected:
    // Whether SetUp opens the article database (creating it); a test of the opening itself
    // says no.
    virtual bool artikeldatenbank_gleich_bereit() const { return true; }
    void SetUp() override {
        DatenbankTest::SetUp();
        if (IsSkipped()) return;
        Waren_Pfad = datenordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        Artikelfenster = {};
        if (artikeldatenbank_gleich_bereit()) ASSERT_TRUE(artikeldatenbank_bereitstellen());
        meldungen_.leeren();
    }
    void TearDown() override {
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Artikeldatenbank_erweitert = false;
        DatenbankTest::TearDown();
    }
};

// A row of the discount rates: supplier, discount group, kind ("1" percent, "2" factor)
// and rate.
inline void testrabatt_anlegen(Datenbank& db, const QString& firma, const QString& gruppe, const QString& art,
                               const QString& satz) {
    Recordset r = db.recordset(QStringLiteral("RABATTE"));
    r.neu();
    r.setzen(QStringLiteral("Firma"), firma);
    r.setzen(QStringLiteral("Warengruppe"), gruppe);
    r.setzen(QStringLiteral("Kennziffer"), art);
    r.setzen(QStringLiteral("Satz"), satz);
    r.speichern();
}
