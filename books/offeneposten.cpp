/*
 * Turns the input for an open item into a checked record and puts it into the debtor or creditor
 * list, one flag choosing the side throughout. The input passes a chain of checks against the list
 * in memory, each of which can end it with a message, and only then is the record filled and
 * handed on to be written. The checks read the shared global lists and their last index but change
 * neither. Reminder appointments are a separate path: nothing here makes one when an item is
 * inserted, so the caller asks for it.
 */
#include "books/offeneposten.h"

#include "books/nebendateien.h"
#include "books/termine.h"
#include "foundation/formate.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

// An amount of an open item as the books keep it: a finite number of whole cents.
bool postenbetrag_in_cent(double wert) { return std::isfinite(wert) && cent_runden(wert) == wert; }

// An item of the same debtor or creditor (both name lines) with the same document number is
// the same invoice: a second one doubles what the list says is open, so it goes in only on the
// user's word (No is the default). Items without a document number are not compared.
bool doppelten_posten_zulassen(const std::array<OffenerPostenSatz, OFFENE_POSTEN_MAX + 1>& liste, int letzter,
                               const OffenerPostenEingabe& e, const QString& titel, const OffenerPostenSatz* ohne) {
    // The document number is cut to 20 characters before comparing because the record keeps it cut
    // the same way; two numbers that differ only from character 21 on therefore count as the same.
    const QString beleg = trimmen(text_fest(e.Beleg, 20)), name1 = trimmen(e.Name1), name2 = trimmen(e.Name2);
    if (beleg.isEmpty()) return true;
    // Items stand at 1 to letzter; index 0 is not an item.
    for (int i = 1; i <= letzter; ++i) {
        const OffenerPostenSatz& p = liste[size_t(i)];
        // The item being changed is recognised by its content, not its position, so every record
        // equal to it is passed over.
        if (ohne && p == *ohne) continue;
        if (trimmen(p.Beleg) != beleg || trimmen(p.Name1) != name1 || trimmen(p.Name2) != name2) continue;
        const QString name = trimmen(name1 + QLatin1Char(' ') + name2);
        // The first match decides: the user is asked once, however many items share the number.
        return meldung_zeigen(QStringLiteral("Für ") +
                                  (name.isEmpty() ? QStringLiteral("den Posten ohne Namen") : name) +
                                  QStringLiteral(" steht der Beleg \"") + beleg +
                                  QStringLiteral("\" schon in der Liste der offenen Posten !\rSoll ein zweiter "
                                                 "Posten mit diesem Beleg aufgenommen werden ?"),
                              MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD, titel) == ANTWORT_JA;
    }
    return true;
}

QString postentitel(bool debitor) {
    return debitor ? QStringLiteral("Debitoren-Eingabe") : QStringLiteral("Kreditoren-Eingabe");
}

bool posten_einfuegen(bool debitor, OffenerPostenEingabe& e) {
    const std::optional<OffenerPostenSatz> p = posten_bilden(debitor, e);
    if (!p) return false;
    bool geschrieben = false;
    // No old record is given, only the new one, which makes this an insertion and not a change.
    const Postenergebnis r = offene_posten_aendern(debitor, {std::nullopt, *p}, true, &geschrieben);
    // posten_bilden has checked the list in memory, but the write can still find the list full, so
    // the message is needed here too.
    if (r.ausgang == Eintragsausgang::voll) posten_maximum_melden(debitor);
    return geschrieben && r.angewandt();
}

void posten_termin_anlegen(const QString& name1, const QString& name2, const QString& beleg, const QString& termin,
                           const QString& art_text, int16_t art) {
    // Blanks at the end of each name line go, so that exactly one stands between them; an empty
    // second name leaves that blank at the end.
    const QString text1 = rechts_trimmen(name1) + QLatin1Char(' ') + rechts_trimmen(name2);
    // The label and the document number are joined without a blank: "Forderung:" and 4711 give
    // "Forderung:4711".
    termin_eintragen(termin, standard_uhrzeit_text(), text1, art_text + beleg, 0, 0, 0, 0, art);
}

}  // namespace

void posten_maximum_melden(bool debitor) {
    meldung_zeigen(QStringLiteral("Das Maximum ist erreicht !"), MB_KRITISCH, postentitel(debitor));
}

std::optional<OffenerPostenSatz> posten_bilden(bool debitor, OffenerPostenEingabe& e, const OffenerPostenSatz* ohne) {
    const QString titel = postentitel(debitor);
    const auto& liste = debitor ? Debitorenliste : Kreditorenliste;
    // The clamp keeps a stray last index from leading the search outside the array.
    const int letzter = std::clamp<int>(debitor ? Debitoren_Letzter : Kreditoren_Letzter, 0, OFFENE_POSTEN_MAX);
    // Changing an item needs no new place, so a full list stops only an insertion.
    if (letzter >= OFFENE_POSTEN_MAX && !ohne) {
        posten_maximum_melden(debitor);
        return std::nullopt;
    }
    const double forderung = e.Forderung, gezahlt = e.Gezahlt;
    double termin = 0;
    // 12.34 passes, 12.345 is refused, and so are infinity and NaN; the sign is not tested.
    if (!postenbetrag_in_cent(forderung)) {
        meldung_zeigen(QStringLiteral("Die Forderung ist kein Betrag auf den Cent genau !"), MB_AUSRUF, titel);
        return std::nullopt;
    }
    if (!postenbetrag_in_cent(gezahlt)) {
        meldung_zeigen(QStringLiteral("Die gezahlten Beträge sind kein Betrag auf den Cent genau !"), MB_AUSRUF, titel);
        return std::nullopt;
    }
    // An item without a name and without an amount holds nothing to claim or to pay.
    if (trimmen(e.Name1).isEmpty() && trimmen(e.Name2).isEmpty() && forderung == 0 && gezahlt == 0) {
        meldung_zeigen(QStringLiteral("Ein Posten ohne Namen und ohne Betrag wird nicht aufgenommen !"), MB_AUSRUF,
                       titel);
        return std::nullopt;
    }
    // A blank due date is allowed and leaves termin at 0, which stands for none in the record.
    if (!trimmen(e.Termin).isEmpty()) {
        const QDate d = datum_lesen(e.Termin);
        if (!d.isValid()) {
            meldung_zeigen(QStringLiteral("Der Termin ist kein gültiges Datum !"), MB_AUSRUF, titel);
            return std::nullopt;
        }
        termin = double(tagnummer(d));
    }
    // The question comes after the checks that refuse outright, so the user is not asked about an
    // item that could not go in anyway.
    if (!doppelten_posten_zulassen(liste, letzter, e, titel, ohne)) return std::nullopt;
    // This rewrites the caller's text, so it must run before the date is read below; standing
    // after the last refusal, it leaves the claim date as typed when the item is turned down.
    datum_pruefen(e.Forderungsdatum, 0);
    const QDate forderungsdatum = datum_lesen(e.Forderungsdatum);

    OffenerPostenSatz p;
    p.Name1 = e.Name1;
    p.Name2 = e.Name2;
    p.Beleg = text_fest(e.Beleg, 20);
    p.Forderungsdatum = forderungsdatum.isValid() ? double(tagnummer(forderungsdatum)) : 0;
    p.Termin = termin;
    p.Gezahlt = gezahlt;
    p.Bemerkungen = text_fest(e.Bemerkungen, 80);
    p.Forderung = forderung;
    p.Mahnstufe = e.Mahnstufe;
    p.Strasse = e.Strasse;
    p.Ort = e.Ort;
    p.Telefon = e.Telefon;
    p.Telefax = e.Telefax;
    p.Kundennummer = e.Kundennummer;
    p.Bemerkung = e.Bemerkung;
    p.Anrede = e.Anrede;
    p.Titel = e.Titel;
    p.Adressschluessel = e.Adressschluessel;
    p.PLZ = e.PLZ;
    p.KontoSoll = e.KontoSoll;
    p.KontoHaben = e.KontoHaben;
    p.AusgleichSoll = e.AusgleichSoll;
    p.AusgleichHaben = e.AusgleichHaben;
    return p;
}

bool debitor_einfuegen(OffenerPostenEingabe& eingabe) { return posten_einfuegen(true, eingabe); }

bool kreditor_einfuegen(OffenerPostenEingabe& eingabe) { return posten_einfuegen(false, eingabe); }

void forderung_termin_anlegen(const QString& name1, const QString& name2, const QString& beleg, const QString& termin) {
    posten_termin_anlegen(name1, name2, beleg, termin, QStringLiteral("Forderung:"), 2);
}

void verbindlichkeit_termin_anlegen(const QString& name1, const QString& name2, const QString& beleg,
                                    const QString& termin) {
    posten_termin_anlegen(name1, name2, beleg, termin, QStringLiteral("Verbindlichkeit:"), 3);
}
