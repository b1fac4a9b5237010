// The list of all costs over 100,000 cost rows of 1,000 projects on SQLite: the rows read,
// each with its project's short text, and the texts of every column formatted; then the
// window's grid filled with them. Goal: under 1 s.
#include "benchprojekte.h"

#include "foundation/hostmodul.h"
#include "foundation/windows/begleitmodul.h"
#include "projects/projektdatenbank.h"
#include "projects/projektlisten.h"
#include "projects/windows/Form203.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>

namespace {

void kostenlisten_fenster_haken() {
    Hostmodul h;
    h.gitter_zelle_setzen = [](int16_t index, QObject* fenster, int zeile, int spalte, const QString& text) {
        gitter_zelle_schreiben(index, fenster, zeile, spalte, text);
    };
    hostmodul_einrichten(h);
}

Benchprojekte& kostenlistenbestand() {
    static Benchprojekte b(0);
    kostenlisten_fenster_haken();
    return b;
}

void kostenliste_100000_zeilen(benchmark::State& state) {
    kostenlistenbestand();
    for (auto _ : state) {
        const Projektliste l = kostenliste_lesen(Projektdatenbank, std::nullopt);
        if (l.zeilen.size() != 100000) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(l.summe);
    }
}
BENCHMARK(kostenliste_100000_zeilen)->Unit(benchmark::kMillisecond);

void kostenlistenfenster_100000_zeilen(benchmark::State& state) {
    kostenlistenbestand();
    for (auto _ : state) {
        Form203 f;
        if (f.gitter0->rowCount() != 100002) state.SkipWithError("rows missing");
    }
}
BENCHMARK(kostenlistenfenster_100000_zeilen)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    projektdatenbank_schliessen();
    return 0;
}
