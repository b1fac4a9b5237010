/*
 * Settles the address folder and writes it back to the global Adressen_Pfad, so later readers see
 * the completed path; a takeover report appears only when it has text.
 */
#include "addresses/adressablage.h"

#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/textdateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

QString adressordner_ermitteln() {
    if (trimmen(Adressen_Pfad).isEmpty()) Adressen_Pfad = Programmordner;
    Adressen_Pfad = ordner_abschliessen(Adressen_Pfad);
    return Adressen_Pfad;
}

void uebernahmebericht_zeigen(const Datenbank& db) {
    if (!db.uebernahmebericht().isEmpty())
        meldung_zeigen(db.uebernahmebericht(), MB_OK | MB_INFORMATION, db.uebernahmetitel());
}
