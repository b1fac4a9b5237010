/*
 * Keeps the default dunning wording in one constant table and copies it whole over the global
 * Mahntext.
 */
#include "payments/mahntexte.h"

#include "foundation/mahntexte.h"

// The table is built on the first call and kept until the program ends, so the returned reference
// stays usable.
const std::array<QString, 9>& mahntext_vorgaben() {
    // Lines 2 to 4 break the sentence (and "Aus-" / "gleich") as they are printed; line 6
    // ends with a blank.
    static const std::array<QString, 9> vorgaben = {
        QString(),
        QStringLiteral("Sehr geehrte Damen und Herren,"),
        QString::fromUtf8("Die unten aufgeführten Rechnungen sind bereits überfällig. Da auch wir unseren"),
        QString::fromUtf8("Verpflichtungen pünktlich nachkommen müssen, bitten wir Sie um umgehenden Aus-"),
        QStringLiteral("gleich dieser Posten."),
        QString::fromUtf8("Diese Aufstellung berücksichtigt Buchungen bis zum o. g. Datum."),
        QString::fromUtf8("Sollten Sie die fälligen Beträge bereits angewiesen haben, so betrachten Sie "),
        QStringLiteral("bitte dieses Schreiben als gegenstandslos."),
        QString::fromUtf8("Mit freundlichen Grüßen"),
    };
    return vorgaben;
}

// Replaces every entry, so a call after the client's lines were read would discard them.
void mahntext_vorbelegen() { Mahntext = mahntext_vorgaben(); }
