// The project window of the project database as the letter program opens it: for a pick
// from the letter-head dialog's "P".
#include "letters/windows/briefprogramm.h"

#include "projects/projektdatenbank.h"
#include "projects/windows/projektwahl.h"

namespace briefprogramm {

void projektwahl_einrichten() {
    projekte::projektwahl_vorbereiten();
}

void projektfenster_entladen() { projektdatenbank_schliessen(); }

}  // namespace briefprogramm
