// Posting 100,000 bookings into a year of 331 accounts, rebuilding the balance file from
// the account files, and, for comparison, `ledger -f FILE bal` over the same bookings
// written as a ledger journal.
#include "benchjahr.h"
#include "benchlauf.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/salden.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

// Sizes the generated bookings, the text buffer for ledger and the rate, so all three follow when
// it changes.
constexpr int BUCHUNGEN = 100000;
// Accounts are handled as indexes 0 to 330 and turned into numbers 1000 to 4300 only where text is
// needed.
constexpr int KONTEN = 331;

// soll and haben hold account indexes, not account numbers; klasse_von, slot_von and nummer_von
// translate them.
struct Buchung {
    int soll;
    int haben;
    // Whole cents from 1 to 4,999,999, that is 0.01 to 49,999.99 once divided by 100.
    qint64 cent;
    int tag;
    int monat;
};

// Carries the measured figures out of the benchmark functions to main, which prints them after the
// run.
struct Ergebnisse {
    double buchungen_je_sekunde = 0;
    double neuaufbau_ms = 0;
    // Stays at -1 until the ledger comparison has finished all its passes; main prints the ratio
    // only for values from 0 up.
    double ledger_ms = -1;
};
Ergebnisse ergebnisse;

// The accounts: numbers 1000 + 10 * i, spread over the ten classes.
int klasse_von(int i) { return i % KLASSEN; }
// Remainder and quotient together give each index its own place: index 123 is class 3, slot 12,
// number 2230.
int slot_von(int i) { return i / KLASSEN; }
QString nummer_von(int i) { return QString::number(1000 + 10 * i); }

// Built on the first call and kept, so posting, rebuild and ledger all work on the same bookings.
// The fixed seed repeats them from run to run.
const std::vector<Buchung>& buchungen() {
    static const std::vector<Buchung> b = [] {
        std::vector<Buchung> v;
        v.reserve(BUCHUNGEN);
        QRandomGenerator zufall(4711);
        for (int n = 0; n < BUCHUNGEN; ++n) {
            Buchung x{};
            x.soll = zufall.bounded(KONTEN);
            // Draws from one value fewer and steps over the debit account, so both sides always
            // differ: with soll 5, a drawn 4 stays 4, 5 becomes 6 and 329 becomes 330.
            x.haben = zufall.bounded(KONTEN - 1);
            if (x.haben >= x.soll) ++x.haben;
            x.cent = zufall.bounded(1, 5000000);
            // The upper bound is exclusive: days run from 1 to 28, which exist in every month, and
            // months from 1 to 12.
            x.tag = zufall.bounded(1, 29);
            x.monat = zufall.bounded(1, 13);
            v.push_back(x);
        }
        return v;
    }();
    return b;
}

// A fresh year with 331 accounts, each with its account file and header, an empty
// journal and a complete balance file of zeros.
struct Jahr {
    QTemporaryDir ordner;
    Jahr() { benchjahr_anlegen(ordner.path() + QLatin1Char('/'), KONTEN, nummer_von); }
    // The destructor body runs before the members are destroyed, so the year is closed while its
    // temporary folder still exists.
    ~Jahr() { benchjahr_schliessen(); }
};

// Posts everything inside one posting run. False means that a booking or the end of the run
// failed; callers then report an error instead of a figure.
bool alle_buchen() {
    buchungslauf_beginnen();
    for (const Buchung& b : buchungen()) {
        // The record must be filled before posting, because the call below takes the amount from
        // Journalsatz.Betrag. A booking of 1234 cents on 5 March goes in as "05.03" with 12.34.
        journalsatz_fuellen_einfach(
            QStringLiteral("B"),
            QStringLiteral("%1.%2").arg(b.tag, 2, 10, QLatin1Char('0')).arg(b.monat, 2, 10, QLatin1Char('0')),
            nummer_von(b.soll), nummer_von(b.haben), zahl_text(b.cent / 100.0), QStringLiteral("Benchmark"));
        if (!buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, klasse_von(b.soll), slot_von(b.soll),
                               klasse_von(b.haben), slot_von(b.haben), Journalsatz.Betrag))
            return false;
    }
    return buchungslauf_beenden();
}

void buchen_100000(benchmark::State& state) {
    for (auto _ : state) {
        // Creating the year stays out of the measured time. The separate clock below covers
        // alle_buchen alone, as jahr is closed only at the end of the loop body, after the clock
        // was read.
        state.PauseTiming();
        Jahr jahr;
        state.ResumeTiming();
        QElapsedTimer uhr;
        uhr.start();
        if (!alle_buchen()) {
            state.SkipWithError("posting failed");
            return;
        }
        const double sekunden = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
        // For example, 2.5 seconds for 100,000 bookings give 40,000 per second.
        ergebnisse.buchungen_je_sekunde = BUCHUNGEN / sekunden;
    }
    state.counters["Buchungen/s"] = ergebnisse.buchungen_je_sekunde;
}
// Real time is reported because processor time would leave out waiting for the disk.
BENCHMARK(buchen_100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void salden_aufbauen_100000(benchmark::State& state) {
    Jahr jahr;
    if (!alle_buchen()) {
        state.SkipWithError("posting failed");
        return;
    }
    // Keeps the balance file as posting left it; it must be read before the first rebuild to serve
    // as the reference.
    const QByteArray gebucht = [] {
        QFile f(Mandantenkontext.Jahresordner + QStringLiteral("FSALDEN.DAT"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Starts above any possible measurement, so the first pass always replaces it.
    double bester = 1e300;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        if (!salden_aufbauen()) state.SkipWithError("rebuild failed");
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        if (ms < bester) bester = ms;
    }
    QFile f(Mandantenkontext.Jahresordner + QStringLiteral("FSALDEN.DAT"));
    f.open(QIODevice::ReadOnly);
    // Compares byte for byte, so a rebuild that is fast but gives other balances is reported as an
    // error.
    if (f.readAll() != gebucht) state.SkipWithError("rebuilt balance file differs from the posted one");
    ergebnisse.neuaufbau_ms = bester;
    state.counters["Buchungen"] = BUCHUNGEN;
}
BENCHMARK(salden_aufbauen_100000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bookings as a ledger journal, balanced by `ledger -f FILE bal`.
void ledger_bal_100000(benchmark::State& state) {
    // The search returns an empty string when the program is not in the path.
    const QString ledger = QStandardPaths::findExecutable(QStringLiteral("ledger"));
    if (ledger.isEmpty()) {
        state.SkipWithError("ledger is not installed (tools/bench installs it)");
        return;
    }
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/buchungen.ledger");
    {
        QByteArray text;
        // The longest entry has 70 bytes, so 80 for each booking spares the buffer from growing.
        text.reserve(BUCHUNGEN * 80);
        for (const Buchung& b : buchungen()) {
            // The second account has no amount; ledger fills in the balancing one itself.
            text += QStringLiteral("2024/%1/%2 B Benchmark\n    Konto:%3    %4 EUR\n    Konto:%5\n\n")
                        .arg(b.monat, 2, 10, QLatin1Char('0'))
                        .arg(b.tag, 2, 10, QLatin1Char('0'))
                        .arg(nummer_von(b.soll))
                        .arg(QString::number(b.cent / 100.0, 'f', 2))
                        .arg(nummer_von(b.haben))
                        .toLatin1();
        }
        // The file object ends with this block, which closes the file and writes out its buffer
        // before ledger reads it.
        QFile f(datei);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    double bester = 1e300;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        QProcess p;
        p.start(ledger, {QStringLiteral("-f"), datei, QStringLiteral("bal")});
        // Waits up to ten minutes for ledger. The time taken includes starting the process, as a
        // user of the command would see it.
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            state.SkipWithError("ledger failed");
            return;
        }
        p.readAllStandardOutput();
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        if (ms < bester) bester = ms;
    }
    ergebnisse.ledger_ms = bester;
}
BENCHMARK(ledger_bal_100000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Boxes go to the standard error output; a benchmark answers none.
    meldungsanzeige_setzen({});
    // Must come before the output below, since the benchmarks fill ergebnisse.
    benchmarks_ausfuehren(argc, argv);
    std::printf("\nBulk posting: %.0f bookings per second (%d bookings, %d accounts); goal at least 30,000: %s\n",
                ergebnisse.buchungen_je_sekunde, BUCHUNGEN, KONTEN,
                ergebnisse.buchungen_je_sekunde >= 30000 ? "met" : "NOT met");
    std::printf("Balance rebuild: %.1f ms (best of 5)\n", ergebnisse.neuaufbau_ms);
    if (ergebnisse.ledger_ms >= 0) {
        // Compares best time with best time: 900 ms against 30 ms gives 30.0 and just meets the
        // goal.
        const double verhaeltnis = ergebnisse.ledger_ms / ergebnisse.neuaufbau_ms;
        std::printf("ledger -f FILE bal: %.1f ms (best of 5)\n", ergebnisse.ledger_ms);
        std::printf("Rebuild %.1fx faster than ledger; goal at least 30x: %s\n", verhaeltnis,
                    verhaeltnis >= 30 ? "met" : "NOT met");
    } else {
        std::printf("ledger is not installed: no comparison (tools/bench installs it)\n");
    }
    return 0;
}
