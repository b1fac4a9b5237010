// The PostgreSQL side of the database layer: its dialect, its catalogue, the schema a
// database of the server lives in, and a database file of this workstation taken over there.
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"
#include "platform/dateien.h"
#include "platform/datenbankmeldungen.h"
#include "platform/wartezeit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace datenbank_intern;

void datenbank_intern::suchpfad_setzen(Verbindung& v) {
    ausfuehren(v, QStringLiteral("SET search_path TO ") + name_sql(v.schema));
    v.suchpfad = true;
}

namespace {

// --- a connection the server lost ----------------------------------------------------------------------

// The client library's handle of the connection; null when it is not open.
PGconn* pg_verbindung(const Verbindung& v) {
    const QSqlDatabase db = v.db();
    if (!db.isOpen() || !db.driver()) return nullptr;
    // The driver hands it over as a pointer to the library's struct (named as its typedef or its tag).
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(h.constData());
}

// Whether the server has ended the connection (restarted, or the connection ended there): the
// client found it broken, or the server closed its end of the socket. Seen without a round trip.
bool verbindung_verloren(const Verbindung& v) {
    PGconn* c = pg_verbindung(v);
    if (!c || PQstatus(c) != CONNECTION_OK) return true;
    pollfd p{PQsocket(c), POLLRDHUP, 0};
    if (p.fd < 0) return true;
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The server's codes of a connection it ended or cannot keep.
bool verlustcode(const QString& code) {
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02") ||
           code == QLatin1String("57P03");
}

// A statement that changes nothing, and so may run once more on a connection opened anew.
bool nur_lesend(const QString& sql) {
    return sql.startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive) || sql == QLatin1String("BEGIN");
}

// The error of work that the lost connection took with it: inside a transaction nothing of it
// was stored (the server takes back what was not committed); a change sent on its own, or a
// commit, may have been stored before the connection broke.
[[noreturn]] void verlust_melden(const Verbindung& v, bool ungewiss) {
    const QString server = v.db().hostName();
    if (ungewiss)
        werfen(DB_SERVERFEHLER,
               QStringLiteral("Die Verbindung zum Datenbankserver %1 ist abgebrochen, während eine Änderung "
                              "gespeichert wurde; ob sie gespeichert ist, lässt sich nicht sagen. Bitte die Daten neu "
                              "lesen und prüfen.")
                   .arg(server));
    werfen(DB_SERVERFEHLER, QStringLiteral("Die Verbindung zum Datenbankserver %1 ist abgebrochen. Der Vorgang wurde "
                                           "nicht abgeschlossen und nichts davon gespeichert; bitte ihn wiederholen.")
                                .arg(server));
}

// The name every session of this version gives itself on the server: "zelvo-" and the program's
// name (letters, digits, "_", "-" and "." only, so it needs no quoting). A take-over tells the
// sessions of this version from those of earlier versions by it: they named none.
QByteArray sitzungsname() {
    QString programm = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    programm.removeIf([](QChar c) {
        return !(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('-') &&
               c != QLatin1Char('.');
    });
    return (QStringLiteral("zelvo-") + programm).left(63).toLatin1();
}

// The first line of the client's words on a failed connection.
QString erste_zeile(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

// One try to reach the server as the connection v reaches it (its server, port, database and
// user), while the windows are painted: the client's connection is started and looked at in
// slices of the wait, at most ten seconds. Empty when the server took the connection, else the
// client's reason; nullopt when the user cancelled the wait. (A server name is looked up before
// the first slice.)
std::optional<QString> server_erreichen(const Verbindung& v, Wartezeit& warten) {
    const QSqlDatabase db = v.db();
    const QByteArray werte[] = {db.hostName().toUtf8(),
                                QByteArray::number(db.port() > 0 ? db.port() : 5432),
                                db.databaseName().toUtf8(),
                                db.userName().toUtf8(),
                                sitzungsname(),
                                db.password().toUtf8()};
    const char* const schluessel[] = {"host", "port", "dbname", "user", "application_name", "password", nullptr};
    const char* angaben[] = {werte[0].constData(),
                             werte[1].constData(),
                             werte[2].constData(),
                             werte[3].constData(),
                             werte[4].constData(),
                             werte[5].isEmpty() ? nullptr : werte[5].constData(),
                             nullptr};
    const std::unique_ptr<PGconn, void (*)(PGconn*)> c(PQconnectStartParams(schluessel, angaben, 0), PQfinish);
    if (!c) return QStringLiteral("out of memory");
    constexpr int VERSUCHSDAUER_MS = 10000;
    QElapsedTimer uhr;
    uhr.start();
    PostgresPollingStatusType stand = PGRES_POLLING_WRITING;
    for (;;) {
        if (PQstatus(c.get()) == CONNECTION_BAD || stand == PGRES_POLLING_FAILED)
            return erste_zeile(QString::fromUtf8(PQerrorMessage(c.get())));
        if (stand == PGRES_POLLING_OK) return QString();
        if (uhr.elapsed() >= VERSUCHSDAUER_MS) return QStringLiteral("timeout expired");
        pollfd p{PQsocket(c.get()), static_cast<short>(stand == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int bereit = ::poll(&p, 1, Wartezeit::SCHEIBE_MS);
        if (!warten.zwischendurch()) return std::nullopt;
        if (bereit != 0) stand = PQconnectPoll(c.get());
    }
}

// A statement of the session itself, on the connection as it is (no check for a lost one).
void sitzung_anweisung(const Verbindung& v, const QString& sql) {
    QSqlQuery q(v.db());
    if (!q.exec(sql)) sqlfehler(v, q.lastError());
}

// What every statement expects of a connection: warnings only, the wait for a lock, and (once
// a database was opened on it) its schema as the place of its names.
void sitzung_einrichten(const Verbindung& v) {
    sitzung_anweisung(v, QStringLiteral("SET client_min_messages TO WARNING"));
    sitzung_anweisung(v, QStringLiteral("SET lock_timeout TO %1").arg(wartezeit()));
    if (v.suchpfad) sitzung_anweisung(v, QStringLiteral("SET search_path TO ") + name_sql(v.schema));
}

// The channel of the notifications of the counts of changes (the payload: the schema, a tab
// and its count after the commit).
#define STAND_KANAL "zelvo_stand"

// A database file of this workstation that the server has under none of its names is copied
// there whole (tables, rows, indexes), inside the transaction that decides the schema under the
// lock of its name; once that is committed, the file is kept under a name that says it is the
// old one (lokale_datei_beiseite).
struct LokaleUebernahme {
    QString pfad;
    QString alt;  // the name the file gets
    size_t tabellen = 0;
    int64_t zeilen = 0;
};

LokaleUebernahme sqlite_auf_server_uebernehmen(const QString& pfad, Verbindung& server) {
    melden(QStringLiteral("import"), pfad, QString());
    auto quelle = datenbank_intern::verbinden(pfad, false);
    std::vector<Tabellendefinition> tabellen;
    std::vector<std::vector<QVariantList>> inhalte;
    int64_t zeilen = 0;
    for (const QString& n : quelle->dialekt->tabellen_lesen(*quelle)) {
        tabellen.push_back(quelle->dialekt->tabelle_lesen(*quelle, n));
        const Tabellendefinition& t = tabellen.back();
        std::vector<QVariantList> rows;
        quelle->dialekt->zeilen_lesen(*quelle,
                                      QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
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
    // The last program to close the file takes its log into it and removes it: a log still
    // there belongs to another program that has the file open, whose changes would not reach
    // the server. Neither the log nor the file is touched then.
    if (name_vergeben(pfad + QStringLiteral("-wal")) || name_vergeben(pfad + QStringLiteral("-shm")))
        werfen(DB_DATEI_NICHT_OEFFNEN,
               QStringLiteral("Die Datenbank %1 ist noch in einem anderen Programm geöffnet und wird erst auf den "
                              "Datenbankserver übernommen, wenn kein Programm sie mehr benutzt.")
                   .arg(QDir::toNativeSeparators(pfad)));
    tabellen_anlegen(server, tabellen);
    for (size_t k = 0; k < tabellen.size(); ++k) {
        zeilen_einfuegen(server, tabellen[k], inhalte[k], true);
        zaehler_nachfuehren(server, tabellen[k]);
    }
    return {pfad, alter_dateiname(pfad, QStringLiteral("_alt_SQLite")), tabellen.size(), zeilen};
}

// After the commit: the file taken over gets its old name; the report of it.
QString lokale_datei_beiseite(const LokaleUebernahme& u, const QString& schema) {
    if (!datei_umbenennen(u.pfad, u.alt))
        werfen(DB_DATEI_NICHT_OEFFNEN,
               QStringLiteral("Die alte Datei %1 kann nicht umbenannt werden.").arg(QDir::toNativeSeparators(u.pfad)));
    return QStringLiteral(
               "Die Datenbank %1 wurde auf den Datenbankserver übernommen (Datenbank '%2'): %3 Tabellen mit "
               "zusammen %4 Datensätzen. Die Datei liegt unverändert unter %5.")
        .arg(QDir::toNativeSeparators(u.pfad), schema)
        .arg(u.tabellen)
        .arg(u.zeilen)
        .arg(QDir::toNativeSeparators(u.alt));
}

// The field of one column of an index as the server writes it back: "name", name,
// rtrim((name)::text) or jet_schluessel((name)::text), with its collation.
QString index_spalte_pg(QString ausdruck) {
    ausdruck = ausdruck.trimmed();
    for (const char* ende : {" NULLS FIRST", " COLLATE \"C\"", " COLLATE jet"})
        if (ausdruck.endsWith(QLatin1String(ende))) ausdruck.chop(static_cast<qsizetype>(qstrlen(ende)));
    for (const char* vorn : {"rtrim(", "jet_schluessel("})
        if (ausdruck.startsWith(QLatin1String(vorn)) && ausdruck.endsWith(QLatin1Char(')'))) {
            ausdruck = ausdruck.mid(static_cast<qsizetype>(qstrlen(vorn)));
            ausdruck.chop(1);
        }
    if (ausdruck.endsWith(QLatin1String("::text"))) ausdruck.chop(6);
    if (ausdruck.startsWith(QLatin1Char('(')) && ausdruck.endsWith(QLatin1Char(')')))
        ausdruck = ausdruck.mid(1, ausdruck.size() - 2);
    if (ausdruck.startsWith(QLatin1Char('"')) && ausdruck.endsWith(QLatin1Char('"')) && ausdruck.size() >= 2)
        ausdruck = ausdruck.mid(1, ausdruck.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return ausdruck;
}

class PostgresDialekt final : public Dialekt {
public:
    QString beginn() const override { return QStringLiteral("BEGIN"); }
    // The plain type of the server that holds the values of a field of typ.
    static QString grundtyp(Feldtyp typ) {
        switch (typ) {
        case Feldtyp::Byte:
        case Feldtyp::Integer:
        case Feldtyp::JaNein: return QStringLiteral("smallint");
        case Feldtyp::Long: return QStringLiteral("integer");
        case Feldtyp::Single: return QStringLiteral("real");
        case Feldtyp::Double:
        case Feldtyp::Datum: return QStringLiteral("double precision");
        case Feldtyp::Waehrung: return QStringLiteral("numeric");
        case Feldtyp::Text:
        case Feldtyp::Memo: return QStringLiteral("text");
        case Feldtyp::Binaer: return QStringLiteral("bytea");
        }
        return QStringLiteral("bytea");
    }
    // The column: the plain type, or a domain or bounded type of it.
    QString spaltentyp(const Felddefinition& f) const override {
        switch (f.typ) {
        case Feldtyp::Byte: return QStringLiteral("jet_byte");
        case Feldtyp::Long:
            return f.zaehler ? QStringLiteral("integer GENERATED BY DEFAULT AS IDENTITY") : grundtyp(f.typ);
        case Feldtyp::Waehrung: return QStringLiteral("numeric(19,4)");
        case Feldtyp::Datum: return QStringLiteral("jet_datum");
        case Feldtyp::JaNein: return QStringLiteral("jet_janein");
        case Feldtyp::Text: return QStringLiteral("varchar(%1)").arg(f.groesse > 0 ? f.groesse : 255);
        case Feldtyp::Integer:
        case Feldtyp::Single:
        case Feldtyp::Double:
        case Feldtyp::Memo:
        case Feldtyp::Binaer: return grundtyp(f.typ);
        }
        return grundtyp(f.typ);
    }
    // Nulls first, as the recordsets sort, so the index gives their order. Texts by the
    // key that orders them as the layer's own comparison does.
    QString index_spalte(const Felddefinition& f) const {
        if (ist_text(f.typ))
            return QStringLiteral("(jet_schluessel(%1) COLLATE \"C\") NULLS FIRST").arg(name_sql(f.name));
        return name_sql(f.name) + QStringLiteral(" NULLS FIRST");
    }
    QString zeilenschluessel() const override { return QStringLiteral("\"$zeile\""); }
    QString text_vergleich(const QString& spalte, const QString& op) const override {
        return QStringLiteral("jet_schluessel(%1) COLLATE \"C\" %2 jet_schluessel(CAST(? AS text))").arg(spalte, op);
    }
    QString wie(const QString& spalte) const override {
        return QStringLiteral(
                   "lower(rtrim(CAST(%1 AS text)) COLLATE \"und-x-icu\") SIMILAR TO CAST(? AS text) ESCAPE '\\'")
            .arg(spalte);
    }
    QString wie_wert(const QString& muster) const override { return jet_muster_similar(muster); }
    QString sortierschluessel(const QString& spalte, bool text, bool absteigend) const override {
        const QString a = text ? QStringLiteral("jet_schluessel(%1) COLLATE \"C\"").arg(spalte) : spalte;
        return a + (absteigend ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" NULLS FIRST"));
    }
    QString zeile_sperren() const override { return QStringLiteral(" FOR UPDATE"); }
    QString schreiber_sperren(const QString& tabelle_sql) const override {
        return QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(tabelle_sql);
    }
    int fehlernummer(const QString& code, bool verbindungsfehler) const override {
        if (code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("40001"))
            return DB_GESPERRT;
        if (code == QLatin1String("53100")) return DB_DATENTRAEGER_VOLL;
        if (code == QLatin1String("25006") || code == QLatin1String("42501")) return DB_SCHREIBGESCHUETZT;
        if (code == QLatin1String("23505")) return DB_DOPPELTER_SCHLUESSEL;
        if (verbindungsfehler || code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")))
            return DB_SERVERFEHLER;
        return 0;
    }
    // What could not be done, in the system's words, about the database by its name on the server
    // (the program's own path of it is no file): the server's own words are never shown, its code
    // only where the number alone does not say what happened.
    QString fehlermeldung(const Verbindung& v, int nummer, const QString& code, const QString&) const override {
        const QString db = v.schema;
        const auto ist = [&code](const char* c) { return code == QLatin1String(c); };
        switch (nummer) {
        case DB_GESPERRT:
            return QStringLiteral(
                       "Aktualisieren nicht möglich; die Datenbank '%1' des Datenbankservers ist zur Zeit "
                       "von einem anderen Benutzer gesperrt.")
                .arg(db);
        case DB_DATENTRAEGER_VOLL:
            return QStringLiteral(
                       "Nicht genügend Speicherplatz auf dem Datenträger des Datenbankservers (Datenbank "
                       "'%1'). Nichts wurde gespeichert; bitte von dem, der den Datenbankserver betreut, "
                       "Platz schaffen lassen und den Vorgang wiederholen.")
                .arg(db);
        case DB_SCHREIBGESCHUETZT:
            if (ist("42501"))
                return QStringLiteral(
                           "Aktualisieren nicht möglich: der Benutzer '%1' hat auf dem Datenbankserver "
                           "nicht das Recht dazu (Datenbank '%2').")
                    .arg(v.db().userName(), db);
            return QStringLiteral(
                       "Aktualisieren nicht möglich. Die Datenbank '%1' des Datenbankservers ist "
                       "schreibgeschützt.")
                .arg(db);
        case DB_DOPPELTER_SCHLUESSEL: return fehlertext(nummer, QString());
        case DB_SERVERFEHLER:
            return QStringLiteral("Verbindung zum Datenbankserver %1 fehlgeschlagen (Datenbank '%2').")
                .arg(v.db().hostName(), db);
        default: break;
        }
        QString text;
        if (ist("2BP01"))
            text = QStringLiteral(
                "Die Datenbank '%1' des Datenbankservers ließ sich nicht ändern: anderes auf dem "
                "Datenbankserver hängt von dem ab, was geändert werden sollte");
        else if (ist("42P01") || ist("42703") || ist("42883") || ist("42704") || ist("3F000"))
            text = QStringLiteral(
                "In der Datenbank '%1' des Datenbankservers fehlt eine Tabelle, ein Feld oder ein "
                "anderer Teil, den der Vorgang braucht");
        else if (ist("42P07") || ist("42710") || ist("42P06") || ist("42723"))
            text = QStringLiteral(
                "In der Datenbank '%1' des Datenbankservers gibt es schon, was der Vorgang anlegen "
                "wollte");
        else if (ist("57014"))
            text = QStringLiteral("Der Datenbankserver hat einen Vorgang in der Datenbank '%1' abgebrochen");
        else if (ist("25P02"))
            text = QStringLiteral(
                "Ein Vorgang in der Datenbank '%1' des Datenbankservers folgte auf einen Fehler in "
                "derselben Transaktion und wurde nicht ausgeführt");
        else if (code.startsWith(QLatin1String("23")))
            text = QStringLiteral(
                "Der Datenbankserver hat eine Änderung in der Datenbank '%1' abgewiesen: sie "
                "verletzt eine Regel einer Tabelle");
        else if (code.startsWith(QLatin1String("22")))
            text = QStringLiteral("Ein Wert passt nicht in ein Feld der Datenbank '%1' des Datenbankservers");
        else if (code.startsWith(QLatin1String("53")) || code.startsWith(QLatin1String("54")))
            text = QStringLiteral(
                "Dem Datenbankserver fehlen die Mittel für einen Vorgang in der Datenbank '%1' "
                "(Speicher, Verbindungen oder eine Grenze seiner Einstellungen)");
        else
            text = QStringLiteral("Der Datenbankserver hat einen Vorgang in der Datenbank '%1' nicht ausgeführt");
        text = text.arg(db);
        if (!code.isEmpty()) text += QStringLiteral(" (Fehlercode des Servers: %1)").arg(code);
        text += QLatin1Char('.');
        return text;
    }

    QStringList tabellen_lesen(const Verbindung& v) const override {
        QStringList namen;
        QSqlQuery q =
            ausfuehren(v,
                       QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                      "c.relnamespace WHERE n.nspname = ? AND c.relkind = 'r' ORDER BY c.oid"),
                       {v.schema});
        while (q.next()) {
            const QString n = q.value(0).toString();
            if (!n.startsWith(QLatin1Char('$'))) namen << n;
        }
        return namen;
    }

    Tabellendefinition tabelle_lesen(const Verbindung& v, const QString& name) const override {
        Tabellendefinition t;
        t.name = name;
        const QString vorsatz = name + QLatin1Char('$');
        // From the catalogue itself: the information schema's views take a tenth of a second.
        QSqlQuery q = ausfuehren(
            v,
            QStringLiteral(
                "SELECT a.attname, b.typname, CASE WHEN b.typname = 'varchar' THEN a.atttypmod - 4 END, "
                "CASE WHEN t.typtype = 'd' THEN t.typname END, a.attidentity <> '' FROM pg_attribute a "
                "JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace "
                "JOIN pg_type t ON t.oid = a.atttypid "
                "JOIN pg_type b ON b.oid = CASE WHEN t.typtype = 'd' THEN t.typbasetype ELSE t.oid END "
                "WHERE n.nspname = ? AND c.relname = ? AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
            {v.schema, name});
        while (q.next()) {
            Felddefinition f;
            f.name = q.value(0).toString();
            if (f.name.startsWith(QLatin1Char('$'))) continue;
            const QString typ = q.value(1).toString();
            const QString domaene = q.value(3).toString();
            if (domaene == QLatin1String("jet_byte"))
                f.typ = Feldtyp::Byte;
            else if (domaene == QLatin1String("jet_datum"))
                f.typ = Feldtyp::Datum;
            else if (domaene == QLatin1String("jet_janein"))
                f.typ = Feldtyp::JaNein;
            else if (typ == QLatin1String("varchar")) {
                f.typ = Feldtyp::Text;
                f.groesse = q.value(2).toInt();
            } else if (typ == QLatin1String("text"))
                f.typ = Feldtyp::Memo;
            else if (typ == QLatin1String("int2"))
                f.typ = Feldtyp::Integer;
            else if (typ == QLatin1String("int4")) {
                f.typ = Feldtyp::Long;
                f.zaehler = q.value(4).toBool();
            } else if (typ == QLatin1String("float4"))
                f.typ = Feldtyp::Single;
            else if (typ == QLatin1String("float8"))
                f.typ = Feldtyp::Double;
            else if (typ == QLatin1String("numeric"))
                f.typ = Feldtyp::Waehrung;
            else
                f.typ = Feldtyp::Binaer;
            t.felder.push_back(f);
        }
        // The indexes with their columns in one query: a plain index's last column is the row key
        // the layer adds, and is left out.
        QSqlQuery i = ausfuehren(
            v,
            QStringLiteral(
                "SELECT c.relname, i.indisunique, k.k, pg_get_indexdef(i.indexrelid, k.k, true) FROM pg_index i "
                "JOIN pg_class c ON c.oid = i.indexrelid JOIN pg_class t ON t.oid = i.indrelid "
                "JOIN pg_namespace n ON n.oid = t.relnamespace LEFT JOIN LATERAL generate_series(1, CASE "
                "WHEN i.indisunique THEN i.indnatts ELSE i.indnatts - 1 END) AS k (k) ON true "
                "WHERE n.nspname = ? AND t.relname = ? ORDER BY c.oid, k.k"),
            {v.schema, name});
        QString voriger;
        bool erste = true, eigener = false;
        while (i.next()) {
            const QString n = i.value(0).toString();
            if (erste || n != voriger) {
                erste = false;
                voriger = n;
                eigener = n.startsWith(vorsatz) && !n.startsWith(vorsatz + QLatin1Char('$'));
                if (eigener) {
                    Indexdefinition ix;
                    ix.name = n.mid(vorsatz.size());
                    ix.eindeutig = i.value(1).toBool();
                    t.indexe.push_back(ix);
                }
            }
            if (eigener && !i.isNull(2)) t.indexe.back().felder << index_spalte_pg(i.value(3).toString());
        }
        return t;
        return t;
    }

    qlonglong schemastand(const Verbindung&) const override { return -1; }

    // The mark: the schema's count of changes, one row read; a schema without it (one of an
    // earlier version that a user who may not add the count uses) gives the server's
    // snapshot of its transactions instead, which every transaction that changed anything
    // on the server alters when it ends (rows read are then read again more often). A count
    // the server told by its notification since, other than the one known, is a change known
    // without asking (no notification, or one of the count known, says nothing: the count is
    // asked then).
    bool marke_geaendert(const Verbindung& v) const override {
        if (QByteArray gemeldet = std::exchange(v.gemeldete_marke, QByteArray());
            !gemeldet.isEmpty() && gemeldet != v.stand_marke) {
            v.stand_marke = std::move(gemeldet);
            return true;
        }
        QByteArray marke;
        zeilen_lesen(v,
                     v.stand_gezaehlt ? QStringLiteral("SELECT CAST(stand AS text) FROM \"$stand\"")
                                      : QStringLiteral("SELECT CAST(pg_current_snapshot() AS text)"),
                     {}, [&marke](const Ergebniszeile& e) { marke = e.wert(0).toString().toLatin1(); });
        if (marke == v.stand_marke) return false;
        v.stand_marke = marke;
        return true;
    }

    // The count of changes of a schema: the table "$stand" with its one row, raised once
    // by every transaction that added, changed or deleted rows of a table, when it commits
    // (a trigger deferred to the commit, so writers wait for one another only while they
    // commit, and a transaction taken back raises nothing). The trigger raises it with the
    // rights of the schema's maker, so every user who may change a table raises it, and
    // everyone may read it. Made with a new schema; added to one of an earlier version
    // when it is opened.
    static QString stand_funktion_sql() {
        return QStringLiteral(
            "CREATE OR REPLACE FUNCTION \"$stand_erhoehen\"() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
            "SET search_path = pg_catalog AS $f$ "
            "DECLARE neu bigint; "
            "BEGIN "
            "IF current_setting('zelvo.stand_erhoeht', true) IS DISTINCT FROM TG_TABLE_SCHEMA THEN "
            "PERFORM set_config('zelvo.stand_erhoeht', TG_TABLE_SCHEMA, true); "
            "EXECUTE format('UPDATE %I.\"$stand\" SET stand = stand + 1 RETURNING stand', TG_TABLE_SCHEMA) INTO neu; "
            "PERFORM pg_notify('" STAND_KANAL
            "', TG_TABLE_SCHEMA || chr(9) || neu); "
            "END IF; "
            "RETURN NULL; "
            "END $f$");
    }
    // Listens to the notifications of the count: each one of the connection's schema is kept
    // for the next question (the driver reads them from the connection while the program
    // waits for events, without a statement).
    static void stand_hoeren(Verbindung& v) {
        QSqlDriver* treiber = v.db().driver();
        if (!treiber->subscribeToNotification(QStringLiteral(STAND_KANAL))) return;
        v.hoert = true;
        const QString vorsatz = v.schema + QLatin1Char('\t');
        const Verbindung* verbindung = &v;
        QObject::connect(
            treiber, &QSqlDriver::notification, treiber,
            [verbindung, vorsatz](const QString& kanal, QSqlDriver::NotificationSource, const QVariant& nachricht) {
                const QString text = nachricht.toString();
                if (kanal == QLatin1String(STAND_KANAL) && text.startsWith(vorsatz))
                    verbindung->gemeldete_marke = text.mid(vorsatz.size()).toLatin1();
            });
    }
    // The triggers of one table: its rows' changes at the commit, and a TRUNCATE (which
    // changes no row one by one) when it runs; the one that the table has already stays.
    static void stand_ausloeser_anlegen(Verbindung& v, const QString& tabelle, bool zeilen = true) {
        if (zeilen)
            ausfuehren(v, QStringLiteral("CREATE CONSTRAINT TRIGGER \"$stand\" AFTER INSERT OR UPDATE OR DELETE ON %1 "
                                         "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION "
                                         "\"$stand_erhoehen\"()")
                              .arg(name_sql(tabelle)));
        ausfuehren(v, QStringLiteral("CREATE OR REPLACE TRIGGER \"$stand_leeren\" AFTER TRUNCATE ON %1 FOR EACH "
                                     "STATEMENT EXECUTE FUNCTION \"$stand_erhoehen\"()")
                          .arg(name_sql(tabelle)));
    }
    static void stand_einrichten(Verbindung& v) {
        ausfuehren(v, QStringLiteral("CREATE TABLE \"$stand\" (stand bigint NOT NULL)"));
        ausfuehren(v, QStringLiteral("INSERT INTO \"$stand\" (stand) VALUES (1)"));
        ausfuehren(v, QStringLiteral("GRANT SELECT ON \"$stand\" TO PUBLIC"));
        ausfuehren(v, stand_funktion_sql());
        v.stand_gezaehlt = true;
    }
    // An existing schema: the count with a trigger on every table, added where it is missing
    // (in one transaction; a user without the right to add it, or another program adding it
    // at the same moment, leaves the schema as it was and the snapshot serves).
    static void stand_pruefen(Verbindung& v) {
        // The tables that lack a trigger, each with whether it has the one of its rows.
        const QString fehlende_sql = QStringLiteral(
            "SELECT c.relname, EXISTS (SELECT 1 FROM pg_trigger t WHERE t.tgrelid = c.oid AND t.tgname = '$stand') "
            "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relkind = 'r' "
            "AND c.relname NOT LIKE '$%' AND (SELECT count(*) FROM pg_trigger t WHERE t.tgrelid = c.oid AND "
            "t.tgname IN ('$stand', '$stand_leeren')) < 2 ORDER BY c.oid");
        const auto fehlende = [&v, &fehlende_sql] {
            std::vector<std::pair<QString, bool>> namen;
            QSqlQuery q = ausfuehren(v, fehlende_sql, {v.schema});
            while (q.next()) namen.emplace_back(q.value(0).toString(), q.value(1).toBool());
            return namen;
        };
        // Whether the count is there, and whether its function tells of a change (one of an
        // earlier version does not).
        QSqlQuery da = ausfuehren(
            v,
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE n.nspname = ? AND c.relname = '$stand'), EXISTS (SELECT 1 FROM pg_proc p JOIN "
                           "pg_namespace n ON n.oid = p.pronamespace WHERE n.nspname = ? AND p.proname = "
                           "'$stand_erhoehen' AND p.prosrc LIKE '%pg_notify%')"),
            {v.schema, v.schema});
        const bool zaehler_da = da.next() && da.value(0).toBool();
        const bool meldet = zaehler_da && da.value(1).toBool();
        if (zaehler_da && !meldet) {
            // A user who may not change the function leaves it as it is: the count is asked then.
            try {
                ausfuehren(v, stand_funktion_sql());
            } catch (const Warten_abgebrochen&) {
                throw;
            } catch (const Datenbankfehler&) {
            }
        }
        if (zaehler_da && fehlende().empty()) {
            // Read by a user who may read the tables (the count is readable by everyone).
            try {
                ausfuehren(v, QStringLiteral("SELECT stand FROM \"$stand\""));
                v.stand_gezaehlt = true;
            } catch (const Warten_abgebrochen&) {
                throw;
            } catch (const Datenbankfehler&) {
                v.stand_gezaehlt = false;
            }
            return;
        }
        try {
            transaktion_ausfuehren(v, [&] {
                if (!zaehler_da) stand_einrichten(v);
                for (const auto& [t, zeilen_da] : fehlende()) stand_ausloeser_anlegen(v, t, !zeilen_da);
            });
            v.stand_gezaehlt = true;
        } catch (const Warten_abgebrochen&) {
            throw;
        } catch (const Datenbankfehler&) {
            v.stand_gezaehlt = false;
        }
    }

    // The count's triggers wait for the commit: the changes of rows made so far in the
    // transaction raise it now (the count is then held until the commit, as by a change).
    void tabelle_aendern_vorbereiten(Verbindung& v) const override {
        if (v.stand_gezaehlt && v.transaktionstiefe > 0) ausfuehren(v, QStringLiteral("SET CONSTRAINTS ALL IMMEDIATE"));
    }

    void datenbank_einrichten(Verbindung& v) const override {
        ausfuehren(v, QStringLiteral("CREATE SCHEMA ") + name_sql(v.schema));
        suchpfad_setzen(v);
        ausfuehren(v, QStringLiteral(
                          "CREATE COLLATION jet (provider = icu, locale = 'de-u-ks-level2', deterministic = false)"));
        ausfuehren(v, jet_schluessel_funktion_sql());
        ausfuehren(v, QStringLiteral("CREATE DOMAIN jet_byte AS smallint CHECK (VALUE BETWEEN 0 AND 255)"));
        ausfuehren(v, QStringLiteral("CREATE DOMAIN jet_datum AS double precision"));
        ausfuehren(v, QStringLiteral("CREATE DOMAIN jet_janein AS smallint"));
        stand_einrichten(v);
    }

    void tabelle_erzeugen(Verbindung& v, const Tabellendefinition& t) const override {
        QStringList spalten;
        for (const Felddefinition& f : t.felder) spalten << name_sql(f.name) + QLatin1Char(' ') + spaltentyp(f);
        // A table without a counter gets a row key of its own, as SQLite's rowid.
        const Felddefinition* z = zaehler_von(t);
        if (!z) spalten << QStringLiteral("\"$zeile\" bigint GENERATED BY DEFAULT AS IDENTITY");
        ausfuehren(v, QStringLiteral("CREATE TABLE %1 (%2)").arg(name_sql(t.name), spalten.join(QLatin1String(", "))));
        ausfuehren(v, QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
                          .arg(name_sql(t.name + QLatin1String("$$schluessel")), name_sql(t.name),
                               name_sql(z ? z->name : QStringLiteral("$zeile"))));
        for (const Indexdefinition& ix : t.indexe) index_anlegen(v, t, ix);
        if (v.stand_gezaehlt) stand_ausloeser_anlegen(v, t.name);
    }

    void index_anlegen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix) const override {
        QStringList spalten;
        for (const Felddefinition* f : index_felder(t, ix)) spalten << index_spalte(*f);
        // A plain index ends with the row key, so that it gives the recordsets' order
        // (equal values in the order the rows were added) without a sort.
        if (!ix.eindeutig) {
            const Felddefinition* z = zaehler_von(t);
            spalten << name_sql(z ? z->name : QStringLiteral("$zeile"));
        }
        index_erzeugen(v, t, ix, spalten);
    }

    void tabelle_umbenennen(Verbindung& v, const Tabellendefinition& t, const QString& neu) const override {
        tabelle_aendern_vorbereiten(v);
        ausfuehren(v, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(name_sql(t.name), name_sql(neu)));
        // The server keeps the indexes: they get the table's new name in front of theirs.
        QStringList alte;
        QSqlQuery q =
            ausfuehren(v, QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = ? AND tablename = ?"),
                       {v.schema, neu});
        while (q.next()) alte << q.value(0).toString();
        for (const QString& n : alte)
            if (n.startsWith(t.name + QLatin1Char('$')))
                ausfuehren(v, QStringLiteral("ALTER INDEX %1 RENAME TO %2")
                                  .arg(name_sql(n), name_sql(neu + n.mid(t.name.size()))));
    }

    void zeilen_lesen(const Verbindung& v, const QString& sql, const QVariantList& werte,
                      const std::function<void(const Ergebniszeile&)>& je_zeile) const override {
        for (bool erneut = false;; erneut = true) {
            verbindung_sichern(v);
            QSqlError fehler;
            if (zeilen_lesen_einmal(v, sql, werte, je_zeile, fehler)) return;
            if (erneut || !nach_verlust_wiederholen(v, sql, fehler)) sqlfehler(v, fehler);
        }
    }

    // One run of zeilen_lesen: false (and the error) when the statement failed.
    static bool zeilen_lesen_einmal(const Verbindung& v, const QString& sql, const QVariantList& werte,
                                    const std::function<void(const Ergebniszeile&)>& je_zeile, QSqlError& fehler) {
        // A query is prepared once per connection and kept; one in use further up gets a
        // fresh one, and so does one prepared on a connection the server lost. Not
        // forward-only: the client then takes the whole result at once instead of one row at a time.
        Verbindung::Vorbereitet& gemerkt = v.vorbereitete[sql];
        std::optional<QSqlQuery> eigene;
        QSqlQuery* q = nullptr;
        if (!gemerkt.in_arbeit && gemerkt.q && gemerkt.oeffnung == v.oeffnung) {
            q = &*gemerkt.q;
        } else {
            QSqlQuery neu(v.db());
            if (!neu.prepare(sql)) {
                fehler = neu.lastError();
                return false;
            }
            if (gemerkt.in_arbeit) {
                eigene = std::move(neu);
                q = &*eigene;
            } else {
                gemerkt.q = std::move(neu);
                gemerkt.oeffnung = v.oeffnung;
                q = &*gemerkt.q;
            }
        }
        struct Freigabe {
            QSqlQuery* q;
            Verbindung::Vorbereitet* gemerkt;
            ~Freigabe() {
                q->finish();
                if (gemerkt) gemerkt->in_arbeit = false;
            }
        } freigabe{q, eigene ? nullptr : &gemerkt};
        if (!eigene) gemerkt.in_arbeit = true;
        for (int i = 0; i < werte.size(); ++i) q->bindValue(i, werte[i]);
        if (!q->exec()) {
            fehler = q->lastError();
            return false;
        }
        struct Zeile final : Ergebniszeile {
            QSqlQuery* q = nullptr;
            int64_t ganzzahl(int spalte) const override { return q->value(spalte).toLongLong(); }
            QVariant wert(int spalte) const override { return q->value(spalte); }
        } zeile;
        zeile.q = q;
        while (q->next()) je_zeile(zeile);
        return true;
    }

    int64_t zeile_einfuegen(const Verbindung& v, const QString& sql, const QVariantList& werte,
                            const QString& schluessel) const override {
        QSqlQuery q = ausfuehren(v, sql + QStringLiteral(" RETURNING ") + schluessel, werte);
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    // Many rows a statement (each answered by the server once, not once for every row), each
    // statement for its count of rows prepared once for the call: full parts, a shorter one at
    // the end, or one that holds long values.
    void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const Zeilenquelle& zeilen,
                          bool zaehler_mit) const override {
        const auto n = static_cast<int>(t.felder.size());
        const size_t anzahl = zeilen.anzahl();
        const size_t je = std::max<size_t>(
            1, std::min(ZEILEN_JE_ANWEISUNG, WERTE_JE_ANWEISUNG / std::max<size_t>(1, t.felder.size())));
        QStringList platz;
        for (int i = 0; i < n; ++i) platz << QStringLiteral("?");
        const QString zeile = QLatin1Char('(') + platz.join(QLatin1String(", ")) + QLatin1Char(')');
        const auto sql_fuer = [&](size_t zeilenzahl) {
            QStringList alle;
            for (size_t z = 0; z < zeilenzahl; ++z) alle << zeile;
            return QStringLiteral("INSERT INTO %1 (%2) %3VALUES %4")
                .arg(name_sql(t.name), feldliste(t),
                     zaehler_mit && zaehler_von(t) ? QStringLiteral("OVERRIDING SYSTEM VALUE ") : QString(),
                     alle.join(QLatin1String(", ")));
        };
        Aufrufanweisungen anweisungen(v);
        std::unordered_map<size_t, QString> texte;
        const auto anweisung = [&](size_t zeilenzahl) -> const QString& {
            auto [it, neu] = texte.try_emplace(zeilenzahl);
            if (neu) {
                it->second = sql_fuer(zeilenzahl);
                anweisungen.vorbereitet(it->second);
            }
            return it->second;
        };
        // Prepared before the first row, as a single statement was.
        anweisung(std::max<size_t>(1, std::min(je, anzahl)));
        QVariantList werte;
        size_t teil = 0, bytes = 0;
        const auto schreiben = [&] {
            anweisungen.ausfuehren(anweisung(teil), werte);
            werte.clear();
            teil = 0;
            bytes = 0;
        };
        for (size_t z = 0; z < anzahl; ++z) {
            for (int i = 0; i < n; ++i) {
                werte << wert_pruefen(t.felder[static_cast<size_t>(i)], zeilen.wert(z, i));
                bytes += wert_bytes(werte.back());
            }
            if (++teil >= je || bytes >= ANWEISUNG_HOECHSTENS_BYTES) schreiben();
        }
        if (teil > 0) schreiben();
    }

    // UPDATE ... FROM a list of rows, each value cast to its field's plain type (the field
    // itself then checks it as a value set alone: its length, its domain).
    QString zeilen_aendern_sql(const Tabellendefinition& t, const std::vector<const Felddefinition*>& felder,
                               const QString& schluessel, size_t zeilen) const override {
        QStringList zuweisungen, spalten, werte;
        for (size_t i = 0; i < felder.size(); ++i) {
            zuweisungen << QStringLiteral("%1 = w.w%2").arg(name_sql(felder[i]->name)).arg(i);
            spalten << QStringLiteral("w%1").arg(i);
            werte << QStringLiteral("CAST(? AS %1)").arg(grundtyp(felder[i]->typ));
        }
        spalten << QStringLiteral("k");
        werte << QStringLiteral("CAST(? AS bigint)");
        const QString zeile = QLatin1Char('(') + werte.join(QLatin1String(", ")) + QLatin1Char(')');
        QStringList alle;
        for (size_t z = 0; z < zeilen; ++z) alle << zeile;
        return QStringLiteral("UPDATE %1 SET %2 FROM (VALUES %3) AS w (%4) WHERE %1.%5 = w.k")
            .arg(name_sql(t.name), zuweisungen.join(QLatin1String(", ")), alle.join(QLatin1String(", ")),
                 spalten.join(QLatin1String(", ")), schluessel);
    }

    void zaehler_nachfuehren(Verbindung& v, const Tabellendefinition& t) const override {
        const Felddefinition* z = zaehler_von(t);
        if (!z) return;
        ausfuehren(v,
                   QStringLiteral(
                       "SELECT setval(pg_get_serial_sequence(?, ?), GREATEST((SELECT max(%1) FROM %2), 0) + 1, false)")
                       .arg(name_sql(z->name), name_sql(t.name)),
                   {name_sql(v.schema) + QLatin1Char('.') + name_sql(t.name), z->name});
    }

    void massenbetrieb(Verbindung&, const std::function<void()>& arbeit) const override { arbeit(); }
    // The server keeps its own cache and log: every commit is on its disk when it returns.
    void ladebetrieb_beginnen(Verbindung&) const override {}
    void ladebetrieb_beenden(Verbindung&) const override {}

    // A lock of the session, by the schema: the server gives it back when the connection
    // ends, once it has finished the statement it was running then.
    bool ladesperre_nehmen(Verbindung& v, bool warten) const override {
        QElapsedTimer uhr;
        uhr.start();
        std::optional<Wartezeit> wartezeit;
        for (;;) {
            QSqlQuery q = ausfuehren(v, QStringLiteral("SELECT pg_try_advisory_lock(7066, hashtext(?))"), {v.schema});
            if (q.next() && q.value(0).toBool()) {
                v.ladesperre = 1;
                return true;
            }
            if (!warten || uhr.elapsed() >= 1000) return false;
            if (!wartezeit) wartezeit.emplace();
            if (!wartezeit->warten(50)) return false;
        }
    }

    void ladesperre_geben(Verbindung& v) const override {
        if (v.ladesperre < 0) return;
        v.ladesperre = -1;
        ausfuehren(v, QStringLiteral("SELECT pg_advisory_unlock(7066, hashtext(?))"), {v.schema});
    }

    bool tabelle_da(const Verbindung& v, const QString& name) const override {
        QSqlQuery q =
            ausfuehren(v,
                       QStringLiteral("SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                      "WHERE n.nspname = ? AND c.relname = ? AND c.relkind = 'r'"),
                       {v.schema, name});
        return q.next();
    }
    bool vorhanden(const QString& pfad) const override {
        return !vorhandenes_schema(*datenbank_intern::verbinden(pfad, true)).isEmpty();
    }

    void ablage_pruefen(const QString&) const override {}  // the server keeps its own files

    void verbinden(Verbindung& v, bool) const override {
        const Datenbankserver s = datenbankserver();
        v.schema = server_schema(v.pfad);
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            werfen(DB_ISAM_FEHLT,
                   QStringLiteral("Der PostgreSQL-Treiber fehlt: bitte das Paket libqt6sql6-psql installieren."));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), v.name);
        db.setHostName(s.server);
        db.setPort(s.port);
        db.setDatabaseName(s.datenbank);
        db.setUserName(s.benutzer);
        db.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=") +
                             QString::fromLatin1(sitzungsname()));
        if (!db.open())
            werfen(DB_SERVERFEHLER, QStringLiteral("Verbindung zum Datenbankserver %1 fehlgeschlagen: %2")
                                        .arg(s.server, db.lastError().text()));
        sitzung_einrichten(v);
    }

    void verbindung_sichern(const Verbindung& v) const override {
        if (v.geschlossen || !verbindung_verloren(v)) return;
        // The connection object stays the one its database and recordsets share; what it
        // holds of the server is made anew.
        auto& w = const_cast<Verbindung&>(v);
        if (w.transaktionstiefe > 0 || w.ladesperre >= 0) {
            const bool ungewiss = w.transaktionstiefe == 0;
            w.ladesperre = -1;  // gone with the connection
            verlust_melden(w, ungewiss);
        }
        neu_verbinden(w);
    }

    bool nach_verlust_wiederholen(const Verbindung& v, const QString& sql, const QSqlError& fehler) const override {
        if (v.geschlossen || !(verlustcode(fehler.nativeErrorCode()) || verbindung_verloren(v))) return false;
        auto& w = const_cast<Verbindung&>(v);
        if (w.transaktionstiefe == 0 && w.ladesperre < 0 && nur_lesend(sql)) {
            // The next run opens it anew, even when the client has not yet seen it broken.
            w.db().close();
            return true;
        }
        const bool ungewiss = w.transaktionstiefe == 0 || sql == QLatin1String("COMMIT");
        w.ladesperre = -1;
        verlust_melden(w, ungewiss);
    }

    // Opens the lost connection v anew under a new name (what was prepared on the old one goes
    // with it), with the session, the schema and the notifications set up again; every row read
    // before is taken as changed and the count of changes is asked anew. A few tries, with a
    // pause that doubles; when the server stays away, the error says so and what to do.
    static void neu_verbinden(Verbindung& v) {
        const QString server = v.db().hostName();
        // Not inside the painting of a window, nor inside another wait (a window painted
        // during it): the work that asked fails at once and shows what it has. Found while
        // painting, the connection is opened anew right after the painting.
        if (Wartezeit::laeuft() || Wartezeit::beim_malen()) {
            if (!Wartezeit::laeuft()) neu_verbinden_planen(v);
            werfen(DB_SERVERFEHLER,
                   QStringLiteral("Die Verbindung zum Datenbankserver %1 ist unterbrochen und wird gleich neu "
                                  "aufgebaut.")
                       .arg(server));
        }
        const auto text = [&server](const QString& grund) {
            return QStringLiteral(
                       "Der Datenbankserver %1 ist nicht zu erreichen (%2). Bitte den Vorgang "
                       "wiederholen, sobald der Datenbankserver wieder läuft, oder sich an den wenden, "
                       "der ihn betreut.")
                .arg(server, grund);
        };
        const auto nicht_zu_erreichen = [&text](const QString& grund) { werfen(DB_SERVERFEHLER, text(grund)); };
        const auto abgebrochen = [&text] {
            throw Warten_abgebrochen(DB_SERVERFEHLER, text(QStringLiteral("das Warten wurde abgebrochen")));
        };
        Wartehinweis hinweis(
            QStringLiteral("Die Verbindung zum Datenbankserver %1 ist unterbrochen und wird neu aufgebaut, bitte "
                           "warten ...")
                .arg(server));
        const QString alt = v.name;
        ++v.oeffnung;
        v.name = QStringLiteral("%1#%2").arg(alt.section(QLatin1Char('#'), 0, 0)).arg(v.oeffnung);
        QSqlDatabase::cloneDatabase(alt, v.name);
        qt_verbindung_entfernen(alt);
        for (auto it = v.vorbereitete.begin(); it != v.vorbereitete.end();)
            it = it->second.in_arbeit ? std::next(it) : v.vorbereitete.erase(it);
        QString grund;
        for (int versuch = 1;; ++versuch) {
            // The server is reached first while the windows are painted; Qt's connection,
            // which waits without them, is opened only once it answers.
            const std::optional<QString> erreicht = server_erreichen(v, hinweis.wartezeit());
            if (!erreicht) abgebrochen();
            grund = *erreicht;
            if (grund.isEmpty()) {
                try {
                    QSqlDatabase db = v.db();
                    if (!db.open()) werfen(DB_SERVERFEHLER, db.lastError().text());
                    sitzung_einrichten(v);
                    if (v.hoert) stand_hoeren(v);
                    break;
                } catch (const Datenbankfehler& f) {
                    grund = erste_zeile(f.text);  // the client's first line says it
                    v.db().close();
                }
            }
            if (versuch >= verbindungsversuche()) nicht_zu_erreichen(grund);
            const qint64 pause = std::min<qint64>(qint64(verbindungspause_ms()) << std::min(versuch - 1, 16), 60000);
            if (!hinweis.wartezeit().warten(static_cast<int>(pause))) abgebrochen();
        }
        v.stand_marke.clear();
        v.gemeldete_marke.clear();
        v.eigene_aenderung();
        wiederverbindung_melden();
    }

    // Opens the lost connection v anew once the painting that found it lost is done (and no
    // other wait runs then); nothing is said when that fails: no one asked, and the next work
    // that needs the connection tries again and says why.
    static void neu_verbinden_planen(const Verbindung& v) {
        if (v.neuaufbau_geplant || !QCoreApplication::instance()) return;
        v.neuaufbau_geplant = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [w = verbindung_von(v)] {
                const std::shared_ptr<Verbindung> x = w.lock();
                if (!x) return;
                x->neuaufbau_geplant = false;
                if (Wartezeit::laeuft() || Wartezeit::beim_malen()) {
                    neu_verbinden_planen(*x);
                    return;
                }
                try {
                    x->dialekt->verbindung_sichern(*x);
                } catch (const Datenbankfehler&) {
                }
            },
            Qt::QueuedConnection);
    }

    void anweisungen_freigeben(Verbindung& v) const override {
        // Those of a connection the server lost went with it: nothing is sent to let them go.
        if (verbindung_verloren(v)) qt_verbindung_entfernen(v.name);
        v.vorbereitete.clear();
    }

    std::shared_ptr<Verbindung> oeffnen(const QString& pfad, bool, Oeffnungsbericht& bericht) const override {
        auto v = datenbank_intern::verbinden(pfad, true);
        std::optional<LokaleUebernahme> datei;
        schema_entscheiden(*v, false, bericht, [&] {
            if (QFileInfo(pfad).isFile() && ist_sqlite_datei(pfad)) {
                datei = sqlite_auf_server_uebernehmen(pfad, *v);
                return;
            }
            werfen(DB_DATEI_NICHT_GEFUNDEN,
                   QStringLiteral("Die Datenbank '%1' wurde auf dem Datenbankserver nicht gefunden.").arg(v->schema));
        });
        if (datei) bericht.anfuegen(lokale_datei_beiseite(*datei, v->schema), true);
        suchpfad_setzen(*v);
        // A schema of an older layer gets the key function its texts are compared by, in
        // its present form (the same keys, made faster, and known to the planner as costly,
        // so a search takes the index on a table that was just filled).
        QSqlQuery f =
            ausfuehren(*v,
                       QStringLiteral("SELECT p.procost FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                                      "WHERE n.nspname = ? AND p.proname = 'jet_schluessel'"),
                       {v->schema});
        if (!f.next() || f.value(0).toDouble() < JET_SCHLUESSEL_KOSTEN) ausfuehren(*v, jet_schluessel_funktion_sql());
        stand_pruefen(*v);
        if (v->stand_gezaehlt) stand_hoeren(*v);
        return v;
    }

    std::shared_ptr<Verbindung> anlegen(const QString& pfad, const std::vector<Tabellendefinition>& tabellen,
                                        bool) const override {
        auto v = datenbank_intern::verbinden(pfad, true);
        Oeffnungsbericht bericht;
        schema_entscheiden(*v, true, bericht, [&] { tabellen_anlegen(*v, tabellen); });
        if (v->stand_gezaehlt) stand_hoeren(*v);
        return v;
    }
};

}  // namespace

const Dialekt& postgres_dialekt() {
    static const PostgresDialekt d;
    return d;
}
