// Printing the account statements of every account of a year of 100,000 bookings into
// PDF files (one document per account, as "alle Konten" of the print menu prints them).
// The year is posted with the books' posting routine; the goal is under 60 s for all.
#include "accounts/kontoauszug_druck.h"
#include "benchjahr.h"
#include "benchlauf.h"
#include "books/buchen.h"
#include "books/buecherdateien.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungsgruppen.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/briefkopf.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Posts a year of random bookings into a temporary folder and times printing a statement for each
// occupied slot of Kontentabelle into a PDF file of its own. Auszugsjahr creates the accounts and
// bookings in its constructor and closes the year in its destructor, so the year stays available
// for the whole benchmark. Layout, PDF target and print observer are set through global state
// before printing, because the print call receives none of them as arguments. The observer counts
// pages during the run, while file count and size are read from the folder afterwards.
constexpr int AUSZUG_BUCHUNGEN = 100000;
constexpr int AUSZUG_KONTEN = 331;

QString auszugskonto(int i) { return QString::number(10000 + i); }
// Accounts are dealt out in turn over the classes, and auszugsslot gives the matching row: with
// ten classes, account 57 lands in class 7, slot 5. No two accounts share a place.
int auszugsklasse(int i) { return i % KLASSEN; }
int auszugsslot(int i) { return i / KLASSEN; }

// The year: AUSZUG_KONTEN accounts over the ten classes, each with its account file, and
// AUSZUG_BUCHUNGEN bookings between random accounts posted into it.
class Auszugsjahr {
public:
    // The accounts must stand in Kontentabelle before the posting starts, since each booking
    // addresses them by class and slot.
    Auszugsjahr() {
        benchjahr_anlegen(ordner_.path() + QLatin1Char('/'), AUSZUG_KONTEN, auszugskonto);
        Buchungsjahr = QStringLiteral("2024");
        for (int i = 0; i < AUSZUG_KONTEN; ++i) {
            KontoSatz& k = Kontentabelle[static_cast<size_t>(auszugsklasse(i))][static_cast<size_t>(auszugsslot(i))];
            k.Kurzzeichen = text_fest(QStringLiteral("K%1").arg(i), 5);
            k.Namen1 = text_fest(QStringLiteral("Konto Nummer %1").arg(i), 40);
        }

        // The fixed seed yields the same bookings on each run, which keeps timings comparable.
        QRandomGenerator zufall(1414);
        buchungslauf_beginnen();
        for (int n = 0; n < AUSZUG_BUCHUNGEN; ++n) {
            const int soll = zufall.bounded(AUSZUG_KONTEN);
            // Draws from one account fewer and steps over the debit account, so both sides always
            // differ: with soll 5, a draw of 4 stays 4 and a draw of 5 becomes 6. The highest
            // draw, 329, can become 330, the last account.
            int haben = zufall.bounded(AUSZUG_KONTEN - 1);
            if (haben >= soll) ++haben;
            // The upper bounds are exclusive, giving days 01 to 28 and months 01 to 12, so each
            // date exists in its month.
            const QString datum = QStringLiteral("%1.%2")
                                      .arg(zufall.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                      .arg(zufall.bounded(1, 13), 2, 10, QLatin1Char('0'));
            // Fills the global Journalsatz with an amount from 0.01 to 49999.99; the posting call
            // below takes Betrag from it, so this must come first.
            journalsatz_fuellen_einfach(QStringLiteral("B%1").arg(n), datum, auszugskonto(soll), auszugskonto(haben),
                                        zahl_text(zufall.bounded(1, 5000000) / 100.0),
                                        QStringLiteral("Buchung %1").arg(n));
            buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, auszugsklasse(soll), auszugsslot(soll),
                              auszugsklasse(haben), auszugsslot(haben), Journalsatz.Betrag);
        }
        buchungslauf_beenden();
    }
    // Runs before the member ordner_ is destroyed, so the year is closed while its folder still
    // exists.
    ~Auszugsjahr() { benchjahr_schliessen(); }
    QString pdf_ordner() const { return ordner_.filePath(QStringLiteral("pdf")); }

private:
    QTemporaryDir ordner_;
};

// The print layout at its defaults, as a client without its own settings has it.
void auszugslayout_vorgeben() {
    DruckLayout = {};
    druckeinstellungen_lesen(Abschnittsvorsatz());
    formulare_lesen(Abschnittsvorsatz());
    briefkopf_positionen_vorgeben();
}

void alle_kontoauszuege_pdf(benchmark::State& state) {
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    Auszugsjahr jahr;
    auszugslayout_vorgeben();
    QDir().mkpath(jahr.pdf_ordner());
    aktueller_drucker().Pdf = -1;
    int seiten = 0;
    Druckbeobachter zaehler;
    zaehler.statuszeile = [&seiten](const QString& status, const QString&) {
        if (status.startsWith(QStringLiteral("Ausgabe auf Drucker"))) ++seiten;
    };
    druckbeobachter_setzen(zaehler);
    for (auto _ : state) {
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot) {
                const KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
                if (!k.ist_konto()) continue;
                // The target name is set anew before each statement; otherwise the accounts would
                // share one file name.
                aktueller_drucker().Pdfdatei = QDir(jahr.pdf_ordner()).filePath(trimmen(k.Nummer) + ".pdf");
                kontoauszug_drucken(ZIEL_DRUCKER, k.Nummer, KONTOAUSZUG_DRUCKMENUE, 0);
            }
    }
    qint64 groesse = 0;
    int dateien = 0;
    for (QDirIterator it(jahr.pdf_ordner(), {QStringLiteral("*.pdf")}, QDir::Files); it.hasNext();) {
        it.next();
        groesse += it.fileInfo().size();
        ++dateien;
    }
    // The observer holds a reference to the local seiten and must be removed before this function
    // returns.
    druckbeobachter_setzen({});
    state.counters["Seiten"] = seiten;
    state.counters["Konten"] = AUSZUG_KONTEN;
    state.counters["Buchungen"] = AUSZUG_BUCHUNGEN;
    state.counters["PDF_Dateien"] = dateien;
    state.counters["PDF_MB"] = static_cast<double>(groesse) / (1024.0 * 1024.0);
    meldungsanzeige_setzen({});
}
BENCHMARK(alle_kontoauszuege_pdf)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
