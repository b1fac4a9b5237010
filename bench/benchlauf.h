#pragma once
// What the benchmark programs share: the run of the benchmarks the command line names, a
// temporary folder that stands for the program folder and the Windows folder, and the
// opening of a window timed without its unloading.
#include "platform/dateien.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Runs the benchmarks the command line names.
inline void benchmarks_ausfuehren(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// A temporary folder as the program folder and the Windows folder (pfad with "/");
// boxes are answered with their default button.
struct Benchordner {
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + QStringLiteral("/");
    Benchordner() {
        ordner_umlenken(pfad, pfad);
        meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    }
};

// Opens the window once an iteration; wert gives what the opening must have filled (kept
// from the optimiser). Unloading, which stores the window's place in the settings, is not
// part of the opening.
template <class Fenster, class Wert>
void fenster_oeffnen_messen(benchmark::State& state, Wert wert) {
    for (auto _ : state) {
        auto f = std::make_unique<Fenster>();
        benchmark::DoNotOptimize(wert(*f));
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
