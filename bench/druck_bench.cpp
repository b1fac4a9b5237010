// Drawing 1,000 pages of a list into a PDF file: every page with its page number, page
// set-up, header line and 50 ruled rows of five columns with right-aligned amounts.
#include "benchlauf.h"
#include "printing/seitenkopf.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "platform/laufzeit.h"
#include "printing/briefkopf.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Prints a list of 50-row pages to a PDF file in a temporary folder and reports the time, the page
// count and the file size. The layout goes into global settings first, then the current printer is
// switched to PDF output, and only then does the timed loop print whole documents. The drawing
// calls share global print state: each table row leaves its end position in Druckzustand, where
// the loop picks it up for the next row.
SchriftSatz arial(double groesse, int16_t fett) { return {QStringLiteral("Arial"), groesse, fett, 0}; }

void layout_vorgeben() {
    DruckLayoutSatz& l = DruckLayout;
    // l refers to the global layout, so this clears it for the whole process, and fields not set
    // below keep their default values.
    l = {};
    l.Rand_links = l.Rand_rechts = l.Rand_oben = l.Rand_unten = 2;
    l.Kopfzeile = QStringLiteral("ZELVO NT");
    l.Kopfzeile_drucken = 1;
    l.Kopfzeile_oben = 4;
    l.Fusszeile = QStringLiteral("Erstellt mit der ZELVO-Bürosoftware");
    l.Fusszeile_drucken = 1;
    l.Fusszeile_oben = 20;
    l.FO_SEITENZAHL_LINKS = 15;
    l.FO_SEITENZAHL_OBEN = 1;
    l.FO_SEITENZAHL = arial(8, 0);
    l.FO_KOPF = arial(12, -1);
    l.FO_FUSS = arial(8, 0);
    l.ZEICHEN_FIRMA1 = arial(10, -1);
    l.RE_KOPF_A1 = arial(22, -1);
    Druck_Linie = -1;
    Druckschalter = {};
    briefkopf_positionen_vorgeben();
}

void liste_drucken(int seiten) {
    druck_ansicht_zuruecksetzen();
    SchriftSatz tabelle = arial(8, 0);
    for (int s = 0; s < seiten; ++s) {
        // The break comes before every page but the first: 1,000 pages take 999 breaks, and the
        // last page is still open when the footer is drawn after the loop.
        if (s > 0) druck_seite_neu(ZIEL_DRUCKER, 0);
        druck_seitenzahl_ausgeben(ZIEL_DRUCKER, -1);
        druck_seite_einrichten(0, 0, ZIEL_DRUCKER, 1, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
        druck_schrift_setzen(ZIEL_DRUCKER, 0, 0, tabelle.Name, tabelle.Groesse, 0);
        double y = 5;
        for (int z = 0; z < 50; ++z) {
            // The amounts run from 0 to 49,999 * 12.5 = 624,987.5, so their widths differ and the
            // start of each text has to be calculated row by row.
            const QString soll = zahl_text((s * 50 + z) * 12.5);
            const QString haben = zahl_text(z * 3.25);
            // The calculation works in units 567 times finer than the row's columns: the right
            // edge 13 goes in as 7371, and the result is divided by 567 to match the other
            // columns.
            const double x_soll = druck_rechtsbuendig_berechnen(ZIEL_DRUCKER, 13 * 567, soll) / 567;
            const double x_haben = druck_rechtsbuendig_berechnen(ZIEL_DRUCKER, 17 * 567, haben) / 567;
            druck_tabellenzeile_ausgeben(ZIEL_DRUCKER, y,
                                         {{2, QString::number(1000 + z)},
                                          {3.5, QStringLiteral("Buchungstext der Zeile %1").arg(z)},
                                          {9, QStringLiteral("%1.01").arg(1 + z % 28, 2, 10, QLatin1Char('0'))},
                                          {x_soll, soll},
                                          {x_haben, haben}});
            y = Druckzustand.Zeile_y / 567;
        }
    }
    druck_fusszeile_ausgeben(ZIEL_DRUCKER, DruckLayout.Rand_links);
    druck_beenden(ZIEL_DRUCKER);
}

void tausend_seiten_pdf(benchmark::State& state) {
    QTemporaryDir ordner;
    layout_vorgeben();
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = ordner.filePath(QStringLiteral("liste.pdf"));
    for (auto _ : state) liste_drucken(static_cast<int>(state.range(0)));
    state.counters["Seiten"] = static_cast<double>(state.range(0));
    // Must be read before the function returns, as the temporary folder is deleted with ordner.
    // Each iteration prints to the same path, so this is the size of one document.
    state.counters["PDF_kB"] = static_cast<double>(QFileInfo(aktueller_drucker().Pdfdatei).size()) / 1024;
}
BENCHMARK(tausend_seiten_pdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
