// Opening the book viewers on a large year: the account statement of an account with
// 50,000 bookings and the journal of a year of 100,000 bookings, each through its reading
// logic alone and as the whole window (read, grid filled, totals shown). The year is
// posted with the books' posting routine; the goal is under 300 ms for each opening.
#include "benchjahr.h"
#include "benchlauf.h"
#include "accounts/kontoauswahl.h"
#include "booking/journalansicht.h"
#include "booking/kontoauszug.h"
#include "booking/windows/Form17.h"
#include "booking/windows/Form18.h"
#include "books/buchen.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int BETRACHTER_BUCHUNGEN = 100000;
constexpr int BETRACHTER_KONTEN = 200;

// Turns an account index into its number: 0 gives "10000" and 199 gives "10199".
QString betrachterkonto(int i) { return QString::number(10000 + i); }

// Every second booking has account 10000 on one side: its file holds 50,000 bookings
// after its creation record; the journal holds 100,000 bookings after its header.
class Betrachterjahr {
public:
    // The order matters: the year is created, then the journal gets its header as record 1, and
    // the bookings follow within one posting run.
    Betrachterjahr() {
        benchjahr_anlegen(ordner_.path() + QLatin1Char('/'), BETRACHTER_KONTEN, betrachterkonto);
        JournalSatz kopf;
        kopf.Datum = QStringLiteral("01.01");
        kopf.Text1 = QStringLiteral(":angelegt");
        journal_oeffnen(1);
        buecherdatei(1).schreiben(1, kopf.satz());
        buecherdatei_schliessen(1);
        // The fixed seed repeats the same bookings in each run of the program, so timings stay
        // comparable.
        QRandomGenerator zufall(2207);
        buchungslauf_beginnen();
        for (int n = 0; n < BETRACHTER_BUCHUNGEN; ++n) {
            // Both sides are drawn from 1 to 199, which keeps index 0 free for the bookings placed
            // on account 10000 below.
            int soll = 1 + zufall.bounded(BETRACHTER_KONTEN - 1);
            int haben = 1 + zufall.bounded(BETRACHTER_KONTEN - 1);
            // Moves to the next account when both sides are equal: 5 becomes 6, and 199 wraps to
            // 1, so index 0 is never reached here.
            if (haben == soll) haben = haben % (BETRACHTER_KONTEN - 1) + 1;
            // Even n put account 10000 on one side, as debit when n is divisible by 4 and as
            // credit otherwise: 25,000 bookings each.
            if (n % 2 == 0) (n % 4 == 0 ? soll : haben) = 0;
            // The upper bounds are exclusive, so days run from 1 to 28 and months from 1 to 12,
            // which gives a valid date in any month.
            const QString datum = QStringLiteral("%1.%2")
                                      .arg(zufall.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                      .arg(zufall.bounded(1, 13), 2, 10, QLatin1Char('0'));
            // Must come before the posting call, which takes the amount from the Journalsatz
            // filled here. Amounts range from 0.01 to 49,999.99.
            journalsatz_fuellen_einfach(QStringLiteral("B%1").arg(n), datum, betrachterkonto(soll),
                                        betrachterkonto(haben), zahl_text(zufall.bounded(1, 5000000) / 100.0),
                                        QStringLiteral("Buchung %1").arg(n));
            // Passes each account as remainder and quotient of its index by KLASSEN; these must
            // belong to the same soll and haben as the account numbers above.
            buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, soll % KLASSEN, soll / KLASSEN, haben % KLASSEN,
                              haben / KLASSEN, Journalsatz.Betrag);
        }
        buchungslauf_beenden();
    }
    // Runs before the member ordner_ is destroyed, so the year is closed before its folder is
    // removed.
    ~Betrachterjahr() { benchjahr_schliessen(); }

private:
    QTemporaryDir ordner_;
};

// The year is built on the first call and shared by the benchmarks. Each of them calls this before
// its timing loop, so the posting is not measured.
Betrachterjahr& betrachterjahr() {
    static Betrachterjahr jahr;
    return jahr;
}

void kontoauszug_lesen_50000(benchmark::State& state) {
    betrachterjahr();
    int64_t saetze = 0, zeilen = 0;
    for (auto _ : state) {
        Kontoauszugsdaten d;
        kontoauszug_lesen(QStringLiteral("2024"), betrachterkonto(0), true, d);
        benchmark::DoNotOptimize(d.SummeSoll);
        saetze = d.Satzanzahl;
        zeilen = static_cast<int64_t>(d.Zeilen.size());
    }
    state.counters["Saetze"] = static_cast<double>(saetze);
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(kontoauszug_lesen_50000)->Unit(benchmark::kMillisecond)->UseRealTime();

void kontoauszug_oeffnen_50000(benchmark::State& state) {
    betrachterjahr();
    int zeilen = 0;
    for (auto _ : state) {
        // Set again in each iteration, so every opening starts from the same selection: index 0,
        // the account with 50,000 bookings.
        Kontoauswahl = {0, 0};
        Auszugsart = 1;
        auto f = std::make_unique<buchen::Form17>();
        // The grid is found by its object name, so the constructor must already have created it.
        // The window is destroyed at the end of the iteration, within the measured time.
        zeilen = f->findChild<QTableWidget*>(QStringLiteral("gitter(0)"))->rowCount();
    }
    state.counters["Gitterzeilen"] = zeilen;
}
BENCHMARK(kontoauszug_oeffnen_50000)->Unit(benchmark::kMillisecond)->UseRealTime();

void journal_lesen_100000(benchmark::State& state) {
    betrachterjahr();
    // Lives outside the loop, so the counters can read the result of the last load.
    Journalansicht a;
    for (auto _ : state) {
        journalansicht_laden(jahresordner(), true, a);
        benchmark::DoNotOptimize(a.ErsterSatz);
    }
    state.counters["Saetze"] = static_cast<double>(a.Satzanzahl);
    state.counters["Zeilen"] = static_cast<double>(a.Saetze.size());
}
BENCHMARK(journal_lesen_100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void journal_oeffnen_100000(benchmark::State& state) {
    betrachterjahr();
    int zeilen = 0;
    for (auto _ : state) {
        auto f = std::make_unique<buchen::Form18>();
        zeilen = f->findChild<QTableWidget*>(QStringLiteral("gitter(0)"))->rowCount();
    }
    state.counters["Gitterzeilen"] = zeilen;
}
BENCHMARK(journal_oeffnen_100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Message boxes get their default answer, so none can stop the run waiting for a user.
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
