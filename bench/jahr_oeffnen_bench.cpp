// Opening a year of 331 accounts, and opening an old year whose journal of 10,000
// bookings is converted (every booking posted again, the balances rebuilt).
#include "benchjahr.h"
#include "benchlauf.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "books/jahr_anlegen.h"
#include "books/jahr_oeffnen.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Times jahresdaten_laden on a year in the current format and on an old one whose journal has to
// be converted. Both years are built through the global chart, written below a temporary program
// folder and closed, so the load starts from disk. Each benchmark leaves its best run in a
// file-level variable, which main prints after the benchmark report. A conversion uses up the old
// year, so that one is rebuilt before every run, outside the timing.
constexpr int KONTEN = 331;
constexpr int ALTBUCHUNGEN = 10000;

// Each stays 0 when the benchmark that sets it has not run.
double laden_ms = 0;
double konvertieren_ms = 0;

// Gives 1000, 1010 and so on up to 4300 for i = 330. Chart and journal both number accounts
// through it, so every booking meets an existing account.
QString nummer_von(int i) { return QString::number(1000 + 10 * i); }

// A year of the current version on disk, nothing of it open.
void jahr_bereitstellen(const QString& basis) {
    benchjahr_anlegen(basis, KONTEN, nummer_von);
    zugriffsrechte_vorbelegen();
    zugriffscodes_speichern();
    jahresdaten_schreiben();
    benchjahr_schliessen();
    JahrOffen = 0;
}

// The header of version "4.03-24.413", the chart in its 168-byte layout and an old
// journal of 10,000 bookings of 168 bytes.
void altes_jahr_bereitstellen(const QString& basis) {
    // The previous iteration has left a converted year here. A current year is created afresh, and
    // its header, chart and journal files are then overwritten with old layouts.
    QDir(basis + QStringLiteral("FIRMA")).removeRecursively();
    jahr_bereitstellen(basis);
    const QString ordner = jahresordner();
    QFile kopfdatei(ordner + QStringLiteral("fkonten.dat"));
    kopfdatei.open(QIODevice::ReadOnly);
    QByteArray kopf = kopfdatei.readAll();
    kopfdatei.close();
    Satz eins(KOPFSATZ_LAENGE);
    eins.setze_kurztext(0, KOPFSATZ_LAENGE, QStringLiteral("FIBU4.03-24.413"));
    // Only the first record is exchanged for the old version mark; the rest of the file stays as
    // it was written.
    kopf.replace(0, KOPFSATZ_LAENGE, eins.daten());
    datei_atomar_schreiben(ordner + QStringLiteral("fkonten.dat"), kopf);
    QByteArray rel;
    // Written class by class and slot by slot, unused slots included, so an account's place in the
    // file follows from its class and slot.
    for (int k = 0; k < KLASSEN; ++k)
        for (int s = 0; s < SLOTS; ++s) rel += Kontentabelle[size_t(k)][size_t(s)].satz_403().daten();
    datei_atomar_schreiben(ordner + QStringLiteral("fkonten.rel"), rel);
    QByteArray journal;
    // The fixed seed produces the same bookings in every run, which keeps the runs comparable.
    QRandomGenerator zufall(4711);
    for (int n = 0; n < ALTBUCHUNGEN; ++n) {
        JournalSatz j;
        j.Beleg = QString::number(n);
        // Days stop at 28, so each date exists in every month: n = 30 gives day 3 and month 7,
        // written as 03.07.
        j.Datum =
            QStringLiteral("%1.%2").arg(1 + n % 28, 2, 10, QLatin1Char('0')).arg(1 + n % 12, 2, 10, QLatin1Char('0'));
        j.Soll = nummer_von(int(zufall.bounded(KONTEN)));
        j.Haben = nummer_von(int(zufall.bounded(KONTEN)));
        // The draw excludes its upper bound, so amounts lie between 0.01 and 9,999.99.
        j.Betrag = double(zufall.bounded(1, 1000000)) / 100;
        j.Text1 = QStringLiteral("Buchung");
        // An old record is taken as the leading part of the current one, cut to the old length.
        journal += j.satz().daten().left(ALTJOURNALSATZ_LAENGE);
    }
    datei_atomar_schreiben(ordner + QStringLiteral("FJOURNAL.KON"), journal);
    // The chart may be cleared only now, since fkonten.rel was written from it above. The load
    // then cannot find these accounts in memory.
    for (auto& klasse : Kontentabelle)
        for (auto& k : klasse) k = KontoSatz();
}

// The statics make the folders and redirect the program paths on the first call only; wurzel has
// to come first, as the lambda uses it. The folder lasts until the program ends.
QString basisordner() {
    static QTemporaryDir wurzel;
    static const bool eingerichtet = [] {
        QDir().mkpath(wurzel.path() + QStringLiteral("/programm"));
        QDir().mkpath(wurzel.path() + QStringLiteral("/windows"));
        ordner_umlenken(wurzel.path() + QStringLiteral("/programm"), wurzel.path() + QStringLiteral("/windows"));
        Programmordner = programmordner_ermitteln();
        return true;
    }();
    (void)eingerichtet;
    return wurzel.path() + QStringLiteral("/programm/");
}

void jahr_oeffnen_331(benchmark::State& state) {
    jahr_bereitstellen(basisordner());
    double bester = 1e18;
    for (auto _ : state) {
        JahrOffen = 0;
        benchjahr_schliessen();
        // The clock starts after the closing, so the best time covers the load alone, while the
        // benchmark's own figure includes the closing as well.
        QElapsedTimer uhr;
        uhr.start();
        if (!jahresdaten_laden()) state.SkipWithError("year not opened");
        bester = std::min(bester, double(uhr.nsecsElapsed()) / 1e6);
    }
    laden_ms = bester;
    benchjahr_schliessen();
    JahrOffen = 0;
}
BENCHMARK(jahr_oeffnen_331)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void journal_konvertieren_10000(benchmark::State& state) {
    double bester = 1e18;
    for (auto _ : state) {
        state.PauseTiming();
        altes_jahr_bereitstellen(basisordner());
        state.ResumeTiming();
        QElapsedTimer uhr;
        uhr.start();
        if (!jahresdaten_laden()) state.SkipWithError("old year not converted");
        bester = std::min(bester, double(uhr.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        benchjahr_schliessen();
        JahrOffen = 0;
        state.ResumeTiming();
    }
    konvertieren_ms = bester;
}
BENCHMARK(journal_konvertieren_10000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Boxes are answered with their default button (the conversion's question: Yes).
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    benchmarks_ausfuehren(argc, argv);
    std::printf("\nOpening a year of %d accounts: %.1f ms (best of 20)\n", KONTEN, laden_ms);
    std::printf("Opening an old year, converting %d bookings: %.0f ms (best of 3)\n", ALTBUCHUNGEN, konvertieren_ms);
    return 0;
}
