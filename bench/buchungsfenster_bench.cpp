// Posting one booking through the booking window, from the F2 key press to the refreshed
// grids, in a year that already holds 100,000 bookings over 331 accounts. The booking
// debits an account with the VAT flag, so each press posts the booking and its VAT line.
// A press waits for one flush of the disk (its log entry); the disk's own flush time is
// measured in the same run for comparison.
#include "benchjahr.h"
#include "benchlauf.h"
#include "booking/windows/Form2.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int VORHANDENE_BUCHUNGEN = 100000;
constexpr int KONTEN = 331;

QString nummer_von(int i) { return QString::number(1000 + 10 * i); }

std::vector<double> zeiten_ms;
std::vector<double> cpu_ms;
std::vector<double> flush_ms;

// What the disk itself takes for one flush of a press's size (a data-only flush of 1.5 KB
// in a file written before, as the press log's), measured in the same folder after the
// presses: the floor of a press, which must wait for one such flush.
void flush_messen(const QString& ordner) {
    Satzdatei d;
    d.oeffnen(ordner + QStringLiteral("FLUSH.TST"), 1, true);
    const QByteArray null(256 * 1024, '\0');
    d.schreiben_bytes(0, null.constData(), size_t(null.size()));
    d.sync();
    const QByteArray eintrag(1536, 'x');
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        d.schreiben_bytes(int64_t(i % 128) * 2048, eintrag.constData(), size_t(eintrag.size()));
        d.sync();
        flush_ms.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
}

double prozess_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool jahr_fuellen() {
    QRandomGenerator zufall(4711);
    buchungslauf_beginnen();
    for (int n = 0; n < VORHANDENE_BUCHUNGEN; ++n) {
        const int soll = zufall.bounded(KONTEN);
        int haben = zufall.bounded(KONTEN - 1);
        if (haben >= soll) ++haben;
        journalsatz_fuellen_einfach(QStringLiteral("B"), QStringLiteral("15.03"), nummer_von(soll), nummer_von(haben),
                                    zahl_text(zufall.bounded(1, 5000000) / 100.0), QStringLiteral("Benchmark"));
        if (!buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, soll % KLASSEN, soll / KLASSEN, haben % KLASSEN,
                               haben / KLASSEN, Journalsatz.Betrag))
            return false;
    }
    return buchungslauf_beenden();
}

void buchen_im_fenster(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString basis = ordner.path() + QLatin1Char('/');
    Programmordner = basis;
    benchjahr_anlegen(basis, KONTEN, nummer_von);
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    zugriffsrechte_vorbelegen();
    // Account 2000 (index 100) carries the VAT flag; tax key 1 books to 1010 at 19 %.
    Kontentabelle[0][10].Art2 = -1;
    Steuerarten[1] = {QStringLiteral("1010 "), 19, QStringLiteral("Vorsteuer 19"), {}, {}, 0};
    Steuer = -1;
    if (!jahr_fuellen()) {
        state.SkipWithError("filling the year failed");
        return;
    }
    auto fenster = std::make_unique<buchen::Form2>();
    fenster->show();
    auto* kombo3 = fenster->findChild<QComboBox*>(QStringLiteral("Kombo3"));
    auto* kombo4 = fenster->findChild<QComboBox*>(QStringLiteral("Kombo4"));
    auto* text2 = fenster->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* text5 = fenster->findChild<QLineEdit*>(QStringLiteral("Text5"));
    auto* text6 = fenster->findChild<QLineEdit*>(QStringLiteral("Text6"));
    fenster->findChild<QListWidget*>(QStringLiteral("List5"))->setCurrentRow(1);
    for (auto _ : state) {
        text2->setText(QStringLiteral("20.03"));
        kombo3->setEditText(QStringLiteral("2000"));
        kombo4->setEditText(QStringLiteral("1020"));
        text5->setText(QStringLiteral("119"));
        text6->setText(QStringLiteral("Benchmark"));
        const double cpu_vorher = prozess_cpu_ms();
        QElapsedTimer uhr;
        uhr.start();
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(fenster.get(), &f2);
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        cpu_ms.push_back(prozess_cpu_ms() - cpu_vorher);
        state.SetIterationTime(ms / 1000);
        zeiten_ms.push_back(ms);
        if (!text5->text().isEmpty()) {
            state.SkipWithError("the booking was not posted");
            break;
        }
    }
    fenster.reset();
    flush_messen(basis);
    benchjahr_schliessen();
}
BENCHMARK(buchen_im_fenster)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    meldungsanzeige_setzen({});
    benchmarks_ausfuehren(argc, argv);
    if (!zeiten_ms.empty()) {
        std::vector<double> z = zeiten_ms;
        std::sort(z.begin(), z.end());
        double summe = 0;
        for (double t : z) summe += t;
        std::printf("\nBooking through the window (booking and VAT line, %d bookings already in the year):\n",
                    VORHANDENE_BUCHUNGEN);
        std::printf("mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, max %.2f ms over %zu presses\n",
                    summe / double(z.size()), z[z.size() / 2], z[z.size() * 95 / 100], z.back(), z.size());
        std::vector<double> c = cpu_ms;
        std::sort(c.begin(), c.end());
        double cpu_summe = 0;
        for (double t : c) cpu_summe += t;
        std::printf("processor time of a press: mean %.2f ms, median %.2f ms, max %.2f ms\n",
                    cpu_summe / double(c.size()), c[c.size() / 2], c.back());
        if (!flush_ms.empty()) {
            std::vector<double> f = flush_ms;
            std::sort(f.begin(), f.end());
            std::printf("the disk's own flush of 1.5 KB in the same run: median %.2f ms, 95th percentile %.2f ms\n",
                        f[f.size() / 2], f[f.size() * 95 / 100]);
        }
        std::printf("95th percentile %.2f ms; goal under 10 ms: %s\n", z[z.size() * 95 / 100],
                    z[z.size() * 95 / 100] < 10 ? "met" : "NOT met");
    }
    return 0;
}
