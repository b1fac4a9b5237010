// A DTAUS file of 10,000 transfers: the records built (A, one C each, E with the control
// totals) and the file written under its temporary name and renamed to DTAUS0.
#include "benchlauf.h"

#include "payments/dta.h"
#include "platform/laufzeit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Times the building of a DTAUS file in memory, once alone and once together with writing it to a
// temporary folder. Transfers, bank and selection are prepared before the timed loops, so the
// figures leave out their cost. Both benchmarks compare the length with 256 + 256 * ANZAHL, which
// is 2,560,256 bytes, so a result with missing records is reported as an error and not as a fast
// run.
constexpr int ANZAHL = 10000;

QVector<UeberweisungSatz> ueberweisungen() {
    QVector<UeberweisungSatz> l;
    l.reserve(ANZAHL);
    for (int i = 0; i < ANZAHL; ++i) {
        UeberweisungSatz u = UeberweisungSatz::leer();
        u.EMPF_NAME = text_fest(QStringLiteral("Empfänger Nr. %1 Müller").arg(i), 27);
        u.EMPF_KONTO = text_fest(QString::number(1000000 + i * 7), 10);
        // The bank codes run from 10020030 to 10021029 and repeat after 1,000 transfers, while the
        // account numbers above all differ.
        u.EMPF_BLZ = QString::number(10020030 + i % 1000);
        // The amounts rise from 0.01 for i = 0 to 100.00 + 9999 = 10,099.00 for the last transfer,
        // so none is zero.
        u.BETRAG = 0.01 * (i % 100000 + 1) + i;
        u.VERW1 = text_fest(QStringLiteral("Rechnung %1 vom 13.12.").arg(i), 27);
        u.VERW2 = text_fest(QStringLiteral("Kunde Straße (Büro)"), 27);
        u.VERW3 = text_fest(QStringLiteral("Zweck 3"), 27);
        u.AG = text_fest(QStringLiteral("Müller & Söhne,Köln"), 27);
        l.append(u);
    }
    return l;
}

BankSatz bank() {
    BankSatz b;
    b.Name = text_fest(QStringLiteral("Stadtsparkasse"), 27);
    b.BLZ = QStringLiteral("37050198");
    b.Konto = text_fest(QStringLiteral("1234567"), 10);
    return b;
}

DtaAuswahlSatz auswahl() {
    DtaAuswahlSatz a;
    a.Zahlungsart = 6;
    return a;
}

void BM_DtausBilden(benchmark::State& state) {
    const auto l = ueberweisungen();
    const BankSatz b = bank();
    const DtaAuswahlSatz a = auswahl();
    for (auto _ : state) {
        // A new totals record in each iteration keeps sums of an earlier run out of the next one.
        DtaSummenSatz s;
        QByteArray d = dtaus_bilden(l, b, a, QStringLiteral("Müller & Söhne GmbH"), QDate(2026, 12, 13), &s);
        benchmark::DoNotOptimize(d.data());
        if (d.size() != 256 + 256 * ANZAHL) state.SkipWithError("falsche Länge");
    }
    state.SetItemsProcessed(state.iterations() * ANZAHL);
}
BENCHMARK(BM_DtausBilden)->Unit(benchmark::kMillisecond);

void BM_DtausBildenUndSchreiben(benchmark::State& state) {
    const auto l = ueberweisungen();
    const BankSatz b = bank();
    const DtaAuswahlSatz a = auswahl();
    QTemporaryDir ordner;
    for (auto _ : state) {
        const QByteArray d = dtaus_bilden(l, b, a, QStringLiteral("Müller & Söhne GmbH"), QDate(2026, 12, 13));
        // The folder stays the same over all iterations, so from the second one on a DTAUS0 is
        // already there to be replaced.
        dtaus_schreiben(ordner.path(), d);
    }
    // Checked once after the loop, which keeps the file query out of the timing; it sees the file
    // of the last iteration.
    if (QFileInfo(ordner.path() + QStringLiteral("/DTAUS0")).size() != 256 + 256 * ANZAHL)
        state.SkipWithError("falsche Länge");
    state.SetItemsProcessed(state.iterations() * ANZAHL);
}
BENCHMARK(BM_DtausBildenUndSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
