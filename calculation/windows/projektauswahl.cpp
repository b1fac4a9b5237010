#include "calculation/windows/projektauswahl.h"

#include "projects/projektdatenbank.h"
#include "projects/windows/projektwahl.h"

namespace kalkulation {

void projektfenster_installieren() {
    projekte::projektwahl_vorbereiten();
}

void projektverwaltung_zeigen() { projektdatenbank_oeffnen(0); }

void projektfenster_entladen() { projektdatenbank_schliessen(); }

}  // namespace kalkulation
