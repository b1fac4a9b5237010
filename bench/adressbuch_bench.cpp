// The address book window over 50,000 addresses: opening it (its recordset, the key list
// and the first address shown), with the usual limit of 301 listed keys and with all
// 50,000 listed, and one keystroke of the quick find over the 50,000 keys, by the
// beginning and anywhere in the key. Goal: each under 100 ms.
#include "benchlauf.h"

#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form330.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

using namespace adressen;

namespace {

struct Adressbestand : Benchordner {
    Adressbestand() {
        Adressen_Pfad = ordner.path();
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
        adressdatenbank_bereitstellen();
        Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        QRandomGenerator zufall(4711);
        const QStringList namen = {QStringLiteral("Müller"),  QStringLiteral("Schmidt"), QStringLiteral("Weber"),
                                   QStringLiteral("Schäfer"), QStringLiteral("Koch"),    QStringLiteral("Bauer")};
        Adressdatenbank.transaktion([&] {
            for (int i = 0; i < 50000; ++i) {
                r.neu();
                r.setzen(QStringLiteral("schluessel"), namen[static_cast<qsizetype>(zufall.bounded(namen.size()))] +
                                                           QString::number(zufall.bounded(100000)));
                r.setzen(QStringLiteral("nachname"), QStringLiteral("Name %1").arg(i));
                r.setzen(QStringLiteral("ort1"), QStringLiteral("Ort %1").arg(i % 500));
                r.speichern();
            }
        });
    }
};

Adressbestand& bestand() {
    static Adressbestand b;
    return b;
}

void adressbuch_oeffnen(benchmark::State& state) {
    bestand();
    max_Darstellung_Adressen = static_cast<double>(state.range(0));
    fenster_oeffnen_messen<Form330>(state, [](Form330& f) { return &f; });
}
BENCHMARK(adressbuch_oeffnen)->Arg(300)->Arg(50000)->Unit(benchmark::kMillisecond);

void schnellsuche_tastendruck(benchmark::State& state) {
    bestand();
    max_Darstellung_Adressen = 50000;
    Form330 f;
    auto* suche = f.findChild<QLineEdit*>(QStringLiteral("Text3"));
    // A key typed letter by letter, then taken back to its first letter.
    const QString wort = state.range(0) == 0 ? QStringLiteral("schmidt4") : QStringLiteral("*ller9");
    int stelle = 0;
    for (auto _ : state) {
        stelle = stelle % wort.size() + 1;
        const QString text = wort.left(stelle);
        suche->setText(text);
        emit suche->textEdited(text);
    }
}
BENCHMARK(schnellsuche_tastendruck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A keystroke the list of 301 keys holds no match for: the addresses as stored now are asked,
// by the beginning for a key beyond the list (0) and for one no address has (1), and anywhere
// for a text no key holds (2), which reads every key.
void schnellsuche_tastendruck_ohne_listentreffer(benchmark::State& state) {
    bestand();
    max_Darstellung_Adressen = 300;
    Form330 f;
    auto* suche = f.findChild<QLineEdit*>(QStringLiteral("Text3"));
    const QString texte[] = {QStringLiteral("weber9"), QStringLiteral("q"), QStringLiteral("*q")};
    const QString text = texte[state.range(0)];
    for (auto _ : state) {
        suche->setText(text);
        emit suche->textEdited(text);
    }
}
BENCHMARK(schnellsuche_tastendruck_ohne_listentreffer)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
