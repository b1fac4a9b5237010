// Sets at size: the sums of a 50-item set (45 articles, 5 labour times) against 100,000
// articles, and the printout of a 200-item set into a PDF file, opening and listing
// included. On SQLite, and on the PostgreSQL server of PGHOST/PGPORT when they are set.
#include "article_sets/jumbodatenbank.h"
#include "article_sets/jumbodruck.h"
#include "article_sets/jumborechnung.h"
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "benchartikel.h"
#include "benchlauf.h"
#include "benchmaschine.h"
#include "foundation/druckeinstellungen.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/meldung.h"
#include "printing/druckerausgabe.h"
#include "printing/druckmodul.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

constexpr int JUMBO_ARTIKEL = 100000;

// The client's three databases: 100,000 articles, 20 labour times, the set "KLEIN" with 50
// items and the set "GROSS" with 200, made once per engine.
struct Jumbobestand {
    QTemporaryDir ordner;
    QString pfad;
    explicit Jumbobestand(int64_t art) {
        maschine_waehlen(art);
        pfad = ordner.path() + QStringLiteral("/bestand/");
        QDir().mkpath(pfad);
        {
            Datenbank db = Datenbank::anlegen(pfad + QStringLiteral("ARTIKEL.MDB"),
                                              {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
            benchartikel_anfuegen(db, benchartikel_erzeugen(JUMBO_ARTIKEL));
        }
        Datenbank zeiten = Datenbank::anlegen(pfad + QStringLiteral("ZEITEN.MDB"), {zeiten_tabelle()});
        Datenbank jumbo =
            Datenbank::anlegen(pfad + QStringLiteral("JUMBO.MDB"), {jumbotexte_tabelle(), jumboartikel_tabelle()});
        Recordset z = zeiten.recordset(QStringLiteral("ZEITEN"));
        for (int i = 0; i < 20; ++i)
            zeile_speichern(z, true, [i](Recordset& s) {
                s.setzen(QStringLiteral("Schlüssel"), QStringLiteral("Z%1").arg(i));
                s.setzen(QStringLiteral("lohn"), QString::number(15 + i));
                s.setzen(QStringLiteral("f_lohn"), QStringLiteral("1.2"));
            });
        const auto setzen = [&jumbo](const QString& satz, int anzahl) {
            for (int i = 0; i < anzahl; ++i) {
                Jumbozeile p;
                p.schluessel = satz;
                const bool zeit = i % 10 == 9;
                p.art = zeit ? JUMBO_ART_ZEIT : JUMBO_ART_ARTIKEL;
                p.artikel_schluessel =
                    zeit ? QStringLiteral("Z%1").arg(i % 20) : benchartikel_schluessel((i * 7919) % JUMBO_ARTIKEL);
                p.anzahl = QString::number(1 + i % 7);
                p.kurztext = QStringLiteral("Posten %1").arg(i);
                p.faktoren = {QStringLiteral("1.25"), QStringLiteral("1.1"), QStringLiteral("1"), QStringLiteral("1.3"),
                              QStringLiteral("1.5")};
                jumbozeile_anlegen(jumbo, p);
            }
        };
        setzen(QStringLiteral("KLEIN"), 50);
        setzen(QStringLiteral("GROSS"), 200);
    }
};

Jumbobestand& jumbobestand(int64_t art) {
    static Jumbobestand sqlite(0);
    if (art == 0) return sqlite;
    static Jumbobestand server(1);
    return server;
}

void jumbo_pfade(int64_t art) {
    const QString pfad = jumbobestand(art).pfad;
    maschine_waehlen(art);
    Waren_Pfad = Jumbo_Pfad = Zeiten_Pfad = pfad;
    Dateinamen.Waren = QStringLiteral("ARTIKEL");
    Dateinamen.Jumbo = QStringLiteral("JUMBO");
    Dateinamen.Zeiten = QStringLiteral("ZEITEN");
}

// The listing the set window runs on every shown set: 50 items looked up by key.
void jumbo_summen_50_aus_100000(benchmark::State& state) {
    const QString pfad = jumbobestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank artikel = Datenbank::oeffnen(pfad + QStringLiteral("ARTIKEL.MDB"));
    Datenbank zeiten = Datenbank::oeffnen(pfad + QStringLiteral("ZEITEN.MDB"));
    Datenbank jumbo = Datenbank::oeffnen(pfad + QStringLiteral("JUMBO.MDB"));
    size_t posten = 0;
    for (auto _ : state) {
        const Jumboauflistung a = jumbo_auflisten(jumbo, artikel, zeiten, QStringLiteral("KLEIN"));
        posten = a.posten.size();
        benchmark::DoNotOptimize(a.summen);
    }
    if (posten != 50) state.SkipWithError("Posten fehlen");
}

// "Drucken" of a 200-item set into a PDF file: the databases opened, the set listed,
// three to four pages drawn and the file written.
void jumbo_drucken_200_pdf(benchmark::State& state) {
    jumbo_pfade(state.range(0));
    Artikeldatenbank_erweitert = true;  // the layout is current: no upgrade test in the figure
    QTemporaryDir ausgabe;
    druckerausgabe_setzen({});
    aktueller_drucker().Pdf = -1;
    aktueller_drucker().Pdfdatei = ausgabe.path() + QStringLiteral("/jumbo.pdf");
    kostenarten_vorbelegen();
    for (auto _ : state) {
        jumbo_drucken(ZIEL_DRUCKER, {QStringLiteral("GROSS"), QStringLiteral("Ein großer Jumbo"), QString()});
    }
    if (QFileInfo(aktueller_drucker().Pdfdatei).size() < 1000) state.SkipWithError("keine PDF-Datei");
    artikeldatenbank_schliessen();
    jumbodatenbanken_schliessen();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    const int64_t letzte = server_vorhanden() ? 1 : 0;
    benchmark::RegisterBenchmark("jumbo_summen_50_aus_100000", jumbo_summen_50_aus_100000)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("jumbo_drucken_200_pdf", jumbo_drucken_200_pdf)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmarks_ausfuehren(argc, argv);
    datenbanken_schliessen();
    return 0;
}
