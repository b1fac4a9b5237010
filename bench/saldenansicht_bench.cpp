// The trial balance of a year of 100,000 bookings: the rebuild of the balance file from the
// account files ("Berechnen"), filling the list of one class, and the figures of the sum list
// and the class totals (one read of the balance file each).
#include "benchjahr.h"
#include "benchlauf.h"
#include "accounts/kontenarten.h"
#include "booking/summenlisten.h"
#include "books/buchen.h"
#include "books/salden.h"
#include "foundation/globale.h"
#include "platform/laufzeit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Posts a year of random bookings and times four evaluations of it: rebuilding the balance file,
// filling the list of one class, building the sum list and computing the class totals. The
// benchmarks share one Saldenjahr, built by the first call of saldenjahr() and kept until the
// program ends, so posting is not part of the timings. Each benchmark asks for it before its loop
// and can therefore run alone.
constexpr int SALDEN_BUCHUNGEN = 100000;
constexpr int SALDEN_KONTEN = 331;

QString saldenkonto(int i) { return QString::number(20000 + i); }

class Saldenjahr {
public:
    Saldenjahr() {
        benchjahr_anlegen(ordner_.path() + QLatin1Char('/'), SALDEN_KONTEN, saldenkonto);
        Buchungsjahr = QStringLiteral("2024");
        standardgliederung_anlegen();
        // Spreads the accounts over 60 values of Art3: account 61 gets 1, just as account 1 does.
        for (int i = 0; i < SALDEN_KONTEN; ++i)
            Kontentabelle[static_cast<size_t>(i % KLASSEN)][static_cast<size_t>(i / KLASSEN)].Art3 =
                static_cast<int16_t>(i % 60);
        QRandomGenerator zufall(2212);
        buchungslauf_beginnen();
        for (int n = 0; n < SALDEN_BUCHUNGEN; ++n) {
            const int soll = zufall.bounded(SALDEN_KONTEN);
            int haben = zufall.bounded(SALDEN_KONTEN - 1);
            // Steps over the debit account, so no booking has the same account on both sides: with
            // soll 7, a draw of 7 becomes 8.
            if (haben >= soll) ++haben;
            QString s = saldenkonto(soll), h = saldenkonto(haben);
            konto_pruefen(s);
            // konto_pruefen leaves its result in the global Kontoposition, so the debit position
            // must be copied before the credit check overwrites it.
            const KontopositionSatz ps = Kontoposition;
            konto_pruefen(h);
            const KontopositionSatz ph = Kontoposition;
            journalsatz_fuellen_einfach(QStringLiteral("B%1").arg(n), QStringLiteral("15.06"), s, h,
                                        zahl_text(zufall.bounded(1, 5000000) / 100.0), QStringLiteral("Buchung"));
            buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                              Journalsatz.Betrag);
        }
        buchungslauf_beenden();
    }
    // The year is closed here before ordner_ is destroyed and removes the folder.
    ~Saldenjahr() { benchjahr_schliessen(); }

private:
    QTemporaryDir ordner_;
};

Saldenjahr& saldenjahr() {
    static Saldenjahr j;
    return j;
}

void BM_Salden_neu_aufbauen(benchmark::State& state) {
    saldenjahr();
    for (auto _ : state) benchmark::DoNotOptimize(salden_aufbauen());
}
BENCHMARK(BM_Salden_neu_aufbauen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Saldenliste_einer_Klasse(benchmark::State& state) {
    saldenjahr();
    for (auto _ : state) {
        // Set inside the loop, so each run asks for class 4 whatever the call does with the
        // variable.
        int16_t klasse = 4;
        saldenliste_fuellen(klasse, nullptr);
        benchmark::DoNotOptimize(Kontosummen);
    }
}
BENCHMARK(BM_Saldenliste_einer_Klasse)->Unit(benchmark::kMillisecond);

void BM_Summenliste_aufbauen(benchmark::State& state) {
    saldenjahr();
    for (auto _ : state) benchmark::DoNotOptimize(summenliste_aufbauen());
}
BENCHMARK(BM_Summenliste_aufbauen)->Unit(benchmark::kMillisecond);

void BM_Klassensummen_berechnen(benchmark::State& state) {
    saldenjahr();
    for (auto _ : state) benchmark::DoNotOptimize(klassensummen_berechnen());
}
BENCHMARK(BM_Klassensummen_berechnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
