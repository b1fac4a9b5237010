#include "platform/datenbank.h"

#include "platform/datenbank_intern.h"
#include "platform/dateien.h"
#include "platform/inidatei.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <QCoreApplication>
#include <QUrl>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>

#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

using namespace datenbank_intern;

// --- definitions ------------------------------------------------------------------------------

const Felddefinition* Tabellendefinition::feld(const QString& n) const {
    for (const Felddefinition& f : felder)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

Felddefinition zaehlerfeld(const QString& name) { return {name, Feldtyp::Long, 0, true}; }
Felddefinition textfeld(const QString& name, int groesse) { return {name, Feldtyp::Text, groesse, false}; }
Felddefinition feld(const QString& name, Feldtyp typ) { return {name, typ, 0, false}; }

// --- settings and watchers ----------------------------------------------------------------------

namespace {

std::optional<Datenbankserver>& servervorgabe() {
    static std::optional<Datenbankserver> s;
    return s;
}

std::function<void(const Datenbankvorgang&)>& beobachter() {
    static std::function<void(const Datenbankvorgang&)> b;
    return b;
}

const QString SERVERABSCHNITT = QStringLiteral("Datenbankserver");

}  // namespace

bool datenbank_intern::ist_text(Feldtyp t) { return t == Feldtyp::Text || t == Feldtyp::Memo; }

Datenbankserver datenbankserver() {
    if (servervorgabe()) return *servervorgabe();
    const QString ini = QStringLiteral("ZELVO_S.INI");
    Datenbankserver s;
    s.server = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Server"), QString()).trimmed();
    bool ok = false;
    const int port = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Port"), QString()).trimmed().toInt(&ok);
    if (ok && port > 0 && port < 65536) s.port = port;
    s.datenbank = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Datenbank"), QString()).trimmed();
    s.benutzer = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Benutzer"), QString()).trimmed();
    return s;
}

void datenbankserver_vorgeben(std::optional<Datenbankserver> server) { servervorgabe() = std::move(server); }

QString server_schema(const QString& pfad) {
    const QFileInfo fi(QDir::cleanPath(QString(pfad).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    QString name = (fi.absoluteDir().dirName() + QLatin1Char('/') + fi.fileName()).toUpper();
    while (name.toUtf8().size() > 63) name.chop(1);  // the server's names hold 63 bytes
    return name;
}

void datenbankbeobachter_setzen(std::function<void(const Datenbankvorgang&)> b) { beobachter() = std::move(b); }

// --- helpers of the layer --------------------------------------------------------------------------

namespace {

// Every connection of the program, so that all can be closed before the program ends.
std::mutex& verbindungen_sperre() {
    static std::mutex m;
    return m;
}
std::vector<std::weak_ptr<Verbindung>>& alle_verbindungen() {
    static std::vector<std::weak_ptr<Verbindung>> v;
    return v;
}

void verbindung_schliessen(Verbindung& v) {
    if (v.geschlossen) return;
    if (v.ladesperre >= 0) {
        try {
            v.dialekt->ladesperre_geben(v);
        } catch (const Datenbankfehler&) {
            // The server gives the lock back with the connection anyway.
        }
    }
    v.geschlossen = true;
    for (auto& [sql, a] : v.anweisungen) sqlite3_finalize(a.st);
    v.anweisungen.clear();
    v.vorbereitete.clear();
    {
        QSqlDatabase d = v.db();
        if (d.isOpen()) d.close();
    }
    QSqlDatabase::removeDatabase(v.name);
}

int& wartezeit_ms() {
    static int ms = 10000;
    return ms;
}

}  // namespace

Verbindung::~Verbindung() { verbindung_schliessen(*this); }

void datenbanken_schliessen() {
    std::vector<std::shared_ptr<Verbindung>> offen;
    {
        std::lock_guard<std::mutex> l(verbindungen_sperre());
        for (const auto& w : alle_verbindungen())
            if (auto v = w.lock()) offen.push_back(std::move(v));
        alle_verbindungen().clear();
    }
    for (const auto& v : offen) verbindung_schliessen(*v);
}

void datenbank_wartezeit_setzen(int millisekunden) { wartezeit_ms() = std::max(0, millisekunden); }

namespace datenbank_intern {

void werfen(int nummer, const QString& text) { throw Datenbankfehler(nummer, text); }

void melden(const QString& art, const QString& datei, const QString& tabelle) {
    if (beobachter()) beobachter()(Datenbankvorgang{art, datei, tabelle});
}

QString name_sql(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

QString fehlertext(int nummer, const QString& pfad) {
    const QString datei = QDir::toNativeSeparators(pfad);
    switch (nummer) {
    case DB_GESPERRT:
        return QStringLiteral("Aktualisieren nicht möglich; die Datenbank %1 ist zur Zeit von einem anderen Benutzer "
                              "gesperrt.").arg(datei);
    case DB_DATENTRAEGER_VOLL:
        return QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger der Datenbank %1. Nichts wurde "
                              "gespeichert; bitte Platz schaffen und den Vorgang wiederholen.").arg(datei);
    case DB_SCHREIBGESCHUETZT:
        return QStringLiteral("Aktualisieren nicht möglich. Die Datenbank %1 ist schreibgeschützt.").arg(datei);
    case DB_DOPPELTER_SCHLUESSEL:
        return QStringLiteral("Die Änderungen an der Tabelle konnten nicht vorgenommen werden, da der Index oder "
                              "Primärschlüssel mehrfach vorkommende Werte enthalten würde.");
    case DB_VON_ANDEREM_GEAENDERT:
        return QStringLiteral("Die Daten wurden geändert: ein anderer Benutzer hat den Datensatz bearbeitet und "
                              "gespeichert, nachdem Sie mit dem Bearbeiten begonnen haben. Ihre Änderung wurde nicht "
                              "gespeichert; bitte den Datensatz neu lesen.");
    case DB_SATZ_GELOESCHT:
        return QStringLiteral("Der Datensatz ist gelöscht.");
    case DB_UNBEKANNTES_FORMAT:
        return QStringLiteral("Nicht erkanntes Datenbankformat '%1'.").arg(datei);
    case DB_SERVERFEHLER:
        return QStringLiteral("Verbindung zum Datenbankserver fehlgeschlagen.");
    case DB_DATEI_NICHT_OEFFNEN:
        return QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(datei);
    default:
        return QStringLiteral("Datenbankfehler in %1.").arg(datei);
    }
}

void engine_fehler(const Verbindung& v, const QString& code, const QString& text, bool verbindungsfehler) {
    const int nummer = v.dialekt->fehlernummer(code, verbindungsfehler);
    const QString eigen = text.trimmed();
    const int n = nummer ? nummer : DB_ALLGEMEIN;
    werfen(n, fehlertext(n, v.pfad) + (eigen.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(eigen)));
}

void sqlfehler(const Verbindung& v, const QSqlError& e) {
    engine_fehler(v, e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                  e.type() == QSqlError::ConnectionError);
}


QSqlQuery ausfuehren(const Verbindung& v, const QString& sql, const QVariantList& werte, bool vorwaerts) {
    QSqlQuery q(v.db());
    q.setForwardOnly(vorwaerts);
    if (werte.isEmpty()) {  // statements such as SET cannot be prepared on the server
        if (!q.exec(sql)) sqlfehler(v, q.lastError());
        return q;
    }
    if (!q.prepare(sql)) sqlfehler(v, q.lastError());
    for (const QVariant& w : werte) q.addBindValue(w);
    if (!q.exec()) sqlfehler(v, q.lastError());
    return q;
}

void transaktion_ausfuehren(Verbindung& v, const std::function<void()>& arbeit) {
    if (v.transaktionstiefe > 0) {
        arbeit();
        return;
    }
    // On SQLite the write lock is taken at the start, so a transaction never fails half way
    // for another writer that came first; it waits for it instead.
    ausfuehren(v, v.dialekt->beginn());
    ++v.transaktionstiefe;
    try {
        arbeit();
        --v.transaktionstiefe;
        ausfuehren(v, QStringLiteral("COMMIT"));
    } catch (...) {
        if (v.transaktionstiefe > 0) --v.transaktionstiefe;
        QSqlQuery(v.db()).exec(QStringLiteral("ROLLBACK"));
        // A schema change of the failed transaction is gone again.
        v.definitionen_vergessen();
        throw;
    }
}

}  // namespace datenbank_intern

// --- the SQLite side: the Jet collation and LIKE ----------------------------------------------------

namespace {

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
        ausfuehren(v, QStringLiteral("PRAGMA journal_mode=WAL"));
        ausfuehren(v, QStringLiteral("PRAGMA synchronous=FULL"));
    }
    ausfuehren(v, QStringLiteral("PRAGMA foreign_keys=OFF"));
}

QString neuer_verbindungsname() {
    static QAtomicInteger<quint64> zaehler;
    return QStringLiteral("zelvo_db_%1").arg(++zaehler);
}

// File systems on which SQLite's locks do not hold: NFS, SMB/CIFS, AFS, Coda, 9P, Ceph.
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
    default:
        return false;
    }
}

std::function<bool(const QString&)>& netzpruefung() {
    static std::function<bool(const QString&)> p;
    return p;
}

}  // namespace

void netzlaufwerkpruefung_setzen(std::function<bool(const QString& ordner)> pruefung) {
    netzpruefung() = std::move(pruefung);
}

namespace datenbank_intern {

void datei_nur_eigentuemer(const QString& pfad) { nur_besitzer_lesbar(pfad, true); }

void nur_eigentuemer_machen(const QString& pfad) {
    for (const QString& p : {pfad, pfad + QStringLiteral("-wal"), pfad + QStringLiteral("-shm")}) nur_besitzer_lesbar(p, false);
}

namespace {

// A file that cannot be written, or whose folder takes no side file: read only.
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
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(wartezeit_ms()) + optionen);
    return db;
}

}  // namespace

std::shared_ptr<Verbindung> verbinden(const QString& pfad, bool server, bool vertraulich) {
    auto v = std::make_shared<Verbindung>();
    v->name = neuer_verbindungsname();
    v->pfad = pfad;
    {
        std::lock_guard<std::mutex> l(verbindungen_sperre());
        auto& alle = alle_verbindungen();
        alle.erase(std::remove_if(alle.begin(), alle.end(), [](const auto& w) { return w.expired(); }), alle.end());
        alle.push_back(v);
    }
    // Every connection is closed while the application object still stands. Qt ends its own
    // connections in a routine of its own, registered when its list of drivers is first
    // used, and runs such routines last in, first out: ours is registered after it, so it
    // runs first and finalizes the statements kept on each connection before closing it.
    // (Closed by Qt first, SQLite refuses the close while they are open, and the connection
    // with its cache and its log stays behind.)
    static std::once_flag nachlauf;
    if (QCoreApplication::instance())
        std::call_once(nachlauf, [] {
            QSqlDatabase::drivers();
            qAddPostRoutine(datenbanken_schliessen);
        });
    if (!server) {
        v->maschine = Datenbankmaschine::SQLite;
        v->dialekt = &dialekt_von(v->maschine);
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            werfen(DB_ISAM_FEHLT, QStringLiteral("Der SQLite-Treiber fehlt: bitte das Paket libqt6sql6-sqlite installieren."));
        if (vertraulich) {
            datei_nur_eigentuemer(pfad);  // SQLite gives its side files the mode of the database
            nur_eigentuemer_machen(pfad);
        }
        v->nur_lesen = sqlite_nur_lesen(pfad);
        QSqlDatabase db = sqlite_verbindung(*v, v->nur_lesen ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString());
        if (!db.open())
            werfen(DB_DATEI_NICHT_OEFFNEN, fehlertext(DB_DATEI_NICHT_OEFFNEN, pfad) +
                                               QStringLiteral(" (%1)").arg(db.lastError().text()));
        try {
            sqlite_einrichten(*v);
            if (v->nur_lesen) ausfuehren(*v, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        } catch (const Datenbankfehler&) {
            // A database in WAL mode on a medium that takes no side file: read as it stands,
            // unless a log of changes lies beside it that only a writer could take in.
            if (!v->nur_lesen || QFileInfo(pfad + QStringLiteral("-wal")).size() > 0) throw;
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(v->name);
            QSqlDatabase unveraenderlich = sqlite_verbindung(*v, QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
            unveraenderlich.setDatabaseName(QStringLiteral("file:") + QString::fromUtf8(QUrl::toPercentEncoding(
                                                QFileInfo(pfad).absoluteFilePath(), "/")) + QStringLiteral("?immutable=1"));
            if (!unveraenderlich.open())
                werfen(DB_DATEI_NICHT_OEFFNEN, fehlertext(DB_DATEI_NICHT_OEFFNEN, pfad) +
                                                   QStringLiteral(" (%1)").arg(unveraenderlich.lastError().text()));
            sqlite_einrichten(*v);
        }
        return v;
    }
    const Datenbankserver s = datenbankserver();
    v->maschine = Datenbankmaschine::PostgreSQL;
    v->dialekt = &dialekt_von(v->maschine);
    v->schema = server_schema(pfad);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        werfen(DB_ISAM_FEHLT,
               QStringLiteral("Der PostgreSQL-Treiber fehlt: bitte das Paket libqt6sql6-psql installieren."));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), v->name);
    db.setHostName(s.server);
    db.setPort(s.port);
    db.setDatabaseName(s.datenbank);
    db.setUserName(s.benutzer);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db.open())
        werfen(DB_SERVERFEHLER, QStringLiteral("Verbindung zum Datenbankserver %1 fehlgeschlagen: %2")
                                    .arg(s.server, db.lastError().text()));
    ausfuehren(*v, QStringLiteral("SET client_min_messages TO WARNING"));
    ausfuehren(*v, QStringLiteral("SET lock_timeout TO %1").arg(wartezeit_ms()));
    return v;
}

}  // namespace datenbank_intern

// --- the dialects ---------------------------------------------------------------------------------

const Dialekt& dialekt_von(Datenbankmaschine m) {
    return m == Datenbankmaschine::SQLite ? sqlite_dialekt() : postgres_dialekt();
}

// --- making tables ----------------------------------------------------------------------------------

namespace datenbank_intern {

const Felddefinition* zaehler_von(const Tabellendefinition& t) {
    for (const Felddefinition& f : t.felder)
        if (f.zaehler) return &f;
    return nullptr;
}

std::vector<const Felddefinition*> index_felder(const Tabellendefinition& t, const Indexdefinition& ix) {
    std::vector<const Felddefinition*> felder;
    for (const QString& n : ix.felder) {
        const Felddefinition* f = t.feld(n);
        if (!f) werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' des Index '%2' fehlt in der Tabelle '%3'.").arg(n, ix.name, t.name));
        felder.push_back(f);
    }
    return felder;
}

void index_erzeugen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix, const QStringList& spalten) {
    ausfuehren(v, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                      .arg(ix.eindeutig ? QStringLiteral("UNIQUE ") : QString(), name_sql(t.name + QLatin1Char('$') + ix.name),
                           name_sql(t.name), spalten.join(QLatin1String(", "))));
}

void index_entfernen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix) {
    ausfuehren(v, QStringLiteral("DROP INDEX %1").arg(name_sql(t.name + QLatin1Char('$') + ix.name)));
}

void tabelle_erzeugen(Verbindung& v, const Tabellendefinition& t) {
    if (t.name.isEmpty() || t.name.startsWith(QLatin1Char('$')))
        werfen(DB_ALLGEMEIN, QStringLiteral("Ungültiger Tabellenname '%1'.").arg(t.name));
    v.dialekt->tabelle_erzeugen(v, t);
}

void tabellen_anlegen(Verbindung& v, const std::vector<Tabellendefinition>& tabellen) {
    v.dialekt->datenbank_einrichten(v);
    for (const Tabellendefinition& t : tabellen) tabelle_erzeugen(v, t);
}

}  // namespace datenbank_intern

// --- values -----------------------------------------------------------------------------------------

namespace datenbank_intern {

void text_pruefen(const Felddefinition& f, const QString& s) {
    if (f.typ == Feldtyp::Text && f.groesse > 0 && s.size() > f.groesse)
        werfen(DB_FELD_ZU_KLEIN, QStringLiteral("Das Feld '%1' ist zu klein für die Datenmenge, die Sie hinzufügen "
                                                "wollten (%2 Zeichen, höchstens %3).")
                                     .arg(f.name)
                                     .arg(s.size())
                                     .arg(f.groesse));
}

QVariant wert_pruefen(const Felddefinition& f, const QVariant& w) {
    if (!w.isValid() || w.isNull()) return QVariant();
    auto zahl_im_bereich = [&](int64_t von, int64_t bis) -> QVariant {
        bool ok = false;
        const double d = w.toDouble(&ok);
        if (!ok) werfen(13, QStringLiteral("Datentypen unverträglich: '%1' ist keine Zahl für das Feld '%2'.").arg(w.toString(), f.name));
        const double gerundet = std::nearbyint(d);
        if (gerundet < static_cast<double>(von) || gerundet > static_cast<double>(bis))
            werfen(DB_UEBERLAUF, QStringLiteral("Numerischer Feldüberlauf im Feld '%1'.").arg(f.name));
        return QVariant(static_cast<qlonglong>(gerundet));
    };
    switch (f.typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo: {
        const QString s = w.toString();
        text_pruefen(f, s);
        return s;
    }
    case Feldtyp::Byte:
        return zahl_im_bereich(0, 255);
    case Feldtyp::Integer:
    case Feldtyp::JaNein:
        return zahl_im_bereich(-32768, 32767);
    case Feldtyp::Long:
        return zahl_im_bereich(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    case Feldtyp::Single:
    case Feldtyp::Double:
    case Feldtyp::Waehrung:
    case Feldtyp::Datum: {
        bool ok = false;
        const double d = w.toDouble(&ok);
        if (!ok) werfen(13, QStringLiteral("Datentypen unverträglich: '%1' ist keine Zahl für das Feld '%2'.").arg(w.toString(), f.name));
        return d;
    }
    case Feldtyp::Binaer:
        return w.toByteArray();
    }
    return w;
}

QVariant wert_lesen(const Felddefinition& f, const QVariant& w) {
    if (w.isNull()) return QVariant();
    switch (f.typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo:
        return w.toString();
    case Feldtyp::Byte:
    case Feldtyp::Integer:
    case Feldtyp::JaNein:
        return QVariant(static_cast<int>(w.toInt()));
    case Feldtyp::Long:
        return QVariant(static_cast<int>(w.toLongLong()));
    case Feldtyp::Single:
    case Feldtyp::Double:
    case Feldtyp::Waehrung:
    case Feldtyp::Datum:
        return w.toDouble();
    case Feldtyp::Binaer:
        return w.toByteArray();
    }
    return w;
}

}  // namespace datenbank_intern

namespace {

// A text as bound: never the Null of an empty QString, which the drivers bind as Null.
QString gebundener_text(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// The SQL condition of one Bedingung; values go to werte.
QString bedingung_sql(const Verbindung& v, const Tabellendefinition& t, const Bedingung& b, QVariantList& werte) {
    const Felddefinition* f = t.feld(b.feld);
    if (!f) werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' gibt es in der Tabelle '%2' nicht.").arg(b.feld, t.name));
    const QString spalte = name_sql(f->name);
    if (b.art == Vergleich::IstNull) return spalte + QStringLiteral(" IS NULL");
    if (b.art == Vergleich::NichtNull) return spalte + QStringLiteral(" IS NOT NULL");
    if (b.art == Vergleich::Wie) {
        werte << gebundener_text(v.dialekt->wie_wert(b.wert.toString()));
        return v.dialekt->wie(spalte);
    }
    static const char* const ops[] = {"=", "<>", "<", "<=", ">", ">="};
    const QString op = QString::fromLatin1(ops[static_cast<int>(b.art)]);
    if (ist_text(f->typ)) {
        werte << gebundener_text(b.wert.toString());
        return v.dialekt->text_vergleich(spalte, op);
    }
    werte << wert_pruefen(*f, b.wert);
    return QStringLiteral("%1 %2 ?").arg(spalte, op);
}

QString bedingungen_sql(const Verbindung& v, const Tabellendefinition& t, const std::vector<Bedingung>& bs,
                        QVariantList& werte) {
    QStringList teile;
    for (const Bedingung& b : bs) teile << QLatin1Char('(') + bedingung_sql(v, t, b, werte) + QLatin1Char(')');
    return teile.join(QLatin1String(" AND "));
}

QString schluesselspalte(const Verbindung& v, const Tabellendefinition& t) {
    if (const Felddefinition* z = zaehler_von(t)) return name_sql(z->name);
    return v.dialekt->zeilenschluessel();
}

QString sortierung_sql(const Verbindung& v, const Tabellendefinition& t, const std::vector<Sortierung>& s) {
    QStringList teile;
    for (const Sortierung& so : s) {
        const Felddefinition* f = t.feld(so.feld);
        if (!f) werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' gibt es in der Tabelle '%2' nicht.").arg(so.feld, t.name));
        teile << v.dialekt->sortierschluessel(name_sql(f->name), ist_text(f->typ), so.absteigend);
    }
    teile << schluesselspalte(v, t);
    return teile.join(QLatin1String(", "));
}

}  // namespace

QString datenbank_intern::feldliste(const Tabellendefinition& t) {
    QStringList n;
    for (const Felddefinition& f : t.felder) n << name_sql(f.name);
    return n.join(QLatin1String(", "));
}

namespace {

bool sqlite_datei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray kopf = f.read(16);
    return kopf.isEmpty() || kopf == QByteArray("SQLite format 3\0", 16);
}

void ordner_pruefen(const QString& pfad) {
    const QString ordner = QFileInfo(pfad).absolutePath();
    const bool netz = netzpruefung() ? netzpruefung()(ordner) : im_netz_real(ordner);
    if (netz)
        werfen(DB_DATEI_NICHT_OEFFNEN,
               QStringLiteral("Die Datenbank %1 liegt auf einem Netzlaufwerk. Über ein Netzlaufwerk kann sie nicht "
                              "sicher von mehreren Arbeitsplätzen benutzt werden: bitte den Datenbankserver in "
                              "ZELVO_S.INI, Abschnitt [Datenbankserver] (Server, Port, Datenbank, Benutzer), eintragen.")
                   .arg(QDir::toNativeSeparators(pfad)));
}

}  // namespace

namespace {

// A database file of this workstation that the server does not have yet is copied there
// whole (tables, rows, indexes) in one transaction, and the file is kept under a name
// that says it is the old one.
QString sqlite_auf_server_uebernehmen(const QString& pfad, Verbindung& server) {
    melden(QStringLiteral("import"), pfad, QString());
    auto quelle = verbinden(pfad, false);
    std::vector<Tabellendefinition> tabellen;
    std::vector<std::vector<QVariantList>> inhalte;
    int64_t zeilen = 0;
    for (const QString& n : quelle->dialekt->tabellen_lesen(*quelle)) {
        tabellen.push_back(quelle->dialekt->tabelle_lesen(*quelle, n));
        const Tabellendefinition& t = tabellen.back();
        std::vector<QVariantList> rows;
        quelle->dialekt->zeilen_lesen(*quelle, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                                   .arg(feldliste(t), name_sql(t.name), schluesselspalte(*quelle, t)),
                                      {}, [&](const Ergebniszeile& e) {
                                          QVariantList z;
                                          for (size_t i = 0; i < t.felder.size(); ++i)
                                              z << wert_lesen(t.felder[i], e.wert(static_cast<int>(i)));
                                          rows.push_back(std::move(z));
                                      });
        zeilen += static_cast<int64_t>(rows.size());
        inhalte.push_back(std::move(rows));
    }
    quelle.reset();
    transaktion_ausfuehren(server, [&] {
        tabellen_anlegen(server, tabellen);
        for (size_t k = 0; k < tabellen.size(); ++k) {
            zeilen_einfuegen(server, tabellen[k], inhalte[k], true);
            zaehler_nachfuehren(server, tabellen[k]);
        }
    });
    const QString alt = alter_dateiname(pfad, QStringLiteral("_alt_SQLite"));
    QFile::remove(pfad + QStringLiteral("-wal"));
    QFile::remove(pfad + QStringLiteral("-shm"));
    if (!QFile::rename(pfad, alt))
        werfen(DB_DATEI_NICHT_OEFFNEN, QStringLiteral("Die alte Datei %1 kann nicht umbenannt werden.").arg(QDir::toNativeSeparators(pfad)));
    return QStringLiteral("Die Datenbank %1 wurde auf den Datenbankserver übernommen (Datenbank '%2'): %3 Tabellen mit "
                                  "zusammen %4 Datensätzen. Die Datei liegt unverändert unter %5.")
                       .arg(QDir::toNativeSeparators(pfad), server.schema)
                       .arg(tabellen.size())
                       .arg(zeilen)
                       .arg(QDir::toNativeSeparators(alt));
}

}  // namespace

// --- Datenbank ------------------------------------------------------------------------------------------

Datenbank::~Datenbank() = default;
Datenbank::Datenbank(Datenbank&&) noexcept = default;
Datenbank& Datenbank::operator=(Datenbank&&) noexcept = default;

bool Datenbank::vorhanden(const QString& pfad) {
    if (QFileInfo(pfad).isFile()) return true;
    if (!datenbankserver().gesetzt()) return false;
    auto v = verbinden(pfad, true);
    return schema_vorhanden(*v);
}

namespace {

Datenbank datenbank_oeffnen(const QString& pfad, bool vertraulich, QString& bericht,
                            const std::function<std::shared_ptr<Verbindung>&(Datenbank&)>& zugang) {
    const bool server = datenbankserver().gesetzt();
    const QFileInfo fi(pfad);
    if (fi.isFile() && ist_jet_datei(pfad)) {
        if (!server) ordner_pruefen(pfad);
        bericht = jet_uebernehmen(pfad, server, vertraulich);
    }
    Datenbank d;
    std::shared_ptr<Verbindung>& v = zugang(d);
    if (server) {
        v = verbinden(pfad, true);
        if (!schema_vorhanden(*v) && QFileInfo(pfad).isFile() && sqlite_datei(pfad)) bericht = sqlite_auf_server_uebernehmen(pfad, *v);
        if (!schema_vorhanden(*v))
            werfen(DB_DATEI_NICHT_GEFUNDEN,
                   QStringLiteral("Die Datenbank '%1' wurde auf dem Datenbankserver nicht gefunden.").arg(v->schema));
        suchpfad_setzen(*v);
        // A schema of an older layer gets the key function its texts are compared by, in
        // its present form (the same keys, made faster, and known to the planner as costly,
        // so a search takes the index on a table that was just filled).
        QSqlQuery f = ausfuehren(*v, QStringLiteral("SELECT p.procost FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                                    "WHERE n.nspname = ? AND p.proname = 'jet_schluessel'"),
                                 {v->schema});
        if (!f.next() || f.value(0).toDouble() < JET_SCHLUESSEL_KOSTEN) ausfuehren(*v, jet_schluessel_funktion_sql());
        ausstehende_indexe_anlegen(*v);
        return d;
    }
    if (!fi.isFile())
        werfen(DB_DATEI_NICHT_GEFUNDEN, QStringLiteral("Datei '%1' nicht gefunden.").arg(QDir::toNativeSeparators(pfad)));
    if (!sqlite_datei(pfad)) werfen(DB_UNBEKANNTES_FORMAT, fehlertext(DB_UNBEKANNTES_FORMAT, pfad));
    ordner_pruefen(pfad);
    v = verbinden(pfad, false, vertraulich);
    ausstehende_indexe_anlegen(*v);
    return d;
}

}  // namespace

Datenbank Datenbank::oeffnen(const QString& pfad) {
    QString bericht;
    Datenbank d = datenbank_oeffnen(pfad, false, bericht, [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; });
    d.bericht_ = bericht;
    return d;
}

namespace {

Datenbank datenbank_anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen, bool vertraulich,
                            const std::function<std::shared_ptr<Verbindung>&(Datenbank&)>& zugang) {
    const bool server = datenbankserver().gesetzt();
    melden(QStringLiteral("anlegen"), pfad, QString());
    Datenbank d;
    std::shared_ptr<Verbindung>& v = zugang(d);
    if (server) {
        v = verbinden(pfad, true);
        if (schema_vorhanden(*v))
            werfen(DB_DATEI_NICHT_OEFFNEN, QStringLiteral("Die Datenbank '%1' gibt es schon.").arg(v->schema));
        d.transaktion([&] { tabellen_anlegen(*v, tabellen); });
        return d;
    }
    if (QFileInfo::exists(pfad))
        werfen(DB_DATEI_NICHT_OEFFNEN, QStringLiteral("Die Datei '%1' gibt es schon.").arg(QDir::toNativeSeparators(pfad)));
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
            werfen(DB_SCHREIBGESCHUETZT, QStringLiteral("Die Datenbank %1 kann nicht angelegt werden: der Ordner ist "
                                                        "schreibgeschützt.").arg(QDir::toNativeSeparators(pfad)));
        auto bau = verbinden(neu, false, vertraulich);
        if (bau->nur_lesen) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, pfad));
        transaktion_ausfuehren(*bau, [&] { tabellen_anlegen(*bau, tabellen); });
        bau.reset();
    } catch (...) {
        QFile::remove(neu);
        QFile::remove(neu + QStringLiteral("-wal"));
        QFile::remove(neu + QStringLiteral("-shm"));
        throw;
    }
    if (!QFile::rename(neu, pfad)) {
        QFile::remove(neu);
        werfen(DB_DATEI_NICHT_OEFFNEN, QStringLiteral("Die Datei '%1' kann nicht angelegt werden.").arg(QDir::toNativeSeparators(pfad)));
    }
    v = verbinden(pfad, false, vertraulich);
    return d;
}

}  // namespace

Datenbank Datenbank::anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen) {
    return datenbank_anlegen(pfad, tabellen, false, [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; });
}

Datenbank Datenbank::anlegen(const Datenbankdefinition& def) {
    return datenbank_anlegen(def.pfad, def.tabellen, def.vertraulich, [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; });
}

Datenbank Datenbank::oeffnen_oder_anlegen(const Datenbankdefinition& def) {
    auto zugang = [](Datenbank& x) -> std::shared_ptr<Verbindung>& { return x.v_; };
    if (!vorhanden(def.pfad)) {
        if (def.vor_dem_anlegen) def.vor_dem_anlegen();
        Datenbank d = datenbank_anlegen(def.pfad, def.tabellen, def.vertraulich, zugang);
        d.angelegt_ = true;
        return d;
    }
    QString bericht;
    Datenbank d = datenbank_oeffnen(def.pfad, def.vertraulich, bericht, zugang);
    d.bericht_ = bericht;
    // Tables the module has since gained are added to an older database.
    if (!d.nur_lesen() && def.fehlende_tabellen_anlegen)
        for (const Tabellendefinition& t : def.tabellen)
            if (!d.tabelle_vorhanden(t.name)) d.tabelle_anlegen(t);
    return d;
}

bool Datenbank::nur_lesen() const { return v_ && v_->nur_lesen; }

void Datenbank::schliessen() { v_.reset(); }

const QString& Datenbank::pfad() const {
    static const QString leer;
    return v_ ? v_->pfad : leer;
}

Datenbankmaschine Datenbank::maschine() const { return v_ ? v_->maschine : Datenbankmaschine::SQLite; }

namespace {
const Verbindung& offen_pruefen(const std::shared_ptr<Verbindung>& v) {
    if (!v) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    return *v;
}

}  // namespace

namespace {
// The table names and definitions are read from the engine once per connection, and
// anew after this connection changed a table. On SQLite they are kept for the process by
// file as well, with the file's schema version: a database opened again reads one number
// instead of its catalogue, and a change of its tables by any program reads it anew.
struct Dateitabellen {
    qlonglong version = -1;
    QStringList namen;
    std::unordered_map<QString, Tabellendefinition> definitionen;
};
std::mutex& dateitabellen_sperre() {
    static std::mutex m;
    return m;
}
std::unordered_map<QString, Dateitabellen>& dateitabellen() {
    static std::unordered_map<QString, Dateitabellen> d;
    return d;
}
// The file by its path and its inode: a database made anew under the same name is
// another file.
QString dateischluessel(const Verbindung& v) {
    struct stat st {};
    const qulonglong inode = ::stat(QFile::encodeName(v.pfad).constData(), &st) == 0 ? st.st_ino : 0;
    return QFileInfo(v.pfad).absoluteFilePath() + QLatin1Char(':') + QString::number(inode);
}

const QStringList& tabellen_gemerkt(const Verbindung& v) {
    if (v.tabellennamen) return *v.tabellennamen;
    const qlonglong version = v.dialekt->schemastand(v);
    if (version >= 0) {
        std::lock_guard<std::mutex> l(dateitabellen_sperre());
        Dateitabellen& d = dateitabellen()[dateischluessel(v)];
        if (d.version == version && version >= 0) {
            v.tabellennamen = d.namen;
            v.definitionen = d.definitionen;
        } else {
            d = Dateitabellen{version, v.dialekt->tabellen_lesen(v), {}};
            v.tabellennamen = d.namen;
            v.definitionen.clear();
        }
        v.schema_version = version;
        return *v.tabellennamen;
    }
    v.schema_version = -1;
    v.tabellennamen = v.dialekt->tabellen_lesen(v);
    return *v.tabellennamen;
}
const Tabellendefinition& tabelle_gemerkt(const Verbindung& v, const QString& name) {
    const QString schluessel = name.toLower();
    tabellen_gemerkt(v);
    auto it = v.definitionen.find(schluessel);
    if (it == v.definitionen.end()) {
        QString echt;
        for (const QString& n : *v.tabellennamen)
            if (n.compare(name, Qt::CaseInsensitive) == 0) echt = n;
        if (echt.isEmpty()) werfen(DB_TABELLE_NICHT_GEFUNDEN, QStringLiteral("Die Tabelle '%1' wurde nicht gefunden.").arg(name));
        it = v.definitionen.emplace(schluessel, v.dialekt->tabelle_lesen(v, echt)).first;
        if (v.schema_version >= 0) {
            std::lock_guard<std::mutex> l(dateitabellen_sperre());
            Dateitabellen& d = dateitabellen()[dateischluessel(v)];
            if (d.version == v.schema_version) d.definitionen[schluessel] = it->second;
        }
    }
    return it->second;
}
}  // namespace

void Verbindung::definitionen_vergessen() const {
    tabellennamen.reset();
    definitionen.clear();
    if (schema_version >= 0) {
        std::lock_guard<std::mutex> l(dateitabellen_sperre());
        dateitabellen().erase(dateischluessel(*this));
    }
}

QStringList Datenbank::tabellennamen() const { return tabellen_gemerkt(offen_pruefen(v_)); }

bool Datenbank::tabelle_vorhanden(const QString& name) const {
    for (const QString& n : tabellennamen())
        if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

Tabellendefinition Datenbank::tabelle(const QString& name) const { return tabelle_gemerkt(offen_pruefen(v_), name); }

void Datenbank::tabelle_anlegen(const Tabellendefinition& t) {
    offen_pruefen(v_);
    if (tabelle_vorhanden(t.name))
        werfen(DB_TABELLE_VORHANDEN, QStringLiteral("Die Tabelle '%1' ist bereits vorhanden.").arg(t.name));
    melden(QStringLiteral("tabelle"), v_->pfad, t.name);
    v_->definitionen_vergessen();
    transaktion([&] { tabelle_erzeugen(*v_, t); });
}

void Datenbank::feld_anfuegen(const QString& tabelle_name, const Felddefinition& f) {
    const Tabellendefinition t = tabelle(tabelle_name);
    if (t.feld(f.name)) werfen(DB_FELD_VORHANDEN, QStringLiteral("Das Feld '%1' ist bereits vorhanden.").arg(f.name));
    if (f.zaehler) werfen(DB_ALLGEMEIN, QStringLiteral("Ein Zählerfeld kann nicht angefügt werden."));
    melden(QStringLiteral("feld"), v_->pfad, t.name);
    v_->definitionen_vergessen();
    ausfuehren(*v_, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(name_sql(t.name), name_sql(f.name), v_->dialekt->spaltentyp(f)));
}

void Datenbank::tabelle_umbenennen(const QString& alt, const QString& neu) {
    const Tabellendefinition t = tabelle(alt);
    if (tabelle_vorhanden(neu)) werfen(DB_TABELLE_VORHANDEN, QStringLiteral("Die Tabelle '%1' ist bereits vorhanden.").arg(neu));
    melden(QStringLiteral("tabelle"), v_->pfad, t.name);
    v_->definitionen_vergessen();
    transaktion([&] { v_->dialekt->tabelle_umbenennen(*v_, t, neu); });
}

void Datenbank::transaktion(const std::function<void()>& arbeit) {
    transaktion_ausfuehren(const_cast<Verbindung&>(offen_pruefen(v_)), arbeit);
}

void Datenbank::schreiber_sperren(const QString& tabelle_name) {
    const Verbindung& v = offen_pruefen(v_);
    if (v.transaktionstiefe == 0) werfen(DB_ALLGEMEIN, QStringLiteral("Die Schreibsperre gilt nur in einer Transaktion."));
    const QString sql = v.dialekt->schreiber_sperren(name_sql(tabelle(tabelle_name).name));
    if (!sql.isEmpty()) ausfuehren(v, sql);
}

int64_t Datenbank::anzahl(const Abfrage& a) const {
    const Verbindung& v = offen_pruefen(v_);
    const Tabellendefinition t = tabelle(a.tabelle);
    QVariantList werte;
    const QString wo = bedingungen_sql(v, t, a.bedingungen, werte);
    QSqlQuery q = ausfuehren(v, QStringLiteral("SELECT count(*) FROM %1%2").arg(name_sql(t.name), wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo), werte);
    return q.next() ? q.value(0).toLongLong() : 0;
}

Recordset Datenbank::recordset(const QString& tabelle_name) const { return recordset(Abfrage{tabelle_name, {}, {}}); }

namespace {

// The first column of a query's rows as numbers.
std::vector<int64_t> schluessel_lesen(const Verbindung& v, const QString& sql, const QVariantList& werte) {
    std::vector<int64_t> z;
    v.dialekt->zeilen_lesen(v, sql, werte, [&z](const Ergebniszeile& e) { z.push_back(e.ganzzahl(0)); });
    return z;
}

}  // namespace

void Datenbank::spalten_lesen(const Abfrage& a, const QStringList& felder,
                              const std::function<void(int64_t, const QVariantList&)>& je_zeile,
                              int64_t hoechstens) const {
    const Verbindung& v = offen_pruefen(v_);
    // The table as remembered, not copied: only the chosen fields are kept for the rows
    // (je_zeile may change what the connection remembers).
    const Tabellendefinition& t = tabelle_gemerkt(v, a.tabelle);
    std::vector<Felddefinition> gewaehlt;
    gewaehlt.reserve(static_cast<size_t>(felder.size()));
    QStringList spalten{schluesselspalte(v, t)};
    for (const QString& n : felder) {
        const Felddefinition* f = t.feld(n);
        if (!f) werfen(DB_ELEMENT_FEHLT, QStringLiteral("Das Feld '%1' gibt es in der Tabelle '%2' nicht.").arg(n, t.name));
        gewaehlt.push_back(*f);
        spalten << name_sql(f->name);
    }
    QVariantList werte;
    const QString wo = bedingungen_sql(v, t, a.bedingungen, werte);
    QString sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                      .arg(spalten.join(QLatin1String(", ")), name_sql(t.name),
                           wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo, sortierung_sql(v, t, a.sortierung));
    if (hoechstens >= 0) {
        sql += QStringLiteral(" LIMIT ?");
        werte << QVariant::fromValue<qlonglong>(hoechstens);
    }
    const auto n = static_cast<int>(gewaehlt.size());
    QVariantList zeile;
    zeile.reserve(n);
    v.dialekt->zeilen_lesen(v, sql, werte, [&](const Ergebniszeile& e) {
        zeile.clear();
        for (int i = 0; i < n; ++i) zeile << wert_lesen(gewaehlt[static_cast<size_t>(i)], e.wert(i + 1));
        je_zeile(e.ganzzahl(0), zeile);
    });
}

// --- Recordset ------------------------------------------------------------------------------------------

struct Recordset::Daten {
    std::shared_ptr<Verbindung> v;
    Abfrage abfrage;
    Tabellendefinition def;
    QString schluessel_sql;
    std::vector<int64_t> schluessel;
    std::vector<char> geloescht;
    int64_t geloeschte = 0;
    bool vollstaendig = false;  // every key of the query read
    int64_t pos = -1;           // -1 BOF, size() EOF
    bool bof = true, eof = true;
    bool kein_treffer = false;
    mutable bool geladen = false;
    mutable bool fehlt = false;
    mutable QVariantList zeile;
    mutable std::unordered_map<int64_t, QVariantList> vorrat;  // rows read ahead, by key
    mutable std::unordered_map<QString, int> spalten_gemerkt;  // field name as asked -> column
    mutable QString frisch_sql, frisch_sql_gesperrt;  // one row read anew (zeile_frisch)
    std::unordered_map<QString, QString> aendern_sql;  // the UPDATE of each set of columns
    mutable QString block_sql;  // the query of a block of rows, made once
    enum class Modus { Keiner, Neu, Bearbeiten } modus = Modus::Keiner;
    QVariantList puffer;
    QVariantList gelesen;  // the row as Edit read it
    std::vector<char> geaendert;
    int64_t letzte = -1;

    // The first keys a recordset reads at once; the rest follow when it moves past them.
    static constexpr int64_t ERSTER_BLOCK = 512;

    int spalte(const QString& feld) const {
        // The names asked for, as written, are remembered: a batch asks for the same few
        // fields of every row.
        if (const auto it = spalten_gemerkt.find(feld); it != spalten_gemerkt.end()) return it->second;
        for (size_t i = 0; i < def.felder.size(); ++i)
            if (def.felder[i].name.compare(feld, Qt::CaseInsensitive) == 0) {
                if (spalten_gemerkt.size() < 256) spalten_gemerkt.emplace(feld, static_cast<int>(i));
                return static_cast<int>(i);
            }
        werfen(DB_ELEMENT_FEHLT, QStringLiteral("Element in dieser Auflistung nicht gefunden: Feld '%1'.").arg(feld));
    }
    void setze_pos(int64_t p) {
        pos = p;
        geladen = false;
        bof = p < 0 || schluessel.empty();
        eof = p >= static_cast<int64_t>(schluessel.size()) || schluessel.empty();
    }
    QString abfrage_sql(QVariantList& werte) const {
        const QString wo = bedingungen_sql(*v, def, abfrage.bedingungen, werte);
        return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
            .arg(schluessel_sql, name_sql(def.name), wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo,
                 sortierung_sql(*v, def, abfrage.sortierung));
    }
    // The keys past the first block, once: those of the query that the recordset has not
    // yet, in query order, after the ones it has (rows another program deleted meanwhile
    // stay where they were and answer "deleted" when reached, as in a Jet dynaset).
    void vervollstaendigen() {
        if (vollstaendig) return;
        QVariantList werte;
        const QString sql = abfrage_sql(werte);
        const std::vector<int64_t> alle = schluessel_lesen(*v, sql, werte);
        std::unordered_set<int64_t> da(schluessel.begin(), schluessel.end());
        for (int64_t k : alle)
            if (!da.count(k)) {
                schluessel.push_back(k);
                geloescht.push_back(0);
            }
        vollstaendig = true;
        if (pos >= 0 && eof) pos = static_cast<int64_t>(schluessel.size());
        eof = pos >= static_cast<int64_t>(schluessel.size()) || schluessel.empty();
    }
    // The next row not deleted from p on in direction schritt; -1 or size() past the ends.
    int64_t lebend(int64_t p, int schritt) {
        for (;;) {
            const auto n = static_cast<int64_t>(schluessel.size());
            while (p >= 0 && p < n && geloescht[static_cast<size_t>(p)]) p += schritt;
            if (p < n || vollstaendig || schritt < 0) return p;
            vervollstaendigen();
        }
    }
    // One row read anew from the engine (locked for the change on the server); empty when
    // it is gone.
    std::optional<QVariantList> zeile_frisch(int64_t k, bool sperren) const {
        // The statement's text is made once per recordset; the engine keeps it prepared.
        QString& sql = sperren ? frisch_sql_gesperrt : frisch_sql;
        if (sql.isEmpty())
            sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4")
                      .arg(feldliste(def), name_sql(def.name), schluessel_sql, sperren ? v->dialekt->zeile_sperren() : QString());
        std::optional<QVariantList> z;
        v->dialekt->zeilen_lesen(*v, sql, {QVariant::fromValue<qlonglong>(k)}, [&](const Ergebniszeile& e) {
            if (z) return;
            QVariantList w;
            w.reserve(static_cast<qsizetype>(def.felder.size()));
            for (size_t i = 0; i < def.felder.size(); ++i) w << wert_lesen(def.felder[i], e.wert(static_cast<int>(i)));
            z = std::move(w);
        });
        return z;
    }
};

Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset Datenbank::recordset(const Abfrage& a) const {
    offen_pruefen(v_);
    Recordset r;
    r.d_ = std::make_unique<Recordset::Daten>();
    r.d_->v = v_;
    r.d_->abfrage = a;
    r.d_->def = tabelle(a.tabelle);
    r.d_->abfrage.tabelle = r.d_->def.name;
    r.d_->schluessel_sql = schluesselspalte(*v_, r.d_->def);
    r.neu_abfragen();
    return r;
}

void Recordset::neu_abfragen() {
    Daten& d = *d_;
    QVariantList werte;
    const QString sql = d.abfrage_sql(werte) + QStringLiteral(" LIMIT ?");
    werte << QVariant::fromValue<qlonglong>(Daten::ERSTER_BLOCK);
    d.schluessel = schluessel_lesen(*d.v, sql, werte);
    d.vollstaendig = static_cast<int64_t>(d.schluessel.size()) < Daten::ERSTER_BLOCK;
    d.geloescht.assign(d.schluessel.size(), 0);
    d.geloeschte = 0;
    d.vorrat.clear();
    d.modus = Daten::Modus::Keiner;
    d.setze_pos(d.schluessel.empty() ? -1 : 0);
}

void Recordset::gelesene_vergessen() {
    d_->vorrat.clear();
    if (d_->modus == Daten::Modus::Keiner) d_->geladen = false;
}

const Tabellendefinition& Recordset::definition() const { return d_->def; }
bool Recordset::bof() const { return d_->bof; }
bool Recordset::eof() const { return d_->eof; }
int64_t Recordset::anzahl() const {
    d_->vervollstaendigen();
    return static_cast<int64_t>(d_->schluessel.size()) - d_->geloeschte;
}
int64_t Recordset::position() const { return (d_->bof || d_->eof) ? -1 : d_->pos; }
bool Recordset::kein_treffer() const { return d_->kein_treffer; }

void Recordset::erster() {
    const int64_t p = d_->lebend(0, 1);
    const bool keine = p >= static_cast<int64_t>(d_->schluessel.size());
    d_->setze_pos(keine ? -1 : p);
    if (keine) d_->eof = d_->bof = true;
}

void Recordset::letzter() {
    d_->vervollstaendigen();
    const int64_t p = d_->lebend(static_cast<int64_t>(d_->schluessel.size()) - 1, -1);
    d_->setze_pos(p < 0 ? static_cast<int64_t>(d_->schluessel.size()) : p);
    if (anzahl() == 0) d_->eof = d_->bof = true;
}

void Recordset::naechster() {
    if (d_->eof) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    d_->setze_pos(d_->lebend(d_->pos + 1, 1));
}

void Recordset::vorheriger() {
    if (d_->bof) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    d_->setze_pos(d_->lebend(d_->pos - 1, -1));
}

bool Recordset::gehe_zu(int64_t s) {
    for (int runde = 0; runde < 2; ++runde) {
        for (size_t i = 0; i < d_->schluessel.size(); ++i)
            if (d_->schluessel[i] == s && !d_->geloescht[i]) {
                d_->setze_pos(static_cast<int64_t>(i));
                return true;
            }
        if (d_->vollstaendig) return false;
        d_->vervollstaendigen();
    }
    return false;
}

namespace {
enum class Suchrichtung { Erste, Naechste, Letzte };
}

bool Recordset::suchen(const std::vector<Bedingung>& bs, int richtung) {
    Daten& d = *d_;
    d.vervollstaendigen();
    const auto r = static_cast<Suchrichtung>(richtung);
    QVariantList werte;
    std::vector<Bedingung> alle = d.abfrage.bedingungen;
    alle.insert(alle.end(), bs.begin(), bs.end());
    const QString wo = bedingungen_sql(*d.v, d.def, alle, werte);
    const std::vector<int64_t> gefunden = schluessel_lesen(
        *d.v,
        QStringLiteral("SELECT %1 FROM %2%3")
            .arg(d.schluessel_sql, name_sql(d.def.name), wo.isEmpty() ? QString() : QStringLiteral(" WHERE ") + wo),
        werte);
    const std::unordered_set<int64_t> treffer(gefunden.begin(), gefunden.end());
    const auto n = static_cast<int64_t>(d.schluessel.size());
    int64_t p = 0, schritt = 1;
    if (r == Suchrichtung::Naechste) p = (d.bof || d.eof) ? (d.bof ? 0 : n) : d.pos + 1;
    if (r == Suchrichtung::Letzte) {
        p = n - 1;
        schritt = -1;
    }
    for (; p >= 0 && p < n; p += schritt)
        if (!d.geloescht[static_cast<size_t>(p)] && treffer.count(d.schluessel[static_cast<size_t>(p)])) {
            d.kein_treffer = false;
            d.setze_pos(p);
            return true;
        }
    d.kein_treffer = true;
    return false;
}

bool Recordset::finde_erste(const std::vector<Bedingung>& b) { return suchen(b, static_cast<int>(Suchrichtung::Erste)); }
bool Recordset::finde_naechste(const std::vector<Bedingung>& b) {
    return suchen(b, static_cast<int>(Suchrichtung::Naechste));
}
bool Recordset::finde_letzte(const std::vector<Bedingung>& b) { return suchen(b, static_cast<int>(Suchrichtung::Letzte)); }

void Recordset::pruefe_aktuell() const {
    if (d_->bof || d_->eof) werfen(DB_KEIN_AKTUELLER_SATZ, QStringLiteral("Kein aktueller Datensatz."));
    if (d_->geloescht[static_cast<size_t>(d_->pos)]) werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d_->v->pfad));
}

void Recordset::laden() const {
    pruefe_aktuell();
    Daten& d = *d_;
    if (d.geladen) {
        if (d.fehlt) werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
        return;
    }
    const int64_t schluessel = d.schluessel[static_cast<size_t>(d.pos)];
    auto gefunden = d.vorrat.find(schluessel);
    if (gefunden == d.vorrat.end()) {
        // The rows are read in blocks from the current one on: a list shows its first
        // lines with one query instead of one each.
        constexpr int BLOCK = 64;
        if (d.vorrat.size() > 4096) d.vorrat.clear();
        std::vector<int64_t> block{schluessel};
        for (int64_t p = d.pos + 1; p < static_cast<int64_t>(d.schluessel.size()) && static_cast<int>(block.size()) < BLOCK; ++p) {
            const int64_t k = d.schluessel[static_cast<size_t>(p)];
            if (!d.geloescht[static_cast<size_t>(p)] && !d.vorrat.count(k)) block.push_back(k);
        }
        if (d.block_sql.isEmpty()) {
            QStringList platz;
            for (int i = 0; i < BLOCK; ++i) platz << QStringLiteral("?");
            d.block_sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4)")
                              .arg(d.schluessel_sql, feldliste(d.def), name_sql(d.def.name), platz.join(QLatin1String(", ")));
        }
        const QString& sql = d.block_sql;
        const auto felder = d.def.felder.size();
        QVariantList werte;
        for (int i = 0; i < BLOCK; ++i)
            werte << QVariant::fromValue<qlonglong>(block[std::min(static_cast<size_t>(i), block.size() - 1)]);
        d.v->dialekt->zeilen_lesen(*d.v, sql, werte, [&](const Ergebniszeile& e) {
            QVariantList zeile;
            zeile.reserve(static_cast<qsizetype>(felder));
            for (size_t i = 0; i < felder; ++i) zeile << wert_lesen(d.def.felder[i], e.wert(static_cast<int>(i) + 1));
            d.vorrat[e.ganzzahl(0)] = std::move(zeile);
        });
        gefunden = d.vorrat.find(schluessel);
    }
    d.geladen = true;
    d.fehlt = gefunden == d.vorrat.end();
    if (d.fehlt) werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
    d.zeile = gefunden->second;
}

QVariant Recordset::wert(const QString& feld) const {
    const int i = d_->spalte(feld);
    if (d_->modus != Daten::Modus::Keiner) return d_->puffer.at(i);
    laden();
    return d_->zeile.at(i);
}

QString Recordset::text(const QString& feld) const {
    const QVariant w = wert(feld);
    return w.isValid() ? w.toString() : QString();
}

double Recordset::zahl(const QString& feld) const {
    const QVariant w = wert(feld);
    return w.isValid() ? w.toDouble() : 0.0;
}

bool Recordset::ist_null(const QString& feld) const { return !wert(feld).isValid(); }

int64_t Recordset::schluessel() const {
    pruefe_aktuell();
    return d_->schluessel[static_cast<size_t>(d_->pos)];
}

void Recordset::neu() {
    // A new row goes after every row of the query: all keys are read first.
    d_->vervollstaendigen();
    d_->modus = Daten::Modus::Neu;
    d_->puffer.clear();
    for (size_t i = 0; i < d_->def.felder.size(); ++i) d_->puffer << QVariant();
    d_->geaendert.assign(d_->def.felder.size(), 0);
}

void Recordset::bearbeiten() {
    pruefe_aktuell();
    Daten& d = *d_;
    // Edit reads the row as it is now, not as the recordset read it before.
    const int64_t k = d.schluessel[static_cast<size_t>(d.pos)];
    const std::optional<QVariantList> jetzt = d.zeile_frisch(k, false);
    d.geladen = true;
    d.fehlt = !jetzt;
    if (!jetzt) {
        d.vorrat.erase(k);
        werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
    }
    d.zeile = *jetzt;
    d.vorrat[k] = *jetzt;
    d.modus = Daten::Modus::Bearbeiten;
    d.puffer = *jetzt;
    d.gelesen = *jetzt;
    d.geaendert.assign(d.def.felder.size(), 0);
}

bool Recordset::im_bearbeiten() const { return d_->modus != Daten::Modus::Keiner; }

void Recordset::setzen(const QString& feld, const QVariant& w) {
    if (d_->modus == Daten::Modus::Keiner)
        werfen(DB_UPDATE_OHNE_EDIT, QStringLiteral("Aktualisieren ohne Hinzufügen oder Bearbeiten."));
    const int i = d_->spalte(feld);
    const Felddefinition& f = d_->def.felder[static_cast<size_t>(i)];
    if (f.zaehler) werfen(3164, QStringLiteral("Das Feld '%1' kann nicht aktualisiert werden.").arg(f.name));
    d_->puffer[i] = wert_pruefen(f, w);
    d_->geaendert[static_cast<size_t>(i)] = 1;
}

void Recordset::abbrechen() { d_->modus = Daten::Modus::Keiner; }

void Recordset::speichern() {
    Daten& d = *d_;
    if (d.modus == Daten::Modus::Keiner)
        werfen(DB_UPDATE_OHNE_EDIT, QStringLiteral("Aktualisieren ohne Hinzufügen oder Bearbeiten."));
    if (d.v->nur_lesen) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, d.v->pfad));
    QStringList spalten, platz;
    QVariantList werte;
    for (size_t i = 0; i < d.def.felder.size(); ++i) {
        if (!d.geaendert[i]) continue;
        spalten << name_sql(d.def.felder[i].name);
        platz << QStringLiteral("?");
        werte << d.puffer[static_cast<int>(i)];
    }
    if (d.modus == Daten::Modus::Neu) {
        melden(QStringLiteral("einfuegen"), d.v->pfad, d.def.name);
        const QString sql = spalten.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(name_sql(d.def.name))
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(name_sql(d.def.name), spalten.join(QLatin1String(", ")), platz.join(QLatin1String(", ")));
        const int64_t neu = d.v->dialekt->zeile_einfuegen(*d.v, sql, werte, d.schluessel_sql);
        d.schluessel.push_back(neu);
        d.geloescht.push_back(0);
        d.letzte = neu;
        // The current row stays; a recordset that stood past its end stands past the new end.
        if (d.eof) d.pos = static_cast<int64_t>(d.schluessel.size());
    } else {
        pruefe_aktuell();
        melden(QStringLiteral("aendern"), d.v->pfad, d.def.name);
        const int64_t k = d.schluessel[static_cast<size_t>(d.pos)];
        if (!spalten.isEmpty()) {
            QStringList zuweisungen;
            for (const QString& s : spalten) zuweisungen << s + QStringLiteral(" = ?");
            werte << QVariant::fromValue<qlonglong>(k);
            // Stored only while the row is as Edit read it: read again under the write lock
            // (the file's on SQLite, the row's on the server) and compared field by field.
            transaktion_ausfuehren(*d.v, [&] {
                const std::optional<QVariantList> jetzt = d.zeile_frisch(k, true);
                if (!jetzt) {
                    d.vorrat.erase(k);
                    werfen(DB_SATZ_GELOESCHT, fehlertext(DB_SATZ_GELOESCHT, d.v->pfad));
                }
                if (*jetzt != d.gelesen) {
                    d.vorrat.erase(k);
                    d.geladen = false;
                    werfen(DB_VON_ANDEREM_GEAENDERT, fehlertext(DB_VON_ANDEREM_GEAENDERT, d.v->pfad));
                }
                const QString spaltensatz = spalten.join(QLatin1Char(','));
                auto sql = d.aendern_sql.find(spaltensatz);
                if (sql == d.aendern_sql.end())
                    sql = d.aendern_sql
                              .emplace(spaltensatz, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                                        .arg(name_sql(d.def.name), zuweisungen.join(QLatin1String(", ")), d.schluessel_sql))
                              .first;
                d.v->dialekt->zeilen_lesen(*d.v, sql->second, werte, [](const Ergebniszeile&) {});
            });
        }
        d.letzte = k;
        d.vorrat.erase(d.letzte);
        d.geladen = false;
    }
    d.modus = Daten::Modus::Keiner;
}

void Recordset::loeschen() {
    pruefe_aktuell();
    Daten& d = *d_;
    if (d.v->nur_lesen) werfen(DB_SCHREIBGESCHUETZT, fehlertext(DB_SCHREIBGESCHUETZT, d.v->pfad));
    melden(QStringLiteral("loeschen"), d.v->pfad, d.def.name);
    ausfuehren(*d.v, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(name_sql(d.def.name), d.schluessel_sql),
               {QVariant::fromValue<qlonglong>(d.schluessel[static_cast<size_t>(d.pos)])});
    d.geloescht[static_cast<size_t>(d.pos)] = 1;
    d.vorrat.erase(d.schluessel[static_cast<size_t>(d.pos)]);
    ++d.geloeschte;
    d.modus = Daten::Modus::Keiner;
}

int64_t Recordset::letzte_aenderung() const { return d_->letzte; }

Zeilenergebnis zeile_speichern(Recordset& r, bool neu, const std::function<void(Recordset&)>& fuellen) {
    Zeilenergebnis e;
    try {
        if (neu) r.neu();
        else r.bearbeiten();
        fuellen(r);
        r.speichern();
        e.gespeichert = true;
        e.schluessel = r.letzte_aenderung();
    } catch (const Laufzeitfehler& f) {
        if (r.im_bearbeiten()) r.abbrechen();
        e.nummer = f.nummer;
        e.text = f.text;
    }
    return e;
}

// --- rows in bulk (the Jet import) -------------------------------------------------------------------

namespace datenbank_intern {

void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const Zeilenquelle& zeilen, bool zaehler_mit) {
    v.dialekt->zeilen_einfuegen(v, t, zeilen, zaehler_mit);
}

void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const std::vector<QVariantList>& zeilen,
                      bool zaehler_mit) {
    v.dialekt->zeilen_einfuegen(v, t, Listenzeilen(zeilen), zaehler_mit);
}

void zaehler_nachfuehren(Verbindung& v, const Tabellendefinition& t) { v.dialekt->zaehler_nachfuehren(v, t); }

}  // namespace datenbank_intern
