// The overall cost overview over 1,000 projects with 100,000 cost rows and 20,000 service
// rows on SQLite: the calculation with its write-back of every project (one pass over each
// table, the write-backs in one transaction). Goal: under 1 s.
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "platform/dateien.h"
#include "platform/meldung.h"
#include "projects/projektdatenbank.h"
#include "projects/projektuebersicht.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

struct Uebersichtsbestand {
    QTemporaryDir ordner;
    Uebersichtsbestand() {
        ordner_umlenken(ordner.path() + QStringLiteral("/"), ordner.path() + QStringLiteral("/"));
        meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
        Projekt_Pfad = ordner.path() + QStringLiteral("/");
        Dateinamen.Projekt = QStringLiteral("PROJEKT");
        projektdatenbank_bereitstellen();
        auto nummer = [](int i) { return QStringLiteral("2026-%1").arg(i % 1000, 4, 10, QLatin1Char('0')); };
        Projektdatenbank.transaktion([&] {
            Recordset p = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
            for (int i = 0; i < 1000; ++i) {
                p.neu();
                p.setzen(QStringLiteral("nummer"), nummer(i));
                p.setzen(QStringLiteral("kurztext"), QStringLiteral("Bauvorhaben %1").arg(i));
                p.speichern();
            }
            Recordset k = Projektdatenbank.recordset(QStringLiteral("KOSTEN"));
            for (int i = 0; i < 100000; ++i) {
                k.neu();
                k.setzen(QStringLiteral("nummer"), nummer(i * 7));
                k.setzen(QStringLiteral("kurztext"), QStringLiteral("Kostenzeile"));
                k.setzen(QStringLiteral("material"), QString::number(i % 97) + QStringLiteral(".25"));
                k.setzen(QStringLiteral("lohn"), QString::number(i % 13));
                k.setzen(QStringLiteral("anzahl"), 1 + (i % 4) * 0.5);
                k.speichern();
            }
            Recordset l = Projektdatenbank.recordset(QStringLiteral("LEISTUNGEN"));
            for (int i = 0; i < 20000; ++i) {
                l.neu();
                l.setzen(QStringLiteral("nummer"), nummer(i * 3));
                l.setzen(QString::fromUtf8("erlöse"), QString::number(100 + i % 500));
                l.speichern();
            }
        });
    }
};

Uebersichtsbestand& uebersichtsbestand() {
    static Uebersichtsbestand b;
    return b;
}

void gesamtuebersicht_1000_projekte(benchmark::State& state) {
    uebersichtsbestand();
    int i = 0;
    for (auto _ : state) {
        // Every other run finds sums to change, so the write-back writes every project.
        state.PauseTiming();
        Projektdatenbank.transaktion([&] {
            Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
            for (r.erster(); !r.eof(); r.naechster()) {
                r.bearbeiten();
                r.setzen(QStringLiteral("KO_material"), QString::number(++i));
                r.speichern();
            }
        });
        state.ResumeTiming();
        const Projektuebersicht u = gesamtuebersicht_berechnen(Projektdatenbank);
        benchmark::DoNotOptimize(u.kosten);
        if (!u.zurueckgeschrieben) state.SkipWithError("write-back failed");
    }
}
BENCHMARK(gesamtuebersicht_1000_projekte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    projektdatenbank_schliessen();
    return 0;
}
