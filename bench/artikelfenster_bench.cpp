// The article window over 100,000 articles on SQLite: opening it (its dynaset in key
// order, the key list of 301 entries and the first article shown), a search anywhere in
// both short-text lines, and one keystroke of the quick find; the overview list opened
// and scrolled to its last row. Goals: opening and the search under 100 ms, a keystroke
// under 5 ms, the overview without a stall.
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "articles/windows/Form131a.h"
#include "benchartikel.h"
#include "benchlauf.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

using namespace artikel;

namespace {

struct Artikelbestand : Benchordner {
    Artikelbestand() {
        Waren_Pfad = pfad;
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        max_Darstellung_Artikel = 300;
        {
            Datenbank db = Datenbank::anlegen(Waren_Pfad + QStringLiteral("ARTIKEL.MDB"),
                                              {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
            benchartikel_anfuegen(db, benchartikel_erzeugen(100000));
        }
        artikeldatenbank_bereitstellen();
    }
};

Artikelbestand& bestand() {
    static Artikelbestand b;
    return b;
}

void artikelfenster_oeffnen(benchmark::State& state) {
    bestand();
    fenster_oeffnen_messen<Form130>(state, [](Form130& f) { return f.List1->count(); });
}
BENCHMARK(artikelfenster_oeffnen)->Unit(benchmark::kMillisecond);

void artikel_suchen_in_beiden_kurztextzeilen(benchmark::State& state) {
    bestand();
    Form130 f;
    // A term no article holds: both lines of every article are looked through.
    Suchbegriff = QStringLiteral("Zylinder");
    for (auto _ : state) {
        f.artikel_suchen(1);
        benchmark::DoNotOptimize(f.List1->count());
    }
    state.counters["Treffer"] = f.List1->count();
}
BENCHMARK(artikel_suchen_in_beiden_kurztextzeilen)->Unit(benchmark::kMillisecond);

// A term that many articles hold: the list takes the first 301 of them, each with its key.
void artikel_suchen_mit_vielen_treffern(benchmark::State& state) {
    bestand();
    Form130 f;
    Suchbegriff = QStringLiteral("kabel");
    for (auto _ : state) {
        f.artikel_suchen(1);
        benchmark::DoNotOptimize(f.List1->count());
    }
    state.counters["Treffer"] = f.List1->count();
}
BENCHMARK(artikel_suchen_mit_vielen_treffern)->Unit(benchmark::kMillisecond);

void schnellsuche_tastendruck(benchmark::State& state) {
    bestand();
    Form130 f;
    int i = 0;
    for (auto _ : state) {
        // An entry near the end of the list, by its beginning and anywhere.
        f.Text3->setText(++i % 2 ? QStringLiteral("A00002") : QStringLiteral("*0000299"));
        benchmark::DoNotOptimize(f.List1->currentRow());
    }
}
BENCHMARK(schnellsuche_tastendruck)->Unit(benchmark::kMicrosecond);

// A keystroke the list of 301 keys holds no match for: the articles as stored now are asked,
// by the beginning for a key beyond the list (0) and for one no article has (1), both through
// the key's index and under 5 ms, and anywhere for a text no key holds (2), which reads
// every key (some 30 ms over the 100,000).
void schnellsuche_tastendruck_ohne_listentreffer(benchmark::State& state) {
    bestand();
    Form130 f;
    const QString texte[] = {benchartikel_schluessel(99990), QStringLiteral("Q"), QStringLiteral("*Q")};
    const QString text = texte[state.range(0)];
    for (auto _ : state) {
        f.Text3->setText(text);
        benchmark::DoNotOptimize(f.List1->currentRow());
        f.Text3->clear();
    }
}
BENCHMARK(schnellsuche_tastendruck_ohne_listentreffer)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The overview list: opened, shown and scrolled to its last row.
void uebersicht_oeffnen_und_ans_ende(benchmark::State& state) {
    bestand();
    for (auto _ : state) {
        Form131a f;
        f.resize(900, 600);
        f.show();
        QApplication::processEvents();
        f.DBGrid1->scrollToBottom();
        QApplication::processEvents();
    }
}
BENCHMARK(uebersicht_oeffnen_und_ans_ende)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
