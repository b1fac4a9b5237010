// The overall cost overview over 1,000 projects with 100,000 cost rows and 20,000 service
// rows on SQLite: the calculation with its write-back of every project (one pass over each
// table, the write-backs in one transaction). Goal: under 1 s.
#include "benchlauf.h"
#include "benchprojekte.h"

#include "projects/projektdatenbank.h"
#include "projects/projektuebersicht.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

Benchprojekte& uebersichtsbestand() {
    static Benchprojekte b(20000);
    return b;
}

void gesamtuebersicht_1000_projekte(benchmark::State& state) {
    uebersichtsbestand();
    int i = 0;
    for (auto _ : state) {
        // Every other run finds sums to change, so the write-back writes every project.
        state.PauseTiming();
        Projektdatenbank.transaktion([&] {
            Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
            for (r.erster(); !r.eof(); r.naechster()) {
                r.bearbeiten(r.zeilenbild());
                r.setzen(QStringLiteral("KO_material"), QString::number(++i));
                r.speichern();
            }
        });
        state.ResumeTiming();
        const Projektuebersicht u = gesamtuebersicht_berechnen(Projektdatenbank);
        benchmark::DoNotOptimize(u.kosten);
        if (!u.zurueckgeschrieben) state.SkipWithError("write-back failed");
    }
}
BENCHMARK(gesamtuebersicht_1000_projekte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    projektdatenbank_schliessen();
    return 0;
}
