// Writing and reading a full export chart file (.KPL, 49,654 lines) and creating 331
// accounts of one class in a fresh year.
#include "accounts/kontenplan_export.h"
#include "accounts/konto_neu.h"
#include "books/buecherdateien.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {
// Fills the global Exportkontentabelle in each class and slot, times writing it to a chart file
// and reading it back, and separately times creating accounts of one class in Kontentabelle. Both
// export benchmarks refill the table themselves, so neither relies on the other having run first.
// The account benchmark resets its folder and table in every iteration with the timer paused.
void voller_plan() {
    for (int c = 0; c < KLASSEN; ++c)
        for (int s = 0; s < SLOTS; ++s) {
            KontoSatz& k = Exportkontentabelle[static_cast<size_t>(c)][static_cast<size_t>(s)];
            // Class 3, slot 7 becomes number 3007; the numbers stay distinct as long as SLOTS does
            // not exceed 1000.
            k.Nummer = text_fest(QString::number(c * 1000 + s), 5);
            k.Kurzzeichen = text_fest(QStringLiteral("K%1").arg(s), 5);
            k.Namen1 = text_fest(QStringLiteral("Konto %1").arg(s), 40);
            k.Frei = 1;
            k.Klasse = static_cast<int16_t>(c);
        }
}

void BM_KontenplanSchreiben(benchmark::State& state) {
    QTemporaryDir ordner;
    voller_plan();
    const QString name = ordner.path() + QStringLiteral("/PLAN");
    for (auto _ : state) benchmark::DoNotOptimize(kontenplan_schreiben(name));
}
BENCHMARK(BM_KontenplanSchreiben)->Unit(benchmark::kMillisecond);

void BM_KontenplanLaden(benchmark::State& state) {
    QTemporaryDir ordner;
    voller_plan();
    QString name = ordner.path() + QStringLiteral("/PLAN");
    // Written once before the timed loop, so that only the reading is measured.
    kontenplan_schreiben(name);
    for (auto _ : state) benchmark::DoNotOptimize(kontenplan_laden(name));
}
BENCHMARK(BM_KontenplanLaden)->Unit(benchmark::kMillisecond);

void BM_KlasseAnlegen(benchmark::State& state) {
    // Answers each message box with its standard answer, so no box waits for a user.
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    zugriffsrechte_vorbelegen();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        Mandantenkontext.Mandantenordner = ordner.path() + QStringLiteral("/FIRMA/");
        Mandantenkontext.Jahresordner = Mandantenkontext.Mandantenordner + QStringLiteral("2024/");
        QDir().mkpath(Mandantenkontext.Jahresordner);
        // Without this reset the second iteration would meet the accounts created by the first.
        for (auto& klasse : Kontentabelle)
            for (auto& k : klasse) k = KontoSatz();
        state.ResumeTiming();
        for (int s = 0; s < SLOTS; ++s) {
            NeuesKonto e;
            e.Nummer = QString::number(10000 + s);
            e.Klasse = 1;
            int klasse = 0, slot = 0;
            benchmark::DoNotOptimize(konto_anlegen(e, klasse, slot));
        }
    }
}
BENCHMARK(BM_KlasseAnlegen)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
