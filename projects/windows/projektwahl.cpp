#include "projects/windows/projektwahl.h"

#include "articles/artikeluebergabe.h"
#include "platform/datenbank.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"

namespace projekte {

namespace {
// The text as its column of the project table holds it.
QString spaltenbreit(const QString& text, const QString& spalte) {
    const Tabellendefinition tabelle = projekt_tabelle();
    const Felddefinition* feld = tabelle.feld(spalte);
    return feld && feld->groesse > 0 ? text.left(feld->groesse) : text;
}
}  // namespace

void projektwahl_vorbereiten() { projektdatenbank_vorbelegen(); }

std::optional<std::pair<QString, QString>> projekt_waehlen() {
    // Cleared first: a window closed another way leaves no earlier pick behind.
    Uebergabemerker = false;
    if (!projektdatenbank_oeffnen(1, projektstammdaten_zeigen) || !Uebergabemerker) return std::nullopt;
    return std::pair{spaltenbreit(Projektauswahl.nummer, QStringLiteral("nummer")),
                     spaltenbreit(Projektauswahl.kurztext, QStringLiteral("kurztext"))};
}

}  // namespace projekte
