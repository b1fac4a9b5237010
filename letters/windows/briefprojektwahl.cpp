/*
 * Passes setting up and unloading the project window on to the project database's own functions.
 */
#include "letters/windows/briefprojektwahl.h"

#include "projects/projektdatenbank.h"
#include "projects/windows/projektwahl.h"

namespace briefprogramm {

void projektwahl_einrichten() { projekte::projektwahl_vorbereiten(); }

void projektfenster_entladen() { projektdatenbank_schliessen(); }

}  // namespace briefprogramm
