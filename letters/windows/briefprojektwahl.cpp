// The project window of the project database as the letter program opens it: for a pick
// from the letter-head dialog's "P".
#include "letters/windows/briefprogramm.h"

#include "letters/windows/brieffenster.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/projektwahl.h"

namespace briefprogramm {

void projektwahl_einrichten() {
    projekte::projektwahl_vorbereiten();
    Briefprojekt_waehlen = projekte::projekt_waehlen;
}

void projektfenster_entladen() { projektdatenbank_schliessen(); }

}  // namespace briefprogramm
