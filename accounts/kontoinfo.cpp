/*
 * Reads the balance of one account cell, finds the cell of a linked account and stores changed
 * account fields. A cell is a class and slot in Kontentabelle, the table in memory. Both storing
 * functions check the cell, then right 3, change the table entry and finally call konto_speichern.
 * The totals come from the balance file instead, one record per cell.
 */
#include "accounts/kontoinfo.h"

#include "accounts/konto_neu.h"
#include "books/buecherdateien.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {
bool infozelle_gueltig(int klasse, int slot) { return klasse >= 0 && klasse < KLASSEN && slot >= 0 && slot < SLOTS; }
KontoSatz& infozelle(int klasse, int slot) {
    return Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
}
}  // namespace

// Both totals are zeroed first and set only after a successful read, so every false return leaves
// 0 in them.
bool kontostand_lesen(int klasse, int slot, double& soll, double& haben) {
    soll = haben = 0;
    if (!infozelle_gueltig(klasse, slot)) return false;
    try {
        Satzdatei& d = buecherdatei(5);
        if (!d.offen() && !saldendatei_oeffnen()) return false;
        const int nr = zellensatz(klasse, slot);
        Satz s(SALDOSATZ_LAENGE);
        {
            // The guard lives only in this block, so it is gone before the record is decoded and,
            // when lesen throws, before the error box waits for the user.
            const Sperrwache sperre = Sperrwache::saetze_sperren_warten(d, nr, nr);
            d.lesen(nr, s);
        }
        const SaldoSatz saldo = SaldoSatz::aus_satz(s);
        soll = saldo.SummeSoll;
        haben = saldo.SummeHaben;
        return true;
    } catch (const Laufzeitfehler& f) {
        fehlerbox_zeigen(QStringLiteral("Fehler !"), f.nummer, f.text);
        return false;
    }
}

int verknuepftes_konto(const QString& text) {
    const QString t = text_fest(text, 5);
    if (trimmen(t).isEmpty()) return -1;
    int kurz = -1;
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = infozelle(klasse, slot);
            if (k.Frei != 1) continue;
            if (text_fest(k.Nummer, 5) == t) return klasse * SLOTS + slot;
            // Only the first short code match is kept, and the search goes on because a number
            // match in a later cell still wins. Class 1, slot 4 gives 1 * 331 + 4 = 335.
            if (kurz < 0 && text_fest(k.Kurzzeichen, 5) == t) kurz = klasse * SLOTS + slot;
        }
    return kurz;
}

bool kontoart_setzen(int klasse, int slot, int struktur, int16_t zeile) {
    if (!infozelle_gueltig(klasse, slot)) return false;
    if (!recht_vorhanden(3)) {
        kein_zugriff_anzeigen();
        return false;
    }
    KontoSatz& k = infozelle(klasse, slot);
    (struktur == 0 ? k.Art1 : k.Art3) = zeile;
    // konto_speichern takes the slot before the class, the reverse of the order used here.
    return konto_speichern(slot, klasse);
}

bool kontoinfo_speichern(int klasse, int slot, const Kontoinfoeingabe& e) {
    if (!infozelle_gueltig(klasse, slot)) return false;
    if (!recht_vorhanden(3)) {
        kein_zugriff_anzeigen();
        return false;
    }
    const QString kurz = text_fest(e.Kurzzeichen, 5);
    if (!kurzzeichen_pruefen(kurz)) return false;
    if (!trimmen(kurz).isEmpty()) {
        for (int c = 0; c < KLASSEN; ++c)
            for (int s = 0; s < SLOTS; ++s) {
                // The account's own cell is skipped, otherwise saving with an unchanged short code
                // would be refused as a duplicate.
                if (c == klasse && s == slot) continue;
                const KontoSatz& a = infozelle(c, s);
                if (text_fest(a.Nummer, 5) == kurz || text_fest(a.Kurzzeichen, 5) == kurz) {
                    fehler_anzeigen(QStringLiteral("Konto existiert bereits !") + QLatin1Char('\r') +
                                        QStringLiteral("Das Kurzzeichen ") + rechts_trimmen(kurz) +
                                        QStringLiteral(" gehört schon zu Konto ") + rechts_trimmen(a.Nummer) +
                                        QStringLiteral("."),
                                    MB_AUSRUF, QStringLiteral("Konten-Info"));
                    return false;
                }
            }
    }
    // k refers to the live table entry, so every refusal has to come before this point.
    KontoSatz& k = infozelle(klasse, slot);
    k.Kurzzeichen = kurz;
    k.Namen1 = text_fest(e.Namen1, 40);
    k.Namen2 = text_fest(e.Namen2, 40);
    k.Namen3 = text_fest(e.Namen3, 40);
    k.Adressschluessel = text_fest(e.Adressschluessel, 40);
    k.Art2 = e.Art2;
    k.UStKennung = e.UstZeilennummer;
    k.UStSpalte = e.UstSpalte;
    k.Unterkonto = text_fest(e.Unterkonto, 5);
    k.Erloeskonto = text_fest(e.Erloeskonto, 5);
    return konto_speichern(slot, klasse);
}
