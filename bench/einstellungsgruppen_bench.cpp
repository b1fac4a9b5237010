// Reading and writing every settings group of a client whose settings file holds every key.
#include "benchlauf.h"
#include "benchmandant.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/meldungen.h"
#include "platform/inidatei.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

using Leser = void (*)(const QString&);
using Schreiber = Speicherergebnis (*)(const QString&);

// The readers of a client load and the print windows, the writers of a store of all settings.
const Leser leser[] = {grundeinstellungen_lesen,
                       gitterbreiten_lesen,
                       assistent_lesen,
                       pfade_lesen,
                       formulare_lesen,
                       mwst_lesen,
                       kasse_lesen,
                       sound_lesen,
                       [](const QString&) { rechnungskopf_lesen(); },
                       druckeinstellungen_lesen};
// Lambdas without captures convert to the plain function pointer of this table. Those with an
// unnamed parameter drop the section prefix, because the function they call is given none.
const Schreiber schreiber[] = {grundeinstellungen_speichern,
                               druckeinstellungen_speichern,
                               [](const QString& v) { return pfade_speichern(v); },
                               formulare_speichern,
                               [](const QString&) { return seitenzahl_speichern(); },
                               mwst_speichern,
                               kasse_speichern,
                               [](const QString&) { return sound_speichern(); },
                               [](const QString&) { return briefkopf_speichern(); }};

void alle_gruppen_lesen() {
    for (Leser l : leser) l(Abschnittsvorsatz());
}

// The results are added up without an early exit, so every group is written even when an earlier
// one fails, and ok() answers for all of them together.
bool alles_speichern() {
    Speicherergebnis e;
    for (Schreiber s : schreiber) e += s(Abschnittsvorsatz());
    warten_beenden();
    return e.ok();
}

// The base class sets up the client first. Reading then fills the settings in memory and storing
// writes them out; in the reverse order the file would receive whatever memory held before.
struct Mandant : Benchmandant {
    Mandant() {
        alle_gruppen_lesen();
        alles_speichern();
    }
};

void alle_gruppen_laden(benchmark::State& state) {
    Mandant m;
    for (auto _ : state) {
        // Without this, later iterations could be served from the buffer of the first and would no
        // longer measure reading the file.
        profil_puffer_leeren();
        alle_gruppen_lesen();
    }
}
BENCHMARK(alle_gruppen_laden)->Unit(benchmark::kMillisecond);

void alle_gruppen_speichern(benchmark::State& state) {
    Mandant m;
    // Nothing changes the settings between iterations, so each one stores the same values again.
    for (auto _ : state) benchmark::DoNotOptimize(alles_speichern());
}
BENCHMARK(alle_gruppen_speichern)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
