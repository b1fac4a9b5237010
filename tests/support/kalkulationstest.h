#pragma once
// What the calculation tests and the tests over several programs share: a fresh program
// folder with the client FIRMA, an empty document with known hourly rates, VAT at 15 % and
// the info database off; and small builders of document lines.
#include "testhilfe.h"

#include "calculation/documents/dokumentdatei.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"

class KalkulationsTest : public OrdnerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The client folder of FIRMA (with "/").
    QString mandantenordner() const { return programmordner() + QStringLiteral("FIRMA/"); }
};

// A normal position of quantity q with material cost and factor (other costs 0).
Dokumentzeile position(double menge, double material, double faktor);
// A line of a kind without prices.
Dokumentzeile zeile_der_art(int16_t art, const QString& langtext = {});
// Puts the lines into Dokument as lines 1 .. n.
void dokument_fuellen(const std::vector<Dokumentzeile>& zeilen);
