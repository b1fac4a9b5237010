// The statements the PostgreSQL server of PGHOST/PGPORT executes for the windows' actions, by
// the server's own statistics: the article window opened over 100,000 articles with its first
// article, one move to the next article, the overview list's first screen and a repaint of it,
// and the address book with 301 keys listed. Each benchmark's counter "Anweisungen" is the
// statements of one action (the transactions the server counted in a database of the run's
// own: a statement outside a transaction is one). Goals: at most 10, 2, 60, 60 and 20. Without
// a server it runs nothing.
#include "addresses/adressdatenbank.h"
#include "addresses/windows/Form330.h"
#include "articles/artikeldatenbank.h"
#include "articles/windows/Form130.h"
#include "articles/windows/Form131a.h"
#include "benchartikel.h"
#include "benchlauf.h"
#include "benchmaschine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"

#include <QApplication>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QUuid>

#include <cstdio>
#include <memory>

using namespace artikel;

namespace {

// The server's count of the transactions in the run's own database, read through a
// connection to another one; each connection of the program to the run's database hands the
// server what it counted first (by a statement of its own, left out of the count).
class Serverzaehlung {
public:
    Serverzaehlung()
        : name_(QStringLiteral("bench_") + QUuid::createUuid().toString(QUuid::Id128).left(12)),
          leser_(QStringLiteral("leser_") + name_) {
        maschine_waehlen(1);
        const Datenbankserver s = datenbankserver();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), leser_);
        db.setHostName(s.server);
        db.setPort(s.port);
        db.setDatabaseName(s.datenbank);
        db.setUserName(s.benutzer);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE ") + name_);
        Datenbankserver eigen = s;
        eigen.datenbank = name_;
        datenbankserver_vorgeben(eigen);
    }
    ~Serverzaehlung() {
        datenbanken_schliessen();
        QSqlQuery(QSqlDatabase::database(leser_)).exec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(name_));
    }
    int64_t stand() {
        for (const QString& n : QSqlDatabase::connectionNames()) {
            const QSqlDatabase db = QSqlDatabase::database(n, false);
            if (n == leser_ || !db.isOpen() || db.databaseName() != name_) continue;
            QSqlQuery(db).exec(
                QStringLiteral("SELECT pg_stat_force_next_flush() FROM (SELECT 1 FROM pg_namespace LIMIT 1) AS x"));
            ++eigene_;
        }
        QSqlQuery q(QSqlDatabase::database(leser_));
        q.exec(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
        q.exec(
            QStringLiteral("SELECT xact_commit + xact_rollback FROM pg_stat_database WHERE datname = '%1'").arg(name_));
        return (q.next() ? q.value(0).toLongLong() : 0) - eigene_;
    }

private:
    QString name_, leser_;
    int64_t eigene_ = 0;
};

struct Bestand : Benchordner {
    Serverzaehlung zaehlung;
    Bestand() {
        Waren_Pfad = pfad;
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        max_Darstellung_Artikel = 300;
        {
            Datenbank db = Datenbank::anlegen(Waren_Pfad + QStringLiteral("ARTIKEL.MDB"),
                                              {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
            benchartikel_anfuegen(db, benchartikel_erzeugen(100000));
        }
        artikeldatenbank_bereitstellen();
        Adressen_Pfad = pfad;
        Dateinamen.Adressen = QStringLiteral("ADRESSEN");
        max_Darstellung_Adressen = 300;
        adressdatenbank_bereitstellen();
        Recordset r = Adressdatenbank.recordset(QStringLiteral("NEXARO"));
        Adressdatenbank.transaktion([&] {
            for (int i = 0; i < 1000; ++i) {
                r.neu();
                r.setzen(QStringLiteral("schluessel"), QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')));
                r.setzen(QStringLiteral("nachname"), QStringLiteral("Name %1").arg(i));
                r.speichern();
            }
        });
    }
};

// Made by the first benchmark, removed before the application object goes.
std::unique_ptr<Bestand>& bestand_halter() {
    static std::unique_ptr<Bestand> b;
    return b;
}

Bestand& bestand() {
    if (!bestand_halter()) bestand_halter() = std::make_unique<Bestand>();
    return *bestand_halter();
}

// Runs the action once an iteration, and gives as the counter the statements of one: the
// least of three runs counted after the timed ones (the server's own work in the database, its
// automatic vacuum after the articles were loaded, comes in now and then and never lowers one),
// and beside it the mean over the timed runs.
template <class Handlung>
void zaehlen(benchmark::State& state, Handlung handlung) {
    Serverzaehlung& z = bestand().zaehlung;
    const int64_t vorher = z.stand();
    for (auto _ : state) handlung();
    state.counters["Anweisungen_Mittel"] =
        static_cast<double>(z.stand() - vorher) / static_cast<double>(state.iterations());
    int64_t wenigste = -1;
    for (int i = 0; i < 3; ++i) {
        const int64_t davor = z.stand();
        handlung();
        const int64_t anzahl = z.stand() - davor;
        if (wenigste < 0 || anzahl < wenigste) wenigste = anzahl;
    }
    state.counters["Anweisungen"] = static_cast<double>(wenigste);
}

void artikelfenster_oeffnen(benchmark::State& state) {
    zaehlen(state, [] {
        Form130 f;
        QApplication::processEvents();
    });
}
BENCHMARK(artikelfenster_oeffnen)->Unit(benchmark::kMillisecond);

void naechster_artikel(benchmark::State& state) {
    bestand();
    Form130 f;
    QPushButton* weiter = nullptr;
    for (auto* b : f.findChildren<QPushButton*>())
        if (b->text() == QLatin1String(">")) weiter = b;
    zaehlen(state, [weiter] {
        weiter->click();
        QApplication::processEvents();
    });
}
BENCHMARK(naechster_artikel)->Unit(benchmark::kMillisecond);

void uebersicht_erster_schirm(benchmark::State& state) {
    zaehlen(state, [] {
        Form131a f;
        f.resize(900, 600);
        f.show();
        QApplication::processEvents();
    });
}
BENCHMARK(uebersicht_erster_schirm)->Unit(benchmark::kMillisecond);

void uebersicht_neu_zeichnen(benchmark::State& state) {
    bestand();
    Form131a f;
    f.resize(900, 600);
    f.show();
    QApplication::processEvents();
    zaehlen(state, [&f] {
        QApplication::processEvents();
        f.DBGrid1->viewport()->repaint();
    });
}
BENCHMARK(uebersicht_neu_zeichnen)->Unit(benchmark::kMillisecond);

void adressbuch_mit_301(benchmark::State& state) {
    zaehlen(state, [] {
        adressen::Form330 f;
        f.show();
        QApplication::processEvents();
    });
}
BENCHMARK(adressbuch_mit_301)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!server_vorhanden()) {
        std::printf("Kein Datenbankserver (PGHOST/PGPORT): nichts zu messen.\n");
        return 0;
    }
    benchmarks_ausfuehren(argc, argv);
    bestand_halter().reset();
    return 0;
}
