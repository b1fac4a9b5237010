// Reading and storing the client list (21 entries, 63 keys of ZELVO.INI), and setting
// the client context from a context line.
#include "benchlauf.h"

#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/mandantenliste.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

struct Programmordnerumgebung {
    QTemporaryDir ordner;
    Programmordnerumgebung() {
        ordner_umlenken(ordner.path(), ordner.path() + QStringLiteral("/windows"));
        Programmordner = programmordner_ermitteln();
        QDir().mkpath(Programmordner + QStringLiteral("daten"));
        mandantenliste_lesen();
        mandantenliste_speichern();
    }
    ~Programmordnerumgebung() { ordner_umlenken({}, {}); }
};

void mandantenliste_lesen_ungepuffert(benchmark::State& state) {
    Programmordnerumgebung u;
    for (auto _ : state) {
        profil_puffer_leeren();
        mandantenliste_lesen();
    }
}
BENCHMARK(mandantenliste_lesen_ungepuffert)->Unit(benchmark::kMicrosecond);

void mandantenliste_speichern_alle(benchmark::State& state) {
    Programmordnerumgebung u;
    for (auto _ : state) benchmark::DoNotOptimize(mandantenliste_speichern());
}
BENCHMARK(mandantenliste_speichern_alle)->Unit(benchmark::kMillisecond);

void kontextzeile_setzen(benchmark::State& state) {
    Programmordnerumgebung u;
    jahresliste_fuellen();
    const QString zeile = Programmordner + QStringLiteral("daten,DEMO,1997");
    for (auto _ : state) {
        QString z = zeile;
        benchmark::DoNotOptimize(mandantenkontext_setzen(z, -1));
    }
}
BENCHMARK(kontextzeile_setzen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
