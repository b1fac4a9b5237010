// The interim balance of a year of 100,000 bookings over 500 accounts: every account file
// summed, the three sides built with the result moved into the equity, the subtotals, and
// the interim-balance file written. Each run computes from the same open year.
#include "accounts/kontenarten.h"
#include "benchjahr.h"
#include "benchlauf.h"
#include "books/jahr_anlegen.h"
#include "closing/zwischenbilanz.h"
#include "foundation/globale.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int ZWISCHEN_BUCHUNGEN = 100000;
constexpr int ZWISCHEN_KONTEN = 500;
// Filled at the end of the benchmark and printed by main. They stay 0 when posting fails or the
// file cannot be written, because both cases return before the assignment.
double zwischen_bester_ms = 0;
double zwischen_datei_ms = 0;
int zwischen_zeilen = 0;

// Gives "20000" to "20499" for the 500 accounts. Creating the year and posting to it use the same
// function, so both name the same accounts.
QString zwischen_nummer(int i) { return QString::number(20000 + i); }

// Titles of two levels on each side: classes 0-1 assets, 2-3 liabilities and equity,
// 4-6 expenses, 7-9 revenues (the equity at its default cell 3/0 is a liability).
void zwischen_gliederung() {
    Gliederungen = GliederungenSatz();
    Gliederung& g = aktive_gliederung_bearbeiten();
    // The rows come in pairs, a level 4 row followed by a level 3 row. Accounts are hung only on
    // the second row of a pair: 1, 3, 5 or 7.
    const struct {
        int16_t art, seite, ebene;
    } zeilen[] = {{0, 0, 4}, {0, 0, 3}, {0, 1, 4}, {0, 1, 3}, {1, 2, 4}, {1, 2, 3}, {1, 2, 4}, {1, 2, 3}};
    g.letzte_zeile = 7;
    for (int i = 0; i <= 7; ++i) {
        KontenartSatz& z = g.zeilen[size_t(i)];
        z.ART = zeilen[i].art;
        z.ART3 = zeilen[i].seite;
        z.KOMMENTAR = zeilen[i].ebene;
        z.INDEX3 = -1;
        z.TEXT = kontenart_text(QStringLiteral("Gruppe %1").arg(i));
    }
    for (int i = 0; i < ZWISCHEN_KONTEN; ++i) {
        // The accounts are dealt out over the classes in turn. With ten classes, account 27 lands
        // in class 7, slot 2, and so on row 7.
        const int klasse = i % KLASSEN;
        const int zeile = klasse <= 1 ? 1 : klasse <= 3 ? 3 : klasse <= 6 ? 5 : 7;
        kontenart_index_setzen(Kontentabelle[size_t(klasse)][size_t(i / KLASSEN)], int16_t(zeile));
    }
    Systemkonten = SystemkontenSatz();
}

// The year is created and posted once, outside the timed loop. Each iteration then takes two
// separate times, one for the calculation and one for writing the file.
void zwischenbilanz_100000(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString basis = ordner.path() + QLatin1Char('/');
    benchjahr_anlegen(basis, ZWISCHEN_KONTEN, zwischen_nummer);
    zwischen_gliederung();
    Buchungsjahr = QStringLiteral("2024");
    Jahresstatus = 0;
    if (!benchjahr_zufallsbuchungen(ZWISCHEN_KONTEN, ZWISCHEN_BUCHUNGEN, zwischen_nummer)) {
        state.SkipWithError("posting failed");
        return;
    }
    benchjahr_schliessen();
    // Starting far above a real time lets the first iteration set both minima.
    double bester = 1e300, datei = 1e300;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        zwischenbilanz_rechnen();
        zwischenbilanz_salden_merken();
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        // Restarted here so that the time for the file does not contain the calculation; the
        // benchmark's own figure covers both.
        uhr.restart();
        if (!zwischenbilanz_schreiben(basis + QStringLiteral("VORAB.SBK"))) {
            state.SkipWithError("file not written");
            return;
        }
        datei = std::min(datei, double(uhr.nsecsElapsed()) / 1e6);
        bester = std::min(bester, ms);
    }
    zwischen_bester_ms = bester;
    zwischen_datei_ms = datei;
    // Read after the loop, so these are the rows of the last calculation.
    for (int seite = 0; seite < 3; ++seite) zwischen_zeilen += Zwischenbilanztabelle.seiten[size_t(seite)].anzahl;
    state.counters["Zeilen"] = zwischen_zeilen;
}
// The fixed three iterations are what the "best of 3" printed by main rests on.
BENCHMARK(zwischenbilanz_100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    meldungsanzeige_setzen({});
    benchmarks_ausfuehren(argc, argv);
    std::printf(
        "\nInterim balance: %.1f ms for a year of %d bookings over %d accounts (%d rows), the file %.1f ms "
        "(best of 3)\n",
        zwischen_bester_ms, ZWISCHEN_BUCHUNGEN, ZWISCHEN_KONTEN, zwischen_zeilen, zwischen_datei_ms);
    return 0;
}
