/*
 * Connects a booking's account texts and address data with the open-item lists. The account
 * questions share one lookup that resolves a text to its entry in Kontentabelle. A Postenadresse
 * is filled from the account's address key or from the address book's selection and travels inside
 * Postendaten to offenen_posten_schreiben, which picks the debtor or creditor insert by op_art.
 * The appointment is a separate call that makes the same choice.
 */
#include "booking/offene_posten_erfassen.h"

#include "accounts/kontenarten.h"
#include "accounts/nachbardienste.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/nebendateien.h"
#include "books/offeneposten.h"
#include "books/termine.h"
#include "platform/laufzeit.h"

namespace {

// Null when konto_pruefen rejects the text, else a pointer into Kontentabelle itself, at the cell
// the check left in Kontoposition. The check works on a local copy, so the caller's text stays as
// it was.
const KontoSatz* offeneposten_konto(const QString& text) {
    QString t = text;
    if (!konto_pruefen(t)) return nullptr;
    return &Kontentabelle[static_cast<size_t>(Kontoposition.Klasse)][static_cast<size_t>(Kontoposition.Slot)];
}

}  // namespace

int16_t op_art_des_kontos(const QString& konto, bool sollseite) {
    const KontoSatz* k = offeneposten_konto(konto);
    if (!k) return 0;
    const QString kennung = kontenkennung_des_kontos(*k);
    // The side must fit the kind: a debtor account on the credit side gives 0, not 1.
    if (sollseite && kennung_ist_debitor(kennung)) return 1;
    if (!sollseite && kennung_ist_kreditor(kennung)) return 2;
    return 0;
}

bool konto_ist_kasse(const QString& konto) {
    const KontoSatz* k = offeneposten_konto(konto);
    return k && kennung_ist_kasse(kontenkennung_des_kontos(*k));
}

bool adresse_des_kontos(const QString& konto, Postenadresse& adresse) {
    const KontoSatz* k = offeneposten_konto(konto);
    if (!k) return false;
    const QString schluessel = k->Adressschluessel;
    // A key made up only of null characters and blanks counts as none. They are removed from a
    // copy because the lookup below needs the key as stored.
    if (trimmen(QString(schluessel).remove(QChar(0))).isEmpty()) return false;
    AdresseSatz a;
    if (!adresse_zum_schluessel(schluessel, a)) return false;
    adresse.Name1 = a.NACHNAME;
    adresse.Name2 = a.VORNAME;
    adresse.Strasse = a.STRASSE;
    adresse.Titel = a.TITEL;
    adresse.Ort = a.ort1;
    adresse.Telefon = a.TELEFON;
    adresse.Telefax = a.TELEFAX;
    adresse.Kundennummer = a.KUNDENNR;
    adresse.Bemerkung = a.BEMERKUNG;
    // An address record without a key of its own takes the one it was found by.
    adresse.Adressschluessel = a.SCHLUESSEL.isEmpty() ? rechts_trimmen(schluessel) : a.SCHLUESSEL;
    adresse.PLZ = a.PLZ1;
    return true;
}

bool adresse_aus_adressbuch(Postenadresse& adresse) {
    const auto gewaehlt = adresse_auswaehlen();
    if (!gewaehlt) return false;
    const AdressuebergabeSatz& a = *gewaehlt;
    adresse.Name1 = a.Nachname;
    adresse.Name2 = a.Vorname;
    adresse.Strasse = a.Strasse;
    adresse.Titel = a.Titel;
    adresse.PLZ = a.PLZ1;
    adresse.Ort = a.Ort1;
    adresse.Telefon = a.Telefon;
    adresse.Telefax = a.Telefax;
    adresse.Kundennummer = a.Kundennummer;
    adresse.Bemerkung = a.Bemerkung;
    adresse.Adressschluessel = a.Schluessel;
    return true;
}

bool offenen_posten_schreiben(const Postendaten& p) {
    // Checked first, so the else branch below can only mean a creditor.
    if (p.op_art != 1 && p.op_art != 2) return false;
    OffenerPostenEingabe e;
    e.Name1 = p.adresse.Name1;
    e.Name2 = p.adresse.Name2;
    e.Beleg = p.Beleg;
    // The invoice date with the open year's full year, so no century is guessed.
    e.Forderungsdatum = rechts_trimmen(p.Buchungsdatum) + QLatin1Char('.') + aktuelles_jahr();
    e.Termin = p.Termin;
    e.Gezahlt = 0;
    e.Bemerkungen = p.Text;
    e.Forderung = p.Betrag;
    e.Mahnstufe = 0;
    e.Strasse = p.adresse.Strasse;
    e.Ort = p.adresse.Ort;
    e.Telefon = p.adresse.Telefon;
    e.Telefax = p.adresse.Telefax;
    e.Kundennummer = p.adresse.Kundennummer;
    e.Bemerkung = p.adresse.Bemerkung;
    e.Titel = p.adresse.Titel;
    e.Adressschluessel = p.adresse.Adressschluessel;
    e.PLZ = p.adresse.PLZ;
    bool ok = false;
    // The settlement accounts are the booking's pair swapped: Soll 1400 and Haben 8400 give
    // AusgleichSoll 8400 and AusgleichHaben 1400. A creditor item leaves these four fields at
    // their initial values.
    if (p.op_art == 1) {
        e.KontoSoll = p.Soll;
        e.KontoHaben = p.Haben;
        e.AusgleichSoll = p.Haben;
        e.AusgleichHaben = p.Soll;
        ok = debitor_einfuegen(e);
    } else {
        ok = kreditor_einfuegen(e);
    }
    return ok;
}

void posten_termin_schreiben(int16_t op_art, const QString& name1, const QString& name2, const QString& beleg,
                             const QString& termin) {
    if (op_art == 1)
        forderung_termin_anlegen(name1, name2, beleg, termin);
    else if (op_art == 2)
        verbindlichkeit_termin_anlegen(name1, name2, beleg, termin);
}
