// One invoice handed over to the bookkeeping program while the hand-over file holds the lines
// of months the bookkeeping has not taken: 50 MB, about 295,000 lines, none of them with the
// invoice's Beleg, so the file is searched to its end. Once as the window's OK makes it (the
// search of the file, the question, the note and the appended line), once the search alone.
#include "benchlauf.h"
#include "benchmandant.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/rechnungsuebergabe.h"
#include "calculation/windows/Form110.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/rechnungsuebergabesatz.h"
#include "platform/codepage.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <memory>

using namespace kalkulation;

namespace {

constexpr qint64 UEBERGABEDATEI_BYTES = qint64(50) << 20;  // 50 MB, about 295,000 lines

// The client FIRMA with its hand-over file of 50 MB and an invoice of one line on the worksheet.
struct Uebergabemandant {
    Benchmandant mandant;
    QByteArray datei;
    Uebergabemandant() {
        QDir().mkpath(Mandantenkontext.Mandantenordner);
        // Yes to the question, OK to the word that it is done.
        meldungsanzeige_setzen([](const QString&, int stil, const QString&) {
            return (stil & 7) == MB_JANEIN ? int(ANTWORT_JA) : standardantwort(stil);
        });
        RechnungsuebergabeSatz s;
        s.Datum = QStringLiteral("14.12");
        s.Sollkonto = QStringLiteral("1400");
        s.Habenkonto = QStringLiteral("8400");
        s.Betrag = QStringLiteral("1160.00");
        s.Buchungstext = {QString(), QStringLiteral("Com.:Bäckerei Müller/P7"), QStringLiteral("Ladenbau")};
        for (int i = 0; datei.size() < UEBERGABEDATEI_BYTES; ++i) {
            s.Beleg = QStringLiteral("A%1").arg(i, 7, 10, QLatin1Char('0'));
            s.Buchungstext[0] = QStringLiteral("Ausgangsrechnung ") + s.Beleg;
            datei += text_nach_ansi(uebergabezeile_bilden(s)) + "\r\n";
        }
        QFile f(rechnungsuebergabe_pfad());
        if (!f.open(QIODevice::WriteOnly) || f.write(datei) != datei.size()) throw std::runtime_error("not written");
        dokumentarten_vorbelegen();
        dokument_leeren(Dokument);
        Dokument.Zeilenanzahl = 1;
        Dokumentzeile& z = Dokument.zeile(1);
        z.Zeilenart = ZA_POSITION;
        z.Menge = 2;
        z.Material = 500;
        z.Faktor_Material = 1;
        Dokument.Dokumentart_Index = DA_RECHNUNG;
        Dokument.Kopf.Datum = double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 14)));
        Dokument.Kopf.Forderungskonto = QStringLiteral("1400");
        Dokument.Kopf.Erloeskonto = QStringLiteral("8400");
        dokument_berechnen();
    }
    ~Uebergabemandant() { meldungsanzeige_setzen({}); }
};

void uebergabe_gegen_50_mb(benchmark::State& state) {
    Uebergabemandant m;
    int nummer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Another invoice each time: no line of the file holds its Beleg.
        Dokument.Kopf.Dokumentnummer = QStringLiteral("RE%1").arg(++nummer);
        auto f = std::make_unique<Form110>();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        state.ResumeTiming();
        if (!f->rechnung_uebergeben()) state.SkipWithError("not handed over");
    }
    state.counters["Zeilen"] = double(m.datei.count('\n'));
    state.counters["MB"] = double(m.datei.size()) / (1 << 20);
}
BENCHMARK(uebergabe_gegen_50_mb)->Unit(benchmark::kMillisecond)->Iterations(5);

void wartende_zeile_suchen_50_mb(benchmark::State& state) {
    Uebergabemandant m;
    for (auto _ : state) {
        std::optional<WartendeUebergabezeile> gefunden;
        if (!wartende_uebergabezeile_suchen(DA_RECHNUNG, QStringLiteral("RE2026-012"), {QStringLiteral("RE2026-012")},
                                            gefunden) ||
            gefunden)
            state.SkipWithError("searched wrongly");
    }
}
BENCHMARK(wartende_zeile_suchen_50_mb)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
