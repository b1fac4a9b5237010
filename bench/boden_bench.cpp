// The catalogue import and the creation of articles beside the engine's floor, in one run:
// the suite's path against the same rows written by SQLite's plain C interface into a plain
// file (the same 72 columns and 10 indexes, WAL, one commit per 20,000 rows, the engine's
// own text order, its default page size and settings). The rows of the floor are those the
// suite's import writes, taken from its run beforehand, so both write the same values. The
// floor of the import is measured twice: reading and parsing the same file in plain C as it
// writes (the floor of a program that parses and writes), and without reading the file at
// all (the stricter measure).
//
// Measured, in rounds that alternate the kinds (so a busy machine weighs on all alike):
//   import into an empty table: the suite; the floor with the indexes made after the last
//     row, reading the file and not; the floor keeping its indexes with the suite's 64 MB
//     cache; and with the default
//   import into a table of 500,000 articles: the suite; the floor keeping its indexes, 64 MB,
//     reading the file and not
//   creating 100,000 articles: the suite's bulk path; the floor with indexes made at the end
// At the end the medians of the rounds and their ratios are printed. --runden=N sets the
// number of rounds (3). Run on one core: taskset -c 1.
#include "articles/artikeldatenbank.h"
#include "benchartikel.h"
#include "benchkatalog.h"
#include "benchlauf.h"
#include "benchmaschine.h"
#include "benchroh.h"
#include "catalog_import/artikelspeicher.h"
#include "catalog_import/datanorm.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int KATALOG = 500000;
constexpr int ANLEGEN = 100000;
constexpr size_t BODENBLOCK = 20000;
constexpr int CACHE_64MB = -65536;

const Katalogdatei& katalogdatei() {
    static const Katalogdatei d(KATALOG, 200);
    return d;
}

// --- rows as the floor writes them -------------------------------------------------------

// Rows of chosen columns of Artikel in one piece of memory: for each value a tag (0 Null,
// 1 text with its length and UTF-8 bytes, 2 whole number, 3 number), in the columns' order.
struct Bodenzeilen {
    std::vector<QString> spalten;
    std::string daten;
    std::vector<size_t> anfang;
    size_t anzahl() const { return anfang.size(); }

    void zeile_beginnen() { anfang.push_back(daten.size()); }
    void null() { daten.push_back(0); }
    void text(const QByteArray& t) {
        daten.push_back(1);
        const auto n = static_cast<uint32_t>(t.size());
        daten.append(reinterpret_cast<const char*>(&n), sizeof n);
        daten.append(t.constData(), n);
    }
    void ganz(int64_t z) {
        daten.push_back(2);
        daten.append(reinterpret_cast<const char*>(&z), sizeof z);
    }
    void zahl(double z) {
        daten.push_back(3);
        daten.append(reinterpret_cast<const char*>(&z), sizeof z);
    }
    // A value as the layer stores it in a field of that type.
    void wert(const Felddefinition& f, const QVariant& w) {
        if (!w.isValid() || w.isNull()) return null();
        switch (f.typ) {
        case Feldtyp::Text:
        case Feldtyp::Memo: return text(w.toString().toUtf8());
        case Feldtyp::Byte:
        case Feldtyp::Integer:
        case Feldtyp::JaNein:
        case Feldtyp::Long: return ganz(w.toLongLong());
        default: return zahl(w.toDouble());
        }
    }
};

// The import's rows, taken from a run of the suite's import into a store that keeps them:
// a first run finds the columns any row sets, a second one keeps the rows in those.
class Zeilenaufnahme : public Katalogleerspeicher {
public:
    explicit Zeilenaufnahme(Bodenzeilen* ziel = nullptr) : ziel_(ziel) {
        if (!ziel_) return;
        for (const QString& n : ziel_->spalten)
            for (int i = 0; i < KATALOGSPALTEN; ++i)
                if (katalogspalte_name(static_cast<Katalogspalte>(i)) == n)
                    spalten_.emplace_back(static_cast<Katalogspalte>(i), t_.feld(n));
    }
    Rabattergebnis block_schreiben(const Block& b) override {
        for (const Artikelaenderung* a : b.neu) {
            maske |= a->gesetzt;
            if (!ziel_) continue;
            ziel_->zeile_beginnen();
            for (const auto& [s, f] : spalten_) ziel_->wert(*f, a->wert(s));
        }
        return {};
    }
    uint64_t maske = 0;

private:
    Bodenzeilen* ziel_;
    std::vector<std::pair<Katalogspalte, const Felddefinition*>> spalten_;
};

Katalogeinstellungen einstellungen(const QString& liste) {
    Katalogeinstellungen e;
    e.listenkennung = liste;
    e.lieferant = QStringLiteral("70001");
    e.umlaute_wandeln = true;
    return e;
}

const Bodenzeilen& katalogzeilen() {
    static const Bodenzeilen z = [] {
        const auto lesen = [](Zeilenaufnahme& aufnahme) {
            Katalogrueckmeldung stumm;
            Datanormformat format;
            QString merkmal;
            Katalogimport(format, aufnahme, stumm)
                .ausfuehren(katalogdatei().pfad, einstellungen(QStringLiteral("EG")), merkmal);
        };
        Zeilenaufnahme spalten;
        lesen(spalten);
        Bodenzeilen b;
        for (int i = 0; i < KATALOGSPALTEN; ++i)
            if (spalten.maske >> i & 1u) b.spalten.push_back(katalogspalte_name(static_cast<Katalogspalte>(i)));
        Zeilenaufnahme aufnahme(&b);
        lesen(aufnahme);
        return b;
    }();
    return z;
}

const std::vector<QVariantList>& anlegezeilen() {
    static const std::vector<QVariantList> z = benchartikel_erzeugen(ANLEGEN);
    return z;
}

const Bodenzeilen& anlegezeilen_boden() {
    static const Bodenzeilen z = [] {
        Bodenzeilen b;
        const Tabellendefinition t = artikel_tabelle();
        for (const QString& n : benchartikel_felder()) b.spalten.push_back(n);
        for (const QVariantList& r : anlegezeilen()) {
            b.zeile_beginnen();
            for (int i = 0; i < r.size(); ++i) b.wert(*t.feld(b.spalten[static_cast<size_t>(i)]), r[i]);
        }
        return b;
    }();
    return z;
}

// --- the floor -----------------------------------------------------------------------------

std::string spalte(const QString& n) { return '"' + n.toStdString() + '"'; }

// Opens (or makes) a plain file: WAL, the engine's defaults otherwise; cache in KB as
// PRAGMA cache_size takes it (0: the default).
sqlite3* boden_oeffnen(const QString& pfad, int cache) {
    sqlite3* s = nullptr;
    if (sqlite3_open(pfad.toUtf8().constData(), &s) != SQLITE_OK) throw std::runtime_error("open");
    roh(s, "PRAGMA journal_mode=WAL");
    if (cache != 0) roh(s, "PRAGMA cache_size=" + std::to_string(cache));
    return s;
}

// The article table with its 72 columns in the engine's own types and text order.
void boden_tabelle(sqlite3* s) {
    std::string spalten;
    for (const Felddefinition& f : artikel_tabelle().felder) {
        if (!spalten.empty()) spalten += ", ";
        spalten += spalte(f.name);
        switch (f.typ) {
        case Feldtyp::Text:
        case Feldtyp::Memo: spalten += " TEXT"; break;
        case Feldtyp::Byte:
        case Feldtyp::Integer:
        case Feldtyp::JaNein:
        case Feldtyp::Long: spalten += f.zaehler ? " INTEGER PRIMARY KEY AUTOINCREMENT" : " INTEGER"; break;
        default: spalten += " REAL"; break;
        }
    }
    roh(s, "CREATE TABLE Artikel (" + spalten + ")");
}

void boden_indexe(sqlite3* s) {
    for (const Indexdefinition& ix : artikel_tabelle().indexe) {
        std::string felder;
        for (const QString& f : ix.felder) felder += (felder.empty() ? "" : ", ") + spalte(f);
        roh(s, std::string(ix.eindeutig ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                   spalte(QStringLiteral("ix_") + ix.name) + " ON Artikel (" + felder + ")");
    }
}

// The plain C reading of a DATANORM file: line by line, each split into its fields at the
// semicolons, the texts of the A and B records turned from code page 437 into UTF-8 and the
// numbers read. For each A record (an article) zeile is called, so the floor writes an
// article's row while it reads the file, as a plain program that parses and writes would.
class Bodenleser {
public:
    explicit Bodenleser(const QString& pfad) : f_(std::fopen(pfad.toLocal8Bit().constData(), "rb")) {
        if (!f_) throw std::runtime_error("open catalogue");
        std::setvbuf(f_, nullptr, _IOFBF, 1 << 20);
    }
    ~Bodenleser() { std::fclose(f_); }
    Bodenleser(const Bodenleser&) = delete;
    Bodenleser& operator=(const Bodenleser&) = delete;

    // Reads the whole file, calling zeile after each A record.
    template <class Zeile>
    void lesen(Zeile&& zeile) {
        char z[1024];
        char* feld[64];
        while (std::fgets(z, sizeof z, f_)) {
            int n = 0;
            for (char* p = z; n < 64;) {
                feld[n++] = p;
                char* e = std::strchr(p, ';');
                if (!e) break;
                *e = '\0';
                p = e + 1;
            }
            switch (z[0]) {
            case 'A':
                if (n < 12) throw std::runtime_error("A record");
                text(feld[4]);
                text(feld[5]);
                pruef_ += std::strtol(feld[2], nullptr, 10) + std::strtol(feld[6], nullptr, 10) +
                          std::strtol(feld[7], nullptr, 10) + static_cast<long>(std::strtod(feld[9], nullptr)) +
                          std::strtol(feld[11], nullptr, 10);
                zeile();
                break;
            case 'B':
                if (n > 3) text(feld[3]);
                break;
            case 'T':
                if (n > 4) text(feld[4]);
                break;
            case 'P':
                if (n > 4) pruef_ += static_cast<long>(std::strtod(feld[4], nullptr));
                break;
            case 'R':
                if (n > 5) text(feld[5]);
                break;
            default: break;
            }
        }
    }
    long pruef() const { return pruef_ + static_cast<long>(utf8_.size()); }

private:
    void text(const char* t) {
        utf8_.clear();
        for (; *t; ++t) {
            const auto c = static_cast<unsigned char>(*t);
            if (c < 0x80) {
                utf8_.push_back(static_cast<char>(c));
                continue;
            }
            // The German letters of code page 437; anything else as a question mark.
            unsigned u = '?';
            switch (c) {
            case 0x81: u = 0xFC; break;
            case 0x84: u = 0xE4; break;
            case 0x8E: u = 0xC4; break;
            case 0x94: u = 0xF6; break;
            case 0x99: u = 0xD6; break;
            case 0x9A: u = 0xDC; break;
            case 0xE1: u = 0xDF; break;
            default: break;
            }
            if (u < 0x80) {
                utf8_.push_back(static_cast<char>(u));
            } else {
                utf8_.push_back(static_cast<char>(0xC0 | u >> 6));
                utf8_.push_back(static_cast<char>(0x80 | (u & 0x3F)));
            }
        }
        pruef_ += static_cast<long>(utf8_.size());
    }

    std::FILE* f_;
    std::string utf8_;
    long pruef_ = 0;
};

// The rows in transactions of 20,000; with anders the keys (the first column) get "XY" in
// place of their first two characters (another supplier's articles). With a catalogue file
// the rows are written as its A records are read (one row for each, in the file's order).
void boden_einfuegen(sqlite3* s, const Bodenzeilen& z, bool anders = false, const QString& datei = {}) {
    std::string sql = "INSERT INTO Artikel (";
    for (size_t i = 0; i < z.spalten.size(); ++i) sql += (i ? ", " : "") + spalte(z.spalten[i]);
    sql += ") VALUES (";
    for (size_t i = 0; i < z.spalten.size(); ++i) sql += i ? ", ?" : "?";
    sql += ')';
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(s));
    const int schluesselspalte =
        static_cast<int>(std::find(z.spalten.begin(), z.spalten.end(), QStringLiteral("kurztext")) - z.spalten.begin());
    std::string schluessel;
    size_t r = 0;
    const auto schreiben = [&] {
        if (r >= z.anzahl()) throw std::runtime_error("more articles in the file than rows");
        if (r % BODENBLOCK == 0) roh(s, "BEGIN");
        {
            const char* p = z.daten.data() + z.anfang[r];
            for (int i = 1; i <= static_cast<int>(z.spalten.size()); ++i) {
                const char tag = *p++;
                if (tag == 0) {
                    sqlite3_bind_null(st, i);
                } else if (tag == 1) {
                    uint32_t n = 0;
                    std::memcpy(&n, p, sizeof n);
                    p += sizeof n;
                    if (anders && i - 1 == schluesselspalte && n >= 2) {
                        schluessel.assign("XY").append(p + 2, n - 2);
                        sqlite3_bind_text(st, i, schluessel.data(), static_cast<int>(n), SQLITE_STATIC);
                    } else {
                        sqlite3_bind_text(st, i, p, static_cast<int>(n), SQLITE_STATIC);
                    }
                    p += n;
                } else if (tag == 2) {
                    int64_t w = 0;
                    std::memcpy(&w, p, sizeof w);
                    p += sizeof w;
                    sqlite3_bind_int64(st, i, w);
                } else {
                    double w = 0;
                    std::memcpy(&w, p, sizeof w);
                    p += sizeof w;
                    sqlite3_bind_double(st, i, w);
                }
            }
            if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(s));
            sqlite3_reset(st);
        }
        if (++r % BODENBLOCK == 0 || r == z.anzahl()) roh(s, "COMMIT");
    };
    if (datei.isEmpty()) {
        while (r < z.anzahl()) schreiben();
    } else {
        Bodenleser leser(datei);
        leser.lesen(schreiben);
        if (r != z.anzahl() || leser.pruef() == 0) throw std::runtime_error("fewer articles in the file than rows");
    }
    sqlite3_finalize(st);
}

// What both must agree on: the rows, and for each column the sum of its values' lengths
// (a value of another type or text shows there).
std::string pruefsumme(const QString& pfad, const std::vector<QString>& spalten) {
    sqlite3* s = nullptr;
    if (sqlite3_open_v2(pfad.toUtf8().constData(), &s, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return "open";
    std::string sql = "SELECT count(*)";
    for (const QString& n : spalten) sql += ", total(length(" + spalte(n) + "))";
    sql += " FROM Artikel";
    std::string summe;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(st); ++i) summe += std::to_string(sqlite3_column_int64(st, i)) + ' ';
    else
        summe = sqlite3_errmsg(s);
    sqlite3_finalize(st);
    sqlite3_close(s);
    return summe;
}

// --- the runs ----------------------------------------------------------------------------

std::map<std::string, std::vector<double>>& zeiten() {
    static std::map<std::string, std::vector<double>> z;
    return z;
}

std::map<std::string, std::string>& summen() {
    static std::map<std::string, std::string> s;
    return s;
}

double sekunden_seit(std::chrono::steady_clock::time_point anfang) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
}

Datenbank artikeldatenbank_anlegen(const QString& pfad) {
    return Datenbank::anlegen(pfad, {artikel_tabelle(), rabatte_tabelle(), lieferanten_tabelle()});
}

Katalogbericht katalog_einlesen(Datenbank& db, const QString& liste) {
    Artikelspeicher speicher(db);
    Katalogrueckmeldung stumm;
    Datanormformat format;
    QString merkmal;
    Katalogbericht b =
        Katalogimport(format, speicher, stumm).ausfuehren(katalogdatei().pfad, einstellungen(liste), merkmal);
    speicher.abschliessen();
    return b;
}

// The suite's database with the catalogue of another supplier, and the floor's file with
// the same rows under other keys, made once and copied for each run.
struct Vollbestand {
    QTemporaryDir ordner;
    QString suite = ordner.path() + QStringLiteral("/ARTIKEL.MDB");
    QString boden = ordner.path() + QStringLiteral("/boden.db");
    Vollbestand() {
        Datenbank db = artikeldatenbank_anlegen(suite);
        katalog_einlesen(db, QStringLiteral("XY"));
        db.schliessen();
        datenbanken_schliessen();
        sqlite3* s = boden_oeffnen(boden, CACHE_64MB);
        boden_tabelle(s);
        boden_einfuegen(s, katalogzeilen(), true);
        boden_indexe(s);
        roh(s, "PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_close(s);
    }
};

const Vollbestand& vollbestand() {
    static const Vollbestand v;
    return v;
}

void kopieren(const QString& von, const QString& nach) {
    if (!QFile::copy(von, nach)) throw std::runtime_error("copy");
}

enum class Art {
    ImportSuite,
    ImportBodenSpaet,
    ImportBodenSpaetLesen,
    ImportBoden64,
    ImportBodenStandard,
    VollSuite,
    VollBoden64,
    VollBoden64Lesen,
    AnlegenSuite,
    AnlegenBodenSpaet,
};

const char* art_name(Art a) {
    switch (a) {
    case Art::ImportSuite: return "import_leer_suite";
    case Art::ImportBodenSpaet: return "import_leer_boden_indexe_danach";
    case Art::ImportBodenSpaetLesen: return "import_leer_boden_liest_indexe_danach";
    case Art::ImportBoden64: return "import_leer_boden_indexe_64MB";
    case Art::ImportBodenStandard: return "import_leer_boden_indexe_standardcache";
    case Art::VollSuite: return "import_voll_suite";
    case Art::VollBoden64: return "import_voll_boden_indexe_64MB";
    case Art::VollBoden64Lesen: return "import_voll_boden_liest_indexe_64MB";
    case Art::AnlegenSuite: return "anlegen_suite";
    case Art::AnlegenBodenSpaet: return "anlegen_boden_indexe_danach";
    }
    return "?";
}

void laufen(benchmark::State& state, Art art) {
    maschine_waehlen(0);
    const Bodenzeilen& zeilen =
        (art == Art::AnlegenSuite || art == Art::AnlegenBodenSpaet) ? anlegezeilen_boden() : katalogzeilen();
    const bool voll = art == Art::VollSuite || art == Art::VollBoden64 || art == Art::VollBoden64Lesen;
    const bool liest = art == Art::ImportBodenSpaetLesen || art == Art::VollBoden64Lesen;
    if (voll) vollbestand();
    for (auto _ : state) {
        QTemporaryDir ordner;
        const QString pfad = ordner.path() + QStringLiteral("/ARTIKEL.MDB");
        std::chrono::steady_clock::time_point anfang;
        int64_t zahl = 0;
        try {
            switch (art) {
            case Art::ImportSuite:
            case Art::VollSuite:
            case Art::AnlegenSuite: {
                if (art == Art::VollSuite)
                    kopieren(vollbestand().suite, pfad);
                else
                    artikeldatenbank_anlegen(pfad).schliessen();
                Datenbank db = Datenbank::oeffnen(pfad);
                anfang = std::chrono::steady_clock::now();
                if (art == Art::AnlegenSuite) {
                    benchartikel_anfuegen(db, anlegezeilen());
                    zahl = ANLEGEN;
                } else {
                    zahl = katalog_einlesen(db, QStringLiteral("EG")).hinzugefuegt;
                }
                break;
            }
            default: {
                const int cache = art == Art::ImportBoden64 || voll ? CACHE_64MB : 0;
                if (voll) kopieren(vollbestand().boden, pfad);
                sqlite3* s = boden_oeffnen(pfad, cache);
                if (!voll) boden_tabelle(s);
                const bool danach =
                    art == Art::ImportBodenSpaet || art == Art::ImportBodenSpaetLesen || art == Art::AnlegenBodenSpaet;
                if (!danach && !voll) boden_indexe(s);
                anfang = std::chrono::steady_clock::now();
                boden_einfuegen(s, zeilen, false, liest ? katalogdatei().pfad : QString());
                if (danach) {
                    const auto indexe = std::chrono::steady_clock::now();
                    roh(s, "BEGIN");
                    boden_indexe(s);
                    roh(s, "COMMIT");
                    state.counters["indexe_s"] = sekunden_seit(indexe);
                }
                zahl = static_cast<int64_t>(zeilen.anzahl());
                sqlite3_close(s);
                break;
            }
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        const double dauer = sekunden_seit(anfang);
        state.SetIterationTime(dauer);
        zeiten()[art_name(art)].push_back(dauer);
        state.counters["zeilen"] = static_cast<double>(zahl);
        state.counters["zeilen/s"] = static_cast<double>(zahl) / dauer;
        datenbanken_schliessen();
        // The rows of the suite and of the floor must agree (the first round checks).
        auto& summe = summen()[art_name(art)];
        if (summe.empty()) summe = pruefsumme(pfad, zeilen.spalten);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void verhaeltnisse_drucken() {
    const auto m = [](Art a) { return median(zeiten()[art_name(a)]); };
    const auto zeile = [&](const char* was, Art suite, Art boden, double ziel) {
        const double s = m(suite), b = m(boden);
        if (s <= 0 || b <= 0) return;
        // Beside the ratio of the medians the median of each round's own ratio.
        const std::vector<double>& x = zeiten()[art_name(suite)];
        const std::vector<double>& y = zeiten()[art_name(boden)];
        std::vector<double> je_runde;
        for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) je_runde.push_back(x[i] / y[i]);
        std::printf("%-66s %8.2f s %8.2f s %6.2fx %9.2fx%s\n", was, s, b, s / b, median(je_runde),
                    ziel > 0 ? (s / b <= ziel ? "  (Ziel erreicht)" : "  (Ziel verfehlt)") : "");
    };
    std::printf(
        "\nMediane der Runden                                                  Suite      Boden  Verhältnis  je "
        "Runde\n");
    zeile("Import leer / Boden liest, Indexe nach der letzten Zeile (<=1.5)", Art::ImportSuite,
          Art::ImportBodenSpaetLesen, 1.5);
    zeile("Import leer / Boden ohne Lesen, Indexe nach der letzten Zeile", Art::ImportSuite, Art::ImportBodenSpaet, 0);
    zeile("Import leer / Boden, Indexe gehalten, 64 MB", Art::ImportSuite, Art::ImportBoden64, 0);
    zeile("Import leer / Boden, Indexe gehalten, Standardcache", Art::ImportSuite, Art::ImportBodenStandard, 0);
    zeile("Import in 500.000 / Boden liest, Indexe gehalten, 64 MB (<=1.3)", Art::VollSuite, Art::VollBoden64Lesen,
          1.3);
    zeile("Import in 500.000 / Boden ohne Lesen, Indexe gehalten, 64 MB", Art::VollSuite, Art::VollBoden64, 0);
    zeile("100.000 anlegen / Boden, Indexe danach (<=1.2)", Art::AnlegenSuite, Art::AnlegenBodenSpaet, 1.2);
    const auto gleich = [](Art a, Art b) {
        const std::string& x = summen()[art_name(a)];
        const std::string& y = summen()[art_name(b)];
        if (x.empty() || y.empty()) return;
        std::printf("Zeilen %s / %s: %s\n", art_name(a), art_name(b),
                    x == y ? "gleich" : ("VERSCHIEDEN\n" + x + "\n" + y).c_str());
    };
    gleich(Art::ImportSuite, Art::ImportBodenSpaet);
    gleich(Art::ImportSuite, Art::ImportBodenSpaetLesen);
    gleich(Art::AnlegenSuite, Art::AnlegenBodenSpaet);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runden = 3;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--runden=", 9) == 0) {
            runden = std::max(1, std::atoi(argv[i] + 9));
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    const Art arten[] = {Art::ImportSuite,      Art::ImportBodenSpaet,    Art::ImportBodenSpaetLesen,
                         Art::ImportBoden64,    Art::ImportBodenStandard, Art::VollSuite,
                         Art::VollBoden64,      Art::VollBoden64Lesen,    Art::AnlegenSuite,
                         Art::AnlegenBodenSpaet};
    for (int r = 1; r <= runden; ++r)
        for (const Art a : arten)
            benchmark::RegisterBenchmark((std::string(art_name(a)) + "/runde:" + std::to_string(r)).c_str(),
                                         [a](benchmark::State& s) { laufen(s, a); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
    benchmarks_ausfuehren(argc, argv);
    verhaeltnisse_drucken();
    datenbanken_schliessen();
    return 0;
}
