// The SQLite side of the database layer: its dialect, its catalogue, rows read and written
// straight through the engine's own interface, and its files (opened with the Jet collation
// and LIKE, made whole or not at all, kept off network file systems).
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"
#include "platform/datenbank_zusatz.h"
#include "platform/dateien.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

using namespace datenbank_intern;

namespace {

// --- the connection: the Jet collation and LIKE, the file and its folder ---------------------------

// Registered for both forms of text: the engine takes the one its file keeps (UTF-8 for
// every database of the layer) and need not convert the texts for each comparison.
int jet_kollation(void*, int la, const void* a, int lb, const void* b) {
    return jet_vergleichen(QStringView(static_cast<const char16_t*>(a), la / 2),
                           QStringView(static_cast<const char16_t*>(b), lb / 2));
}

int jet_kollation_utf8(void*, int la, const void* a, int lb, const void* b) {
    return datenbank_intern::jet_vergleichen_utf8(static_cast<const unsigned char*>(a), la,
                                                  static_cast<const unsigned char*>(b), lb);
}

void jet_wie_funktion(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The pattern is the same for every row of a statement: taken apart once and kept
    // with the statement.
    using Halter = std::shared_ptr<const Jetmuster>;
    Halter muster;
    if (auto* gemerkt = static_cast<Halter*>(sqlite3_get_auxdata(ctx, 1))) {
        muster = *gemerkt;
    } else {
        const auto* m = static_cast<const char16_t*>(sqlite3_value_text16(argv[1]));
        const int lm = sqlite3_value_bytes16(argv[1]) / 2;
        muster = datenbank_intern::jet_muster_bilden(QStringView(m, lm));
        sqlite3_set_auxdata(ctx, 1, new Halter(muster), [](void* p) { delete static_cast<Halter*>(p); });
    }
    const auto* w = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    const int lw = sqlite3_value_bytes16(argv[0]) / 2;
    sqlite3_result_int(ctx, datenbank_intern::jet_wie(*muster, QStringView(w, lw)) ? 1 : 0);
}

void sqlite_einrichten(Verbindung& v) {
    const QVariant h = v.db().driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
        werfen(DB_ALLGEMEIN, QStringLiteral("Der SQLite-Treiber gibt keinen Zugriff auf die Datenbank."));
    sqlite3* s = *static_cast<sqlite3* const*>(h.constData());
    v.sqlite = s;
    if (sqlite3_create_collation_v2(s, "JET", SQLITE_UTF16_ALIGNED, nullptr, jet_kollation, nullptr) != SQLITE_OK ||
        sqlite3_create_collation_v2(s, "JET", SQLITE_UTF8, nullptr, jet_kollation_utf8, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(s, "jet_wie", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, jet_wie_funktion,
                                   nullptr, nullptr, nullptr) != SQLITE_OK)
        werfen(DB_ALLGEMEIN, QString::fromUtf8(sqlite3_errmsg(s)));
    // A database that cannot be written is read as it is: no journal mode is switched.
    // Every commit waits until its log is on the disk (FULL): a change the program has
    // reported as stored survives a power cut too. Runs of many transactions lift that for
    // their own commits and wait once at their end (Ladebetrieb).
    if (!v.nur_lesen) {
        // A new file gets pages of 16 KB: a load of many rows writes a third less into
        // the log and the file than with 4 KB pages, and a row of 72 fields fits a page
        // many times. (Fixed by the first table; an existing file keeps its pages.)
        if (QFileInfo(v.pfad).size() == 0) ausfuehren(v, QStringLiteral("PRAGMA page_size=16384"));
        QSqlQuery modus = ausfuehren(v, QStringLiteral("PRAGMA journal_mode=WAL"));
        v.wal = modus.next() && modus.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        ausfuehren(v, QStringLiteral("PRAGMA synchronous=FULL"));
    }
    ausfuehren(v, QStringLiteral("PRAGMA foreign_keys=OFF"));
}

bool im_netz_real(const QString& ordner) {
    struct statfs s {};
    if (statfs(QFile::encodeName(ordner).constData(), &s) != 0) return false;
    switch (static_cast<unsigned long>(s.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x5346414FUL:  // AFS
    case 0x73757245UL:  // Coda
    case 0x01021997UL:  // 9P
    case 0x00C36400UL:  // Ceph
        return true;
    default: return false;
    }
}

std::function<bool(const QString&)>& netzpruefung() {
    static std::function<bool(const QString&)> p;
    return p;
}

bool sqlite_nur_lesen(const QString& pfad) {
    const QByteArray n = QFile::encodeName(pfad);
    if (::access(n.constData(), F_OK) != 0) return false;
    if (::access(n.constData(), W_OK) != 0) return true;
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    struct statvfs fs {};
    if (::statvfs(n.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY)) return true;
    return ::access(ordner.constData(), W_OK) != 0 && !QFileInfo::exists(pfad + QStringLiteral("-wal"));
}

QSqlDatabase sqlite_verbindung(Verbindung& v, const QString& optionen) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), v.name);
    db.setDatabaseName(v.pfad);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wartezeit()) + optionen);
    return db;
}

void ordner_pruefen(const QString& pfad) {
    const QString ordner = QFileInfo(pfad).absolutePath();
    const bool netz = netzpruefung() ? netzpruefung()(ordner) : im_netz_real(ordner);
    if (netz)
        werfen(
            DB_DATEI_NICHT_OEFFNEN,
            QStringLiteral("Die Datenbank %1 liegt auf einem Netzlaufwerk. Über ein Netzlaufwerk kann sie nicht "
                           "sicher von mehreren Arbeitsplätzen benutzt werden: bitte den Datenbankserver in "
                           "ZELVO_S.INI, Abschnitt [Datenbankserver] (Server, Port, Datenbank, Benutzer), eintragen.")
                .arg(QDir::toNativeSeparators(pfad)));
}

// Runs a query on SQLite straight through its own interface and hands each row to
// je_zeile: a keyset or a key list of 50,000 rows is read in a few milliseconds.
void sqlite_zeilen(const Verbindung& v, const QString& sql, const QVariantList& werte,
                   const std::function<void(sqlite3_stmt*)>& je_zeile) {
    sqlite3* s = v.sqlite;
    // A statement is prepared once per connection and kept; one in use further up (a
    // query from within je_zeile) gets a fresh one of its own.
    Verbindung::Anweisung& gemerkt = v.anweisungen[sql];
    sqlite3_stmt* st = nullptr;
    const bool eigene = gemerkt.in_arbeit;
    if (!eigene && gemerkt.st) {
        st = gemerkt.st;
    } else {
        if (sqlite3_prepare_v3(s, sql.toUtf8().constData(), -1, eigene ? 0 : SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
            SQLITE_OK)
            engine_fehler(v, QString::number(sqlite3_errcode(s)), QString::fromUtf8(sqlite3_errmsg(s)));
        if (!eigene) gemerkt.st = st;
    }
    struct Freigabe {
        sqlite3_stmt* st;
        Verbindung::Anweisung* gemerkt;
        ~Freigabe() {
            if (!gemerkt) {
                sqlite3_finalize(st);
                return;
            }
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
            gemerkt->in_arbeit = false;
        }
    } freigabe{st, eigene ? nullptr : &gemerkt};
    if (!eigene) gemerkt.in_arbeit = true;
    for (int i = 0; i < werte.size(); ++i) {
        const QVariant& w = werte[i];
        int rc = SQLITE_OK;
        if (!w.isValid() || w.isNull()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else {
            switch (w.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UInt: rc = sqlite3_bind_int64(st, i + 1, w.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(st, i + 1, w.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray b = w.toByteArray();
                rc = sqlite3_bind_blob(st, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString t = w.toString();
                rc = sqlite3_bind_text16(st, i + 1, t.utf16(), static_cast<int>(t.size() * 2), SQLITE_TRANSIENT);
            }
            }
        }
        if (rc != SQLITE_OK) engine_fehler(v, QString::number(rc), QString::fromUtf8(sqlite3_errmsg(s)));
    }
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            je_zeile(st);
        } else if (rc == SQLITE_DONE) {
            return;
        } else {
            engine_fehler(v, QString::number(rc), QString::fromUtf8(sqlite3_errmsg(s)));
        }
    }
}

// A page a test presents in place of the engine's mapping of the shared index (null: none).
const volatile char* vorgegebener_wal_index = nullptr;

// The first page of the shared index of the connection's log (the engine's own mapping of
// it, which stays while the connection keeps its file in WAL mode); null when there is none.
const volatile char* wal_index(const Verbindung& v) {
    if (vorgegebener_wal_index) return vorgegebener_wal_index;
    if (v.wal_index) return v.wal_index;
    sqlite3_file* datei = nullptr;
    if (sqlite3_file_control(v.sqlite, "main", SQLITE_FCNTL_FILE_POINTER, &datei) != SQLITE_OK || !datei ||
        !datei->pMethods || datei->pMethods->iVersion < 2 || !datei->pMethods->xShmMap)
        return nullptr;
    void volatile* seite = nullptr;
    constexpr int SEITE = 32768;  // the size of a page of the index
    if (datei->pMethods->xShmMap(datei, 0, SEITE, 0, &seite) != SQLITE_OK) return nullptr;
    v.wal_index = static_cast<const volatile char*>(seite);
    return v.wal_index;
}

// The header of the shared index as the engine lays it out in the version this code knows
// (the index version in its first field): 48 bytes, kept twice one after the other. The
// engine writes the second copy first and the first after a memory barrier, and a reader takes
// the first, then (after a barrier) the second: two equal copies are one whole header, two
// different ones a commit writing it just now.
constexpr uint32_t WAL_INDEX_VERSION = 3007000;
constexpr int WAL_KOPF_WOERTER = 12;
using Walkopf = std::array<uint32_t, WAL_KOPF_WOERTER>;

// The header read whole from the index, or none when its layout is not the one known (another
// version, not yet set up) or a commit kept rewriting it while it was read.
std::optional<Walkopf> wal_kopf_lesen(const volatile char* index) {
    const auto* woerter = reinterpret_cast<const volatile uint32_t*>(index);
    for (int versuch = 0; versuch < 8; ++versuch) {
        Walkopf erste{}, zweite{};
        for (int i = 0; i < WAL_KOPF_WOERTER; ++i)
            erste[static_cast<size_t>(i)] = __atomic_load_n(woerter + i, __ATOMIC_RELAXED);
        std::atomic_thread_fence(std::memory_order_acquire);
        for (int i = 0; i < WAL_KOPF_WOERTER; ++i)
            zweite[static_cast<size_t>(i)] = __atomic_load_n(woerter + WAL_KOPF_WOERTER + i, __ATOMIC_RELAXED);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (erste != zweite) continue;
        // The first field is the version; the byte after the count of changes says whether the
        // header was set up at all.
        unsigned char bytes[WAL_KOPF_WOERTER * 4];
        std::memcpy(bytes, erste.data(), sizeof bytes);
        if (erste[0] != WAL_INDEX_VERSION || bytes[12] == 0) return std::nullopt;
        return erste;
    }
    return std::nullopt;
}

}  // namespace

void datenbank_intern::wal_index_vorgeben(const volatile char* seite) { vorgegebener_wal_index = seite; }

namespace {

// One number setting of the connection read and set (the name is ours, never input).
int64_t sqlite_pragma_lesen(const Verbindung& v, const char* name) {
    int64_t wert = 0;
    sqlite_zeilen(v, QStringLiteral("PRAGMA %1").arg(QLatin1String(name)), {},
                  [&wert](sqlite3_stmt* st) { wert = sqlite3_column_int64(st, 0); });
    return wert;
}

void sqlite_pragma_setzen(const Verbindung& v, const char* name, int64_t wert) {
    const QByteArray sql = QByteArray("PRAGMA ") + name + " = " + QByteArray::number(static_cast<qlonglong>(wert));
    char* fehler = nullptr;
    const int rc = sqlite3_exec(v.sqlite, sql.constData(), nullptr, nullptr, &fehler);
    const QString text = QString::fromUtf8(fehler ? fehler : "");
    sqlite3_free(fehler);
    if (rc != SQLITE_OK) engine_fehler(v, QString::number(rc), text);
}

// Runs arbeit with the engine's cache set to cache (as PRAGMA cache_size takes it), and as
// before after, whether arbeit ends or throws.
void mit_cache(const Verbindung& v, int64_t cache, const std::function<void()>& arbeit) {
    const int64_t vorher = sqlite_pragma_lesen(v, "cache_size");
    sqlite_pragma_setzen(v, "cache_size", cache);
    try {
        arbeit();
    } catch (...) {
        sqlite_pragma_setzen(v, "cache_size", vorher);
        throw;
    }
    sqlite_pragma_setzen(v, "cache_size", vorher);
}

// A column of a SQLite row as the value the server's client would give.
QVariant sqlite_wert(sqlite3_stmt* st, int spalte) {
    switch (sqlite3_column_type(st, spalte)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QVariant::fromValue<qlonglong>(sqlite3_column_int64(st, spalte));
    case SQLITE_FLOAT: return sqlite3_column_double(st, spalte);
    case SQLITE_BLOB: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(st, spalte));
        return QByteArray(b, sqlite3_column_bytes(st, spalte));
    }
    default: {
        // As the file keeps it (UTF-8): Qt's decoder is quicker than a translation by SQLite.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, spalte));
        return QString::fromUtf8(t, sqlite3_column_bytes(st, spalte));
    }
    }
}

// The UTF-8 form of a row's texts, one after the other: room is made only when a row needs
// more than any before it, so a text is written straight in, without clearing the room first.
class Utf8puffer {
public:
    void leeren() { groesse_ = 0; }
    size_t groesse() const { return groesse_; }
    const char* daten() const { return daten_.get(); }

    // Appends the text, as utf8_schreiben writes it.
    void anhaengen(const QString& text) {
        groesse_ = static_cast<size_t>(utf8_schreiben(text, raum(static_cast<size_t>(text.size()) * 3)) - daten_.get());
    }

private:
    char* raum(size_t mehr) {
        if (groesse_ + mehr > platz_) {
            const size_t neu = std::max(platz_ * 2, groesse_ + mehr);
            std::unique_ptr<char[]> d(new char[neu]);
            if (groesse_) std::memcpy(d.get(), daten_.get(), groesse_);
            daten_ = std::move(d);
            platz_ = neu;
        }
        return daten_.get() + groesse_;
    }

    std::unique_ptr<char[]> daten_;
    size_t groesse_ = 0;
    size_t platz_ = 0;
};

Felddefinition sqlite_feld(const QString& name, const QString& typ_roh, bool pk, bool autoinc) {
    const QString typ = typ_roh.toUpper();
    Felddefinition f;
    f.name = name;
    if (typ.startsWith(QLatin1String("VARCHAR"))) {
        f.typ = Feldtyp::Text;
        const qsizetype a = typ.indexOf(QLatin1Char('(')), b = typ.indexOf(QLatin1Char(')'));
        if (a > 0 && b > a) f.groesse = typ.mid(a + 1, b - a - 1).trimmed().toInt();
    } else if (typ == QLatin1String("LONGTEXT")) {
        f.typ = Feldtyp::Memo;
    } else if (typ == QLatin1String("TINYINT")) {
        f.typ = Feldtyp::Byte;
    } else if (typ == QLatin1String("SMALLINT")) {
        f.typ = Feldtyp::Integer;
    } else if (typ == QLatin1String("INTEGER")) {
        f.typ = Feldtyp::Long;
        f.zaehler = pk && autoinc;
    } else if (typ == QLatin1String("FLOAT")) {
        f.typ = Feldtyp::Single;
    } else if (typ == QLatin1String("DOUBLE")) {
        f.typ = Feldtyp::Double;
    } else if (typ == QLatin1String("CURRENCY")) {
        f.typ = Feldtyp::Waehrung;
    } else if (typ == QLatin1String("DATETIME")) {
        f.typ = Feldtyp::Datum;
    } else if (typ == QLatin1String("BOOLEAN")) {
        f.typ = Feldtyp::JaNein;
    } else {
        f.typ = Feldtyp::Binaer;
    }
    return f;
}

class SqliteDialekt final : public Dialekt {
public:
    QString beginn() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString spaltentyp(const Felddefinition& f) const override {
        switch (f.typ) {
        case Feldtyp::Byte: return QStringLiteral("TINYINT");
        case Feldtyp::Integer: return QStringLiteral("SMALLINT");
        case Feldtyp::Long:
            return f.zaehler ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT") : QStringLiteral("INTEGER");
        case Feldtyp::Single: return QStringLiteral("FLOAT");
        case Feldtyp::Double: return QStringLiteral("DOUBLE");
        case Feldtyp::Waehrung: return QStringLiteral("CURRENCY");
        case Feldtyp::Datum: return QStringLiteral("DATETIME");
        case Feldtyp::JaNein: return QStringLiteral("BOOLEAN");
        case Feldtyp::Text: return QStringLiteral("VARCHAR(%1) COLLATE JET").arg(f.groesse > 0 ? f.groesse : 255);
        case Feldtyp::Memo: return QStringLiteral("LONGTEXT COLLATE JET");
        case Feldtyp::Binaer: return QStringLiteral("BLOB");
        }
        return QStringLiteral("BLOB");
    }
    QString zeilenschluessel() const override { return QStringLiteral("rowid"); }
    QString text_vergleich(const QString& spalte, const QString& op) const override {
        return QStringLiteral("%1 %2 ?").arg(spalte, op);  // the column's collation JET
    }
    QString wie(const QString& spalte) const override {
        return QStringLiteral("jet_wie(CAST(%1 AS TEXT), ?)").arg(spalte);
    }
    QString wie_wert(const QString& muster) const override { return muster; }
    QString sortierschluessel(const QString& spalte, bool, bool absteigend) const override {
        return absteigend ? spalte + QStringLiteral(" DESC") : spalte;  // SQLite: Nulls first going up
    }
    QString zeile_sperren() const override { return QString(); }  // BEGIN IMMEDIATE holds the file
    QString schreiber_sperren(const QString&) const override { return QString(); }
    int fehlernummer(const QString& code, bool) const override {
        bool ok = false;
        const int erweitert = code.toInt(&ok);
        if (!ok) return 0;
        switch (erweitert & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DB_GESPERRT;
        case SQLITE_READONLY: return DB_SCHREIBGESCHUETZT;
        case SQLITE_FULL: return DB_DATENTRAEGER_VOLL;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return DB_UNBEKANNTES_FORMAT;
        case SQLITE_CANTOPEN: return DB_DATEI_NICHT_OEFFNEN;
        case SQLITE_CONSTRAINT:
            return erweitert == SQLITE_CONSTRAINT || erweitert == SQLITE_CONSTRAINT_UNIQUE ||
                           erweitert == SQLITE_CONSTRAINT_PRIMARYKEY
                       ? DB_DOPPELTER_SCHLUESSEL
                       : 0;
        default: return 0;
        }
    }

    QStringList tabellen_lesen(const Verbindung& v) const override {
        QStringList namen;
        sqlite_zeilen(
            v,
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                           "ESCAPE '\\' ORDER BY rowid"),
            {}, [&namen](sqlite3_stmt* st) {
                const QString n = sqlite_wert(st, 0).toString();
                if (!n.startsWith(QLatin1Char('$'))) namen << n;
            });
        return namen;
    }

    Tabellendefinition tabelle_lesen(const Verbindung& v, const QString& name) const override {
        Tabellendefinition t;
        t.name = name;
        const QString vorsatz = name + QLatin1Char('$');
        bool autoinc = false;
        sqlite_zeilen(v, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"), {name},
                      [&autoinc](sqlite3_stmt* st) {
                          autoinc = sqlite_wert(st, 0).toString().contains(QLatin1String("AUTOINCREMENT"),
                                                                           Qt::CaseInsensitive);
                      });
        sqlite_zeilen(v, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {name},
                      [&](sqlite3_stmt* st) {
                          t.felder.push_back(sqlite_feld(sqlite_wert(st, 0).toString(), sqlite_wert(st, 1).toString(),
                                                         sqlite3_column_int(st, 2) == 1, autoinc));
                      });
        QStringList indexnamen;
        sqlite_zeilen(
            v, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY rowid"),
            {name}, [&indexnamen](sqlite3_stmt* st) { indexnamen << sqlite_wert(st, 0).toString(); });
        for (const QString& sqlname : indexnamen) {
            if (!sqlname.startsWith(vorsatz) || sqlname.startsWith(vorsatz + QLatin1Char('$'))) continue;
            Indexdefinition ix;
            ix.name = sqlname.mid(vorsatz.size());
            sqlite_zeilen(v, QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?"),
                          {name, sqlname}, [&ix](sqlite3_stmt* st) { ix.eindeutig = sqlite3_column_int(st, 0) == 1; });
            sqlite_zeilen(v, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {sqlname},
                          [&ix](sqlite3_stmt* st) { ix.felder << sqlite_wert(st, 0).toString(); });
            t.indexe.push_back(ix);
        }
        return t;
    }

    qlonglong schemastand(const Verbindung& v) const override {
        qlonglong stand = -1;
        sqlite_zeilen(v, QStringLiteral("PRAGMA schema_version"), {},
                      [&stand](sqlite3_stmt* st) { stand = sqlite3_column_int64(st, 0); });
        return stand;
    }

    // The mark: the changes this connection made (committed or not), and the header of the
    // log's shared index, which every commit by any connection of any program rewrites (the
    // WAL format of SQLite: its first 48 bytes hold the count of transactions, the last
    // frame and the checksums). Read from shared memory, it costs no query; a connection
    // without that index, or one amid a statement that still reads an earlier state, asks
    // the engine's data version instead (a query).
    bool marke_geaendert(const Verbindung& v) const override {
        constexpr int KOPF = WAL_KOPF_WOERTER * 4;
        // The connection's own changes, which of the two the rest is, and the header or version.
        std::array<char, 8 + 1 + KOPF> marke{};
        const sqlite3_int64 eigene = sqlite3_total_changes64(v.sqlite);
        std::memcpy(marke.data(), &eigene, 8);
        const volatile char* index =
            v.wal && sqlite3_txn_state(v.sqlite, "main") != SQLITE_TXN_READ ? wal_index(v) : nullptr;
        // The header only where it says it is the layout known; the engine's data version
        // wherever it does not (or no index is mapped).
        if (const std::optional<Walkopf> kopf = index ? wal_kopf_lesen(index) : std::nullopt) {
            std::memcpy(marke.data() + 9, kopf->data(), KOPF);
        } else {
            const int64_t version = sqlite_pragma_lesen(v, "data_version");
            marke[8] = 1;
            std::memcpy(marke.data() + 9, &version, 8);
        }
        if (v.stand_marke.size() == static_cast<qsizetype>(marke.size()) &&
            std::memcmp(v.stand_marke.constData(), marke.data(), marke.size()) == 0)
            return false;
        v.stand_marke = QByteArray(marke.data(), static_cast<qsizetype>(marke.size()));
        return true;
    }

    void datenbank_einrichten(Verbindung&) const override {}  // the file is the database

    void tabelle_erzeugen(Verbindung& v, const Tabellendefinition& t) const override {
        QStringList spalten;
        for (const Felddefinition& f : t.felder) spalten << name_sql(f.name) + QLatin1Char(' ') + spaltentyp(f);
        ausfuehren(v, QStringLiteral("CREATE TABLE %1 (%2)").arg(name_sql(t.name), spalten.join(QLatin1String(", "))));
        for (const Indexdefinition& ix : t.indexe) index_anlegen(v, t, ix);
    }

    void index_anlegen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix) const override {
        QStringList spalten;
        for (const Felddefinition* f : index_felder(t, ix))
            spalten << name_sql(f->name);  // with the column's collation
        index_erzeugen(v, t, ix, spalten);
    }

    void tabelle_umbenennen(Verbindung& v, const Tabellendefinition& t, const QString& neu) const override {
        ausfuehren(v, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(name_sql(t.name), name_sql(neu)));
        // SQLite renames no index: each is made anew under the table's new name.
        Tabellendefinition nt = t;
        nt.name = neu;
        for (const Indexdefinition& ix : t.indexe) {
            index_entfernen(v, t, ix);
            index_anlegen(v, nt, ix);
        }
    }

    void zeilen_lesen(const Verbindung& v, const QString& sql, const QVariantList& werte,
                      const std::function<void(const Ergebniszeile&)>& je_zeile) const override {
        struct Zeile final : Ergebniszeile {
            sqlite3_stmt* st = nullptr;
            int64_t ganzzahl(int spalte) const override { return sqlite3_column_int64(st, spalte); }
            QVariant wert(int spalte) const override { return sqlite_wert(st, spalte); }
        } zeile;
        sqlite_zeilen(v, sql, werte, [&](sqlite3_stmt* st) {
            zeile.st = st;
            je_zeile(zeile);
        });
    }

    int64_t zeile_einfuegen(const Verbindung& v, const QString& sql, const QVariantList& werte,
                            const QString&) const override {
        sqlite_zeilen(v, sql, werte, [](sqlite3_stmt*) {});
        return sqlite3_last_insert_rowid(v.sqlite);
    }

    void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const Zeilenquelle& zeilen, bool) const override {
        // Straight through the engine with one statement, the texts handed over in the
        // file's own UTF-8: a hundred thousand rows in a second.
        QStringList platz;
        for (size_t i = 0; i < t.felder.size(); ++i) platz << QStringLiteral("?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(name_sql(t.name), feldliste(t), platz.join(QLatin1String(", ")));
        sqlite3* s = v.sqlite;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v3(s, sql.toUtf8().constData(), -1, 0, &st, nullptr) != SQLITE_OK)
            engine_fehler(v, QString::number(sqlite3_extended_errcode(s)), QString::fromUtf8(sqlite3_errmsg(s)));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> halter(st, sqlite3_finalize);
        const auto fehler = [&](int rc) {
            const QString text = QString::fromUtf8(sqlite3_errmsg(s));
            const int code = rc == SQLITE_CONSTRAINT ? sqlite3_extended_errcode(s) : rc;
            sqlite3_reset(st);
            engine_fehler(v, QString::number(code), text);
        };
        const int n = static_cast<int>(t.felder.size());
        // The texts of a row in one buffer, bound where they lie: no copy of its own per value;
        // texts the rows keep in UTF-8 are bound where the rows keep them.
        Utf8puffer puffer;
        std::vector<std::pair<size_t, size_t>> lage(static_cast<size_t>(n));
        std::vector<Zeilenquelle::Utf8text> direkt(static_cast<size_t>(n));
        std::vector<QVariant> gepruefte(static_cast<size_t>(n));
        const size_t anzahl = zeilen.anzahl();
        for (size_t z = 0; z < anzahl; ++z) {
            puffer.leeren();
            for (int i = 0; i < n; ++i) {
                const Felddefinition& f = t.felder[static_cast<size_t>(i)];
                QVariant& w = gepruefte[static_cast<size_t>(i)];
                lage[static_cast<size_t>(i)] = {std::string::npos, 0};
                Zeilenquelle::Utf8text& u = direkt[static_cast<size_t>(i)];
                u.daten = nullptr;
                const bool text = f.typ == Feldtyp::Text || f.typ == Feldtyp::Memo;
                if (text && zeilen.utf8(z, i, u)) {
                    w = QVariant();
                    text_pruefen(f, u.zeichen);
                    continue;
                }
                u.daten = nullptr;
                const QVariant& roh = zeilen.wert(z, i);
                if (text && roh.metaType().id() == QMetaType::QString) {
                    // The common case taken straight from the row.
                    const QString& q = *static_cast<const QString*>(roh.constData());
                    w = QVariant();
                    if (q.isNull()) continue;
                    text_pruefen(f, q);
                    const size_t anfang = puffer.groesse();
                    puffer.anhaengen(q);
                    lage[static_cast<size_t>(i)] = {anfang, puffer.groesse() - anfang};
                    continue;
                }
                w = wert_pruefen(f, roh);
                if (text && w.isValid()) {
                    const size_t anfang = puffer.groesse();
                    puffer.anhaengen(w.toString());
                    lage[static_cast<size_t>(i)] = {anfang, puffer.groesse() - anfang};
                }
            }
            for (int i = 0; i < n; ++i) {
                const Felddefinition& f = t.felder[static_cast<size_t>(i)];
                const auto [anfang, laenge] = lage[static_cast<size_t>(i)];
                const QVariant& w = gepruefte[static_cast<size_t>(i)];
                int rc = SQLITE_OK;
                if (const Zeilenquelle::Utf8text& u = direkt[static_cast<size_t>(i)]; u.daten) {
                    rc = sqlite3_bind_text(st, i + 1, u.daten, u.bytes, SQLITE_STATIC);
                } else if (anfang != std::string::npos) {
                    rc = sqlite3_bind_text(st, i + 1, puffer.daten() + anfang, static_cast<int>(laenge), SQLITE_STATIC);
                } else if (!w.isValid()) {
                    rc = sqlite3_bind_null(st, i + 1);
                } else {
                    switch (f.typ) {
                    case Feldtyp::Byte:
                    case Feldtyp::Integer:
                    case Feldtyp::JaNein:
                    case Feldtyp::Long: rc = sqlite3_bind_int64(st, i + 1, w.toLongLong()); break;
                    case Feldtyp::Single:
                    case Feldtyp::Double:
                    case Feldtyp::Waehrung:
                    case Feldtyp::Datum: rc = sqlite3_bind_double(st, i + 1, w.toDouble()); break;
                    case Feldtyp::Binaer: {
                        const QByteArray b = w.toByteArray();
                        rc = sqlite3_bind_blob(st, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                        break;
                    }
                    case Feldtyp::Text:
                    case Feldtyp::Memo: rc = sqlite3_bind_null(st, i + 1); break;
                    }
                }
                if (rc != SQLITE_OK) fehler(rc);
            }
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_DONE) fehler(rc);
            sqlite3_reset(st);
        }
    }

    void zaehler_nachfuehren(Verbindung&, const Tabellendefinition&) const override {
    }  // follows the largest key itself

    void massenbetrieb(Verbindung& v, const std::function<void()>& arbeit) const override {
        // Room for the pages of the table and its indexes, so that the run writes each page
        // once at its end instead of spilling and reading it again (128 MB at most). Within
        // a Ladebetrieb its own room holds.
        if (v.ladebetrieb > 0) {
            arbeit();
            return;
        }
        mit_cache(v, std::min<int64_t>(sqlite_pragma_lesen(v, "cache_size"), -131072), arbeit);
    }

    void indexbau(Verbindung& v, const std::function<void()>& arbeit) const override {
        // The engine sorts each index's entries in pieces of its cache's size: pieces of 16 MB
        // stay close to the processor's caches and are merged in one pass, where pieces of a
        // load's 64 MB take longer (and the memory of the run) for the same indexes.
        mit_cache(v, -16384, arbeit);
    }

    void ladebetrieb_beginnen(Verbindung& v) const override {
        // 64 MB of pages kept from one transaction to the next (the pages an import changes
        // again and again: the table's end, the indexes' busy places), a log that is copied
        // into the file every 64 MB instead of every 4 MB, and commits that are not waited
        // for on the disk: a killed program loses none of them (the log is written before
        // the commit returns), a power cut may lose the last ones, which the caller has not
        // yet reported as done; ladebetrieb_beenden waits for them once.
        v.lade_cache = sqlite_pragma_lesen(v, "cache_size");
        v.lade_pruefpunkt = sqlite_pragma_lesen(v, "wal_autocheckpoint");
        sqlite_pragma_setzen(v, "cache_size", std::min<int64_t>(v.lade_cache, -65536));
        sqlite_pragma_setzen(v, "wal_autocheckpoint", std::max<int64_t>(v.lade_pruefpunkt, 16384));
        if (v.transaktionstiefe == 0) sqlite_pragma_setzen(v, "synchronous", 1);  // NORMAL
    }

    void ladebetrieb_beenden(Verbindung& v) const override {
        sqlite_pragma_setzen(v, "cache_size", v.lade_cache);
        sqlite_pragma_setzen(v, "wal_autocheckpoint", v.lade_pruefpunkt);
        if (v.transaktionstiefe == 0) sqlite_pragma_setzen(v, "synchronous", 2);  // FULL
        // What the run committed goes into the file now, while its user waits for the end
        // anyway, not with the next small change of another program.
        sqlite3_wal_checkpoint_v2(v.sqlite, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // The log on the disk, whatever a reader kept the copy from taking.
        sqlite3_file* log = nullptr;
        if (sqlite3_file_control(v.sqlite, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log &&
            log->pMethods) {
            const int rc = log->pMethods->xSync(log, SQLITE_SYNC_FULL);
            if (rc != SQLITE_OK) engine_fehler(v, QString::number(rc), QStringLiteral("Sichern des Protokolls"));
        }
    }

    // A lock file beside the database ("-laden"), held with flock: every open descriptor
    // holds its own (two connections of one program too), and the system gives it back when
    // the program ends however it ends. Removed by its holder; a taker that finds the name
    // on another file meanwhile tries again.
    bool ladesperre_nehmen(Verbindung& v, bool) const override {
        const QByteArray pfad = QFile::encodeName(v.pfad + QStringLiteral("-laden"));
        struct stat db {};
        const mode_t modus = ::stat(QFile::encodeName(v.pfad).constData(), &db) == 0 ? (db.st_mode & 0666) : 0600;
        for (int versuch = 0; versuch < 50; ++versuch) {
            // Never made through a link.
            const int fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, modus);
            if (fd < 0) return false;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                ::close(fd);
                return false;
            }
            struct stat gehalten {
            }, benannt{};
            if (::fstat(fd, &gehalten) == 0 && ::lstat(pfad.constData(), &benannt) == 0 &&
                gehalten.st_dev == benannt.st_dev && gehalten.st_ino == benannt.st_ino) {
                v.ladesperre = fd;
                return true;
            }
            ::close(fd);
        }
        return false;
    }

    void ladesperre_geben(Verbindung& v) const override {
        if (v.ladesperre < 0) return;
        ::unlink(QFile::encodeName(v.pfad + QStringLiteral("-laden")).constData());
        ::close(std::exchange(v.ladesperre, -1));
    }

    bool tabelle_da(const Verbindung& v, const QString& name) const override {
        bool da = false;
        sqlite_zeilen(v, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {name},
                      [&da](sqlite3_stmt*) { da = true; });
        return da;
    }
    bool vorhanden(const QString& pfad) const override { return QFileInfo(pfad).isFile(); }

    void ablage_pruefen(const QString& pfad) const override { ordner_pruefen(pfad); }

    void verbinden(Verbindung& v, bool vertraulich) const override {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            werfen(DB_ISAM_FEHLT,
                   QStringLiteral("Der SQLite-Treiber fehlt: bitte das Paket libqt6sql6-sqlite installieren."));
        // The engine follows a link to its target and makes its log beside that: a link as
        // the database or one of its side files is refused before the engine sees the name.
        for (const QString& p : {v.pfad, v.pfad + QStringLiteral("-wal"), v.pfad + QStringLiteral("-shm"),
                                 v.pfad + QStringLiteral("-journal")})
            if (ist_verknuepfung(p)) werfen(DB_DATEI_NICHT_OEFFNEN, verknuepfung_text(p));
        if (vertraulich) {
            datei_nur_eigentuemer(v.pfad);  // SQLite gives its side files the mode of the database
            nur_eigentuemer_machen(v.pfad);
        }
        v.nur_lesen = sqlite_nur_lesen(v.pfad);
        QSqlDatabase db = sqlite_verbindung(v, v.nur_lesen ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString());
        if (!db.open())
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   fehlertext(DB_DATEI_NICHT_OEFFNEN, v.pfad) + QStringLiteral(" (%1)").arg(db.lastError().text()));
        datei_gehalten(v);
        try {
            sqlite_einrichten(v);
            if (v.nur_lesen) ausfuehren(v, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (const Datenbankfehler&) {
            // A database in WAL mode on a medium that takes no side file: read as it stands,
            // unless a log of changes lies beside it that only a writer could take in.
            if (!v.nur_lesen || QFileInfo(v.pfad + QStringLiteral("-wal")).size() > 0) throw;
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(v.name);
            QSqlDatabase unveraenderlich =
                sqlite_verbindung(v, QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            unveraenderlich.setDatabaseName(
                QStringLiteral("file:") +
                QString::fromUtf8(QUrl::toPercentEncoding(QFileInfo(v.pfad).absoluteFilePath(), "/")) +
                QStringLiteral("?immutable=1"));
            if (!unveraenderlich.open())
                werfen(DB_DATEI_NICHT_OEFFNEN, fehlertext(DB_DATEI_NICHT_OEFFNEN, v.pfad) +
                                                   QStringLiteral(" (%1)").arg(unveraenderlich.lastError().text()));
            sqlite_einrichten(v);
        }
    }

    void anweisungen_freigeben(Verbindung& v) const override {
        for (auto& [sql, a] : v.anweisungen) sqlite3_finalize(a.st);
        v.anweisungen.clear();
    }

    std::shared_ptr<Verbindung> oeffnen(const QString& pfad, bool vertraulich, Oeffnungsbericht&) const override {
        if (!QFileInfo(pfad).isFile())
            werfen(DB_DATEI_NICHT_GEFUNDEN,
                   QStringLiteral("Datei '%1' nicht gefunden.").arg(QDir::toNativeSeparators(pfad)));
        if (!ist_sqlite_datei(pfad)) werfen(DB_UNBEKANNTES_FORMAT, fehlertext(DB_UNBEKANNTES_FORMAT, pfad));
        ordner_pruefen(pfad);
        return datenbank_intern::verbinden(pfad, false, vertraulich);
    }

    std::shared_ptr<Verbindung> anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen,
                                        bool vertraulich) const override {
        if (ist_verknuepfung(pfad)) werfen(DB_DATEI_NICHT_OEFFNEN, verknuepfung_text(pfad));
        if (QFileInfo::exists(pfad))
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   QStringLiteral("Die Datei '%1' gibt es schon.").arg(QDir::toNativeSeparators(pfad)));
        ordner_pruefen(pfad);
        // Built under a name of its own and renamed when whole, so a failed creation leaves
        // no half database under the real name.
        const QString neu = pfad + QStringLiteral(".neu");
        QFile::remove(neu);
        QFile::remove(neu + QStringLiteral("-wal"));
        QFile::remove(neu + QStringLiteral("-shm"));
        try {
            if (!QFileInfo(QFileInfo(pfad).absolutePath()).isWritable() ||
                ::access(QFile::encodeName(QFileInfo(pfad).absolutePath()).constData(), W_OK) != 0)
                werfen(DB_SCHREIBGESCHUETZT,
                       QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: der Ordner ist "
                                      "schreibgeschützt.")
                           .arg(QDir::toNativeSeparators(pfad)));
            auto bau = datenbank_intern::verbinden(neu, false, vertraulich);
            if (bau->nur_lesen) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, pfad));
            transaktion_ausfuehren(*bau, [&] { tabellen_anlegen(*bau, tabellen); });
            bau.reset();
        } catch (...) {
            QFile::remove(neu);
            QFile::remove(neu + QStringLiteral("-wal"));
            QFile::remove(neu + QStringLiteral("-shm"));
            throw;
        }
        // Never over a file or link that took the name meanwhile.
        if (!datei_umbenennen(neu, pfad)) {
            QFile::remove(neu);
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   QStringLiteral("Die Datei '%1' kann nicht angelegt werden.").arg(QDir::toNativeSeparators(pfad)));
        }
        return datenbank_intern::verbinden(pfad, false, vertraulich);
    }
};

}  // namespace

const Dialekt& sqlite_dialekt() {
    static const SqliteDialekt d;
    return d;
}

void netzlaufwerkpruefung_setzen(std::function<bool(const QString& ordner)> pruefung) {
    netzpruefung() = std::move(pruefung);
}

bool datenbankdatei_kopieren(const QString& quelle, const QString& ziel, QString* fehler) {
    const auto scheitern = [fehler](const QString& text) {
        if (fehler) *fehler = text;
        return false;
    };
    for (const QString& p : {quelle, ziel})
        if (ist_verknuepfung(p)) return scheitern(verknuepfung_text(p));
    // A file the engine holds is not opened beside it to look.
    bool datenbank = datei_von_engine_gehalten(quelle);
    if (!datenbank) {
        QFile f;
        datenbank = datei_lesend_oeffnen(f, quelle) && f.read(16) == QByteArray("SQLite format 3\0", 16);
    }
    if (!datenbank) return datei_atomar_kopieren(quelle, ziel, fehler);

    // The copy is built beside the target under a name of its own, with the file's rights
    // from its first byte, and takes the target's name when it is whole and on the disk.
    struct stat st {};
    if (::stat(QFile::encodeName(quelle).constData(), &st) != 0) return scheitern(fehlertext(53));
    const QFileInfo zielinfo(ziel);
    const QString temp =
        zielinfo.absolutePath() + QStringLiteral("/.") + zielinfo.fileName() + QStringLiteral(".kopie");
    const auto temp_weg = [&temp] {
        for (const QString& p :
             {temp, temp + QStringLiteral("-journal"), temp + QStringLiteral("-wal"), temp + QStringLiteral("-shm")})
            ::unlink(QFile::encodeName(p).constData());
    };
    temp_weg();
    const int fd =
        ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return scheitern(QString::fromLocal8Bit(::strerror(errno)));
    const bool rechte = ::fchmod(fd, st.st_mode & 07777) == 0;
    const int rechtefehler = errno;
    ::close(fd);
    if (!rechte) {
        temp_weg();
        return scheitern(QString::fromLocal8Bit(::strerror(rechtefehler)));
    }
    // The engine's own copy: it reads the file and its log as one state, and a connection of
    // its own on a file this program holds keeps the program's locks when it closes.
    sqlite3* von = nullptr;
    sqlite3* nach = nullptr;
    QString grund;
    const int art = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;
    if (sqlite3_open_v2(QFile::encodeName(quelle).constData(), &von, art, nullptr) != SQLITE_OK ||
        sqlite3_busy_timeout(von, wartezeit()) != SQLITE_OK) {
        grund = QString::fromUtf8(sqlite3_errmsg(von));
    } else if (sqlite3_open_v2(QFile::encodeName(temp).constData(), &nach, art, nullptr) != SQLITE_OK) {
        grund = QString::fromUtf8(sqlite3_errmsg(nach));
    } else if (sqlite3_backup* kopie = sqlite3_backup_init(nach, "main", von, "main"); !kopie) {
        grund = QString::fromUtf8(sqlite3_errmsg(nach));
    } else {
        const int schritt = sqlite3_backup_step(kopie, -1);
        const int ende = sqlite3_backup_finish(kopie);
        if (schritt != SQLITE_DONE || ende != SQLITE_OK)
            grund = QString::fromUtf8(sqlite3_errstr(schritt != SQLITE_DONE ? schritt : ende));
    }
    if (sqlite3_close(nach) != SQLITE_OK && grund.isEmpty()) grund = QString::fromUtf8(sqlite3_errmsg(nach));
    sqlite3_close(von);
    if (grund.isEmpty()) {
        const int platte = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (platte < 0 || ::fsync(platte) != 0) grund = QString::fromLocal8Bit(::strerror(errno));
        if (platte >= 0) ::close(platte);
    }
    if (grund.isEmpty() && ist_verknuepfung(ziel)) grund = verknuepfung_text(ziel);
    if (grund.isEmpty() && ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(ziel).constData()) != 0)
        grund = QString::fromLocal8Bit(::strerror(errno));
    if (grund.isEmpty()) return true;
    temp_weg();
    return scheitern(
        QStringLiteral("Die Datenbank %1 kann nicht kopiert werden: %2").arg(QDir::toNativeSeparators(quelle), grund));
}

bool datenbank_intern::ist_sqlite_datei(const QString& pfad) {
    // A file the engine holds is looked at through the engine only (see datei_gehalten).
    if (datei_von_engine_gehalten(pfad)) return true;
    QFile f;
    if (!datei_lesend_oeffnen(f, pfad)) return false;
    const QByteArray kopf = f.read(16);
    return kopf.isEmpty() || kopf == QByteArray("SQLite format 3\0", 16);
}
