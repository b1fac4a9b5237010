// Loading and storing all settings of a client whose files hold every key: the client
// settings file with every group, firm master data and number ranges included, and the
// workstation file.
#include "foundation/einstellungen_gesamt.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/nummernkreise.h"
#include "foundation/stammdaten.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

struct VollerMandant {
    QTemporaryDir ordner;
    VollerMandant() {
        QDir().mkpath(ordner.path() + QStringLiteral("/programm"));
        QDir().mkpath(ordner.path() + QStringLiteral("/windows"));
        ordner_umlenken(ordner.path() + QStringLiteral("/programm"), ordner.path() + QStringLiteral("/windows"));
        Programmordner = programmordner_ermitteln();
        Programmname = QStringLiteral("ZELVO NT");
        Mandantenkontext.Basispfad = Programmordner;
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantenordner = Programmordner + QStringLiteral("FIRMA/");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
        einstellungen_laden(0);
        // Every group written once, the number ranges too, so every key is in the files.
        if (!einstellungen_speichern() || !nummern_speichern()) std::abort();
        profil_puffer_leeren();
    }
    ~VollerMandant() { ordner_umlenken({}, {}); }
};

// A load as after a client change: the files are read afresh.
void alle_einstellungen_laden(benchmark::State& state) {
    VollerMandant m;
    for (auto _ : state) {
        profil_puffer_leeren();
        einstellungen_laden(0);
        benchmark::DoNotOptimize(Firmenstammdaten.Name1);
    }
}
BENCHMARK(alle_einstellungen_laden)->Unit(benchmark::kMillisecond);

void alle_einstellungen_speichern(benchmark::State& state) {
    VollerMandant m;
    int i = 0;
    for (auto _ : state) {
        Nummernkreise.Beleg = ++i;
        Firmenstammdaten.Name2 = QString::number(i);
        benchmark::DoNotOptimize(einstellungen_speichern());
    }
}
BENCHMARK(alle_einstellungen_speichern)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
