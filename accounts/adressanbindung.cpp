// The chart windows' address ports on the shared address book.
#include "accounts/kontenports.h"
#include "accounts/nachbardienste.h"
#include "addresses/adressdatenbank.h"
#include "foundation/meldungen.h"
#include "platform/laufzeit.h"

// Fills the two address entries of Kontenports: showing the book is passed straight through, while
// reading an address turns a Datenbankfehler into a message and the result false, so the port's
// callers see no such exception.
void adressdienste_einrichten() {
    Kontenports.adressbuch_anzeigen = adressbuch_anzeigen;
    Kontenports.adresse_lesen = [](const QString& schluessel, AdresseSatz& a) {
        try {
            return adresse_lesen(schluessel, a);
        } catch (const Datenbankfehler& f) {
            fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten !\r") + f.text, 0,
                            QStringLiteral("Fehler !") + zahl_text(f.nummer));
            return false;
        }
    };
}
