#include "books/saldenaufbau.h"

#include "platform/codepage.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"

#include <QFileInfo>

#include <cstring>
#include <memory>
#include <vector>

Satzdatei& saldendatei() {
    Satzdatei& d = buecherdatei(5);
    if (!d.offen()) d.oeffnen(datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
    return d;
}

// Sums the account's file under a shared lock of the whole file (a posting of another
// program waits for the pass). A missing file sums to zero.
Kontenblattergebnis kontenblatt_summe(const QString& pfad, int von, int bis, Kontensumme& summe) {
    int schluessel = 0, monat = 0;
    return kontenblatt_durchlaufen(pfad, Kontenblattsperre::lesend, Kontenblattfehlend::leer,
                                   [&](const Kontenblattzeile& z) {
                                       int k = 0, m = 0;
                                       bool monat_ok = false;
                                       if (z.datumsschluessel(k, m, monat_ok)) schluessel = k;
                                       if (schluessel < von || schluessel > bis) return;
                                       const Geld sb = Geld::aus_wert(z.soll());
                                       const Geld hb = Geld::aus_wert(z.haben());
                                       summe.soll += sb;
                                       summe.haben += hb;
                                       if (monat_ok) monat = m;
                                       if (monat >= 0 && monat <= 12) {
                                           auto& w = summe.monate[static_cast<size_t>(monat)];
                                           w[0] += sb;
                                           w[1] += hb;
                                       }
                                   });
}

void saldosatz_setzen(char* ziel, double soll, double haben) {
    Saldosatz = SaldoSatz();
    Saldosatz.SummeSoll = soll;
    Saldosatz.SummeHaben = haben;
    saldo_ausgleichen();
    std::memcpy(ziel, Saldosatz.satz().daten().constData(), SALDOSATZ_LAENGE);
}

namespace {

// The account numbers of the chart's cells (empty: no account), by balance record.
using Kontennummern = std::vector<QString>;

// The cells of the chart on disk that hold accounts, their numbers read straight from the
// records (the rebuild needs no more of them), over those of the chart in memory; the chart
// in memory alone without the file.
Kontennummern kontennummern_der_platte(const QString& ordner) {
    Kontennummern nummern(static_cast<size_t>(KONTENZELLEN));
    for (int klasse = 0; klasse < KLASSEN; ++klasse)
        for (int slot = 0; slot < SLOTS; ++slot) {
            const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
            if (k.ist_konto()) nummern[size_t(zellensatz(klasse, slot) - 1)] = k.Nummer;
        }
    const QString pfad = datei_finden(ordner + QStringLiteral("fkonten.rel"));
    if (!QFileInfo::exists(pfad)) return nummern;
    const int laenge = kontendatei_satzlaenge(VERSIONSKENNUNG);
    Satzdatei datei;
    datei.oeffnen(pfad, laenge, false);
    if (Hoechster_Slot < 0 || Hoechster_Slot >= SLOTS || Hoechste_Klasse < 0 || Hoechste_Klasse >= KLASSEN)
        throw Laufzeitfehler(9);
    const Sperrwache sperre = Sperrwache::sperren_warten(datei);
    const int64_t saetze = int64_t(Hoechste_Klasse + 1) * (Hoechster_Slot + 1);
    QByteArray alle;
    datei.lesen_mehrere(1, saetze, alle);
    alle.resize(qsizetype(saetze) * laenge, '\0');
    for (int klasse = 0; klasse <= Hoechste_Klasse; ++klasse)
        for (int slot = 0; slot <= Hoechster_Slot; ++slot) {
            const char* z = alle.constData() + (int64_t(klasse) * (Hoechster_Slot + 1) + slot) * laenge;
            // Frei (a 16-bit number at 145) 1: the cell holds an account; its number at 0, 5 wide.
            if (static_cast<unsigned char>(z[145]) != 1 || z[146] != 0) continue;
            nummern[size_t(zellensatz(klasse, slot) - 1)] = ansi_nach_text(z, 5);
        }
    return nummern;
}

bool saldendaten_der_konten(const Kontennummern& nummern, QByteArray& daten, QString& fehlerdatei, int& fehlernummer) {
    daten = QByteArray(SALDENDATEI_LAENGE, '\0');
    const QString jahr = aktuelles_jahr();
    for (size_t r = 0; r < nummern.size(); ++r) {
        const QString& nummer = nummern[r];
        if (nummer.isEmpty()) continue;
        Kontensumme summe;
        if (kontotext_als_dateiname_ok(nummer)) {
            const Kontenblattergebnis e = kontenblatt_summe(kontenblatt_pfad(jahr, nummer), 0, 31 + 13 * 31, summe);
            if (!e.ok) {
                fehlerdatei = e.datei;
                fehlernummer = e.fehlernummer;
                return false;
            }
        }
        saldosatz_setzen(daten.data() + qsizetype(r) * SALDOSATZ_LAENGE, summe.soll.wert(), summe.haben.wert());
    }
    return true;
}

// Sums every account into FSALDEN.DAT under the whole file's lock.
bool saldendatei_aus_konten(const Kontennummern& nummern, QString& fehlerdatei, int& fehlernummer) {
    bool ok = true;
    try {
        Satzdatei& d = saldendatei();
        // The whole file stays locked while it is rebuilt: a posting of another program
        // waits for its record instead of having its update overwritten.
        const Sperrwache sperre = Sperrwache::sperren_warten(d);
        QByteArray daten;
        // Every account file is read before the first byte is written: one that exists
        // but cannot be read leaves the balance file as it was.
        if (saldendaten_der_konten(nummern, daten, fehlerdatei, fehlernummer)) {
            d.schreiben_mehrere(1, daten);
            if (d.laenge_bytes() > SALDENDATEI_LAENGE) d.kuerzen(KONTENZELLEN);
            d.sync();
        } else {
            ok = false;
        }
    } catch (const Laufzeitfehler& f) {
        fehlernummer = f.nummer;
        ok = false;
    }
    return ok;
}

}  // namespace

bool kontendatei_der_platte(const QString& ordner, Kontentafel& tafel) {
    tafel = Kontentabelle;
    const QString pfad = datei_finden(ordner + QStringLiteral("fkonten.rel"));
    if (!QFileInfo::exists(pfad)) return false;
    const auto platte = std::make_unique<Kontentafel>();
    const int laenge = kontendatei_satzlaenge(VERSIONSKENNUNG);
    Satzdatei datei;
    datei.oeffnen(pfad, laenge, false);
    kontendatei_einlesen(datei, laenge, *platte);
    for (size_t klasse = 0; klasse < size_t(KLASSEN); ++klasse)
        for (size_t slot = 0; slot < size_t(SLOTS); ++slot)
            if ((*platte)[klasse][slot].ist_konto()) tafel[klasse][slot] = (*platte)[klasse][slot];
    return true;
}

Saldenaufbau saldendatei_aus_der_platte_aufbauen(const QString& ordner) {
    Saldenaufbau e;
    try {
        e.ok = saldendatei_aus_konten(kontennummern_der_platte(ordner), e.fehlerdatei, e.fehlernummer);
    } catch (const Laufzeitfehler& f) {
        e.ok = false;
        e.fehlernummer = f.nummer;
    }
    return e;
}
