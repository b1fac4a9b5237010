#pragma once
// What the calculation tests and the tests over several programs share: a fresh program
// folder with the client FIRMA, an empty document with known hourly rates, VAT at 15 % and
// the info database off; and small builders of document lines.
#include "testhilfe.h"

#include "calculation/documents/dokumentdatei.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"

#include <ostream>
#include <vector>

class QLineEdit;

// A line in a test's message: its kind, texts, numbers, unit, costs and factors, quantity and
// prices.
void PrintTo(const Dokumentzeile& z, std::ostream* os);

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
// Puts the lines into Dokument as lines 1 .. n; the slots after them are empty.
void dokument_fuellen(const std::vector<Dokumentzeile>& zeilen);
// The invoice R-103 of 02.03.2026 in Dokument as an earlier version stored it, its line totals
// not rounded: 1,5 × 0,37 "Dübel", 1,5 × 0,37 "Haken", 0,75 × 12,34 "Kabel", 0,5 × 5,05
// "Schelle" (0,555 + 0,555 + 9,255 + 2,525), a sum 12,89, VAT at 15 % 1,9335 and a sum 14,8235.
void fruehere_rechnung_fuellen();
// Hands it over on 03.03.2026 with the gross that version showed, 14,82; true when noted and
// appended to the hand-over file.
bool fruehere_rechnung_uebergeben();
// Types the text into the box key by key after clearing it, as the user types (a comma as the
// comma key): what the box's key handling and check refuse is not taken.
void box_tippen(QLineEdit* box, const QString& text);
// The numbers of the lines of Dokument that differ from those of `vorher` (a copy of its lines).
std::vector<int> geaenderte_zeilen(const std::vector<Dokumentzeile>& vorher);
