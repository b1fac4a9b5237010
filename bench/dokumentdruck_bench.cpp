// An invoice of 5,000 lines printed into a PDF file: the first page with the letterhead,
// the address head and the headings, every position with quantity, unit, prices and its
// three text lines, titles, sums and VAT, the following pages with their head.
#include "benchkalkulation.h"
#include "benchlauf.h"
#include "benchpdf.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdruck.h"
#include "calculation/worksheet/preisberechnung.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "printing/briefkopf.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Sets up the global state that printing works from: layout, company data, settings and the
// document. It runs once before the measurement, so none of this counts as printing time.
void rechnungsdruck_vorgeben() {
    // Starts from default values, so fields not named below keep nothing from earlier use.
    DruckLayout = {};
    DruckLayout.Rand_links = 2;
    DruckLayout.Rand_rechts = 2;
    DruckLayout.Rand_oben = 2;
    DruckLayout.RE_AB_DRUCKEN = -1;
    DruckLayout.RE_RE_OBEN = 7;
    DruckLayout.RE_RE_LINKS = 1;
    DruckLayout.RE_MENGE_OBEN = 10;
    DruckLayout.RE_ME2_OBEN = 3;
    DruckLayout.RE_OBJEKT_LINKS = 2;
    DruckLayout.RE_OBJEKT_OBEN = 8;
    DruckLayout.RE_PROJEKT_LINKS = 2;
    DruckLayout.RE_PROJEKT_OBEN = 9;
    DruckLayout.RE_AN_LINKS = 2;
    DruckLayout.RE_AN_OBEN = 4;
    DruckLayout.RE_DA_LINKS = 14;
    DruckLayout.RE_DA_OBEN = 7;
    DruckLayout.RE_NR_LINKS = 14;
    DruckLayout.RE_NR_OBEN = 7.5;
    DruckLayout.RE_TIT_LINKS = 1;
    DruckLayout.RE_POS_LINKS = 1;
    DruckLayout.RE_AR_LINKS = 1;
    // The left positions of the line columns rise across the page, from 4.5 for the quantity to 19
    // for the last price column; a changed value has to fit between its neighbours.
    DruckLayout.RE_MENGE_LINKS = 4.5;
    DruckLayout.RE_MEEINH_LINKS = 4.7;
    DruckLayout.RE_BE_LINKS = 6.5;
    DruckLayout.RE_EP_LINKS = 16;
    DruckLayout.RE_GP_LINKS = 19;
    DruckLayout.RE_RAND_UNTEN = 1.5;
    DruckLayout.ZEICHEN_FIRMA = {QStringLiteral("Arial"), 8, 0, 0};
    DruckLayout.RE_TAB = {QStringLiteral("Courier New"), 10, 0, 0};
    DruckLayout.RE_Objekt = {QStringLiteral("Courier New"), 11, 0, 0};
    DruckLayout.RE_Dokument_Art = {QStringLiteral("Arial"), 14, -1, 0};
    Firmenstammdaten = {};
    Firmenstammdaten.Name1 = QStringLiteral("Elektro Funke GmbH");
    Firmenstammdaten.Strasse = QStringLiteral("Werkstraße 3");
    Firmenstammdaten.PLZ = QStringLiteral("53111");
    Firmenstammdaten.Ort = QStringLiteral("Bonn");
    // Called once layout and company data are in place, the same order as in the letter benchmark.
    briefkopf_positionen_vorgeben();
    Kalk_Bez_Anzeige = -1;
    VInt_Leerzeile_nach_Pos = -1;
    Kalk_KommaStellen = 2;
    MWST_1 = 19;
    dokumentarten_vorbelegen();
    // Replaces the whole document, so the kind and the number have to be set after it.
    Dokument = volles_dokument();
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    Dokument.Kopf.Dokumentnummer = QStringLiteral("RE-2026-0815");
    // Comes last, when the VAT rate, the decimal places and the document are all set.
    dokument_berechnen();
}

void rechnung_5000_zeilen_als_pdf(benchmark::State& state) {
    QTemporaryDir ordner;
    rechnungsdruck_vorgeben();
    // Every pass prints to this same path, so the file left at the end is that of the last pass.
    const QString datei = ordner.filePath(QStringLiteral("rechnung.pdf"));
    for (auto _ : state)
        if (!dokument_in_pdf_drucken(datei)) state.SkipWithError("the PDF file was not written");
    // Runs after the loop, outside the measured time, and before ordner goes out of scope and
    // deletes the file.
    pdf_zaehlen(state, datei);
}
// A fixed count of three keeps the library from choosing its own number of passes.
BENCHMARK(rechnung_5000_zeilen_als_pdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Qt needs a GUI application object for fonts, so it has to exist before anything is printed.
    QGuiApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
