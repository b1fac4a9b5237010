// Pricing, storing and reading a calculation document of 5,000 lines: positions with all
// cost kinds and wages, titles with their sums and summaries, subtotals, VAT and a total.
#include "benchkalkulation.h"
#include "benchlauf.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/einstellungswerte.h"
#include "platform/dateien.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Times pricing a generated calculation document, storing it and reading it back. Pricing works on
// a local document, whereas storing and reading go through the global Dokument, which Ablage fills
// and prices beforehand. The tax rate is a global too and is set in both places, so no benchmark
// depends on another having run.
void dokument_preisen(benchmark::State& state) {
    MWST_1 = 19;
    Kalkulationsdokument d = volles_dokument();
    for (auto _ : state) {
        dokument_berechnen(d);
        benchmark::DoNotOptimize(Nettosumme);
    }
}
BENCHMARK(dokument_preisen)->Unit(benchmark::kMillisecond);

struct Ablage {
    QTemporaryDir ordner;
    QString name;
    Ablage() {
        Kalk_Info = 0;
        MWST_1 = 19;
        Dokument = volles_dokument();
        dokument_berechnen(Dokument);
        name = ordner.path() + QStringLiteral("/RE4711");
    }
};

void dokument_speichern(benchmark::State& state) {
    Ablage a;
    for (auto _ : state) {
        // The name is copied for each call, so a.name stays unchanged for the next iteration.
        QString n = a.name;
        if (!dokumentdatei_schreiben(n, 0)) state.SkipWithError("not stored");
    }
}
BENCHMARK(dokument_speichern)->Unit(benchmark::kMillisecond);

void dokument_lesen(benchmark::State& state) {
    Ablage a;
    QString n = a.name;
    // Stored once before the loop, so that reading does not need dokument_speichern to have run.
    dokumentdatei_schreiben(n, 0);
    for (auto _ : state) {
        // Each read starts from an emptied document; the emptying counts towards the measured
        // time.
        dokument_leeren(Dokument);
        QString m = a.name;
        if (!dokumentdatei_lesen(m)) state.SkipWithError("not read");
    }
}
BENCHMARK(dokument_lesen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
