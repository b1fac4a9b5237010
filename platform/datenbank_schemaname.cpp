// The name of a database's schema on the server (the naming is described in
// datenbank_schemawahl.h), and what the server holds under it: the facts gathered under the one
// lock of what the database is, the decision taken from them alone, then done, all in one
// transaction. The databases of the program folder were once named by the folder the settings gave
// them, which differs from workstation to workstation ("BIN/ARTIKEL.MDB" on one,
// "RELEASE/ARTIKEL.MDB" on another, or the folder of another workstation named in copied
// settings): each workstation found a schema of its own.
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"
#include "platform/datenbank_schemawahl.h"
#include "platform/meldung.h"
#include "platform/wartezeit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>

using namespace datenbank_intern;

namespace {

QFileInfo datenbankdatei(const QString& pfad) { return QFileInfo(QDir::cleanPath(pfad_nativ(pfad))); }

// Whether the folder is the program folder, however its path is written (through a link too).
bool ist_programmordner(const QString& ordner) {
    const QFileInfo programm(QDir::cleanPath(programmordner_ermitteln()));
    const QFileInfo hier(ordner);
    const QString echt = programm.canonicalFilePath();
    const QString hier_echt = hier.canonicalFilePath();
    if (!echt.isEmpty() && !hier_echt.isEmpty()) return echt == hier_echt;
    return programm.absoluteFilePath() == hier.absoluteFilePath();
}

// The database files the modules named as databases of the program folder, by their full path
// in upper case (the suite finds names without regard to case).
std::mutex& register_sperre() {
    static std::mutex m;
    return m;
}
std::set<QString>& programmordnerdatenbanken() {
    static std::set<QString> pfade;
    return pfade;
}
// The keys of the office's clients (datenbank_mandanten_nennen), upper case.
QStringList& mandantenschluessel() {
    static QStringList schluessel;
    return schluessel;
}
QString registerschluessel(const QString& pfad) { return datenbankdatei(pfad).absoluteFilePath().toUpper(); }

bool des_programmordners(const QString& pfad) {
    const QFileInfo fi = datenbankdatei(pfad);
    {
        std::lock_guard<std::mutex> l(register_sperre());
        if (programmordnerdatenbanken().count(registerschluessel(pfad)) > 0) return true;
    }
    return ist_programmordner(fi.absolutePath());
}

// The name the settings give the databases of the program folder (Programmordner), in the one
// Unicode form (NFC) whatever form it was typed in, without separators at its end; empty when none
// is set.
QString programmordnername() {
    QString name = pfad_nativ(datenbankserver().programmordner).normalized(QString::NormalizationForm_C).trimmed();
    while (name.endsWith(QLatin1Char('/'))) name.chop(1);
    return name;
}

}  // namespace

void datenbank_des_programmordners(const QString& pfad, bool ja) {
    std::lock_guard<std::mutex> l(register_sperre());
    if (ja)
        programmordnerdatenbanken().insert(registerschluessel(pfad));
    else
        programmordnerdatenbanken().erase(registerschluessel(pfad));
}

bool datenbank_des_programmordners(const QString& pfad) { return des_programmordners(pfad); }

namespace {

// What the database of a path is: the program folder's or a client's (its folder's name the
// client's key), under the office's setting, and its file.
Datenbankidentitaet identitaet_von(const QString& pfad) {
    const QFileInfo fi = datenbankdatei(pfad);
    Datenbankidentitaet i;
    i.des_programmordners = des_programmordners(pfad);
    i.buero = programmordnername();
    if (!i.des_programmordners) i.mandant = fi.absoluteDir().dirName();
    i.datei = fi.fileName().toUpper();
    return i;
}

}  // namespace

QString server_schema_frueher(const QString& pfad) {
    const QFileInfo fi = datenbankdatei(pfad);
    return name_nach_ordner(fi.absoluteDir().dirName(), fi.fileName());
}

QString server_schema(const QString& pfad) { return identitaet_von(pfad).schemaname(); }

void datenbank_mandanten_nennen(const QStringList& mandanten) {
    std::lock_guard<std::mutex> l(register_sperre());
    mandantenschluessel().clear();
    for (const QString& m : mandanten)
        if (!m.trimmed().isEmpty()) mandantenschluessel() << name_einheitlich(m.trimmed());
}

namespace {

// How long a workstation waits at most for another one's decision over the same database: one
// that makes it, or copies a file of its own there, may take a while, and the one that waits has
// nothing to do but wait (the user may cancel it meanwhile).
constexpr qint64 ENTSCHEIDUNG_WARTEN_MS = 5 * 60 * 1000;

// The lock of a database's identity, to the end of the transaction: one workstation at a time
// looks at what the server holds of it and decides, and the next finds what it did. It is waited
// for as long as the other workstation decides, not for the short wait of a store: the windows
// painted meanwhile, with the note of the wait.
void identitaet_sperren(const Verbindung& v, const QString& identitaet) {
    const auto nehmen = [&] {
        QSqlQuery q =
            ausfuehren(v, QStringLiteral("SELECT pg_try_advisory_xact_lock(7068, hashtext(?))"), {identitaet});
        return q.next() && q.value(0).toBool();
    };
    if (nehmen()) return;
    Wartehinweis hinweis(
        QStringLiteral("Die Datenbank '%1' wird gerade von einem anderen Arbeitsplatz geöffnet, bitte warten ...")
            .arg(v.schema));
    QElapsedTimer uhr;
    uhr.start();
    while (!nehmen()) {
        if (uhr.elapsed() >= ENTSCHEIDUNG_WARTEN_MS)
            werfen(DB_GESPERRT, QStringLiteral("Die Datenbank '%1' wird seit über %2 Minuten von einem anderen "
                                               "Arbeitsplatz geöffnet oder eingerichtet; sie wurde hier nicht "
                                               "geöffnet. Bitte es später noch einmal versuchen.")
                                    .arg(v.schema)
                                    .arg(ENTSCHEIDUNG_WARTEN_MS / 60000));
        if (!hinweis.wartezeit().warten(Wartezeit::SCHEIBE_MS))
            throw Warten_abgebrochen(DB_GESPERRT,
                                     QStringLiteral("Das Warten auf die Datenbank '%1', die ein anderer Arbeitsplatz "
                                                    "gerade öffnet, wurde abgebrochen; sie wurde hier nicht geöffnet.")
                                         .arg(v.schema));
    }
}

// The locks of the database's identity (Datenbankidentitaet::sperren), in their order: first the
// one every earlier version took (of the file for the program folder's, of the name by folder for
// a client's), so a workstation of an earlier version and one of this never decide over the same
// schema at once, then the one of the name.
void sperren(const Verbindung& v) {
    for (const QString& schluessel : identitaet_von(v.pfad).sperren()) identitaet_sperren(v, schluessel);
}

// The tables of a schema (the layer's own, "$stand", included).
QStringList schematabellen(const Verbindung& v, const QString& schema) {
    QStringList namen;
    QSqlQuery q = ausfuehren(v,
                             QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                            "c.relnamespace WHERE n.nspname = ? AND c.relkind = 'r' ORDER BY c.oid"),
                             {schema});
    while (q.next()) namen << q.value(0).toString();
    return namen;
}

// Whether the table c (of pg_class) is one this layer made: it has its row key's index
// "<table>$$schluessel" (cut to the server's 63 bytes for a long name), or it is one of the layer's
// own ("$stand"); a table another program put there is none.
const QString EIGENE_TABELLE_SQL = QStringLiteral(
    "c.relkind = 'r' AND (left(c.relname, 1) = '$' OR EXISTS (SELECT 1 FROM pg_index x JOIN pg_class i ON i.oid = "
    "x.indexrelid WHERE x.indrelid = c.oid AND (i.relname = c.relname || '$$schluessel' OR (octet_length(c.relname) > "
    "50 AND starts_with(i.relname, c.relname) AND strpos(i.relname, '$') > 0))))");

// The database's own tables of a schema (EIGENE_TABELLE_SQL).
QStringList eigene_tabellen(const Verbindung& v, const QString& schema) {
    QStringList namen;
    QSqlQuery q = ausfuehren(v,
                             QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                            "c.relnamespace WHERE n.nspname = ? AND %1 ORDER BY c.oid")
                                 .arg(EIGENE_TABELLE_SQL),
                             {schema});
    while (q.next()) namen << q.value(0).toString();
    return namen;
}

// Runs arbeit, which holds, reads or changes tables of the server or its catalogue, under a savepoint
// with a short wait for each lock: a table another program holds (a table of the database, or one of
// the server's catalogue under a maintenance such as VACUUM FULL, or a schema's row in it under an
// open GRANT) is waited for in slices, with the windows painted and the note hinweis, for as long as
// a store waits at most, then 3260 with the words gesperrt. A wait the user cancels throws
// Warten_abgebrochen with abgebrochen. So no look before a decision, and no step of a take-over,
// queues behind another program's lock with the windows frozen. arbeit may run again: it starts from
// nothing.
void ohne_stillstand(const Verbindung& v, const QString& hinweistext, const QString& abgebrochen,
                     const QString& gesperrt, const std::function<void()>& arbeit) {
    std::optional<Wartehinweis> hinweis;
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        ausfuehren(v, QStringLiteral("SAVEPOINT ohne_stillstand"));
        ausfuehren(v, QStringLiteral("SET LOCAL lock_timeout TO %1").arg(Wartezeit::SCHEIBE_MS));
        try {
            arbeit();
            ausfuehren(v, QStringLiteral("SET LOCAL lock_timeout TO %1").arg(datenbank_wartezeit()));
            ausfuehren(v, QStringLiteral("RELEASE SAVEPOINT ohne_stillstand"));
            return;
        } catch (const Warten_abgebrochen&) {
            throw;
        } catch (const Datenbankfehler& f) {
            ausfuehren(v, QStringLiteral("ROLLBACK TO SAVEPOINT ohne_stillstand"));
            ausfuehren(v, QStringLiteral("RELEASE SAVEPOINT ohne_stillstand"));
            if (f.nummer != DB_GESPERRT) throw;
            if (uhr.elapsed() >= datenbank_wartezeit()) throw Datenbankfehler(DB_GESPERRT, gesperrt);
        }
        if (!hinweis) hinweis.emplace(hinweistext);
        if (!hinweis->wartezeit().warten(Wartezeit::SCHEIBE_MS)) throw Warten_abgebrochen(DB_GESPERRT, abgebrochen);
    }
}

// The same for the tables of a schema, with the note that names it.
void ohne_stillstand(const Verbindung& v, const QString& schema, const std::function<void()>& arbeit) {
    ohne_stillstand(
        v,
        QStringLiteral("Die Datenbank '%1' wird gerade von einem anderen Programm benutzt, bitte warten ...")
            .arg(schema),
        QStringLiteral("Das Warten auf die Datenbank '%1', die ein anderes Programm gerade benutzt, wurde abgebrochen; "
                       "die Datenbank '%2' wurde hier nicht geöffnet, und nichts wurde angelegt, übernommen oder "
                       "umbenannt.")
            .arg(schema, v.schema),
        QStringLiteral("Aktualisieren nicht möglich; die Datenbank '%1' des Datenbankservers ist zur Zeit von einem "
                       "anderen Programm gesperrt.")
            .arg(schema),
        arbeit);
}

// The same for the server's catalogue (the names of its schemas and their marks).
void ohne_stillstand_im_verzeichnis(const Verbindung& v, const std::function<void()>& arbeit) {
    ohne_stillstand(v,
                    QStringLiteral("Das Verzeichnis des Datenbankservers wird gerade von einem anderen Programm "
                                   "gewartet; die Datenbank '%1' wird danach geöffnet, bitte warten ...")
                        .arg(v.schema),
                    QStringLiteral("Das Warten auf das Verzeichnis des Datenbankservers, das ein anderes Programm "
                                   "gerade wartet, wurde abgebrochen; die Datenbank '%1' wurde hier nicht geöffnet, "
                                   "und nichts wurde angelegt, übernommen oder umbenannt.")
                        .arg(v.schema),
                    QStringLiteral("Das Verzeichnis des Datenbankservers ist zur Zeit von einem anderen Programm "
                                   "gesperrt; die Datenbank '%1' wurde hier nicht geöffnet.")
                        .arg(v.schema),
                    arbeit);
}

QString tabelle_im_schema(const QString& schema, const QString& tabelle) {
    return name_sql(schema) + QLatin1Char('.') + name_sql(tabelle);
}

// The rows of a schema, over the database's own tables (the layer's "$stand" aside); sperren:
// every one of them held against every other program to the end of the transaction first (a
// statement of one waiting meanwhile looks its tables up anew afterwards). A table that cannot be
// held or counted throws.
int64_t zeilen_zaehlen(const Verbindung& v, const QString& schema, bool sperren) {
    QStringList tabellen = eigene_tabellen(v, schema);
    // The layer's own tables last: a program that stores a row holds its table first, then "$stand".
    std::stable_partition(tabellen.begin(), tabellen.end(),
                          [](const QString& t) { return !t.startsWith(QLatin1Char('$')); });
    if (sperren)
        for (const QString& t : tabellen)
            ausfuehren(v, QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(tabelle_im_schema(schema, t)));
    int64_t summe = 0;
    for (const QString& t : tabellen) {
        if (t.startsWith(QLatin1Char('$'))) continue;
        QSqlQuery q = ausfuehren(v, QStringLiteral("SELECT count(*) FROM %1").arg(tabelle_im_schema(schema, t)));
        if (!q.next()) werfen(DB_SERVERFEHLER, QStringLiteral("Die Tabelle %1 gab keine Zahl.").arg(t));
        summe += q.value(0).toLongLong();
    }
    return summe;
}

// Whether a schema holds no row in the database's own tables (the layer's "$stand" aside): each
// table asked for a first row only, none held.
bool schema_leer(const Verbindung& v, const QString& schema) {
    for (const QString& t : eigene_tabellen(v, schema)) {
        if (t.startsWith(QLatin1Char('$'))) continue;
        QSqlQuery q =
            ausfuehren(v, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(tabelle_im_schema(schema, t)));
        if (!q.next()) werfen(DB_SERVERFEHLER, QStringLiteral("Die Tabelle %1 gab keine Antwort.").arg(t));
        if (q.value(0).toBool()) return false;
    }
    return true;
}

// The same into the facts: a count that fails is noted there with its reason (and leaves the
// transaction usable). A wait the user cancelled is no count that failed: it ends the opening.
// nur_ob_leer: only whether it is empty is asked (zeilen 0 where it is, left empty and not said
// counted where it is not).
void zaehlen(const Verbindung& v, Schemastand& s, bool sperren, bool nur_ob_leer = false) {
    if (!s.da || !s.der_suite || s.zeilen) return;
    s.gezaehlt = true;
    ausfuehren(v, QStringLiteral("SAVEPOINT zaehlen"));
    try {
        ohne_stillstand(v, s.name, [&] {
            if (!nur_ob_leer)
                s.zeilen = zeilen_zaehlen(v, s.name, sperren);
            else if (schema_leer(v, s.name))
                s.zeilen = 0;
        });
        s.gezaehlt = s.zeilen.has_value();
        ausfuehren(v, QStringLiteral("RELEASE SAVEPOINT zaehlen"));
    } catch (const Warten_abgebrochen&) {
        throw;
    } catch (const Datenbankfehler& f) {
        ausfuehren(v, QStringLiteral("ROLLBACK TO SAVEPOINT zaehlen"));
        s.fehlernummer = f.nummer;
        s.fehler = f.text;
    }
}

// The rows of a database file of this workstation, over all its tables (empty: it could not be
// read).
std::optional<int64_t> dateizeilen(const QString& pfad) {
    try {
        auto datei = datenbank_intern::verbinden(pfad, false);
        int64_t summe = 0;
        for (const QString& t : datei->dialekt->tabellen_lesen(*datei))
            datei->dialekt->zeilen_lesen(*datei, QStringLiteral("SELECT count(*) FROM %1").arg(name_sql(t)), {},
                                         [&](const Ergebniszeile& e) { summe += e.ganzzahl(0); });
        return summe;
    } catch (const Datenbankfehler&) {
        // Said as rows that could not be counted: the file is never passed over as empty.
        return std::nullopt;
    }
}

// What the server holds under the names of the database (befund: its names filled in), in one
// question: a schema renamed meanwhile is seen under the one or the other. Besides the names: those
// that end in "/<file>", those whose mark names a take-over, those marked the program folder's under
// a name as long as a cut one (a setting's name cut to 63 bytes, "~" in it or not), those a name
// put aside may not take, and every one whose mark names its office or is the program folder's under
// a setting (which offices the server holds). Whether each
// is this suite's is read from its tables: one that holds a table this layer made (its row key's
// index "<table>$$schluessel", or the count "$stand"); a mark alone does not make it one.
std::vector<Schemastand> schemas_lesen(const Verbindung& v, const Schemabefund& b,
                                       const std::optional<Schemastand>& frueher_programm) {
    const QString datei = QLatin1Char('/') + datenbankdatei(v.pfad).fileName().toUpper();
    QJsonArray namen;
    for (const QString& n : befund_namen(b, frueher_programm)) namen.append(n);
    QSqlQuery q = ausfuehren(
        v,
        QStringLiteral(
            "SELECT n.nspname, coalesce(d.description, ''), EXISTS (SELECT 1 FROM pg_class c WHERE c.relnamespace = "
            "n.oid AND c.relkind = 'r' AND (c.relname = '$stand' OR EXISTS (SELECT 1 FROM pg_index x JOIN pg_class "
            "i ON i.oid = x.indexrelid WHERE x.indrelid = c.oid AND (i.relname = c.relname || '$$schluessel' OR "
            "(octet_length(c.relname) > 50 AND starts_with(i.relname, c.relname) AND strpos(i.relname, '$') > "
            "0))))) FROM pg_namespace n LEFT JOIN pg_description d ON d.objoid = n.oid AND d.classoid = "
            "'pg_namespace'::regclass AND d.objsubid = 0 WHERE n.nspname IN (SELECT json_array_elements_text(?::json)) "
            "OR (? AND right(n.nspname, ?) = ?) OR strpos(n.nspname, '_ALT') > 0 OR strpos(coalesce(d.description, "
            "''), ?) > 0 OR (? AND octet_length(n.nspname) BETWEEN 59 AND 63 AND strpos(coalesce(d.description, ''), "
            "?) > 0) OR strpos(coalesce(d.description, ''), ?) > 0 OR strpos(coalesce(d.description, ''), ?) > 0 OR "
            "strpos(coalesce(d.description, ''), ?) > 0 "
            "ORDER BY n.nspname"),
        {QString::fromUtf8(QJsonDocument(namen).toJson(QJsonDocument::Compact)), b.des_programmordners,
         int(datei.size()), datei, herkunft_kennzeichen(QString()).chopped(2), b.des_programmordners,
         SCHEMA_MIT_EINSTELLUNG, QStringLiteral(" Datei=") + datenbankdatei(v.pfad).fileName().toUpper(),
         Datenbankidentitaet().kennzeichen().section(QLatin1Char(' '), 0, 2), SCHEMA_MIT_EINSTELLUNG});
    std::vector<Schemastand> gelesen;
    while (q.next()) {
        Schemastand s;
        s.name = q.value(0).toString();
        s.da = true;
        s.kennzeichen = q.value(1).toString();
        s.der_suite = q.value(2).toBool();
        gelesen.push_back(s);
    }
    return gelesen;
}

// The other sessions on the server's database that name no program (Unbenannte_sitzung), as
// pg_stat_activity shows them: every session of this version names itself, a workstation of an
// earlier version does not. A session of another role whose kind and address this role may not see
// is counted all the same (it may be one); the server's own processes (no role) are none.
std::vector<Unbenannte_sitzung> unbenannte_sitzungen_lesen(const Verbindung& v) {
    QSqlQuery q = ausfuehren(
        v, QStringLiteral("SELECT coalesce(host(client_addr), ''), coalesce(client_port = -1, false) FROM "
                          "pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid() AND "
                          "usesysid IS NOT NULL AND coalesce(backend_type, 'client backend') = 'client backend' AND "
                          "coalesce(application_name, '') = '' ORDER BY pid"));
    std::vector<Unbenannte_sitzung> sitzungen;
    while (q.next()) sitzungen.push_back({q.value(0).toString(), q.value(1).toBool()});
    return sitzungen;
}

// The databases whose note of being empty beside other settings' this program said (once a start).
std::set<QString>& leer_gesagt() {
    static std::set<QString> namen;
    return namen;
}

// What the server holds of the database of v under every name it may have, inside a transaction
// (under the lock of its identity, where it is to be acted on): the catalogue read, then the facts
// made of it by befund_bilden, which counts the rows it weighs here. sperren: the schemas a take-over
// would rename are held to the end of the transaction and counted so. Every look waits for a lock
// another program holds with the windows painted; a wait the user cancels ends it.
Schemabefund befund_sammeln(const Verbindung& v, bool anlegen, bool sperren) {
    Schemaanfrage a;
    a.anlegen = anlegen;
    a.des_programmordners = des_programmordners(v.pfad);
    a.einstellung = programmordnername();
    a.datei = datenbankdatei(v.pfad).fileName();
    a.ordner = datenbankdatei(v.pfad).absoluteDir().dirName();
    a.programmordner = QFileInfo(QDir::cleanPath(programmordner_ermitteln())).fileName();
    {
        std::lock_guard<std::mutex> l(register_sperre());
        a.mandanten = mandantenschluessel();
    }
    a.lokale_datei = QFileInfo(v.pfad).isFile() && ist_sqlite_datei(v.pfad);
    if (a.lokale_datei) {
        a.dateipfad = v.pfad;
        a.dateizeilen = dateizeilen(v.pfad);
    }
    {
        std::lock_guard<std::mutex> l(register_sperre());
        a.leer_gesagt = leer_gesagt().count(v.schema) > 0;
    }
    std::optional<Schemastand> frueher_programm;
    const Schemabefund leer = befund_vorbereiten(a, &frueher_programm);
    std::vector<Schemastand> gelesen;
    ohne_stillstand_im_verzeichnis(v, [&] { gelesen = schemas_lesen(v, leer, frueher_programm); });
    a.unbenannte_sitzungen = unbenannte_sitzungen_lesen(v);
    return befund_bilden(
        a, gelesen, sperren, [&](Schemastand& s, bool halten) { zaehlen(v, s, halten); },
        [&](Schemastand& s) { zaehlen(v, s, false, true); });
}

// A rename waits for the schema's row of the server's catalogue, which a change of the schema by
// another program holds to the end of its transaction (a GRANT on it): waited for as every look
// before the decision is, with the windows painted, and ended when the user cancels.
void schema_umbenennen(const Verbindung& v, const QString& alt, const QString& neu) {
    ohne_stillstand(v, alt, [&] {
        ausfuehren(v, QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(name_sql(alt), name_sql(neu)));
    });
}

// The schema that comes under the name takes a count of changes above the one of the schema
// that had it: a program that read rows of that one reads them anew.
void stand_ueber(const Verbindung& v, const QString& kommt, const QString& geht) {
    if (!schematabellen(v, kommt).contains(QStringLiteral("$stand")) ||
        !schematabellen(v, geht).contains(QStringLiteral("$stand")))
        return;
    ausfuehren(v, QStringLiteral("UPDATE %1 SET stand = GREATEST(stand, (SELECT max(stand) FROM %2)) + 1")
                      .arg(tabelle_im_schema(kommt, QStringLiteral("$stand")),
                           tabelle_im_schema(geht, QStringLiteral("$stand"))));
}

// Each schema holds the rows the decision counted, held from now to the end of the transaction
// (a table another program holds meanwhile is waited for as every look before the decision is).
void wie_gezaehlt(const Verbindung& v, const QString& schema, const QString& vorher_name, int64_t vorher) {
    int64_t jetzt = 0;
    try {
        // Named as the server has it: a failure takes the renames of the take-over back.
        ohne_stillstand(v, vorher_name, [&] { jetzt = zeilen_zaehlen(v, schema, true); });
    } catch (const Warten_abgebrochen&) {
        throw;
    } catch (const Datenbankfehler& f) {
        werfen(
            f.nummer,
            QStringLiteral("Die Datensätze der Datenbank '%1' ließen sich nicht zählen: %2").arg(vorher_name, f.text));
    }
    if (jetzt != vorher)
        werfen(DB_SERVERFEHLER, QStringLiteral("Die Datenbank '%1' zählte unter dem Namen '%2' %3 Datensätze statt %4.")
                                    .arg(vorher_name, schema)
                                    .arg(jetzt)
                                    .arg(vorher));
}

// What this layer made in a schema of the server, by name: its tables (EIGENE_TABELLE_SQL, "$stand"
// among them), its functions jet_schluessel(text) and "$stand_erhoehen"(), its domains jet_byte,
// jet_datum and jet_janein, its collation jet; with what the server made for them and goes with
// them (their row and array types, their toast tables, the indexes "<table>$...", the sequences of
// their counters, the triggers of the count of changes "$stand" and "$stand_leeren" with the
// constraint of the first, the checks of the domains). The schema's name is the query's one value.
const QString EIGENES_SQL =
    QStringLiteral(
        "WITH RECURSIVE ns AS (SELECT oid, nspname FROM pg_namespace WHERE nspname = ?), wurzel(classid, "
        "objid, art, name) AS (SELECT 'pg_class'::regclass::oid, c.oid, 'TABLE', format('%I.%I', "
        "ns.nspname, c.relname) FROM pg_class c JOIN ns ON c.relnamespace = ns.oid WHERE %1 UNION ALL "
        "SELECT 'pg_proc'::regclass::oid, p.oid, 'FUNCTION', format('%I.%I(%s)', ns.nspname, p.proname, "
        "pg_get_function_identity_arguments(p.oid)) FROM pg_proc p JOIN ns ON p.pronamespace = ns.oid "
        "WHERE p.prokind = 'f' AND ((p.proname = 'jet_schluessel' AND p.proargtypes = '25'::oidvector) OR "
        "(p.proname = '$stand_erhoehen' AND p.pronargs = 0)) UNION ALL SELECT 'pg_type'::regclass::oid, "
        "t.oid, 'DOMAIN', format('%I.%I', ns.nspname, t.typname) FROM pg_type t JOIN ns ON t.typnamespace "
        "= ns.oid WHERE t.typtype = 'd' AND t.typname IN ('jet_byte', 'jet_datum', 'jet_janein') UNION "
        "ALL SELECT 'pg_collation'::regclass::oid, k.oid, 'COLLATION', format('%I.%I', ns.nspname, "
        "k.collname) FROM pg_collation k JOIN ns ON k.collnamespace = ns.oid WHERE k.collname = 'jet'), "
        "teil(classid, objid) AS (SELECT classid, objid FROM wurzel UNION SELECT d.classid, d.objid FROM "
        "teil t JOIN pg_depend d ON d.refclassid = t.classid AND d.refobjid = t.objid LEFT JOIN pg_class "
        "c ON d.classid = 'pg_class'::regclass AND c.oid = d.objid LEFT JOIN pg_trigger g ON d.classid = "
        "'pg_trigger'::regclass AND g.oid = d.objid LEFT JOIN pg_constraint k ON d.classid = "
        "'pg_constraint'::regclass AND k.oid = d.objid WHERE d.deptype IN ('a', 'i') AND ((d.classid = "
        "'pg_type'::regclass AND d.deptype = 'i') OR c.relkind = 't' OR (c.relkind = 'S' AND d.deptype = "
        "'i') OR (c.relkind = 'i' AND (c.relnamespace = 'pg_toast'::regnamespace OR "
        "starts_with(c.relname, (SELECT b.relname FROM pg_class b WHERE b.oid = t.objid) || '$'))) OR "
        "g.tgname IN ('$stand', '$stand_leeren') OR k.contypid <> 0 OR (k.contype = 't' AND k.conname = "
        "'$stand')))")
        .arg(EIGENE_TABELLE_SQL);

// What else lies in the schema, or depends on what this layer made there (in another schema too: a
// view that reads its table, a table with a field of its domain), each with the kind of object,
// its schema and its name, as this layer names them.
const QString FREMDES_SQL =
    EIGENES_SQL +
    QStringLiteral(
        ", fremd AS (SELECT DISTINCT d.classid, d.objid FROM pg_depend d WHERE ((d.refclassid = "
        "'pg_namespace'::regclass AND d.refobjid = (SELECT oid FROM ns)) OR (d.refclassid, d.refobjid) IN (SELECT "
        "classid, objid FROM teil)) AND (d.classid, d.objid) NOT IN (SELECT classid, objid FROM teil)) SELECT "
        "DISTINCT CASE WHEN c.oid IS NOT NULL THEN 'r' || c.relkind::text WHEN r.rulename = '_RETURN' THEN 'r' || "
        "rc.relkind::text WHEN r.oid IS NOT NULL THEN 'regel' WHEN p.oid IS NOT NULL THEN 'p' || p.prokind::text "
        "WHEN y.oid IS NOT NULL THEN 't' || y.typtype::text WHEN g.oid IS NOT NULL THEN 'trigger' WHEN k.oid IS NOT "
        "NULL THEN 'bedingung' ELSE x.classid::regclass::text END, coalesce(n.nspname, o.schema, ''), "
        "coalesce(c.relname, CASE WHEN r.rulename = '_RETURN' THEN rc.relname ELSE r.rulename || ' an ' || "
        "rc.relname END, p.proname || '(' || pg_get_function_identity_arguments(p.oid) || ')', y.typname, g.tgname "
        "|| ' an ' || gc.relname, k.conname || ' an ' || coalesce(kc.relname, ky.typname), o.name, o.identity) FROM "
        "fremd x LEFT JOIN pg_class c ON x.classid = 'pg_class'::regclass AND c.oid = x.objid LEFT JOIN pg_rewrite r "
        "ON x.classid = 'pg_rewrite'::regclass AND r.oid = x.objid LEFT JOIN pg_class rc ON rc.oid = r.ev_class LEFT "
        "JOIN pg_proc p ON x.classid = 'pg_proc'::regclass AND p.oid = x.objid LEFT JOIN pg_type y ON x.classid = "
        "'pg_type'::regclass AND y.oid = x.objid LEFT JOIN pg_trigger g ON x.classid = 'pg_trigger'::regclass AND "
        "g.oid = x.objid LEFT JOIN pg_class gc ON gc.oid = g.tgrelid LEFT JOIN pg_constraint k ON x.classid = "
        "'pg_constraint'::regclass AND k.oid = x.objid LEFT JOIN pg_class kc ON kc.oid = k.conrelid LEFT JOIN "
        "pg_type ky ON ky.oid = k.contypid LEFT JOIN pg_namespace n ON n.oid = coalesce(c.relnamespace, "
        "rc.relnamespace, p.pronamespace, y.typnamespace, gc.relnamespace, k.connamespace) CROSS JOIN LATERAL "
        "pg_identify_object(x.classid, x.objid, 0) o ORDER BY 2, 1, 3");

// The words for a kind of object of the server (as FREMDES_SQL gives it), one and several.
std::pair<QString, QString> objektart(const QString& art) {
    static const std::map<QString, std::pair<const char*, const char*>> arten = {
        {QStringLiteral("rr"), {"Tabelle", "Tabellen"}},
        {QStringLiteral("rp"), {"Tabelle", "Tabellen"}},
        {QStringLiteral("rv"), {"Sicht", "Sichten"}},
        {QStringLiteral("rm"), {"materialisierte Sicht", "materialisierte Sichten"}},
        {QStringLiteral("rS"), {"Sequenz", "Sequenzen"}},
        {QStringLiteral("rf"), {"Fremdtabelle", "Fremdtabellen"}},
        {QStringLiteral("ri"), {"Index", "Indexe"}},
        {QStringLiteral("rI"), {"Index", "Indexe"}},
        {QStringLiteral("pf"), {"Funktion", "Funktionen"}},
        {QStringLiteral("pw"), {"Funktion", "Funktionen"}},
        {QStringLiteral("pa"), {"Aggregatfunktion", "Aggregatfunktionen"}},
        {QStringLiteral("pp"), {"Prozedur", "Prozeduren"}},
        {QStringLiteral("td"), {"Domäne", "Domänen"}},
        {QStringLiteral("tb"), {"Typ", "Typen"}},
        {QStringLiteral("tc"), {"Typ", "Typen"}},
        {QStringLiteral("te"), {"Typ", "Typen"}},
        {QStringLiteral("tr"), {"Typ", "Typen"}},
        {QStringLiteral("tm"), {"Typ", "Typen"}},
        {QStringLiteral("tp"), {"Typ", "Typen"}},
        {QStringLiteral("regel"), {"Regel", "Regeln"}},
        {QStringLiteral("trigger"), {"Trigger", "Trigger"}},
        {QStringLiteral("bedingung"), {"Bedingung", "Bedingungen"}},
        {QStringLiteral("pg_collation"), {"Sortierfolge", "Sortierfolgen"}},
        {QStringLiteral("pg_operator"), {"Operator", "Operatoren"}},
        {QStringLiteral("pg_opclass"), {"Operatorklasse", "Operatorklassen"}},
        {QStringLiteral("pg_opfamily"), {"Operatorfamilie", "Operatorfamilien"}},
        {QStringLiteral("pg_conversion"), {"Zeichensatzumwandlung", "Zeichensatzumwandlungen"}},
        {QStringLiteral("pg_statistic_ext"), {"Statistikobjekt", "Statistikobjekte"}},
        {QStringLiteral("pg_extension"), {"Erweiterung", "Erweiterungen"}},
        {QStringLiteral("pg_policy"), {"Zeilenrichtlinie", "Zeilenrichtlinien"}},
        {QStringLiteral("pg_attrdef"), {"Vorgabewert", "Vorgabewerte"}},
        {QStringLiteral("pg_ts_config"), {"Textsuchkonfiguration", "Textsuchkonfigurationen"}},
        {QStringLiteral("pg_ts_dict"), {"Textsuchwörterbuch", "Textsuchwörterbücher"}},
        {QStringLiteral("pg_default_acl"), {"Vorgabe von Rechten", "Vorgaben von Rechten"}},
    };
    const auto it = arten.find(art);
    if (it == arten.end()) return {QStringLiteral("sonstiges Objekt"), QStringLiteral("sonstige Objekte")};
    return {QString::fromUtf8(it->second.first), QString::fromUtf8(it->second.second)};
}

// The objects of a list, kind by kind in the order they come: "Sicht (a), Funktionen (f(), g())".
QString objekte_nennen(const std::vector<std::pair<QString, QString>>& objekte) {
    std::vector<std::pair<QString, QStringList>> je_art;
    for (const auto& objekt : objekte) {
        auto it = std::find_if(je_art.begin(), je_art.end(), [&](const auto& a) { return a.first == objekt.first; });
        if (it == je_art.end()) it = je_art.insert(je_art.end(), {objekt.first, {}});
        it->second << objekt.second;
    }
    QStringList teile;
    for (const auto& [art, namen] : je_art) {
        const auto [eins, mehrere] = objektart(art);
        teile << QStringLiteral("%1 (%2)").arg(namen.size() == 1 ? eins : mehrere, namen.join(QStringLiteral(", ")));
    }
    return teile.join(QStringLiteral(", "));
}

// The refusal to drop a schema that holds, or has depending on it, what this program did not make.
struct Fremdes_im_schema : Datenbankfehler {
    using Datenbankfehler::Datenbankfehler;
};

// An empty database an earlier version made new goes: what this layer made in it (EIGENES_SQL), by
// name, then the schema, without CASCADE. Where anything else lies in it, or depends on what is in
// it (from another schema too), nothing goes: the take-over stops with words naming each such
// object, and nothing is changed.
void leere_datenbank_loeschen(const Verbindung& v, const QString& schema, const QString& genannt) {
    std::vector<std::pair<QString, QString>> innen, aussen;
    QSqlQuery f = ausfuehren(v, FREMDES_SQL, {schema});
    while (f.next()) {
        const QString dort = f.value(1).toString();
        if (dort.isEmpty() || dort == schema)
            innen.emplace_back(f.value(0).toString(), f.value(2).toString());
        else
            aussen.emplace_back(f.value(0).toString(), dort + QLatin1Char('.') + f.value(2).toString());
    }
    if (!innen.empty() || !aussen.empty()) {
        QStringList was;
        if (!innen.empty())
            was << QStringLiteral("in ihr liegt aber, was nicht von diesem Programm ist: %1")
                       .arg(objekte_nennen(innen));
        if (!aussen.empty())
            was << (innen.empty() ? QStringLiteral("von ihr hängt aber ab, was in einem anderen Schema liegt: %1")
                                  : QStringLiteral("und von ihr hängt ab, was in einem anderen Schema liegt: %1"))
                       .arg(objekte_nennen(aussen));
        throw Fremdes_im_schema(
            DB_DATEI_NICHT_OEFFNEN,
            QStringLiteral("Die Datenbank '%1', die eine frühere Version leer neu angelegt hat, sollte bei der "
                           "Übernahme der Daten wegfallen; %2. Sie wurde nicht gelöscht, und nichts wurde geändert. "
                           "Bitte von dem, der den Datenbankserver betreut, das Genannte in ein anderes Schema "
                           "bringen oder entfernen lassen; danach übernimmt das Programm die Daten beim nächsten "
                           "Öffnen.")
                .arg(genannt, was.join(QStringLiteral("; "))));
    }
    std::map<QString, QStringList> eigenes;
    QSqlQuery e = ausfuehren(v, EIGENES_SQL + QStringLiteral(" SELECT art, name FROM wurzel ORDER BY objid"), {schema});
    while (e.next()) eigenes[e.value(0).toString()] << e.value(1).toString();
    // The tables first (their indexes and triggers use the functions, their fields the domains).
    for (const char* art : {"TABLE", "FUNCTION", "DOMAIN", "COLLATION"})
        if (const QStringList& namen = eigenes[QString::fromLatin1(art)]; !namen.isEmpty())
            ausfuehren(v, QStringLiteral("DROP %1 %2").arg(QLatin1String(art), namen.join(QStringLiteral(", "))));
    ausfuehren(v, QStringLiteral("DROP SCHEMA %1").arg(name_sql(schema)));
}

// The name the empty database that goes has on the server: the one it had before it was put aside
// in the take-over (which a failure takes back).
QString leere_genannt(const Schemawahl& w) {
    return w.loeschen == w.beiseite_nach && !w.beiseite_von.isEmpty() ? w.beiseite_von : w.loeschen;
}

// The renames of a take-over, each schema's rows counted before and after.
void uebernehmen(const Verbindung& v, const Schemawahl& w) {
    const auto vorher = [&w](const QString& name) {
        for (const auto& [schema, anzahl] : w.zeilen)
            if (schema == name) return anzahl;
        return int64_t(0);
    };
    // A schema under another folder's name may be that folder's own database (a client's the list
    // does not name, or the client's whose name it bears): its lock too, while it is renamed.
    if (!w.kommt.isEmpty() && w.kommt.contains(QLatin1Char('/'))) identitaet_sperren(v, w.kommt);
    for (const auto& [schema, anzahl] : w.zeilen) wie_gezaehlt(v, schema, schema, anzahl);
    if (!w.beiseite_von.isEmpty()) schema_umbenennen(v, w.beiseite_von, w.beiseite_nach);
    if (!w.kommt.isEmpty()) {
        schema_umbenennen(v, w.kommt, v.schema);
        if (w.beiseite_von == v.schema)
            ohne_stillstand(v, v.schema, [&] { stand_ueber(v, v.schema, w.beiseite_nach); });
        wie_gezaehlt(v, v.schema, w.kommt, vorher(w.kommt));
    }
    if (!w.beiseite_von.isEmpty() && w.beiseite_nach != w.loeschen)
        wie_gezaehlt(v, w.beiseite_nach, w.beiseite_von, vorher(w.beiseite_von));
    if (!w.loeschen.isEmpty())
        ohne_stillstand(v, leere_genannt(w), [&] { leere_datenbank_loeschen(v, w.loeschen, leere_genannt(w)); });
}

// The schema of v gets the mark the decision gave it (where this user may: only the schema's owner
// may comment on it).
void kennzeichnen(const Verbindung& v, const QString& soll) {
    ohne_stillstand_im_verzeichnis(v, [&] {
        QSqlQuery q = ausfuehren(v,
                                 QStringLiteral("SELECT coalesce(obj_description(oid, 'pg_namespace'), ''), "
                                                "pg_has_role(nspowner, 'MEMBER') FROM pg_namespace WHERE nspname = ?"),
                                 {v.schema});
        if (!q.next() || !q.value(1).toBool() || q.value(0).toString() == soll) return;
        // The mark kept may come from the server: a quote in it stays text (the statement takes no
        // bound value).
        ausfuehren(v, soll.isEmpty() ? QStringLiteral("COMMENT ON SCHEMA %1 IS NULL").arg(name_sql(v.schema))
                                     : QStringLiteral("COMMENT ON SCHEMA %1 IS '%2'")
                                           .arg(name_sql(v.schema),
                                                QString(soll).replace(QLatin1Char('\''), QStringLiteral("''"))));
    });
}

}  // namespace

namespace {

// The schemas whose making the user has allowed in answer to the question before it (vorhandenes_schema),
// for the making right after: asked once.
std::set<QString>& erlaubt_anzulegen() {
    static std::set<QString> namen;
    return namen;
}

// Asks the question of a making while the file's databases lie under other settings; "Nein" is the
// user's answer (Anlegen_verneint, with the refusal's words for a caller that keeps them), and
// nothing is made.
void anlegen_fragen(const Schemawahl& w) {
    if (meldung_zeigen(w.frage, MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD) != ANTWORT_JA)
        throw Anlegen_verneint(DB_DATEI_NICHT_GEFUNDEN, w.nein);
}

}  // namespace

QString datenbank_intern::vorhandenes_schema(Verbindung& v) {
    Schemawahl w;
    // Under the locks, as the decision: what another workstation decides is waited for with the
    // note of the wait, never queued behind with the windows frozen. Asked as the making would ask:
    // a refusal then is one of making it, and is said now.
    transaktion_ausfuehren(v, [&] {
        sperren(v);
        w = schema_waehlen(befund_sammeln(v, true, false));
    });
    if (w.vorhanden) return w.da_unter;
    if (w.ausgang == Schemaausgang::ablehnen) werfen(w.fehlernummer, w.text);
    if (w.ausgang == Schemaausgang::anlegen && !w.frage.isEmpty()) {
        // Asked once: a caller that looks first, then opens or makes it, hears the question once.
        {
            std::lock_guard<std::mutex> l(register_sperre());
            if (erlaubt_anzulegen().count(v.schema) > 0) return {};
        }
        anlegen_fragen(w);
        std::lock_guard<std::mutex> l(register_sperre());
        erlaubt_anzulegen().insert(v.schema);
    }
    return {};
}

void datenbank_intern::schema_entscheiden(Verbindung& v, bool anlegen, Oeffnungsbericht& bericht,
                                          const std::function<void()>& ohne_schema) {
    Schemawahl w;
    transaktion_ausfuehren(v, [&] {
        sperren(v);
        w = schema_waehlen(befund_sammeln(v, anlegen, true));
        switch (w.ausgang) {
        case Schemaausgang::ablehnen: werfen(w.fehlernummer, w.text);
        case Schemaausgang::finden: break;
        case Schemaausgang::anlegen:
            if (!w.frage.isEmpty()) {
                bool erlaubt = false;
                {
                    std::lock_guard<std::mutex> l(register_sperre());
                    erlaubt = erlaubt_anzulegen().erase(v.schema) > 0;
                }
                if (!erlaubt) anlegen_fragen(w);
            }
            ohne_schema();
            break;
        case Schemaausgang::datei_uebernehmen: ohne_schema(); break;
        case Schemaausgang::uebernehmen: try { uebernehmen(v, w);
            } catch (const Warten_abgebrochen&) {
                throw;
            } catch (const Datenbankfehler& f) {
                // Said as what could not be done: the rename that brings the database under its
                // name, the one that puts the other aside, or the drop of the empty one (whose own
                // words say it all where it holds what this program did not make).
                if (!w.kommt.isEmpty())
                    werfen(f.nummer,
                           QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                          "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde "
                                          "geändert. %3")
                               .arg(w.kommt, v.schema, f.text));
                if (!w.beiseite_von.isEmpty())
                    werfen(f.nummer, QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den "
                                                    "Namen '%2' beiseitegelegt werden; nichts wurde geändert. %3")
                                         .arg(w.beiseite_von, w.beiseite_nach, f.text));
                if (dynamic_cast<const Fremdes_im_schema*>(&f)) throw;
                werfen(f.nummer, QStringLiteral("Die leere Datenbank '%1' des Datenbankservers, die eine frühere "
                                                "Version neu angelegt hat, konnte nicht gelöscht werden; nichts "
                                                "wurde geändert. %2")
                                     .arg(leere_genannt(w), f.text));
            }
            break;
        }
        kennzeichnen(v, w.kennzeichen);
    });
    if (w.ausgang != Schemaausgang::ablehnen) bericht.anfuegen(w.text, w.uebernommen);
    if (!w.leer_hinweis.isEmpty()) {
        std::lock_guard<std::mutex> l(register_sperre());
        if (leer_gesagt().insert(v.schema).second) bericht.anfuegen(w.leer_hinweis, false);
    }
}
