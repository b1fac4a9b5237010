#pragma once
// The income-tax splitting calculator: for one taxable income the tax by the Grundtabelle
// (single assessment) and by the splitting method (twice the tax of half the income), and
// the income left after each.
#include <QString>

struct Splittingergebnis {
    double Einkommen = 0;
    double Steuer_Grundtabelle = 0;
    double Netto_Grundtabelle = 0;
    double Steuer_Splitting = 0;
    double Netto_Splitting = 0;
};

// The income is the number the text begins with ("." as decimal point; no number is 0).
Splittingergebnis splitting_berechnen(const QString& einkommen_text);

// A result as the window shows it: a blank before a value that is not negative, "-"
// before a negative one, "." as decimal point, no trailing zeros.
QString splitting_text(double wert);
