// The batch runs over 100,000 articles and the price list: the discount calculation with a
// rate for every discount group (every article changes), the recalculation of every article
// by key prefix (with blocks of several sizes, and the time between two progress reports),
// and the price list of 10,000 and of 1,000 articles into a PDF file, with
// the growth of the process's peak memory during each list (it must not grow with the
// number of pages). On SQLite.
#include "articles/artikeldatenbank.h"
#include "articles/neukalkulation.h"
#include "articles/preisliste.h"
#include "articles/rabattberechnung.h"
#include "benchartikel.h"
#include "benchlauf.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "foundation/globale.h"
#include "printing/briefkopf.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int LAUF_ARTIKEL = 100000;

QTemporaryDir& lauf_ordner() {
    static QTemporaryDir ordner;
    return ordner;
}

// A database with the articles and a discount row for every group R100 to R999 (kinds 1
// and 2 in turn), made once per size and copied for each run.
QString lauf_bestand(int anzahl) {
    const QString pfad = lauf_ordner().filePath(QStringLiteral("bestand%1.MDB").arg(anzahl));
    if (QFile::exists(pfad)) return pfad;
    datenbankserver_vorgeben(Datenbankserver{});
    Datenbank db = Datenbank::anlegen(pfad, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
    benchartikel_anfuegen(db, benchartikel_erzeugen(anzahl));
    std::vector<QVariantList> rabatte;
    for (int g = 100; g <= 999; ++g)
        rabatte.push_back({QStringLiteral("Lieferant %1").arg(g % 7), QStringLiteral("R%1").arg(g),
                           g % 2 ? QStringLiteral("1") : QStringLiteral("2"),
                           g % 2 ? QString::number(g % 40) : QStringLiteral("0.%1").arg(60 + g % 39)});
    zeilen_anfuegen(
        db, QStringLiteral("RABATTE"),
        {QStringLiteral("Firma"), QStringLiteral("Warengruppe"), QStringLiteral("Kennziffer"), QStringLiteral("Satz")},
        rabatte);
    return pfad;
}

// A fresh copy of the database (and its write-ahead log) for one run.
Datenbank lauf_kopie(const QString& bestand, int lauf) {
    const QString ziel = lauf_ordner().filePath(QStringLiteral("lauf%1.MDB").arg(lauf));
    for (const QString& endung : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(ziel + endung);
        if (QFile::exists(bestand + endung)) QFile::copy(bestand + endung, ziel + endung);
    }
    return Datenbank::oeffnen(ziel);
}

// The time between two reports to the progress display, on average and at most: how
// long a cancel waits for the block in hand to be stored.
struct LaufBlockzeiten {
    std::chrono::steady_clock::time_point zuletzt;
    double summe_ms = 0;
    double hoechst_ms = 0;
    int64_t meldungen = 0;
    Laufmelder melder() {
        zuletzt = std::chrono::steady_clock::now();
        return [this](const Laufstand&) {
            const auto jetzt = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(jetzt - zuletzt).count();
            zuletzt = jetzt;
            summe_ms += ms;
            hoechst_ms = std::max(hoechst_ms, ms);
            ++meldungen;
            return true;
        };
    }
    void zaehlen(benchmark::State& state) const {
        state.counters["ms_je_Block"] = meldungen ? summe_ms / static_cast<double>(meldungen) : 0;
        state.counters["ms_Block_hoechst"] = hoechst_ms;
    }
};

void rabatte_berechnen_100000(benchmark::State& state) {
    const QString bestand = lauf_bestand(LAUF_ARTIKEL);
    const int64_t block = state.range(0);
    int lauf = 0;
    Rabattergebnis e;
    LaufBlockzeiten zeiten;
    for (auto _ : state) {
        state.PauseTiming();
        Datenbank db = lauf_kopie(bestand, ++lauf);
        state.ResumeTiming();
        e = rabatte_berechnen_lauf(db, zeiten.melder(), block);
    }
    if (e.lauf.gescheitert || e.lauf.geaendert != LAUF_ARTIKEL)
        state.SkipWithError("Die Rabatt-Berechnung hat nicht jeden Artikel geändert.");
    state.counters["geaendert"] = static_cast<double>(e.lauf.geaendert);
    zeiten.zaehlen(state);
}
BENCHMARK(rabatte_berechnen_100000)->Arg(ARTIKELLAUF_BLOCK)->Unit(benchmark::kMillisecond)->Iterations(3);

void neu_berechnen_100000(benchmark::State& state) {
    const QString bestand = lauf_bestand(LAUF_ARTIKEL);
    const int64_t block = state.range(0);
    int lauf = 0;
    Laufergebnis e;
    LaufBlockzeiten zeiten;
    for (auto _ : state) {
        state.PauseTiming();
        Datenbank db = lauf_kopie(bestand, ++lauf);
        state.ResumeTiming();
        e = artikel_neu_berechnen_lauf(db, QStringLiteral("A"), 1.3, zeiten.melder(), block);
    }
    if (e.gescheitert || e.geaendert != LAUF_ARTIKEL)
        state.SkipWithError("Die Neu-Berechnung hat nicht jeden Artikel geändert.");
    state.counters["geaendert"] = static_cast<double>(e.geaendert);
    zeiten.zaehlen(state);
}
BENCHMARK(neu_berechnen_100000)
    ->Arg(ARTIKELLAUF_BLOCK)
    ->Arg(100)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The resident memory of the process now, kB.
long lauf_speicher_kb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> teile = statm.readAll().split(' ');
    return teile.size() > 1 ? teile[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void preisliste_pdf(benchmark::State& state) {
    const int anzahl = static_cast<int>(state.range(0));
    const QString bestand = lauf_bestand(anzahl);
    datenbankserver_vorgeben(Datenbankserver{});
    Artikeldatenbank = Datenbank::oeffnen(bestand);
    DruckLayout = {};
    DruckLayout.FO_SEITENZAHL_LINKS = 15;
    DruckLayout.FO_SEITENZAHL_OBEN = 1;
    Druck_Linie = -1;
    Druckschalter = {};
    briefkopf_positionen_vorgeben();
    PreislistenLayout = {};
    PreislistenLayout.AR_ARTIKEL_DRUCKEN = -1;
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = lauf_ordner().filePath(QStringLiteral("preisliste%1.pdf").arg(anzahl));
    // The page count and the most memory the process holds, looked at on every page.
    int seiten = 0;
    long hoechst = 0;
    Druckbeobachter b;
    b.statuszeile = [&seiten, &hoechst](const QString& s, const QString&) {
        static const QRegularExpression seite(QStringLiteral("Seite :\\s*(\\d+)"));
        const auto m = seite.match(s);
        if (m.hasMatch()) seiten = m.captured(1).toInt();
        hoechst = std::max(hoechst, lauf_speicher_kb());
    };
    druckbeobachter_setzen(b);
    const long vorher = lauf_speicher_kb();
    for (auto _ : state) preisliste_drucken(ZIEL_DRUCKER);
    state.counters["Seiten"] = seiten;
    state.counters["PDF_kB"] = static_cast<double>(QFileInfo(aktueller_drucker().Pdfdatei).size()) / 1024;
    state.counters["Speicher_Zuwachs_kB"] = static_cast<double>(hoechst - vorher);
    druckbeobachter_setzen({});
    Artikeldatenbank = Datenbank();
}
// The growth of the resident memory over the run, for ten times the pages.
BENCHMARK(preisliste_pdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    datenbanken_schliessen();
    return 0;
}
