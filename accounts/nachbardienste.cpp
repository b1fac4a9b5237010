/*
 * Brings addresses from the address book to the account windows, through callbacks in Kontenports
 * and a hand-over record read by named keys. Choosing an address goes through that record; looking
 * one up by its key asks a callback directly.
 */
#include "accounts/nachbardienste.h"

#include "accounts/kontenports.h"

#include "addresses/adressuebergabe.h"
#include "foundation/globale.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

AdressuebergabeSatz adressuebergabe_lesen() {
    const Adressuebergabe u = adressuebergabe_einlesen();
    AdressuebergabeSatz a;
    a.Anrede = u.wert(QStringLiteral("Anrede"));
    a.Nachname = u.wert(QStringLiteral("Nachname"));
    a.Vorname = u.wert(QStringLiteral("Vorname"));
    a.Titel = u.wert(QStringLiteral("Titel"));
    a.Strasse = u.wert(QStringLiteral("Straße"));
    a.PLZ1 = u.wert(QStringLiteral("PLZ1"));
    a.Ort1 = u.wert(QStringLiteral("Ort1"));
    a.Telefon = u.wert(QStringLiteral("Telefon"));
    a.Telefax = u.wert(QStringLiteral("Telefax"));
    a.Kundennummer = u.wert(QStringLiteral("kundennr"));
    a.Bemerkung = u.wert(QStringLiteral("Bemerkung"));
    a.Schluessel = u.wert(QStringLiteral("Schluessel"));
    a.Bank = u.wert(QStringLiteral("Bank"));
    a.BLZ = u.wert(QStringLiteral("BLZ"));
    a.Konto = u.wert(QStringLiteral("Konto"));
    return a;
}

void adressuebergabe_leeren() { adressuebergabe_entfernen(); }

bool adressbuch_oeffnen(int16_t auswahl, int16_t zeigen) {
    if (!Kontenports.adressbuch_anzeigen) return false;
    // The flag is up only while the callback runs with -1 for both arguments; afterwards it is 0,
    // whatever it held before.
    if (auswahl == -1 && zeigen == -1) ModalerDialog = -1;
    const bool uebergeben = Kontenports.adressbuch_anzeigen(auswahl, zeigen);
    if (auswahl == -1 && zeigen == -1) ModalerDialog = 0;
    return uebergeben;
}

std::optional<AdressuebergabeSatz> adresse_auswaehlen() {
    // Emptied before opening so that a leftover address cannot pass for the new choice, and again
    // once it has been read.
    adressuebergabe_leeren();
    if (!adressbuch_oeffnen(-1, -1)) return std::nullopt;
    AdressuebergabeSatz a = adressuebergabe_lesen();
    adressuebergabe_leeren();
    return a;
}

bool adresse_zum_schluessel(const QString& schluessel, AdresseSatz& adresse) {
    // A key of blanks only becomes empty and gives false without a call, leaving adresse as it
    // was.
    const QString k = rechts_trimmen(schluessel);
    if (k.isEmpty() || !Kontenports.adresse_lesen) return false;
    return Kontenports.adresse_lesen(k, adresse);
}
