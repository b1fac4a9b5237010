// A letter of ten pages printed into a PDF file: the first page with the letterhead, the
// address head and the subject, the body wrapped at the right margin, the following pages
// with their head.
#include "benchlauf.h"
#include "benchpdf.h"

#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/firmenstammdaten.h"
#include "letters/briefdatei.h"
#include "letters/briefdruck.h"
#include "letters/brieflayout.h"
#include "printing/briefkopf.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

void brief_vorgeben(int seiten) {
    DruckLayout = {};
    DruckLayout.Rand_links = 2;
    DruckLayout.Rand_oben = 1;
    DruckLayout.RE_RAND_UNTEN = 2;
    DruckLayout.RE_RAND_RECHTS = 2;
    DruckLayout.RE_MENGE_OBEN = 10;
    DruckLayout.RE_ME2_OBEN = 3;
    DruckLayout.RE_AB_DRUCKEN = -1;
    DruckLayout.ZEICHEN_FIRMA = {QStringLiteral("Arial"), 8, 0, 0};
    DruckLayout.RE_KOPF_A1 = {QStringLiteral("Arial"), 22, -1, 0};
    Firmenstammdaten = {};
    Firmenstammdaten.Name1 = QStringLiteral("Tischlerei Holzwurm GmbH");
    Firmenstammdaten.Strasse = QStringLiteral("Werkstraße 3");
    Firmenstammdaten.PLZ = QStringLiteral("53111");
    Firmenstammdaten.Ort = QStringLiteral("Bonn");
    briefkopf_positionen_vorgeben();
    Brieflayout = BrieflayoutSatz{};
    Briefdokument = BriefdokumentSatz{};
    Dokumentkopf& k = Briefdokument.Kopf;
    k.Anrede = QStringLiteral("Herrn");
    k.Name = QStringLiteral("Jürgen Müller");
    k.Strasse = QStringLiteral("Hauptstraße 5");
    k.PLZ = QStringLiteral("50667");
    k.Ort = QStringLiteral("Köln");
    k.Datum = 46370;
    Briefdokument.Betreff = QStringLiteral("Ihre Anfrage vom 1. Dezember");
    // Paragraphs of about five wrapped lines each, with an empty line between them: ten
    // pages for seiten 10.
    QString text;
    const QString satz =
        QStringLiteral("Wir danken Ihnen für Ihre Anfrage und bieten Ihnen die Arbeiten wie besprochen an. ");
    for (int absatz = 0; absatz < seiten * 15 / 2; ++absatz) {
        for (int i = 0; i < 5; ++i) text += satz;
        text += QStringLiteral("\r\n\r\n");
    }
    Briefdokument.Brieftext = text;
}

void brief_als_pdf(benchmark::State& state) {
    QTemporaryDir ordner;
    brief_vorgeben(static_cast<int>(state.range(0)));
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = ordner.filePath(QStringLiteral("brief.pdf"));
    for (auto _ : state) brief_drucken(ZIEL_DRUCKER, 0);
    pdf_zaehlen(state, aktueller_drucker().Pdfdatei);
}
BENCHMARK(brief_als_pdf)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
