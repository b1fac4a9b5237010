/*
 * Searches the Kontentabelle, deletes accounts from it and exchanges its cells. Deleting and
 * exchanging test the cell range first, which fails silently, then the user's right, and then the
 * conditions of the action. Only deleting saves a record; an exchange changes nothing but the
 * table in memory.
 */
#include "accounts/kontenplan_pflege.h"

#include "accounts/jahresdienste.h"
#include "books/buecherdateien.h"
#include "books/kontodienste.h"
#include "foundation/meldungen.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <utility>

namespace {
KontoSatz& pflegezelle(int klasse, int slot) {
    return Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
}
bool zelle_gueltig(int klasse, int slot) { return klasse >= 0 && klasse < KLASSEN && slot >= 0 && slot < SLOTS; }
}  // namespace

QStringList kontensuche(const QString& suchbegriff) {
    QStringList treffer;
    warten_beginnen();
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = pflegezelle(klasse, slot);
            if (k.Frei != 1) continue;
            // The fixed widths give each field a fixed place: number at 0, short code at 5, names
            // at 10, 50 and 90, upper account at 130. A search can therefore run across a border:
            // "1000 KA" finds number 1000 with a short code beginning with KA.
            const QString text = text_fest(k.Nummer, 5) + text_fest(k.Kurzzeichen, 5) + text_fest(k.Namen1, 40) +
                                 text_fest(k.Namen2, 40) + text_fest(k.Namen3, 40) + text_fest(k.Unterkonto, 5);
            // The size is tested before the append, so the 101st hit still goes in and later ones
            // are dropped while the loop runs on.
            if (text.contains(suchbegriff, Qt::CaseSensitive) && treffer.size() <= 100)
                treffer << kontotext_bilden(slot, klasse);
        }
    warten_beenden();
    return treffer;
}

bool konto_entfernen(int klasse, int slot) {
    if (!zelle_gueltig(klasse, slot)) return false;
    if (!recht_vorhanden(3)) {
        kein_zugriff_anzeigen();
        return false;
    }
    KontoSatz& k = pflegezelle(klasse, slot);
    const QString titel = text_fest(k.Nummer, 5) + QLatin1Char(' ') + text_fest(k.Kurzzeichen, 5);
    if (ist_systemkonto(klasse, slot)) {
        fehler_anzeigen(QStringLiteral("Ein Systemkonto (EBK, SBK, GuV, EK) kann nicht gelöscht werden !"), MB_KRITISCH,
                        titel);
        return false;
    }
    // One record is still allowed, the same limit that konto_anlegen applies to a file it finds.
    if (kontenblatt_saetze(k.Nummer) > 1) {
        fehler_anzeigen(QStringLiteral("Hier existieren schon Buchungen! Es ist kein löschen möglich!"), MB_KRITISCH,
                        titel);
        return false;
    }
    if (frage_zeigen(QStringLiteral("Wollen Sie dieses Konto wirklich löschen ?"), MB_JANEIN + MB_FRAGE, titel) !=
        ANTWORT_JA)
        return false;
    // This call takes the slot first, the next one the class first. The cell must be cleared
    // before it is saved, because the saving is meant to store the cleared state.
    konto_loeschen(slot, klasse);
    return kontosatz_sichern(klasse, slot);
}

// Needs only one cell, so a source can be tested before a target is chosen; konten_tauschen tests
// both cells again.
bool tauschquelle_zulaessig(int klasse, int slot) {
    return zelle_gueltig(klasse, slot) && !ist_systemkonto(klasse, slot);
}

bool konten_tauschen(int qk, int qs, int zk, int zs) {
    if (!zelle_gueltig(qk, qs) || !zelle_gueltig(zk, zs)) return false;
    if (!recht_vorhanden(3)) {
        kein_zugriff_anzeigen();
        return false;
    }
    if (Jahresstatus != 0) {
        fehler_anzeigen(QStringLiteral("Nach dem Jahresabschluß und bei offener Eröffnungsbilanz können keine Konten "
                                       "vertauscht werden !"),
                        MB_AUSRUF, QStringLiteral("Vertauschen"));
        return false;
    }
    if (ist_systemkonto(qk, qs) || ist_systemkonto(zk, zs)) {
        fehler_anzeigen(QStringLiteral("Ein Systemkonto (EBK, SBK, GuV, EK) kann nicht verschoben werden !"), MB_AUSRUF,
                        QStringLiteral("Vertauschen"));
        return false;
    }
    std::swap(pflegezelle(qk, qs), pflegezelle(zk, zs));
    return true;
}
