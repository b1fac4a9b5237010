// The worksheet with a document of 5,000 lines: opening the stored document into the
// worksheet (file read, grid filled and drawn), and one line changed in the panel, stored with
// the document's totals priced again, and shown.
#include "benchkalkulation.h"
#include "benchlauf.h"
#include "calculation/documents/dokumentdatei.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "platform/dateien.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

using namespace kalkulation;

namespace {

struct Blatt {
    QTemporaryDir ordner;
    QString name;
    Form73 fenster;
    Blatt() {
        Kalk_Info = 0;
        MWST_1 = 19;
        Programmordner = ordner.path() + QLatin1Char('/');
        Dokument = volles_dokument();
        dokument_berechnen();
        name = ordner.path() + QStringLiteral("/RE4711");
        QString n = name;
        dokumentdatei_schreiben(n, 0);
        fenster.resize(1200, 800);
        fenster.show();
        QApplication::processEvents();
    }
    // The grid drawn as the screen shows it.
    void zeichnen() { fenster.Gitter0->viewport()->repaint(); }
};

void dokument_ins_arbeitsblatt(benchmark::State& state) {
    Blatt b;
    for (auto _ : state) {
        QString n = b.name;
        if (!dokument_laden(n, &b.fenster)) state.SkipWithError("not opened");
        b.zeichnen();
    }
    if (Dokument.Zeilenanzahl != ZEILEN_HOECHSTZAHL) state.SkipWithError("lines missing");
}
BENCHMARK(dokument_ins_arbeitsblatt)->Unit(benchmark::kMillisecond);

void zeile_geaendert_und_gezeigt(benchmark::State& state) {
    Blatt b;
    QString n = b.name;
    dokument_laden(n, &b.fenster);
    const int zeile = 2502;
    b.fenster.zeilen_waehlen(zeile, zeile, zeile);
    b.fenster.zeile_laden(zeile);
    int menge = 1;
    for (auto _ : state) {
        b.fenster.Text1[2]->setText(QString::number(++menge % 50 + 1));
        b.fenster.zeile_aendern_befehl();
        b.zeichnen();
    }
    benchmark::DoNotOptimize(Nettosumme);
}
BENCHMARK(zeile_geaendert_und_gezeigt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
