// The article database at size: creating 100,000 articles, opening the database with its
// four upgrade tests, and finding the articles of a key prefix. On SQLite, and on the
// PostgreSQL server of PGHOST/PGPORT (PGUSER, PGDATABASE) when they are set.
#include "articles/artikelbefehle.h"
#include "articles/artikeldatenbank.h"
#include "benchartikel.h"
#include "benchlauf.h"
#include "benchmaschine.h"
#include "benchroh.h"
#include "foundation/einstellungswerte.h"
#include "foundation/globale.h"
#include "foundation/startschritte.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <optional>
#include <string>

namespace {

constexpr int ARTIKEL = 100000;

const std::vector<QVariantList>& artikel() {
    static const std::vector<QVariantList> zeilen = benchartikel_erzeugen(ARTIKEL);
    return zeilen;
}

// A client's article database with the 100,000 articles, made once per engine.
struct Artikelbestand {
    QTemporaryDir ordner;
    QString pfad;
    explicit Artikelbestand(int64_t art) {
        maschine_waehlen(art);
        QDir().mkpath(ordner.path() + QStringLiteral("/bestand"));
        pfad = ordner.path() + QStringLiteral("/bestand/ARTIKEL.MDB");
        Datenbank db = Datenbank::anlegen(pfad, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        benchartikel_anfuegen(db, artikel());
    }
};

Artikelbestand& bestand(int64_t art) {
    static Artikelbestand sqlite(0);
    if (art == 0) return sqlite;
    static Artikelbestand server(1);
    return server;
}

void artikel_anlegen_100000(benchmark::State& state) {
    maschine_waehlen(state.range(0));
    const std::vector<QVariantList>& zeilen = artikel();
    int lauf = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        QDir().mkpath(ordner.path() + QStringLiteral("/lauf%1").arg(++lauf));
        Datenbank db = Datenbank::anlegen(ordner.path() + QStringLiteral("/lauf%1/ARTIKEL.MDB").arg(lauf),
                                          {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
        state.ResumeTiming();
        benchartikel_anfuegen(db, zeilen);
        state.PauseTiming();
        if (db.anzahl(Abfrage{QStringLiteral("Artikel"), {}, {}}) != ARTIKEL) state.SkipWithError("Artikel fehlen");
        db = Datenbank();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ARTIKEL);
}

// What every menu item that uses the database does first: open both handles and run the
// four upgrade tests on the complete layout.
void artikeldatenbank_oeffnen_mit_tests(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Waren_Pfad = QFileInfo(pfad).absolutePath() + QLatin1Char('/');
    Dateinamen.Waren = QStringLiteral("ARTIKEL");
    for (auto _ : state) {
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Artikeldatenbank_erweitert = false;
        if (!artikeldatenbank_bereitstellen()) state.SkipWithError("nicht geöffnet");
    }
    artikeldatenbank_schliessen();
}

// The articles of a key prefix (ten of them): their keys and names read, as a list of the
// article window fills itself.
void artikel_nach_schluesselpraefix(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank db = Datenbank::oeffnen(pfad);
    int i = 0;
    int64_t treffer = 0;
    for (auto _ : state) {
        const QString praefix = benchartikel_schluessel((i++ * 7919) % ARTIKEL).left(7);
        treffer = 0;
        db.spalten_lesen(Abfrage{QStringLiteral("Artikel"),
                                 praefix_bedingungen(QStringLiteral("kurztext"), praefix),
                                 {{QStringLiteral("kurztext")}}},
                         {QStringLiteral("kurztext"), QStringLiteral("ersatz2")},
                         [&treffer](int64_t, const QVariantList& werte) {
                             benchmark::DoNotOptimize(werte);
                             ++treffer;
                         });
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}

// The same through a recordset (the keys, then the first row with all its fields).
void artikel_nach_schluesselpraefix_recordset(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank db = Datenbank::oeffnen(pfad);
    int i = 0;
    int64_t treffer = 0;
    for (auto _ : state) {
        const QString praefix = benchartikel_schluessel((i++ * 7919) % ARTIKEL).left(7);
        Recordset r = db.recordset(Abfrage{QStringLiteral("Artikel"),
                                           praefix_bedingungen(QStringLiteral("kurztext"), praefix),
                                           {{QStringLiteral("kurztext")}}});
        treffer = r.anzahl();
        if (!r.eof()) benchmark::DoNotOptimize(r.text(QStringLiteral("ersatz2")));
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}

// --- the engine alone, for comparison --------------------------------------------------------
// The same rows written straight through SQLite's own interface: no checks, no conversion in
// the timed part (the rows are made UTF-8 beforehand), the engine's plain byte order instead of
// the layer's text order, and otherwise the layer's settings (pages of 16 KB, the log, a commit
// that waits for the disk, 128 MB of cache) and the article table's 72 columns and 10 indexes.
// It shows what of a run's time is the engine's own.

struct Rohzeile {
    std::vector<std::optional<std::string>> texte;  // Null where empty
    std::vector<std::optional<double>> zahlen;      // for the numeric columns
};

struct Rohbestand {
    QStringList felder;
    std::vector<bool> zahl;
    std::vector<Rohzeile> zeilen;
};

const Rohbestand& rohbestand() {
    static const Rohbestand b = [] {
        Rohbestand r;
        r.felder = benchartikel_felder();
        const Tabellendefinition t = artikel_tabelle();
        for (const QString& n : r.felder) {
            const Felddefinition* f = t.feld(n);
            r.zahl.push_back(f && f->typ != Feldtyp::Text && f->typ != Feldtyp::Memo);
        }
        for (const QVariantList& z : artikel()) {
            Rohzeile rz;
            for (int i = 0; i < z.size(); ++i) {
                const QVariant& w = z[i];
                if (r.zahl[static_cast<size_t>(i)]) {
                    rz.zahlen.push_back(w.isNull() ? std::nullopt : std::optional<double>(w.toDouble()));
                    rz.texte.emplace_back();
                } else {
                    rz.zahlen.emplace_back();
                    rz.texte.push_back(w.isNull() ? std::nullopt
                                                  : std::optional<std::string>(w.toString().toStdString()));
                }
            }
            r.zeilen.push_back(std::move(rz));
        }
        return r;
    }();
    return b;
}

// A new file with the article table (columns without the layer's text order) and no index.
sqlite3* roh_anlegen(const QString& pfad) {
    sqlite3* s = nullptr;
    if (sqlite3_open(pfad.toUtf8().constData(), &s) != SQLITE_OK) throw std::runtime_error("open");
    roh(s, "PRAGMA page_size=16384");
    roh(s, "PRAGMA journal_mode=WAL");
    roh(s, "PRAGMA synchronous=FULL");
    roh(s, "PRAGMA cache_size=-131072");
    std::string spalten;
    for (const Felddefinition& f : artikel_tabelle().felder) {
        if (!spalten.empty()) spalten += ", ";
        spalten += '"' + f.name.toStdString() + '"';
        spalten += f.zaehler                                            ? " INTEGER PRIMARY KEY AUTOINCREMENT"
                   : (f.typ == Feldtyp::Text || f.typ == Feldtyp::Memo) ? " TEXT"
                                                                        : " DOUBLE";
    }
    roh(s, "CREATE TABLE Artikel (" + spalten + ")");
    return s;
}

void roh_indizieren(sqlite3* s) {
    int k = 0;
    for (const Indexdefinition& ix : artikel_tabelle().indexe)
        roh(s, "CREATE INDEX ix" + std::to_string(++k) + " ON Artikel (\"" + ix.felder.front().toStdString() + "\")");
}

// Adds the rows, their keys moved on by versatz (so that a file can take them again).
void roh_einfuegen(sqlite3* s, const Rohbestand& b, size_t von, size_t bis, int64_t versatz) {
    std::string sql = "INSERT INTO Artikel (";
    for (int i = 0; i < b.felder.size(); ++i) sql += (i ? ", \"" : "\"") + b.felder[i].toStdString() + '"';
    sql += ") VALUES (";
    for (int i = 0; i < b.felder.size(); ++i) sql += i ? ", ?" : "?";
    sql += ')';
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(s));
    char schluessel[16];
    for (size_t z = von; z < bis; ++z) {
        const Rohzeile& r = b.zeilen[z];
        for (size_t i = 0; i < r.texte.size(); ++i) {
            const int p = static_cast<int>(i) + 1;
            if (i == 0) {
                std::snprintf(schluessel, sizeof schluessel, "A%07lld",
                              static_cast<long long>(versatz + static_cast<int64_t>(z)));
                sqlite3_bind_text(st, p, schluessel, -1, SQLITE_STATIC);
            } else if (r.texte[i]) {
                sqlite3_bind_text(st, p, r.texte[i]->data(), static_cast<int>(r.texte[i]->size()), SQLITE_STATIC);
            } else if (r.zahlen[i]) {
                sqlite3_bind_double(st, p, *r.zahlen[i]);
            } else {
                sqlite3_bind_null(st, p);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(s));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The 100,000 articles into a new file: rows, then the ten indexes, one commit.
void artikel_anlegen_100000_engine_allein(benchmark::State& state) {
    const Rohbestand& b = rohbestand();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        sqlite3* s = roh_anlegen(ordner.path() + QStringLiteral("/ARTIKEL.MDB"));
        state.ResumeTiming();
        roh(s, "BEGIN IMMEDIATE");
        roh_einfuegen(s, b, 0, b.zeilen.size(), 0);
        roh_indizieren(s);
        roh(s, "COMMIT");
        state.PauseTiming();
        sqlite3_close(s);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ARTIKEL);
}

// 500,000 articles (the 100,000 five times with other keys) in transactions of 20,000, as a
// catalogue import writes them: with the indexes kept up row by row (Arg 0), or made once
// after the last row (Arg 1), the least an import can do.
void artikel_500000_in_bloecken_engine_allein(benchmark::State& state) {
    const Rohbestand& b = rohbestand();
    const bool indexe_am_ende = state.range(0) == 1;
    constexpr size_t BLOCK = 20000;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        sqlite3* s = roh_anlegen(ordner.path() + QStringLiteral("/ARTIKEL.MDB"));
        if (!indexe_am_ende) roh_indizieren(s);
        state.ResumeTiming();
        for (int64_t runde = 0; runde < 5; ++runde)
            for (size_t von = 0; von < b.zeilen.size(); von += BLOCK) {
                roh(s, "BEGIN IMMEDIATE");
                roh_einfuegen(s, b, von, std::min(von + BLOCK, b.zeilen.size()), runde * ARTIKEL);
                roh(s, "COMMIT");
            }
        if (indexe_am_ende) {
            roh(s, "BEGIN IMMEDIATE");
            roh_indizieren(s);
            roh(s, "COMMIT");
        }
        state.PauseTiming();
        sqlite3_close(s);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 5 * ARTIKEL);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    const int64_t letzte = server_vorhanden() ? 1 : 0;
    // The rate by the clock on the wall: the server works in a process of its own.
    benchmark::RegisterBenchmark("artikel_anlegen_100000", artikel_anlegen_100000)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("artikel_anlegen_100000_engine_allein", artikel_anlegen_100000_engine_allein)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("artikel_500000_in_bloecken_engine_allein", artikel_500000_in_bloecken_engine_allein)
        ->DenseRange(0, 1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    benchmark::RegisterBenchmark("artikeldatenbank_oeffnen_mit_tests", artikeldatenbank_oeffnen_mit_tests)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("artikel_nach_schluesselpraefix", artikel_nach_schluesselpraefix)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("artikel_nach_schluesselpraefix_recordset", artikel_nach_schluesselpraefix_recordset)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMicrosecond);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
