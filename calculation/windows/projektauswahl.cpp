#include "calculation/windows/projektauswahl.h"

#include "articles/artikeluebergabe.h"
#include "calculation/windows/form104.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"

namespace kalkulation {

void projektfenster_installieren() {
    projektdatenbank_vorbelegen();
    projekte::projektstammfenster_einrichten();
    Kalkulationsprojekt_waehlen = projekt_waehlen;
}

void projektverwaltung_zeigen() { projektdatenbank_oeffnen(0); }

std::optional<std::pair<QString, QString>> projekt_waehlen() {
    // Cleared first: a window closed another way leaves no earlier pick behind.
    Uebergabemerker = false;
    if (!projektdatenbank_oeffnen(1) || !Uebergabemerker) return std::nullopt;
    return std::pair{projekte::Projektauswahl.nummer, projekte::Projektauswahl.kurztext};
}

void projektfenster_entladen() { projektdatenbank_schliessen(); }

}  // namespace kalkulation
