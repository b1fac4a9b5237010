/*
 * Turns the account files into balance records, one per cell of the chart, and writes them as a
 * whole file. The two rebuilds differ in the chart they pass (the one in memory, or the accounts
 * on disk laid over it) and in whether they show a message. Both go through saldendatei_aus_tafel,
 * which locks FSALDEN.DAT, has all bytes built in memory and only then writes.
 * saldendaten_berechnen stops at the bytes and leaves the balance file alone. Each record is put
 * together in the global Saldosatz, whose former content is lost.
 */
#include "books/saldenaufbau.h"

#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QFileInfo>

#include <cstring>
#include <memory>

// Opens the file on demand, so callers need no opening step of their own; they all work on the one
// shared object.
Satzdatei& saldendatei() {
    Satzdatei& d = buecherdatei(5);
    if (!d.offen()) d.oeffnen(datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
    return d;
}

// Sums the account's file under a shared lock of the whole file (a posting of another
// program waits for the pass). A missing file sums to zero.
Kontenblattergebnis kontenblatt_summe(const QString& pfad, int von, int bis, Kontensumme& summe) {
    // Both values outlive the single line: a line without a readable date counts under the date of
    // the line before it. Until the first date the key is 0, so such lines count only when von is
    // 0 or less. The amounts are added to summe, which the caller must therefore pass in fresh.
    int schluessel = 0, monat = 0;
    return kontenblatt_durchlaufen(pfad, Kontenblattsperre::lesend, Kontenblattfehlend::leer,
                                   [&](const Kontenblattzeile& z) {
                                       int k = 0, m = 0;
                                       bool monat_ok = false;
                                       if (z.datumsschluessel(k, m, monat_ok)) schluessel = k;
                                       // The key is taken over before this test, the month after
                                       // it: a line outside the range moves the date on for
                                       // undated lines that follow, but leaves the month alone.
                                       if (schluessel < von || schluessel > bis) return;
                                       const Geld sb = Geld::aus_wert(z.soll());
                                       const Geld hb = Geld::aus_wert(z.haben());
                                       summe.laufsaldo += sb - hb;
                                       summe.soll += sb;
                                       summe.haben += hb;
                                       if (monat_ok) monat = m;
                                       // A month above 12 still counts in the totals and the
                                       // running balance; it just has no row of its own.
                                       if (monat >= 0 && monat <= 12) {
                                           auto& w = summe.monate[static_cast<size_t>(monat)];
                                           w[0] += sb;
                                           w[1] += hb;
                                       }
                                   });
}

// ziel must have room for SALDOSATZ_LAENGE bytes. Saldosatz is emptied first so that nothing of
// the previous account stays, and both totals must be in it before saldo_ausgleichen, which takes
// no arguments and works on that record.
void saldosatz_setzen(char* ziel, double soll, double haben) {
    Saldosatz = SaldoSatz();
    Saldosatz.SummeSoll = soll;
    Saldosatz.SummeHaben = haben;
    saldo_ausgleichen();
    std::memcpy(ziel, Saldosatz.satz().daten().constData(), SALDOSATZ_LAENGE);
}

namespace {

bool saldendaten_der_tafel(const Kontentafel& tafel, QByteArray& daten, QString& fehlerdatei, int& fehlernummer) {
    // Starting from zero bytes gives cells without an account an empty record. After a false
    // return daten is only partly filled and must not be written.
    daten = QByteArray(SALDENDATEI_LAENGE, '\0');
    for (int klasse = 0; klasse < KLASSEN; ++klasse) {
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = tafel[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            if (!k.ist_konto()) continue;
            Kontensumme summe;
            if (kontotext_als_dateiname_ok(k.Nummer)) {
                // The range 0 to 434 takes in the whole year: 31.12. has the key 31 + 12 * 31 =
                // 403. It begins at 0 so that lines before the first readable date count too.
                const Kontenblattergebnis e =
                    kontenblatt_summe(kontenblatt_pfad(aktuelles_jahr(), k.Nummer), 0, 31 + 13 * 31, summe);
                if (!e.ok) {
                    fehlerdatei = e.datei;
                    fehlernummer = e.fehlernummer;
                    return false;
                }
            }
            // Record numbers start at 1, byte offsets at 0: record 3 begins at 2 *
            // SALDOSATZ_LAENGE.
            saldosatz_setzen(daten.data() + (zellensatz(klasse, slot) - 1) * SALDOSATZ_LAENGE, summe.soll.wert(),
                             summe.haben.wert());
        }
    }
    return true;
}

// Sums every account of the chart into FSALDEN.DAT under the whole file's lock.
bool saldendatei_aus_tafel(const Kontentafel& tafel, QString& fehlerdatei, int& fehlernummer) {
    bool ok = true;
    try {
        Satzdatei& d = saldendatei();
        // The whole file stays locked while it is rebuilt: a posting of another program
        // waits for its record instead of having its update overwritten.
        const Sperrwache sperre = Sperrwache::sperren_warten(d);
        QByteArray daten;
        // Every account file is read before the first byte is written: one that exists
        // but cannot be read leaves the balance file as it was.
        if (saldendaten_der_tafel(tafel, daten, fehlerdatei, fehlernummer)) {
            // One write from record 1 covers the whole length, so a file that was too short is
            // filled up; one that was too long is cut to the number of cells. The sync comes while
            // the lock is still held.
            d.schreiben_mehrere(1, daten);
            if (d.laenge_bytes() > SALDENDATEI_LAENGE) d.kuerzen(KONTENZELLEN);
            d.sync();
        } else {
            ok = false;
        }
    } catch (const Laufzeitfehler& f) {
        // Here fehlerdatei is left alone, and that is how a caller tells trouble with the balance
        // file from an account file that cannot be read.
        fehlernummer = f.nummer;
        ok = false;
    }
    return ok;
}

}  // namespace

bool saldendaten_berechnen(QByteArray& daten, QString& fehlerdatei, int& fehlernummer) {
    return saldendaten_der_tafel(Kontentabelle, daten, fehlerdatei, fehlernummer);
}

bool kontendatei_der_platte(const QString& ordner, Kontentafel& tafel) {
    // The chart in memory goes in first, so tafel is usable even when the result is false.
    tafel = Kontentabelle;
    const QString pfad = datei_finden(ordner + QStringLiteral("fkonten.rel"));
    if (!QFileInfo::exists(pfad)) return false;
    const auto platte = std::make_unique<Kontentafel>();
    const int laenge = kontendatei_satzlaenge(VERSIONSKENNUNG);
    Satzdatei datei;
    datei.oeffnen(pfad, laenge, false);
    kontendatei_einlesen(datei, laenge, *platte);
    // An account on disk wins over the one in memory; an empty cell on disk does not clear an
    // account that memory still has.
    for (size_t klasse = 0; klasse < size_t(KLASSEN); ++klasse)
        for (size_t slot = 0; slot < size_t(SLOTS); ++slot)
            if ((*platte)[klasse][slot].ist_konto()) tafel[klasse][slot] = (*platte)[klasse][slot];
    return true;
}

bool saldendatei_aus_der_platte_aufbauen(const QString& ordner) {
    const auto tafel = std::make_unique<Kontentafel>();
    // The result can be ignored, since without the file tafel holds the chart in memory. The
    // account files and FSALDEN.DAT are found through the current year and not through ordner, so
    // ordner must be that year's folder, with its closing separator.
    kontendatei_der_platte(ordner, *tafel);
    QString fehlerdatei;
    int fehlernummer = 0;
    return saldendatei_aus_tafel(*tafel, fehlerdatei, fehlernummer);
}

bool saldendatei_aufbauen() {
    warten_beginnen();
    QString fehlerdatei;
    int fehlernummer = 0;
    const bool ok = saldendatei_aus_tafel(Kontentabelle, fehlerdatei, fehlernummer);
    // Reached after a Laufzeitfehler as well, because saldendatei_aus_tafel catches it. Waiting
    // ends before the message box opens.
    warten_beenden();
    if (!fehlerdatei.isEmpty()) {
        meldung_zeigen(buecherdatei_fehlermeldung(QStringLiteral("Die Kontodatei"), fehlerdatei, fehlernummer) +
                           QStringLiteral("\rDie Salden wurden nicht neu aufgebaut; FSALDEN.DAT bleibt, wie sie war."),
                       MB_KRITISCH, QStringLiteral("Salden: Fehler !"));
    }
    return ok;
}
