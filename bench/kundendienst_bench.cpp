// The service-object window over 10,000 objects: opening it (the object recordset by short
// text, the object list and the first object shown with its plant types). Goal: under 100 ms.
#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form93.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Objektbestand {
    QTemporaryDir ordner;
    Objektbestand() {
        const QString pfad = ordner.path() + QStringLiteral("/");
        ordner_umlenken(pfad, pfad);
        meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
        Kundendienst_Pfad = pfad;
        Mandantenkontext.Mandantenordner = pfad;
        Dateinamen.Kundendienst = QStringLiteral("KUNDENDI");
        for (int i = 0; i < 5; ++i) Anlagentypen[i] = {QStringLiteral("Typ %1").arg(i + 1), QStringLiteral("Option")};
        anlagentypen_schreiben();
        kundendienstdatenbank_bereitstellen();
        Recordset r = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
        Kundendienstdatenbank.transaktion([&] {
            for (int i = 0; i < 10000; ++i) {
                r.neu();
                r.setzen(QStringLiteral("nummer"), text_fest(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 40));
                r.setzen(QStringLiteral("kurztext"), text_fest(QStringLiteral("Anlage %1").arg((i * 7919) % 10000), 40));
                r.setzen(QStringLiteral("Bereich1"), text_fest(QStringLiteral("Kessel"), 40));
                r.setzen(QStringLiteral("KD1_Option"), -1);
                r.speichern();
            }
        });
    }
};

Objektbestand& bestand() {
    static Objektbestand b;
    return b;
}

void objektfenster_oeffnen(benchmark::State& state) {
    bestand();
    for (auto _ : state) {
        auto f = std::make_unique<Form93>();
        benchmark::DoNotOptimize(f.get());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(objektfenster_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
