// Reading and writing one key of a settings file of 1,000 keys.
#include "benchlauf.h"

#include "foundation/einstellungsspeicher.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Times reading one key with the file buffer kept, reading one with the buffer emptied each time,
// and writing one key. Each benchmark builds its own file of 20 sections with 50 keys, which
// disappears with the temporary folder. Key k of section a holds a * 50 + k, and the loops reverse
// this: n = 999 gives section 999 / 50 = 19 and key 999 % 50 = 49.
struct Datei {
    QTemporaryDir ordner;
    QString pfad;
    Datei() {
        pfad = ordner.path() + QStringLiteral("/ZELVO0.INI");
        QStringList zeilen;
        for (int a = 0; a < 20; ++a) {
            zeilen << QStringLiteral("[Mandant-FIRMA-Abschnitt%1]").arg(a);
            for (int k = 0; k < 50; ++k) zeilen << QStringLiteral("Schluessel_%1= %2").arg(k).arg(a * 50 + k);
        }
        textdatei_schreiben(pfad, zeilen);
    }
};

void einen_schluessel_lesen(benchmark::State& state) {
    Datei d;
    int i = 0;
    for (auto _ : state) {
        const int n = i++ % 1000;
        benchmark::DoNotOptimize(ini_zahl_lesen(QStringLiteral("Mandant-FIRMA-Abschnitt%1").arg(n / 50),
                                                QStringLiteral("Schluessel_%1").arg(n % 50), QStringLiteral("0"),
                                                d.pfad));
    }
}
BENCHMARK(einen_schluessel_lesen)->Unit(benchmark::kMicrosecond);

void einen_schluessel_lesen_ungepuffert(benchmark::State& state) {
    Datei d;
    for (auto _ : state) {
        // Emptying the buffer is part of the measured time and forces the file to be read again.
        // The key asked for is the last one of the last section.
        profil_puffer_leeren();
        benchmark::DoNotOptimize(
            ini_lesen(QStringLiteral("Mandant-FIRMA-Abschnitt19"), QStringLiteral("Schluessel_49"), QString(), d.pfad));
    }
}
BENCHMARK(einen_schluessel_lesen_ungepuffert)->Unit(benchmark::kMicrosecond);

void einen_schluessel_schreiben(benchmark::State& state) {
    Datei d;
    int i = 0;
    for (auto _ : state) {
        const int n = i++ % 1000;
        // i has already been incremented, so key n gets n + 1 in the first pass and 1,000 more in
        // each later pass. Every write therefore changes the stored value.
        benchmark::DoNotOptimize(ini_schreiben(QStringLiteral("Mandant-FIRMA-Abschnitt%1").arg(n / 50),
                                               QStringLiteral("Schluessel_%1").arg(n % 50), QString::number(i),
                                               d.pfad));
    }
}
BENCHMARK(einen_schluessel_schreiben)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
