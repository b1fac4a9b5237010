// The project window of the project database as the letter program opens it: for a pick
// from the letter-head dialog's "P".
#include "letters/windows/briefprogramm.h"

#include "articles/artikeluebergabe.h"
#include "letters/windows/brieffenster.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"

namespace briefprogramm {

void projektwahl_einrichten() {
    projektdatenbank_vorbelegen();
    projekte::projektstammfenster_einrichten();
    Briefprojekt_waehlen = []() -> std::optional<std::pair<QString, QString>> {
        // Cleared first: a window closed another way leaves no earlier pick behind.
        Uebergabemerker = false;
        if (!projektdatenbank_oeffnen(1) || !Uebergabemerker) return std::nullopt;
        return std::pair{projekte::Projektauswahl.nummer, projekte::Projektauswahl.kurztext};
    };
}

void projektfenster_entladen() { projektdatenbank_schliessen(); }

}  // namespace briefprogramm
