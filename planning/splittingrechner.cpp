#include "planning/splittingrechner.h"

#include "foundation/einkommensteuer.h"
#include "platform/laufzeit.h"

namespace {

// The tax of the income by the tariff for the divisor; the tariff receives its own copy.
double tarifsteuer(int divisor, double einkommen) {
    double steuer = 0;
    einkommensteuer_berechnen(steuer, divisor, einkommen);
    return steuer * divisor;
}

}  // namespace

Splittingergebnis splitting_berechnen(const QString& einkommen_text) {
    Splittingergebnis e;
    e.Einkommen = zahl_lesen(einkommen_text);
    e.Steuer_Grundtabelle = tarifsteuer(1, e.Einkommen);
    e.Netto_Grundtabelle = e.Einkommen - e.Steuer_Grundtabelle;
    e.Steuer_Splitting = tarifsteuer(2, e.Einkommen);
    e.Netto_Splitting = e.Einkommen - e.Steuer_Splitting;
    return e;
}

QString splitting_text(double wert) { return zahl_text(wert); }
