// The supplier catalogue import at size: a generated DATANORM 4 file of 500,000 articles,
// each with its A and B records, a long text and a price record. Measured apart: the run
// without database writes (reading, records, blocks, the memory of keys), the import into
// a new article database on SQLite, and the same file read a second time into it (every
// article a change). Peak memory of the process is reported with each.
#include "articles/artikeldatenbank.h"
#include "benchkatalog.h"
#include "benchlauf.h"
#include "benchmaschine.h"
#include "catalog_import/artikelspeicher.h"
#include "catalog_import/datanorm.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

constexpr int KATALOG_ARTIKEL = 500000;

double katalog_spitzenspeicher_mb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

const Katalogdatei& katalogdatei() {
    static const Katalogdatei d(KATALOG_ARTIKEL);
    return d;
}

Katalogeinstellungen katalog_einstellungen() {
    Katalogeinstellungen e;
    e.listenkennung = QStringLiteral("EG");
    e.lieferant = QStringLiteral("70001");
    e.umlaute_wandeln = true;
    return e;
}

void katalog_zaehler(benchmark::State& state, const Katalogbericht& b) {
    state.counters["artikel/s"] =
        benchmark::Counter(static_cast<double>(KATALOG_ARTIKEL) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(katalogdatei().bytes) * state.iterations() / 1e6,
                                                benchmark::Counter::kIsRate);
    state.counters["spitze_MB"] = katalog_spitzenspeicher_mb();
    state.counters["neu"] = static_cast<double>(b.hinzugefuegt);
    state.counters["geaendert"] = static_cast<double>(b.geaendert);
}

void BM_katalog_ohne_datenbank(benchmark::State& state) {
    const Katalogdatei& d = katalogdatei();
    Katalogbericht b;
    for (auto _ : state) {
        Katalogleerspeicher speicher;
        Katalogrueckmeldung stumm;
        Datanormformat format;
        QString merkmal;
        b = Katalogimport(format, speicher, stumm).ausfuehren(d.pfad, katalog_einstellungen(), merkmal);
        if (speicher.zeilen != KATALOG_ARTIKEL) state.SkipWithError("nicht alle Artikel");
    }
    katalog_zaehler(state, b);
}
BENCHMARK(BM_katalog_ohne_datenbank)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_katalog_sqlite(benchmark::State& state) {
    const Katalogdatei& d = katalogdatei();
    maschine_waehlen(0);
    Katalogbericht b;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        const QString pfad = ordner.path() + QStringLiteral("/ARTIKEL.MDB");
        Datenbank db = Datenbank::anlegen(pfad, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        state.ResumeTiming();
        {
            Artikelspeicher speicher(db);
            Katalogrueckmeldung stumm;
            Datanormformat format;
            QString merkmal;
            b = Katalogimport(format, speicher, stumm).ausfuehren(d.pfad, katalog_einstellungen(), merkmal);
        }
        if (b.hinzugefuegt != KATALOG_ARTIKEL) state.SkipWithError("nicht alle Artikel");
        state.PauseTiming();
        db.schliessen();
        state.ResumeTiming();
    }
    katalog_zaehler(state, b);
}
BENCHMARK(BM_katalog_sqlite)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same catalogue read a second time into the database that holds it: every article is
// found and changed in place (20,000 articles, as a change goes row by row), on SQLite (0) or
// on the server of PGHOST/PGPORT (1; registered when they are set).
void katalog_erneut(benchmark::State& state, int64_t maschine) {
    constexpr int anzahl = 20000;
    static const Katalogdatei d(anzahl);
    maschine_waehlen(maschine);
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + QStringLiteral("/ARTIKEL.MDB");
    Datenbank db = Datenbank::anlegen(pfad, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
    const auto lesen = [&] {
        Artikelspeicher speicher(db);
        Katalogrueckmeldung stumm;
        Datanormformat format;
        QString merkmal;
        return Katalogimport(format, speicher, stumm).ausfuehren(d.pfad, katalog_einstellungen(), merkmal);
    };
    lesen();
    Katalogbericht b;
    for (auto _ : state) b = lesen();
    if (b.geaendert != anzahl || b.hinzugefuegt != 0) state.SkipWithError("nicht alle Artikel geändert");
    state.counters["artikel/s"] =
        benchmark::Counter(static_cast<double>(anzahl) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["spitze_MB"] = katalog_spitzenspeicher_mb();
    state.counters["geaendert"] = static_cast<double>(b.geaendert);
}

void BM_katalog_sqlite_erneut(benchmark::State& state) { katalog_erneut(state, 0); }
BENCHMARK(BM_katalog_sqlite_erneut)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_katalog_server_erneut(benchmark::State& state) { katalog_erneut(state, 1); }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (server_vorhanden())
        benchmark::RegisterBenchmark("BM_katalog_server_erneut", BM_katalog_server_erneut)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->UseRealTime();
    benchmarks_ausfuehren(argc, argv);
    datenbanken_schliessen();
    return 0;
}
