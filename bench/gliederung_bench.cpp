// The structure editor's remembering and re-pointing over a full chart (3,310 accounts)
// and a full structure (251 lines), and storing and loading KONTEN.ART of the defaults
// (1,236 lines).
#include "accounts/gliederungsdateien.h"
#include "accounts/gliederungseditor.h"
#include "accounts/kontenarten.h"
#include "foundation/mandantenkontext.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

void volle_gliederung_und_konten() {
    standardgliederung_anlegen();
    Gliederung& g = Gliederungen.gliederung[GLIEDERUNG_KOMPLEX];
    KontenartSatz z = g.zeilen[1];
    while (gliederungszeile_anhaengen(g, z, true)) {
    }
    for (int c = 0; c < KLASSEN; ++c)
        for (int s = 0; s < SLOTS; ++s) {
            KontoSatz& k = Kontentabelle[static_cast<size_t>(c)][static_cast<size_t>(s)];
            k.Frei = 1;
            k.Art1 = static_cast<int16_t>(s % 34);
            k.Art3 = static_cast<int16_t>(s % 251);
        }
}

void BM_KontenbezuegeMerkenUndAnpassen(benchmark::State& state) {
    volle_gliederung_und_konten();
    for (auto _ : state) {
        const Kontenbezuege b = kontenbezuege_erfassen();
        // The first line moves to the end: every account of the structure follows its line.
        Gliederung& g = Gliederungen.gliederung[GLIEDERUNG_KOMPLEX];
        for (int p = 0; p < g.letzte_zeile; ++p) gliederungszeilen_tauschen(g, p, p + 1);
        benchmark::DoNotOptimize(kontenbezuege_anwenden(b));
    }
}
BENCHMARK(BM_KontenbezuegeMerkenUndAnpassen)->Unit(benchmark::kMicrosecond);

void BM_KontenArtSpeichernUndLaden(benchmark::State& state) {
    QTemporaryDir ordner;
    Mandantenkontext.Jahresordner = ordner.path() + QStringLiteral("/");
    standardgliederung_anlegen();
    for (auto _ : state) {
        benchmark::DoNotOptimize(kontenarten_speichern());
        kontenarten_laden();
    }
}
BENCHMARK(BM_KontenArtSpeichernUndLaden)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
