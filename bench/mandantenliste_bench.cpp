// Reading the client list (21 entries, 63 keys of ZELVO.INI), storing one entry, and setting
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

#include <cstdlib>

namespace {

struct Programmordnerumgebung {
    QTemporaryDir ordner;
    Programmordnerumgebung() {
        ordner_umlenken(ordner.path(), ordner.path() + QStringLiteral("/windows"));
        Programmordner = programmordner_ermitteln();
        QDir().mkpath(Programmordner + QStringLiteral("daten"));
        // Every entry with a remark, so that the file holds all 63 keys.
        mandantenliste_lesen();
        for (int i = 0; i < MANDANTEN_ANZAHL; ++i) Mandantenliste[i].Bemerkung = QStringLiteral("Bemerkung %1").arg(i);
        if (!mandantenliste_aendern()) std::abort();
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

// One entry changed and stored against the entry as read, in the full file.
void mandantenliste_eintrag_aendern(benchmark::State& state) {
    Programmordnerumgebung u;
    int n = 0;
    for (auto _ : state) {
        Mandantenliste[3].Bemerkung = QString::number(++n);
        benchmark::DoNotOptimize(mandantenliste_aendern());
    }
}
BENCHMARK(mandantenliste_eintrag_aendern)->Unit(benchmark::kMillisecond);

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
