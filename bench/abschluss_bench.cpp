// The year-end closing of a year of 100,000 bookings over 500 accounts: the plan from the
// account files, the copy of the books, the closing bookings, ABSCHLUS.SBK, the year header
// and the rebuild of the balance file. Each run starts from the same open year.
#include "accounts/kontenarten.h"
#include "benchjahr.h"
#include "benchlauf.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/salden.h"
#include "closing/jahresabschluss.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int ABSCHLUSS_BUCHUNGEN = 100000;
constexpr int ABSCHLUSS_KONTEN = 500;
double abschluss_bester_ms = 0;
int abschluss_buchungen = 0;

QString abschluss_nummer(int i) { return QString::number(10000 + i); }

// Type lines: 0 assets, 1 liabilities and equity, 2 expenses, 3 revenues, 4 sub-accounts, 5 system.
void abschluss_gliederung() {
    Gliederungen = GliederungenSatz();
    Gliederung& g = aktive_gliederung_bearbeiten();
    g.letzte_zeile = 5;
    const int16_t art[] = {0, 0, 1, 1, 2, 3}, seite[] = {0, 1, 2, 2, 3, 3};
    for (int i = 0; i <= 5; ++i) {
        g.zeilen[size_t(i)].ART = art[i];
        g.zeilen[size_t(i)].ART3 = seite[i];
        g.zeilen[size_t(i)].KOMMENTAR = 4;
    }
    for (int i = 0; i < ABSCHLUSS_KONTEN; ++i) {
        KontoSatz& k = Kontentabelle[size_t(i % KLASSEN)][size_t(i / KLASSEN)];
        const int klasse = i % KLASSEN;
        int zeile = klasse <= 1 ? 0 : klasse <= 3 ? 1 : klasse <= 6 ? 2 : 3;
        // Every fifth expense account is a sub-account of the one ten cells before it.
        if (klasse >= 4 && klasse <= 6 && i >= 50 && (i / KLASSEN) % 5 == 0) {
            zeile = 4;
            k.Unterkonto = text_fest(abschluss_nummer(i - 10), 5);
        }
        kontenart_index_setzen(k, int16_t(zeile));
    }
    // System accounts at their cells: EBK 8/0, SBK 8/1, GuV 8/2, EK 3/0.
    for (const auto& [klasse, slot] : {std::pair{8, 0}, std::pair{8, 1}, std::pair{8, 2}})
        kontenart_index_setzen(Kontentabelle[size_t(klasse)][size_t(slot)], 5);
    Systemkonten = SystemkontenSatz();
}

void jahr_abschliessen_100000(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString basis = ordner.path() + QLatin1Char('/');
    benchjahr_anlegen(basis, ABSCHLUSS_KONTEN, abschluss_nummer);
    abschluss_gliederung();
    Buchungsjahr = QStringLiteral("2024");
    Jahresstatus = 0;
    const QString jahr = Mandantenkontext.Jahresordner;
    if (!benchjahr_zufallsbuchungen(ABSCHLUSS_KONTEN, ABSCHLUSS_BUCHUNGEN, abschluss_nummer)) {
        state.SkipWithError("posting failed");
        return;
    }
    if (!jahresdaten_schreiben()) {
        state.SkipWithError("year header not written");
        return;
    }
    benchjahr_schliessen();
    // The open year, copied back before each run.
    namespace fs = std::filesystem;
    const fs::path offen = fs::path((basis + QStringLiteral("OFFEN")).toStdString());
    fs::copy(fs::path(jahr.toStdString()), offen, fs::copy_options::recursive);

    double bester = 1e300;
    Abschlussauftrag a;
    a.GuV = abschluss_nummer(28);
    a.SBK = abschluss_nummer(18);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(fs::path(jahr.toStdString()));
        fs::copy(offen, fs::path(jahr.toStdString()), fs::copy_options::recursive);
        Jahresstatus = 0;
        Systemkonten = SystemkontenSatz();
        state.ResumeTiming();
        QElapsedTimer uhr;
        uhr.start();
        const Abschlussergebnis e = jahresabschluss_ausfuehren(a);
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        if (e.ausgang != Abschlussausgang::Abgeschlossen) {
            state.SkipWithError(e.meldung.toLocal8Bit().constData());
            return;
        }
        abschluss_buchungen = e.buchungen;
        if (ms < bester) bester = ms;
        benchjahr_schliessen();
    }
    abschluss_bester_ms = bester;
    state.counters["Abschlussbuchungen"] = abschluss_buchungen;
}
BENCHMARK(jahr_abschliessen_100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Boxes go to the standard error output; a benchmark answers none.
    meldungsanzeige_setzen({});
    benchmarks_ausfuehren(argc, argv);
    std::printf(
        "\nYear-end closing: %.1f ms for a year of %d bookings over %d accounts, %d closing bookings (best of 3)\n",
        abschluss_bester_ms, ABSCHLUSS_BUCHUNGEN, ABSCHLUSS_KONTEN, abschluss_buchungen);
    return 0;
}
