// The service-object window over 10,000 objects: opening it (the object recordset by short
// text, the object list and the first object shown with its plant types). Goal: under 100 ms.
#include "benchlauf.h"

#include "foundation/einstellungswerte.h"
#include "foundation/mandantenkontext.h"
#include "foundation/startschritte.h"
#include "platform/laufzeit.h"
#include "service/kundendienstdaten.h"
#include "service/windows/Form93.h"

#include <QApplication>

using namespace kundendienst;

namespace {

// Fills a service-object database with 10,000 rows and times opening the window Form93 over it.
// Objektbestand points the global path and file name at the benchmark folder before the database
// is made available, then adds the rows inside one transaction. bestand() builds the data on its
// first call and keeps it for later ones, so the building stays outside the timed part.
struct Objektbestand : Benchordner {
    Objektbestand() {
        Kundendienst_Pfad = pfad;
        Mandantenkontext.Mandantenordner = pfad;
        Dateinamen.Kundendienst = QStringLiteral("KUNDENDI");
        Mandantenkontext.Mandant = QStringLiteral("BENCH");
        QList<Eintragsaenderung<Anlagentypeintrag>> typen;
        for (int i = 0; i < 5; ++i)
            typen.append({Anlagentypeintrag{i, Anlagentypen[size_t(i)]},
                          Anlagentypeintrag{i, {QStringLiteral("Typ %1").arg(i + 1), QStringLiteral("Option")}}});
        anlagentypen_aendern(typen);
        kundendienstdatenbank_bereitstellen();
        Recordset r = Kundendienstdatenbank.recordset(QStringLiteral("KD"));
        Kundendienstdatenbank.transaktion([&] {
            for (int i = 0; i < 10000; ++i) {
                r.neu();
                // Zero-padded to six digits: object 42 gets 000042.
                r.setzen(QStringLiteral("nummer"), text_fest(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')), 40));
                // 7919 and 10000 share no factor, so each text occurs once but out of order: the
                // first rows get 0, 7919 and 5838.
                r.setzen(QStringLiteral("kurztext"),
                         text_fest(QStringLiteral("Anlage %1").arg((i * 7919) % 10000), 40));
                r.setzen(QStringLiteral("Bereich1"), text_fest(QStringLiteral("Kessel"), 40));
                r.setzen(QStringLiteral("KD1_Option"), -1);
                r.speichern();
            }
        });
    }
};

Objektbestand& bestand() {
    static Objektbestand b;
    return b;
}

void objektfenster_oeffnen(benchmark::State& state) {
    bestand();
    fenster_oeffnen_messen<Form93>(state, [](Form93& f) { return &f; });
}
BENCHMARK(objektfenster_oeffnen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this variable when the application object is constructed, so it must be set first;
    // the windows then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
