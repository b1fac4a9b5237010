// Rebuilding a year of 20,000 bookings over 331 accounts from its journal into a new
// folder: account files, journal, tables and the balance file summed from them.
#include "benchjahr.h"
#include "benchlauf.h"
#include "booking/journal_neubuchung.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Posts a year of random bookings, then repeatedly posts its journal again into a new folder and
// times each rebuild. The balance file of the first posting is kept as a reference, and each
// rebuilt one must match it byte for byte, so a fast but differing result fails the benchmark.
// After each rebuild the year is closed and Mandantenkontext restored, which gives the next one
// the same starting state. The best time reaches main through neubuchung_bester_ms.
constexpr int NEUBUCHUNG_BUCHUNGEN = 20000;
constexpr int NEUBUCHUNG_KONTEN = 331;
double neubuchung_bester_ms = 0;

// Numbers rise in steps of ten: 1000, 1010, up to 4300 for index 330.
QString neubuchung_nummer(int i) { return QString::number(1000 + 10 * i); }

void journal_neu_buchen_20000(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString basis = ordner.path() + QLatin1Char('/');
    benchjahr_anlegen(basis, NEUBUCHUNG_KONTEN, neubuchung_nummer);
    // A copy, so the source path stays fixed whatever a rebuild does to the context.
    const QString quelle = Mandantenkontext.Jahresordner;
    Buchungsjahr = QStringLiteral("2024");
    if (!jahresdaten_schreiben()) {
        state.SkipWithError("year header not written");
        return;
    }
    if (!benchjahr_zufallsbuchungen(NEUBUCHUNG_KONTEN, NEUBUCHUNG_BUCHUNGEN, neubuchung_nummer)) {
        state.SkipWithError("posting failed");
        return;
    }
    // The year is closed before its balance file is read as the reference.
    benchjahr_schliessen();
    QFile gebucht(quelle + QStringLiteral("FSALDEN.DAT"));
    gebucht.open(QIODevice::ReadOnly);
    const QByteArray salden = gebucht.readAll();

    double bester = 1e300;
    int lauf = 0;
    const MandantenkontextSatz kontext = Mandantenkontext;
    for (auto _ : state) {
        // Each rebuild gets its own folder name, NEU1, NEU2 and so on, and so does not meet the
        // files of the one before.
        const QString name = QStringLiteral("NEU%1").arg(++lauf);
        QElapsedTimer uhr;
        uhr.start();
        if (!journal_neu_buchen(quelle, basis, name, {})) {
            state.SkipWithError("re-posting failed");
            return;
        }
        // Taken before closing and comparing, so neither counts towards the best time, though the
        // benchmark's own timer includes both.
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (ms < bester) bester = ms;
        benchjahr_schliessen();
        QFile neu(basis + name + QStringLiteral("/FSALDEN.DAT"));
        neu.open(QIODevice::ReadOnly);
        if (neu.readAll() != salden) state.SkipWithError("balance file differs from the posted one");
        Mandantenkontext = kontext;
    }
    neubuchung_bester_ms = bester;
    // Milliseconds are turned into seconds first: 500 ms for 20,000 bookings gives 40,000 per
    // second.
    state.counters["Buchungen/s"] = NEUBUCHUNG_BUCHUNGEN / (bester / 1000);
}
BENCHMARK(journal_neu_buchen_20000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Boxes go to the standard error output; a benchmark answers none.
    meldungsanzeige_setzen({});
    benchmarks_ausfuehren(argc, argv);
    const double rate = NEUBUCHUNG_BUCHUNGEN / (neubuchung_bester_ms / 1000);
    std::printf(
        "\nRe-posting from the journal: %.1f ms for %d bookings, %d accounts (best of 3): %.0f bookings per "
        "second; goal at least 20,000: %s\n",
        neubuchung_bester_ms, NEUBUCHUNG_BUCHUNGEN, NEUBUCHUNG_KONTEN, rate, rate >= 20000 ? "met" : "NOT met");
    return 0;
}
