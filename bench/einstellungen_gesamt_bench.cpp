// Loading and storing all settings of a client whose files hold every key: the client
// settings file with every group, firm master data and number ranges included, and the
// workstation file.
#include "benchlauf.h"
#include "benchmandant.h"

#include "foundation/einstellungen_gesamt.h"
#include "foundation/globale.h"
#include "foundation/nummernkreise.h"
#include "foundation/stammdaten.h"
#include "platform/inidatei.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QList>

#include <optional>

namespace {

struct VollerMandant : Benchmandant {
    VollerMandant() {
        Programmname = QStringLiteral("ZELVO NT");
        einstellungen_laden(0);
        // Every group written once, the number ranges too, so every key is in the files.
        QList<Nummernaenderung> nummern{{QStringLiteral("Beleg"), 1, 1}, {QStringLiteral("KD"), 1, 1}};
        for (int i = 0; i <= DOKUMENTARTEN_LETZTE; ++i) nummern.append({rechnungsschluessel(i), 1, 1});
        const std::optional<QList<Nummernablehnung>> abgelehnt = nummern_aendern(nummern);
        if (!einstellungen_speichern() || !abgelehnt || !abgelehnt->isEmpty()) std::abort();
        profil_puffer_leeren();
    }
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
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
