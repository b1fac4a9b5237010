// The address and info databases at size: 50,000 addresses opened ordered by name with
// the first 301 rows read (what the address book lists first), a search with a leading
// wildcard over all of them, and registering 1,000 documents.
#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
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
    Adressbestand() {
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

Adressbestand& bestand() {
    static Adressbestand b;
    return b;
}

void adressen_oeffnen_und_301_lesen(benchmark::State& state) {
    const QString pfad = bestand().pfad;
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
BENCHMARK(adressen_oeffnen_und_301_lesen)->Unit(benchmark::kMillisecond);


void suche_mit_fuehrendem_platzhalter(benchmark::State& state) {
    Datenbank db = Datenbank::oeffnen(bestand().pfad);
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
BENCHMARK(suche_mit_fuehrendem_platzhalter)->Unit(benchmark::kMillisecond);

void tausend_dokumente_registrieren(benchmark::State& state) {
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
BENCHMARK(tausend_dokumente_registrieren)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
