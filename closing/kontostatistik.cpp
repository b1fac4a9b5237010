/*
 * Reads one account's bookings and sums them by month or by day for the statistics.
 * kontobewegungen_lesen passes each record to a callback; the two calculating functions collect
 * cents in Geld values there and turn them into doubles only after the pass, so adding up brings
 * in no binary rounding errors. When the reader reports a failure, the partial sums are thrown
 * away, the user is told, and an empty result with gelesen false goes back. saldosatz_lesen stands
 * apart and fetches one stored balance record.
 */
#include "closing/kontostatistik.h"

#include "books/buecherdateien.h"
#include "books/startwerte.h"
#include "books/salden.h"
#include "foundation/dateidienste.h"
#include "foundation/meldungen.h"
#include "platform/geld.h"
#include "platform/dateien.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QFileInfo>

#include <cmath>

Kontenblattergebnis kontobewegungen_lesen(const QString& nummer,
                                          const std::function<void(const Kontobewegung&)>& nehmen) {
    // One object is refilled for each record, so nehmen sees its contents only during the call and
    // must copy what it wants to keep.
    Kontobewegung b;
    return konto_durchlaufen(nummer, Kontenblattsperre::lesend, Kontenblattfehlend::leer,
                             [&](const Kontenblattzeile& z) {
                                 b.Buchungsartcode = z.buchungsartcode();
                                 b.Datum = z.datum();
                                 b.Soll = z.soll();
                                 b.Haben = z.haben();
                                 nehmen(b);
                             });
}

namespace {
// A statistic of an account file that could not be read in full is not drawn: said once,
// naming the file.
void statistikfehler_melden(const Kontenblattergebnis& e) {
    meldung_zeigen(e.meldung() + QStringLiteral("\rDie Statistik wird nicht gezeigt."), MB_KRITISCH,
                   QStringLiteral("Kontenstatistik"));
}
}  // namespace

int bewegung_monat(const Kontobewegung& b) { return static_cast<int>(zahl_lesen(b.Datum.mid(3, 2))); }
int bewegung_tag(const Kontobewegung& b) { return static_cast<int>(zahl_lesen(b.Datum.mid(0, 2))); }

// Each month takes 31 slots whatever its length: 1 February gets 2 * 31 + 1 - 31 = 32 and 31
// December gets 372. The 30th of February is accepted too, as slot 61.
int tagesslot(int tag, int monat) {
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12) return 0;
    return monat * 31 + tag - 31;
}

Monatsstatistik monatsstatistik_rechnen(const QString& nummer) {
    Monatsstatistik m;
    warten_beginnen();
    const QString normal = Buchungsart[0].Code;
    // The sums in whole cents, the chart's numbers taken from them.
    std::array<Geld, 13> soll{}, haben{};
    const Kontenblattergebnis e = kontobewegungen_lesen(nummer, [&](const Kontobewegung& b) {
        const int monat = bewegung_monat(b);
        if (monat < 1 || monat > 12 || b.Buchungsartcode != normal) return;
        soll[size_t(monat)] += Geld::aus_wert(b.Soll);
        haben[size_t(monat)] += Geld::aus_wert(b.Haben);
    });
    for (size_t k = 1; k <= 12; ++k) {
        m.Soll[k] = soll[k].wert();
        m.Haben[k] = haben[k].wert();
    }
    if (!e.ok) {
        // The wait state ends before the message is shown; each return path has to end it itself.
        warten_beenden();
        statistikfehler_melden(e);
        Monatsstatistik leer;
        leer.gelesen = false;
        return leer;
    }
    for (int k = 1; k <= 12; ++k)
        m.Skala = std::max({m.Skala, std::fabs(m.Soll[size_t(k)]), std::fabs(m.Haben[size_t(k)])});
    warten_beenden();
    return m;
}

Jahresstatistik jahresstatistik_rechnen(const QString& nummer) {
    Jahresstatistik j;
    warten_beginnen();
    std::vector<Geld> soll(j.Soll.size()), haben(j.Haben.size());
    const Kontenblattergebnis e = kontobewegungen_lesen(nummer, [&](const Kontobewegung& b) {
        const int slot = tagesslot(bewegung_tag(b), bewegung_monat(b));
        // Dates without a valid slot are left out here, so index 0 stays zero and adds nothing to
        // the balance.
        if (slot == 0) return;
        soll[size_t(slot)] += Geld::aus_wert(b.Soll);
        haben[size_t(slot)] += Geld::aus_wert(b.Haben);
    });
    if (!e.ok) {
        warten_beenden();
        statistikfehler_melden(e);
        Jahresstatistik leer;
        leer.gelesen = false;
        return leer;
    }
    Geld saldo;
    for (int s = 0; s <= TAGESSLOTS; ++s) {
        // Slots without bookings carry the balance on: 100 Soll in slot 1 and 30 Haben in slot 3
        // give 100, 100, 70.
        saldo += soll[size_t(s)] - haben[size_t(s)];
        j.Soll[size_t(s)] = soll[size_t(s)].wert();
        j.Haben[size_t(s)] = haben[size_t(s)].wert();
        j.Saldo[size_t(s)] = saldo.wert();
        j.Skala = std::max(
            {j.Skala, std::fabs(j.Soll[size_t(s)]), std::fabs(j.Haben[size_t(s)]), std::fabs(j.Saldo[size_t(s)])});
    }
    warten_beenden();
    return j;
}

bool saldosatz_lesen(int klasse, int slot, SaldoSatz& satz) {
    satz = SaldoSatz();
    try {
        Satzdatei d;
        d.oeffnen_lesend(datei_finden(jahresordner() + QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
        const Sperrwache sperre = Sperrwache::lesesperre_warten(d);
        Satz s;
        const bool gelesen = d.lesen(zellensatz(klasse, slot), s);
        // satz was cleared at the start and is filled only after a successful read, so the caller
        // finds no leftovers when false comes back.
        if (gelesen) satz = SaldoSatz::aus_satz(s);
        return gelesen;
    } catch (const Laufzeitfehler&) {
        return false;
    }
}
