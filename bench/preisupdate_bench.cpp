// The price update of a 5,000-line document against a client's article database of
// 100,000 articles: every article line looked up by its number and priced again.
#include "articles/artikeldatenbank.h"
#include "benchartikel.h"
#include "benchkalkulation.h"
#include "benchlauf.h"
#include "calculation/worksheet/preisberechnung.h"
#include "calculation/worksheet/preisupdate.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

constexpr int PREISUPDATE_ARTIKEL = 100000;

struct Preisupdate_Bestand {
    QTemporaryDir ordner;
    Kalkulationsdokument dokument = volles_dokument();
    Preisupdate_Bestand() {
        Datenbank db = Datenbank::anlegen(ordner.path() + QStringLiteral("/ARTIKEL.MDB"),
                                          {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        benchartikel_anfuegen(db, benchartikel_erzeugen(PREISUPDATE_ARTIKEL));
        // Every article line names an article of the database, spread over the whole key range.
        for (int n = 1; n <= dokument.Zeilenanzahl; ++n)
            if (!dokument.zeile(n).Artikelnummer.isEmpty())
                dokument.zeile(n).Artikelnummer = benchartikel_schluessel((n * 7919) % PREISUPDATE_ARTIKEL);
        Waren_Pfad = ordner.path() + QLatin1Char('/');
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        MWST_1 = 19;
    }
};

void preisupdate_5000_zeilen(benchmark::State& state) {
    static Preisupdate_Bestand bestand;
    if (!artikeldatenbank_bereitstellen()) state.SkipWithError("nicht geöffnet");
    for (auto _ : state) {
        state.PauseTiming();
        Dokument = bestand.dokument;
        state.ResumeTiming();
        if (!preise_aktualisieren()) state.SkipWithError("nicht aktualisiert");
        benchmark::DoNotOptimize(Nettosumme);
    }
    artikeldatenbank_schliessen();
}
BENCHMARK(preisupdate_5000_zeilen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    datenbanken_schliessen();
    return 0;
}
