// The project master data window over 1,000 projects on SQLite: opening it (its dynaset
// ordered by name, the list of all projects and the first project shown) and a click on a
// list entry. Goal: opening under 100 ms.
#include "benchlauf.h"

#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "projects/projektdatenbank.h"
#include "projects/windows/Form201.h"

#include <QApplication>
#include <QListWidget>

using namespace projekte;

namespace {

// Fills a project database with 1,000 projects and times opening the window Form201 and clicking
// entries in its list. Projektbestand sets the global path and file name before the database is
// made available, then adds the projects in one transaction. projektbestand() builds them on its
// first call, so both benchmarks share the same data. The database is closed in main after the
// benchmarks, while the application object still exists.
struct Projektbestand : Benchordner {
    Projektbestand() {
        Projekt_Pfad = pfad;
        Dateinamen.Projekt = QStringLiteral("PROJEKT");
        projektdatenbank_bereitstellen();
        Projektdatenbank.transaktion([] {
            Recordset r = Projektdatenbank.recordset(QStringLiteral("PROJEKT"));
            for (int i = 0; i < 1000; ++i) {
                r.neu();
                r.setzen(QStringLiteral("nummer"), QStringLiteral("2026-%1").arg(i, 4, 10, QLatin1Char('0')));
                // 7919 and 1000 share no factor, so each name occurs once but out of order: 0,
                // 919, 838 and so on.
                r.setzen(QStringLiteral("kurztext"),
                         QStringLiteral("Bauvorhaben %1 Musterstraße").arg((i * 7919) % 1000));
                for (const char* f : {"VOR_material", "VOR_lager", "VOR_fremd", "VOR_maschinen", "VOR_lohn",
                                      "KO_material", "KO_lager", "KO_fremd", "KO_maschinen", "KO_lohn", "Leistungen"})
                    r.setzen(QString::fromLatin1(f), QString::number(1000 + i) + QStringLiteral(".5"));
                r.setzen(QStringLiteral("langtext"), QStringLiteral("Zusatzinformationen zum Projekt ").repeated(20));
                r.setzen(QStringLiteral("datum"), 46370.5);
                r.speichern();
            }
        });
    }
};

Projektbestand& projektbestand() {
    static Projektbestand b;
    return b;
}

void projektstammfenster_oeffnen(benchmark::State& state) {
    projektbestand();
    fenster_oeffnen_messen<Form201>(state, [](Form201& f) { return f.List1->count(); });
}
BENCHMARK(projektstammfenster_oeffnen)->Unit(benchmark::kMillisecond);

void projekt_in_der_liste_anklicken(benchmark::State& state) {
    projektbestand();
    // Opened once outside the loop, so only the clicks are timed.
    Form201 f;
    int i = 0;
    for (auto _ : state) {
        // With 1,000 entries, steps of 397 reach each entry once before any repeats: 397, 794,
        // 191.
        f.listenklick((i += 397) % f.List1->count());
        benchmark::DoNotOptimize(f.List1->currentRow());
    }
}
BENCHMARK(projekt_in_der_liste_anklicken)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform plugin from this variable.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    projektdatenbank_schliessen();
    return 0;
}
