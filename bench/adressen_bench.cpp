// The address and info databases at size: 50,000 addresses opened ordered by name with
// the first 301 rows read (what the address book lists first), a key lookup, a search
// with a leading wildcard over all of them, 1,000 inserts and registering 1,000
// documents. The first four run side by side with a plain SQLite program doing the same
// visible work on the same file (its "_sqlite" rows), for the ratio of the layer's cost. On SQLite, and on the
// PostgreSQL server of PGHOST/PGPORT (PGUSER, PGDATABASE) when they are set, as inside
// pg_virtualenv.
#include "addresses/adressdatenbank.h"
#include "addresses/infodatenbank.h"
#include "benchlauf.h"
#include "benchmaschine.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "platform/meldung.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <cstring>

namespace {

// Twelve names, each stored with a number from 0 to 999 behind it, give at most 12,000 different
// surnames for 50,000 addresses. Surnames therefore repeat, and an order by surname alone leaves
// ties.
const QStringList NACHNAMEN = {QStringLiteral("Müller"),  QStringLiteral("Schmidt"), QStringLiteral("Schneider"),
                               QStringLiteral("Fischer"), QStringLiteral("Weber"),   QStringLiteral("Meyer"),
                               QStringLiteral("Wagner"),  QStringLiteral("Becker"),  QStringLiteral("Hoffmann"),
                               QStringLiteral("Schäfer"), QStringLiteral("Koch"),    QStringLiteral("Bauer")};

// The folder lives as long as the object, so the database can be opened again by its path after
// the constructor's own handle is gone. The constructor also switches the engine in use to art.
struct Adressbestand {
    QTemporaryDir ordner;
    QString pfad;
    explicit Adressbestand(int64_t art) {
        maschine_waehlen(art);
        pfad = ordner.path() + QStringLiteral("/ADRESSEN.MDB");
        Datenbank db = Datenbank::anlegen(pfad, {nexaro_tabelle()});
        Recordset r = db.recordset(QStringLiteral("NEXARO"));
        // The fixed seed gives both engines, and every run of the program, the same names in the
        // same order.
        QRandomGenerator zufall(4711);
        // One transaction around all 50,000 rows, so that filling the table is not a commit per
        // address.
        db.transaktion([&] {
            for (int i = 0; i < 50000; ++i) {
                const QString name = NACHNAMEN[static_cast<qsizetype>(zufall.bounded(NACHNAMEN.size()))] +
                                     QString::number(zufall.bounded(1000));
                r.neu();
                // Keys run from K000000 to K049999, padded to six digits; the lookups build theirs
                // with the same format and must change with it.
                r.setzen(QStringLiteral("schluessel"), QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')));
                r.setzen(QStringLiteral("nachname"), name);
                r.setzen(QStringLiteral("vorname"), QStringLiteral("Vorname %1").arg(i % 97));
                r.setzen(QStringLiteral("straße"), QStringLiteral("Hauptstraße %1").arg(i % 200));
                r.setzen(QStringLiteral("plz1"), QStringLiteral("%1").arg(10000 + i % 80000));
                r.setzen(QStringLiteral("ort1"), QStringLiteral("Ort %1").arg(i % 500));
                r.setzen(QStringLiteral("telefon"), QStringLiteral("0221 %1").arg(i));
                r.speichern();
            }
        });
    }
};

// Each stock is built on the first call that needs it, and the server's only when art is not 0, so
// a run without a server never tries to reach one. Building switches the engine, a later call does
// not: callers choose their engine again after this call.
Adressbestand& bestand(int64_t art) {
    static Adressbestand sqlite(0);
    if (art == 0) return sqlite;
    static Adressbestand server(1);
    return server;
}

void adressen_oeffnen_und_301_lesen(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    // Needed after bestand(): the stock may have been built long ago, with another engine chosen
    // since.
    maschine_waehlen(state.range(0));
    for (auto _ : state) {
        // Opening belongs to the measured work, so the handle is made anew in each pass and closed
        // at its end.
        Datenbank db = Datenbank::oeffnen(pfad);
        Recordset r = db.recordset(Abfrage{QStringLiteral("NEXARO"), {}, {{QStringLiteral("nachname")}}});
        int gelesen = 0;
        for (; !r.eof() && gelesen < 301; r.naechster(), ++gelesen) {
            benchmark::DoNotOptimize(r.text(QStringLiteral("schluessel")));
            benchmark::DoNotOptimize(r.text(QStringLiteral("nachname")));
            benchmark::DoNotOptimize(r.text(QStringLiteral("vorname")));
            benchmark::DoNotOptimize(r.text(QStringLiteral("ort1")));
        }
        if (gelesen != 301) state.SkipWithError("zu wenige Adressen");
    }
}

// --- the same work in plain SQLite, on the same file ------------------------------------------

// The file's columns carry the collation JET: a plain program registers one of that name
// (a byte comparison; the keys of the bench are plain ASCII).
int binaer(void*, int la, const void* a, int lb, const void* b) {
    // The common length is compared first, and on a tie the shorter text sorts first: "K1" against
    // "K10" has two equal bytes, then 2 - 3 = -1. SQLite needs only the sign, with 0 for equal
    // texts.
    const int c = std::memcmp(a, b, static_cast<size_t>(std::min(la, lb)));
    return c != 0 ? c : la - lb;
}

// The caller owns the connection and closes it. Without the create flag, a wrong path does not
// leave a new empty file behind.
sqlite3* roh_oeffnen(const QString& pfad) {
    sqlite3* s = nullptr;
    sqlite3_open_v2(QFile::encodeName(pfad).constData(), &s, SQLITE_OPEN_READWRITE, nullptr);
    // A collation belongs to one connection, not to the file. It has to be registered on each new
    // handle before a statement sorts or compares a column that names it, or SQLite refuses to
    // prepare that statement.
    sqlite3_create_collation(s, "JET", SQLITE_UTF8, nullptr, binaer);
    sqlite3_busy_timeout(s, 10000);
    // The log mode stays with the file, while synchronous holds for this connection only. With the
    // log, NORMAL does not wait for the disk at each commit, which matters most for the single
    // inserts.
    sqlite3_exec(s, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return s;
}

void adressen_oeffnen_und_301_lesen_sqlite(benchmark::State& state) {
    const QString pfad = bestand(0).pfad;
    for (auto _ : state) {
        sqlite3* s = roh_oeffnen(pfad);
        sqlite3_stmt* st = nullptr;
        // The row number as second sort key settles the order among equal surnames.
        sqlite3_prepare_v2(s,
                           "SELECT nr, schluessel, nachname, vorname, ort1 FROM NEXARO ORDER BY nachname, nr LIMIT 301",
                           -1, &st, nullptr);
        int gelesen = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Column 0 is the row number, fetched but not converted; columns 1 to 4 are the same
            // four texts the layer's loop reads.
            for (int i = 1; i <= 4; ++i)
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            ++gelesen;
        }
        // The statement goes before its connection: sqlite3_close refuses to close while one is
        // still open.
        sqlite3_finalize(st);
        sqlite3_close(s);
        if (gelesen != 301) state.SkipWithError("zu wenige Adressen");
    }
}

void schluessel_nachschlagen(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank db = Datenbank::oeffnen(pfad);
    int i = 0;
    for (auto _ : state) {
        // 7919 shares no factor with 50,000, so the first 50,000 lookups hit each key once, in
        // scattered order: i = 1 asks for K007919, and i = 7 gives 55,433, thus K005433.
        // Neighbouring lookups do not profit from rows just read.
        Recordset r = db.recordset(Abfrage{QStringLiteral("NEXARO"),
                                           {{QStringLiteral("schluessel"), Vergleich::Gleich,
                                             QStringLiteral("K%1").arg((i++ * 7919) % 50000, 6, 10, QLatin1Char('0'))}},
                                           {}});
        if (r.eof()) state.SkipWithError("Schlüssel fehlt");
        benchmark::DoNotOptimize(r.text(QStringLiteral("nachname")));
        benchmark::DoNotOptimize(r.text(QStringLiteral("ort1")));
    }
}

void schluessel_nachschlagen_sqlite(benchmark::State& state) {
    sqlite3* s = roh_oeffnen(bestand(0).pfad);
    int i = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Prepared and finalized in each pass, so the cost of compiling the SQL counts in every
        // lookup.
        sqlite3_prepare_v2(s, "SELECT * FROM NEXARO WHERE schluessel = ?", -1, &st, nullptr);
        const QByteArray k = QStringLiteral("K%1").arg((i++ * 7919) % 50000, 6, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(st, 1, k.constData(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("Schlüssel fehlt");
        // Positions 3 and 8 depend on the column order of the table, because the query selects
        // everything. A column inserted ahead of them in nexaro_tabelle() changes what is read
        // here, while the layer's row reads by name.
        benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))));
        benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 8))));
        sqlite3_finalize(st);
    }
    sqlite3_close(s);
}

void suche_mit_fuehrendem_platzhalter_sqlite(benchmark::State& state) {
    sqlite3* s = roh_oeffnen(bestand(0).pfad);
    int64_t treffer = 0;
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s, "SELECT nr FROM NEXARO WHERE nachname LIKE ? ORDER BY nachname, nr", -1, &st, nullptr);
        // SQLite's LIKE ignores case for ASCII letters only, so the umlaut is written in lower
        // case as stored. The pattern finds Schäfer1, Schäfer10 to 19 and Schäfer100 to 199, which
        // are 111 of the 1,000 possible numbers.
        sqlite3_bind_text(st, 1, "%äfer1%", -1, SQLITE_STATIC);
        // Set back in each pass, so that the counter shows the hits of one search and not their
        // sum.
        treffer = 0;
        while (sqlite3_step(st) == SQLITE_ROW) ++treffer;
        sqlite3_finalize(st);
    }
    sqlite3_close(s);
    state.counters["Treffer"] = static_cast<double>(treffer);
}

void tausend_einfuegen(benchmark::State& state) {
    maschine_waehlen(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        // The optionals let the handles be destroyed at a chosen point inside the pass, while the
        // clock stands still.
        std::optional<Datenbank> db(
            Datenbank::anlegen(ordner.path() + QStringLiteral("/EINFUEGEN.MDB"), {nexaro_tabelle()}));
        std::optional<Recordset> r(db->recordset(QStringLiteral("NEXARO")));
        state.ResumeTiming();
        // No transaction encloses the loop: rows are saved one by one, as in the plain
        // counterpart.
        for (int i = 0; i < 1000; ++i) {
            r->neu();
            r->setzen(QStringLiteral("schluessel"), QStringLiteral("K%1").arg(i));
            r->setzen(QStringLiteral("nachname"), QStringLiteral("Name %1").arg(i));
            r->setzen(QStringLiteral("ort1"), QStringLiteral("Köln"));
            r->speichern();
        }
        state.PauseTiming();
        // The recordset goes before the database it came from, and both before the folder is
        // removed at the end of the pass.
        r.reset();
        db.reset();
        state.ResumeTiming();
    }
}

void tausend_einfuegen_sqlite(benchmark::State& state) {
    // An earlier benchmark may have left the server chosen; the raw connection below needs a
    // SQLite file.
    maschine_waehlen(0);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        const QString pfad = ordner.path() + QStringLiteral("/EINFUEGEN.MDB");
        // The layer creates the table, so both programs insert into the same layout. The returned
        // handle is dropped at once, before the raw connection opens the file.
        Datenbank::anlegen(pfad, {nexaro_tabelle()});
        state.ResumeTiming();
        // Opening and closing the connection count in the time here, unlike in tausend_einfuegen.
        sqlite3* s = roh_oeffnen(pfad);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(s, "INSERT INTO NEXARO (schluessel, nachname, ort1) VALUES (?, ?, ?)", -1, &st, nullptr);
        for (int i = 0; i < 1000; ++i) {
            const QByteArray k = QStringLiteral("K%1").arg(i).toUtf8(), n = QStringLiteral("Name %1").arg(i).toUtf8();
            sqlite3_bind_text(st, 1, k.constData(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, "Köln", -1, SQLITE_STATIC);
            sqlite3_step(st);
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(s);
    }
}

void suche_mit_fuehrendem_platzhalter(benchmark::State& state) {
    const QString pfad = bestand(state.range(0)).pfad;
    maschine_waehlen(state.range(0));
    Datenbank db = Datenbank::oeffnen(pfad);
    int64_t treffer = 0;
    for (auto _ : state) {
        Recordset r = db.recordset(
            Abfrage{QStringLiteral("NEXARO"),
                    {{QStringLiteral("nachname"), Vergleich::Wie, suchbegriff_muster(QStringLiteral("ÄFER1"))}},
                    {{QStringLiteral("nachname")}}});
        treffer = r.anzahl();
        if (!r.eof()) benchmark::DoNotOptimize(r.text(QStringLiteral("nachname")));
    }
    state.counters["Treffer"] = static_cast<double>(treffer);
}

// Works through global state: the path and the two info handles are set anew in each pass, so that
// no pass goes on writing to the database of the one before.
void tausend_dokumente_registrieren(benchmark::State& state) {
    maschine_waehlen(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir ordner;
        Adressen_Pfad = ordner.path() + QLatin1Char('/');
        Kalk_Info = -1;
        Inforecordset.reset();
        Infodatenbank = Datenbank();
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            // Starts at 0 for each document, so nothing a call may leave in it reaches the next.
            int16_t nachfrage = 0;
            // The 1,000 documents are spread over 50 customers, 20 each: documents 7 and 57 both
            // belong to Kunde 7 with the key K7.
            dokument_registrieren(QStringLiteral("/daten/RE%1.KLK").arg(i),
                                  QStringLiteral("RE %1_Kunde %2").arg(i).arg(i % 50), QStringLiteral("Köln"),
                                  45000 + i, QStringLiteral("Objekt"), QStringLiteral("Projekt"),
                                  QStringLiteral("Erste Zeile"), QString(400, QLatin1Char('x')), 1, 100.0 + i,
                                  119.0 + i, QStringLiteral("K%1").arg(i % 50), nachfrage, QStringLiteral("P-1"));
        }
        state.PauseTiming();
        Inforecordset.reset();
        Infodatenbank = Datenbank();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Message boxes are answered at once with the default for their style, so that no run waits
    // for a user.
    meldungsanzeige_setzen([](const QString&, int stil, const QString&) { return standardantwort(stil); });
    // The highest engine number to measure: 0 gives the SQLite row alone, 1 adds the server's. It
    // is known only at run time, hence the registration here instead of by macro.
    const int64_t letzte = server_vorhanden() ? 1 : 0;
    benchmark::RegisterBenchmark("adressen_oeffnen_und_301_lesen", adressen_oeffnen_und_301_lesen)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("adressen_oeffnen_und_301_lesen_sqlite", adressen_oeffnen_und_301_lesen_sqlite)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("schluessel_nachschlagen", schluessel_nachschlagen)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("schluessel_nachschlagen_sqlite", schluessel_nachschlagen_sqlite)
        ->Unit(benchmark::kMicrosecond);
    // Three fixed passes, because the library would otherwise choose their number by the measured
    // time, which leaves out the paused setup.
    benchmark::RegisterBenchmark("tausend_einfuegen", tausend_einfuegen)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("tausend_einfuegen_sqlite", tausend_einfuegen_sqlite)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("suche_mit_fuehrendem_platzhalter_sqlite", suche_mit_fuehrendem_platzhalter_sqlite)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("suche_mit_fuehrendem_platzhalter", suche_mit_fuehrendem_platzhalter)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tausend_dokumente_registrieren", tausend_dokumente_registrieren)
        ->DenseRange(0, letzte)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmarks_ausfuehren(argc, argv);
    return 0;
}
