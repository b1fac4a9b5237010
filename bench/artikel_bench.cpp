// The article database at size: creating 100,000 articles, opening the database with its
// four upgrade tests, and finding the articles of a key prefix. On SQLite, and on the
// PostgreSQL server of PGHOST/PGPORT (PGUSER, PGDATABASE) when they are set.
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "benchartikel.h"
#include "benchmaschine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

constexpr int ARTIKEL = 100000;

const std::vector<QVariantList>& artikel() {
    static const std::vector<QVariantList> zeilen = benchartikel_erzeugen(ARTIKEL);
    return zeilen;
}

// A client's article database with the 100,000 articles, made once per engine.
struct Artikelbestand {
    QTemporaryDir ordner;
    QString pfad;
    explicit Artikelbestand(int64_t art) {
        maschine_waehlen(art);
        QDir().mkpath(ordner.path() + QStringLiteral("/bestand"));
        pfad = ordner.path() + QStringLiteral("/bestand/ARTIKEL.MDB");
        Datenbank db = Datenbank::anlegen(pfad, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        benchartikel_anfuegen(db, artikel());
    }
};

Artikelbestand& bestand(int64_t art) {
    static Artikelbestand sqlite(0);
    if (art == 0) return sqlite;
    static Artikelbestand server(1);
    return server;
}

void artikel_anlegen_100000(benchmark::State& state) {
    maschine_waehlen(state.range(0));
    const std::vector<QVariantList>& zeilen = artikel();
    int lauf = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        QDir().mkpath(ordner.path() + QStringLiteral("/lauf%1").arg(++lauf));
        Datenbank db = Datenbank::anlegen(ordner.path() + QStringLiteral("/lauf%1/ARTIKEL.MDB").arg(lauf),
                                          {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        state.ResumeTiming();
        benchartikel_anfuegen(db, zeilen);
        state.PauseTiming();
        if (db.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}) != ARTIKEL) state.SkipWithError("Artikel fehlen");
        db = Datenbank();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ARTIKEL);
}

// What every menu item that uses the database does first: open both handles and run the
// four upgrade tests on the complete layout.
void artikeldatenbank_oeffnen_mit_tests(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Waren_Pfad = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    Dateinamen.Waren = QStringLiteral("ARTIKEL");
    for (auto _ : state) {
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Artikeldatenbank_erweitert = false;
        if (!artikeldatenbank_bereitstellen()) state.SkipWithError("nicht geöffnet");
    }
    artikeldatenbank_schliessen();
}

// The articles of a key prefix (ten of them): their keys and names read, as a list of the
// article window fills itself.
void artikel_nach_schluesselpraefix(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank db = Datenbank::oeffnen(pfad);
    int i = 0;
    int64_t treffer = 0;
    for (auto _ : state) {
        const QString praefix = benchartikel_schluessel((i++ * 7919) % ARTIKEL).left(7);
        treffer = 0;
        db.spalten_lesen(Abfrage{QStringLiteral("Artikel"), praefix_bedingungen(QStringLiteral("kurztext"), praefix),
                                 {{QStringLiteral("kurztext")}}},
                         {QStringLiteral("kurztext"), QStringLiteral("ersatz2")},
                         [&treffer](int64_t, const QVariantList& werte) {
                             benchmark::DoNotOptimize(werte);
                             ++treffer;
                         });
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}

// The same through a recordset (the keys, then the first row with all its fields).
void artikel_nach_schluesselpraefix_recordset(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank db = Datenbank::oeffnen(pfad);
    int i = 0;
    int64_t treffer = 0;
    for (auto _ : state) {
        const QString praefix = benchartikel_schluessel((i++ * 7919) % ARTIKEL).left(7);
        Recordset r = db.recordset(Abfrage{QStringLiteral("Artikel"), praefix_bedingungen(QStringLiteral("kurztext"), praefix),
                                           {{QStringLiteral("kurztext")}}});
        treffer = r.anzahl();
        if (!r.eof()) benchmark::DoNotOptimize(r.text(QStringLiteral("ersatz2")));
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    const int64_t letzte = server_vorhanden() ? 1 : 0;
    // The rate by the clock on the wall: the server works in a process of its own.
    benchmark::RegisterBenchmark("artikel_anlegen_100000", artikel_anlegen_100000)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("artikeldatenbank_oeffnen_mit_tests", artikeldatenbank_oeffnen_mit_tests)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("artikel_nach_schluesselpraefix", artikel_nach_schluesselpraefix)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("artikel_nach_schluesselpraefix_recordset", artikel_nach_schluesselpraefix_recordset)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
