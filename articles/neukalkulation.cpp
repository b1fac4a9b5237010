/*
 * Sets a new surcharge factor for the articles whose key matches a prefix and works out their
 * material price from list price and discount. The interactive entry point confirms, checks the
 * inputs, opens the database and shows the outcome; the run itself only supplies a calculator for
 * one article, which artikel_blockweise_berechnen applies. The result passes on to the report,
 * which describes a failed run as one that was broken off.
 */
#include "articles/neukalkulation.h"

#include "articles/artikeldatenbank.h"
#include "foundation/meldungen.h"
#include "platform/datenbank_zusatz.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QStringList>

Laufergebnis artikel_neu_berechnen_lauf(Datenbank& db, const QString& praefix, double faktor, const Laufmelder& melder,
                                        int64_t block) {
    const QString faktortext = zahl_text_fuer_feld(faktor, 15);
    // The fields of an article the recalculation reads, in this order.
    enum { PREIS, SATZ, MATERIAL, FAKTOR };
    // The order has to match the enum above, whose names index both the values read and the fields
    // written.
    const QStringList felder = {QStringLiteral("B_Preis"), QStringLiteral("B_Rabattsatz"), QStringLiteral("material"),
                                QStringLiteral("f_material")};
    const Artikelrechner rechner = [&faktortext](const Artikelwerte& a) {
        Artikelberechnung b;
        // Added before any check, so the factor is set in all three outcomes, even where the
        // material price stays as it is.
        b.felder.push_back({FAKTOR, faktortext});
        const QString& preistext = a[PREIS];
        if (trimmen(preistext).isEmpty()) {
            b.zaehler = NEUBERECHNET_OHNE_PREIS;
            return b;
        }
        const double preis = zahl_lesen(preistext);
        // Takes the discount off the list price: 200 with a rate of 25 gives 200 - 200 * 25 / 100
        // = 150.
        const QString material = zahl_text_fuer_feld(preis - preis * zahl_lesen(a[SATZ]) / 100, 15);
        // An empty text means that the number does not fit its field; the old material price is
        // then kept rather than overwritten with nothing.
        if (material.isEmpty()) {
            b.zaehler = NEUBERECHNET_ZU_GROSS;
            return b;
        }
        b.zaehler = NEUBERECHNET;
        b.felder.push_back({MATERIAL, material});
        return b;
    };
    return artikel_blockweise_berechnen(db, praefix_bedingungen(QStringLiteral("kurztext"), praefix), felder, rechner,
                                        melder, block);
}

QString neuberechnung_bericht(const Laufergebnis& e) {
    // After an error its box names it, and the report says how far the run came.
    Laufergebnis stand = e;
    // Only the copy is changed, so the caller can still see from its own result that the run
    // failed.
    if (stand.gescheitert) {
        stand.gescheitert = false;
        stand.abgebrochen = true;
    }
    return laufbericht(stand, QStringLiteral("Neu-Berechnung"),
                       {QStringLiteral("neu berechnet"), QStringLiteral("ohne Listenpreis (nur der Faktor gesetzt)"),
                        QStringLiteral("mit einem Materialpreis, der nicht in sein Feld passt (nur der "
                                       "Faktor gesetzt)"),
                        QString()});
}

// No result means that nothing was calculated: the question was declined, an input was refused or
// the database did not open. A run that failed midway does return its result, with gescheitert
// set.
std::optional<Laufergebnis> artikel_neu_berechnen(const QString& praefix, const QString& faktor,
                                                  const Laufmelder& melder) {
    if (meldung_zeigen(QStringLiteral("Die Artikel werden neu berechnet. Dies kann allerdings mehrere Stunden dauern. "
                                      "Weitermachen ?"),
                       MB_JANEIN + MB_FRAGE, QStringLiteral("Neu-Berechnung")) != ANTWORT_JA)
        return std::nullopt;
    if (praefix.isEmpty()) {
        meldung_zeigen(QStringLiteral("Benötige schon mehr Angaben ..."));
        return std::nullopt;
    }
    // An empty or mistyped factor would set every material price of the group to nothing.
    const double f = zahl_lesen(faktor);
    // Written as a negated comparison so that a value that is not a number is refused as well.
    if (!(f > 0)) {
        meldung_zeigen(QStringLiteral("Bitte einen Zuschlags-Faktor größer als 0 eingeben !"), MB_KRITISCH,
                       QStringLiteral("Neu-Berechnung"));
        return std::nullopt;
    }
    if (!artikeldatenbank_oeffnen(0, 0)) return std::nullopt;
    // The progress display opens first, so that the busy state shows no wait window over it.
    if (melder) melder(Laufstand{});
    warten_beginnen();
    const Laufergebnis e = artikel_neu_berechnen_lauf(Artikeldatenbank, praefix, f, melder);
    // Ended before the report, so that no box opens while the busy state is still on.
    warten_beenden();
    const QString bericht = neuberechnung_bericht(e);
    if (e.gescheitert)
        fehler_anzeigen(QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(e.fehlernummer) +
                            QStringLiteral("\r\n") + e.fehlertext + QStringLiteral("\r\n\r\n") + bericht,
                        MB_KRITISCH, QStringLiteral("Fehler !") + zahl_text(e.fehlernummer));
    else
        meldung_zeigen(bericht, MB_INFORMATION, QStringLiteral("Neu-Berechnung"));
    return e;
}
