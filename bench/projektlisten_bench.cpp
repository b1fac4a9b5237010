// The list of all costs over 100,000 cost rows of 1,000 projects on SQLite: the rows read,
// each with its project's short text, and the texts of every column formatted; then the
// window opened with them, shown and drawn once. Goal: under 1 s.
#include "benchlauf.h"
#include "benchprojekte.h"

#include "projects/projektdatenbank.h"
#include "projects/projektlisten.h"
#include "projects/windows/Form203.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAbstractItemModel>
#include <QTableView>

using namespace projekte;

namespace {

Benchprojekte& kostenlistenbestand() {
    static Benchprojekte b(0);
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
        f.show();
        QApplication::processEvents();
        if (f.gitter0->model()->rowCount() != 100002) state.SkipWithError("rows missing");
    }
}
BENCHMARK(kostenlistenfenster_100000_zeilen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    projektdatenbank_schliessen();
    return 0;
}
