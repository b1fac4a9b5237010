/*
 * Passes the calculation program's project commands on to the project database and its windows,
 * and keeps no state of its own.
 */
#include "calculation/windows/projektauswahl.h"

#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"
#include "projects/windows/projektwahl.h"

namespace kalkulation {

void projektfenster_installieren() { projekte::projektwahl_vorbereiten(); }

void projektverwaltung_zeigen() { projektdatenbank_oeffnen(0, projekte::projektstammdaten_zeigen); }

void projektfenster_entladen() { projektdatenbank_schliessen(); }

}  // namespace kalkulation
