#pragma once
// A client year of the test's program folder with the default structures in memory and
// an empty chart.
#include "testhilfe.h"

#include "accounts/kontenarten.h"

#include <QString>
#include <QStringList>

class GliederungTest : public OrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An account in the chart (memory only) with its two type lines.
    KontoSatz& konto_eintragen(int klasse, int slot, const QString& nummer, int16_t art1, int16_t art3);
    QString jahrespfad(const QString& name) const;
    // A text file of the suite: the lines in code page 1252 ended by CR LF.
    static QByteArray zeilen_bytes(const QStringList& zeilen);
};

// Every table of the structures and the chart back to its start value.
void gliederungszustand_zuruecksetzen();
