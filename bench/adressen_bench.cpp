// The address and info databases at size: 50,000 addresses opened ordered by name with
// the first 301 rows read (what the address book lists first), a search with a leading
// wildcard over all of them, and registering 1,000 documents. On SQLite, and on the
// PostgreSQL server of PGHOST/PGPORT (PGUSER, PGDATABASE) when they are set, as inside
// pg_virtualenv.
#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "benchmaschine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

const QStringList NACHNAMEN = {QStringLiteral("Müller"), QStringLiteral("Schmidt"), QStringLiteral("Schneider"),
                               QStringLiteral("Fischer"), QStringLiteral("Weber"),  QStringLiteral("Meyer"),
                               QStringLiteral("Wagner"),  QStringLiteral("Becker"), QStringLiteral("Hoffmann"),
                               QStringLiteral("Schäfer"), QStringLiteral("Koch"),   QStringLiteral("Bauer")};

struct Adressbestand {
    QTemporaryDir ordner;
    QString pfad;
    explicit Adressbestand(int64_t art) {
        maschine_waehlen(art);
        pfad = ordner.path() + QStringLiteral("/ADRESSEN.MDB");
        Datenbank db = Datenbank::anlegen(pfad, {nexaro_tabelle()});
        Recordset r = db.recordset(QStringLiteral("NEXARO"));
        QRandomGenerator zufall(4711);
        db.transaktion([&] {
            for (int i = 0; i < 50000; ++i) {
                const QString name = NACHNAMEN[static_cast<qsizetype>(zufall.bounded(NACHNAMEN.size()))] +
                                     QString::number(zufall.bounded(1000));
                r.neu();
                r.setzen(QStringLiteral("schluessel"), QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')));
                r.setzen(QStringLiteral("nachname"), name);
                r.setzen(QStringLiteral("vorname"), QStringLiteral("Vorname %1").arg(i % 97));
                r.setzen(QStringLiteral("straße"), QStringLiteral("Hauptstraße %1").arg(i % 200));
                r.setzen(QStringLiteral("plz1"), QStringLiteral("%1").arg(10000 + i % 80000));
                r.setzen(QStringLiteral("ort1"), QStringLiteral("Ort %1").arg(i % 500));
                r.setzen(QStringLiteral("telefon"), QStringLiteral("0221 %1").arg(i));
                r.speichern();
            }
        });
    }
};

Adressbestand& bestand(int64_t art) {
    static Adressbestand sqlite(0);
    if (art == 0) return sqlite;
    static Adressbestand server(1);
    return server;
}

void adressen_oeffnen_und_301_lesen(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    for (auto _ : state) {
        Datenbank db = Datenbank::oeffnen(pfad);
        Recordset r = db.recordset(Abfrage{QStringLiteral("NEXARO"), {}, {{QStringLiteral("nachname")}}});
        int gelesen = 0;
        for (; !r.eof() && gelesen < 301; r.naechster(), ++gelesen) {
            benchmark::DoNotOptimize(r.text(QStringLiteral("schluessel")));
            benchmark::DoNotOptimize(r.text(QStringLiteral("nachname")));
            benchmark::DoNotOptimize(r.text(QStringLiteral("vorname")));
            benchmark::DoNotOptimize(r.text(QStringLiteral("ort1")));
        }
        if (gelesen != 301) state.SkipWithError("zu wenige Adressen");
    }
}


void suche_mit_fuehrendem_platzhalter(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank db = Datenbank::oeffnen(pfad);
    int64_t treffer = 0;
    for (auto _ : state) {
        Recordset r = db.recordset(Abfrage{QStringLiteral("NEXARO"),
                                           {{QStringLiteral("nachname"), Vergleich::Wie, suchbegriff_muster(QStringLiteral("ÄFER1"))}},
                                           {{QStringLiteral("nachname")}}});
        treffer = r.anzahl();
        if (!r.eof()) benchmark::DoNotOptimize(r.text(QStringLiteral("nachname")));
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}

void tausend_dokumente_registrieren(benchmark::State& state) {
    maschine_waehlen(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        Adressen_Pfad = ordner.path() + QLatin1Char('/');
        Kalk_Info = -1;
        Inforecordset.reset();
        Infodatenbank = Datenbank();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            int16_t nachfrage = 0;
            dokument_registrieren(QStringLiteral("/daten/RE%1.KLK").arg(i), QStringLiteral("RE %1_Kunde %2").arg(i).arg(i % 50),
                                  QStringLiteral("Köln"), 45000 + i, QStringLiteral("Objekt"), QStringLiteral("Projekt"),
                                  QStringLiteral("Erste Zeile"), QString(400, QLatin1Char('x')), 1, 100.0 + i, 119.0 + i,
                                  QStringLiteral("K%1").arg(i % 50), nachfrage, QStringLiteral("P-1"));
        }
        state.PauseTiming();
        Inforecordset.reset();
        Infodatenbank = Datenbank();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    const int64_t letzte = server_vorhanden() ? 1 : 0;
    benchmark::RegisterBenchmark("adressen_oeffnen_und_301_lesen", adressen_oeffnen_und_301_lesen)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("suche_mit_fuehrendem_platzhalter", suche_mit_fuehrendem_platzhalter)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tausend_dokumente_registrieren", tausend_dokumente_registrieren)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
