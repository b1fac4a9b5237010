// "Alle erst." of the month-closing window: the twelve months and the year closed over a
// year of 100,000 bookings with 300 profit-and-loss accounts, each booking between one of
// them and one of 100 balance-sheet accounts, dated over the whole year.
#include "accounts/kontenarten.h"
#include "benchjahr.h"
#include "benchlauf.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "closing/monatsabschluss.h"
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Posts a year of random bookings between profit-and-loss and balance-sheet accounts, then times
// closing twelve months and the year in one call. The kind of each account is set before posting,
// and posting is finished before the timed loop starts. A failed posting or closing marks the
// benchmark as failed and ends it. The best time travels to main in monat_bester_ms, because the
// summary is printed after the benchmarks have run.
constexpr int MONAT_BUCHUNGEN = 100000;
constexpr int MONAT_ERFOLGSKONTEN = 300;
constexpr int MONAT_BESTANDSKONTEN = 100;
double monat_bester_ms = 0;

QString monat_nummer(int i) { return QString::number(10000 + i); }

// Line 0 balance-sheet accounts, line 1 profit-and-loss accounts.
void monat_gliederung() {
    Gliederungen = GliederungenSatz();
    Gliederung& g = aktive_gliederung_bearbeiten();
    g.letzte_zeile = 1;
    g.zeilen[1].ART = 1;
    g.zeilen[1].ART3 = 2;
    for (int i = 0; i < MONAT_ERFOLGSKONTEN + MONAT_BESTANDSKONTEN; ++i)
        kontenart_index_setzen(Kontentabelle[size_t(i % KLASSEN)][size_t(i / KLASSEN)],
                               i < MONAT_ERFOLGSKONTEN ? 1 : 0);
}

bool monat_buchen() {
    QRandomGenerator zufall(2812);
    buchungslauf_beginnen();
    for (int n = 0; n < MONAT_BUCHUNGEN; ++n) {
        int erfolg = zufall.bounded(MONAT_ERFOLGSKONTEN);
        // Balance-sheet accounts follow the profit-and-loss ones, so this gives an index from 300
        // to 399.
        int bestand = MONAT_ERFOLGSKONTEN + zufall.bounded(MONAT_BESTANDSKONTEN);
        int soll = erfolg, haben = bestand;
        // Swaps the sides in about half of the bookings, so both kinds of account receive debits
        // and credits.
        if (zufall.bounded(2)) std::swap(soll, haben);
        const QString datum = QString::asprintf("%02d.%02d", 1 + zufall.bounded(28), 1 + zufall.bounded(12));
        journalsatz_fuellen_einfach(QStringLiteral("B"), datum, monat_nummer(soll), monat_nummer(haben),
                                    zahl_text(zufall.bounded(1, 5000000) / 100.0), QStringLiteral("Benchmark"));
        if (!buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, soll % KLASSEN, soll / KLASSEN, haben % KLASSEN,
                               haben / KLASSEN, Journalsatz.Betrag)) {
            // The posting run is ended on failure too, so that it does not stay open.
            buchungslauf_beenden();
            return false;
        }
    }
    // An error while ending the run counts as failed posting.
    return buchungslauf_beenden();
}

void alle_monate_abschliessen_100000(benchmark::State& state) {
    QTemporaryDir ordner;
    benchjahr_anlegen(ordner.path() + QLatin1Char('/'), MONAT_ERFOLGSKONTEN + MONAT_BESTANDSKONTEN, monat_nummer);
    monat_gliederung();
    monatsnamen_vorbelegen();
    Buchungsjahr = QStringLiteral("2024");
    if (!monat_buchen()) {
        state.SkipWithError("posting failed");
        return;
    }
    benchjahr_schliessen();
    std::vector<Abschlussperiode> perioden;
    for (int m = 1; m <= 12; ++m) perioden.push_back({monatsblatt_name(m), m});
    // The year comes after the twelve months and carries month number 0.
    perioden.push_back({QStringLiteral("GUV"), 0});
    // Larger than any real measurement, so the first run replaces it.
    double bester = 1e300;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        if (!monatsabschluesse_rechnen(perioden)) {
            state.SkipWithError("month closing failed");
            return;
        }
        // Nanoseconds to milliseconds: 1,500,000,000 become 1500.
        bester = std::min(bester, double(uhr.nsecsElapsed()) / 1e6);
    }
    monat_bester_ms = bester;
    state.counters["Jahresaufwand"] = Monatstabelle[0].SummeSoll;
}
BENCHMARK(alle_monate_abschliessen_100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    meldungsanzeige_setzen({});
    benchmarks_ausfuehren(argc, argv);
    std::printf(
        "\nMonth closing \"Alle erst.\": %.1f ms for twelve months and the year of %d bookings with %d "
        "profit-and-loss accounts (best of 3; goal under 2000 ms)\n",
        monat_bester_ms, MONAT_BUCHUNGEN, MONAT_ERFOLGSKONTEN);
    return 0;
}
