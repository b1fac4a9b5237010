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

namespace {

// The full names, before the server's 63 bytes are minded: by the folder's name, and by what the
// database is.
QString voller_name_frueher(const QString& pfad) {
    const QFileInfo fi = datenbankdatei(pfad);
    return (fi.absoluteDir().dirName() + QLatin1Char('/') + fi.fileName()).toUpper();
}
QString voller_name(const QString& pfad) {
    if (!des_programmordners(pfad)) return voller_name_frueher(pfad);
    const QString name = programmordnername();
    return ((name.isEmpty() ? QString() : name + QLatin1Char('/')) + datenbankdatei(pfad).fileName()).toUpper();
}

}  // namespace

QString server_schema_frueher(const QString& pfad) { return schemaname_bilden(voller_name_frueher(pfad)); }

QString server_schema(const QString& pfad) { return schemaname_bilden(voller_name(pfad)); }

void datenbank_mandanten_nennen(const QStringList& mandanten) {
    std::lock_guard<std::mutex> l(register_sperre());
    mandantenschluessel().clear();
    for (const QString& m : mandanten)
        if (!m.trimmed().isEmpty()) mandantenschluessel() << name_einheitlich(m.trimmed());
}

namespace {

// What the database is, the same on every workstation whatever its folders are called and whatever
// its settings say: a database of the program folder by its file name, any other by its folder's
// name and its file name (a client's by the client).
QString identitaet(const Verbindung& v) {
    return des_programmordners(v.pfad) ? schemaname_bilden(datenbankdatei(v.pfad).fileName().toUpper())
                                       : server_schema_frueher(v.pfad);
}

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

// The locks of what the database is and of its name, in this order (every workstation takes
// the one of what a database of the program folder is first): a workstation of the office under
// a setting and one of a folder of the same name never decide over one name at once.
void sperren(const Verbindung& v) {
    const QString wer = identitaet(v);
    identitaet_sperren(v, wer);
    if (v.schema != wer) identitaet_sperren(v, v.schema);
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

// The database's own tables of a schema: those this layer made (each has its row key's index
// "<table>$$schluessel"), and its own ones ("$stand"); a table another program put there is none.
QStringList eigene_tabellen(const Verbindung& v, const QString& schema) {
    QStringList namen;
    QSqlQuery q = ausfuehren(
        v,
        QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                       "n.nspname = ? AND c.relkind = 'r' AND (left(c.relname, 1) = '$' OR EXISTS (SELECT 1 FROM "
                       "pg_index x JOIN pg_class i ON i.oid = x.indexrelid WHERE x.indrelid = c.oid AND (i.relname "
                       "= c.relname || '$$schluessel' OR (octet_length(c.relname) > 50 AND starts_with(i.relname, "
                       "c.relname) AND strpos(i.relname, '$') > 0)))) ORDER BY c.oid"),
        {schema});
    while (q.next()) namen << q.value(0).toString();
    return namen;
}

// Runs arbeit, which holds or reads tables of the server or its catalogue, under a savepoint with a
// short wait for each lock: a table another program holds (a table of the database, or one of the
// server's catalogue under a maintenance such as VACUUM FULL) is waited for in slices, with the
// windows painted and the note hinweis, for as long as a store waits at most. A wait the user
// cancels throws Warten_abgebrochen with abgebrochen. So no look before a decision queues behind
// another program's lock with the windows frozen. arbeit may run again: it starts from nothing.
void ohne_stillstand(const Verbindung& v, const QString& hinweistext, const QString& abgebrochen,
                     const std::function<void()>& arbeit) {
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
            if (f.nummer != DB_GESPERRT || uhr.elapsed() >= datenbank_wartezeit()) throw;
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

// The same into the facts: a count that fails is noted there with its reason (and leaves the
// transaction usable). A wait the user cancelled is no count that failed: it ends the opening.
void zaehlen(const Verbindung& v, Schemastand& s, bool sperren) {
    if (!s.da || !s.der_suite || s.zeilen) return;
    s.gezaehlt = true;
    ausfuehren(v, QStringLiteral("SAVEPOINT zaehlen"));
    try {
        ohne_stillstand(v, s.name, [&] { s.zeilen = zeilen_zaehlen(v, s.name, sperren); });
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
// a name as long as a cut one (a setting's name cut to 63 bytes, "~" in it or not), and those a name
// put aside may not take. Whether each
// is this suite's is read from its tables: one that holds a table this layer made (its row key's
// index "<table>$$schluessel", or the count "$stand"); a mark alone does not make it one.
void schemas_lesen(const Verbindung& v, Schemabefund& b, const std::optional<Schemastand>& frueher_programm) {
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
            "?) > 0) "
            "ORDER BY n.nspname"),
        {QString::fromUtf8(QJsonDocument(namen).toJson(QJsonDocument::Compact)), b.des_programmordners,
         int(datei.size()), datei, herkunft_kennzeichen(QString()).chopped(2), b.des_programmordners,
         SCHEMA_MIT_EINSTELLUNG});
    std::vector<Schemastand> gelesen;
    while (q.next()) {
        Schemastand s;
        s.name = q.value(0).toString();
        s.da = true;
        s.kennzeichen = q.value(1).toString();
        s.der_suite = q.value(2).toBool();
        gelesen.push_back(s);
    }
    schemas_zuordnen(b, gelesen, frueher_programm);
}

// What the server holds of the database of v under every name it may have, inside a transaction
// (under the lock of its identity, where it is to be acted on). sperren: the schemas a take-over
// would rename are held to the end of the transaction and counted so. Every look waits for a lock
// another program holds with the windows painted; a wait the user cancels ends it.
Schemabefund befund_sammeln(const Verbindung& v, bool anlegen, bool sperren) {
    Schemaanfrage a;
    a.anlegen = anlegen;
    a.des_programmordners = des_programmordners(v.pfad);
    if (a.des_programmordners) a.einstellung = programmordnername();
    a.datei = datenbankdatei(v.pfad).fileName();
    a.ordner = datenbankdatei(v.pfad).absoluteDir().dirName();
    a.programmordner = QFileInfo(QDir::cleanPath(programmordner_ermitteln())).fileName();
    {
        std::lock_guard<std::mutex> l(register_sperre());
        a.mandanten = mandantenschluessel();
    }
    std::optional<Schemastand> frueher_programm;
    Schemabefund leer = befund_vorbereiten(a, &frueher_programm);
    leer.eigen.name = v.schema;
    leer.lokale_datei = QFileInfo(v.pfad).isFile() && ist_sqlite_datei(v.pfad);
    if (leer.lokale_datei) {
        leer.dateipfad = v.pfad;
        leer.dateizeilen = dateizeilen(v.pfad);
    }
    Schemabefund b;
    ohne_stillstand_im_verzeichnis(v, [&] {
        b = leer;
        schemas_lesen(v, b, frueher_programm);
    });
    // The rows, where the decision weighs them: of the earlier name and the own one beside it; of
    // the schemas under other names that may be the office's, with the own one where it is there;
    // every one of them where the setting is refused (a client's key, a "~": its message says where
    // the office's data lie, and what a workstation without the setting finds). A schema that is not
    // this suite's is never counted, nor held. Only what may be taken over is held.
    const bool abgelehnt = b.des_programmordners && (b.mandanten.contains(name_einheitlich(b.einstellung)) ||
                                                     b.einstellung.contains(QLatin1Char('~')));
    const bool halten = sperren && !abgelehnt;
    if (frueher_uebernehmbar(b)) {
        zaehlen(v, *b.frueher, halten);
        zaehlen(v, b.eigen, halten);
    }
    bool daneben = false;
    for (Schemastand& s : b.gekuerzt)
        if (s.da) {
            zaehlen(v, s, halten);
            daneben = true;
        }
    if (!(b.ohne_einstellung && b.ohne_einstellung->da) || abgelehnt) {
        for (Schemastand& s : b.anderswo) {
            const Anderswo art = anderswo_art(b, s);
            if (art == Anderswo::nichts && !abgelehnt) continue;
            zaehlen(v, s, halten && uebernehmbar(art));
            daneben = true;
        }
    }
    if (abgelehnt) {
        zaehlen(v, b.eigen, false);
        if (b.ohne_einstellung) zaehlen(v, *b.ohne_einstellung, false);
        if (b.frueher) zaehlen(v, *b.frueher, false);
    }
    // The rows of the database the server holds, where another lies beside it, or the
    // workstation's own file holds rows too.
    if (daneben || (b.lokale_datei && b.dateizeilen != int64_t(0))) zaehlen(v, b.eigen, halten);
    for (Schemastand& s : b.weitergegeben) zaehlen(v, s, false);
    return b;
}

void schema_umbenennen(const Verbindung& v, const QString& alt, const QString& neu) {
    ausfuehren(v, QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(name_sql(alt), name_sql(neu)));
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
        ohne_stillstand(v, schema, [&] { jetzt = zeilen_zaehlen(v, schema, true); });
    } catch (const Warten_abgebrochen&) {
        throw;
    } catch (const Datenbankfehler& f) {
        werfen(f.nummer,
               QStringLiteral("Die Datensätze der Datenbank '%1' ließen sich nicht zählen: %2").arg(schema, f.text));
    }
    if (jetzt != vorher)
        werfen(DB_SERVERFEHLER, QStringLiteral("Die Datenbank '%1' zählte unter dem Namen '%2' %3 Datensätze statt %4.")
                                    .arg(vorher_name, schema)
                                    .arg(jetzt)
                                    .arg(vorher));
}

// A schema that goes holds only the tables this layer made: one in which another program put a
// table of its own is not dropped, and the take-over stops with words, nothing changed.
void nur_eigene_tabellen(const Verbindung& v, const QString& schema) {
    QStringList fremde = schematabellen(v, schema);
    for (const QString& t : eigene_tabellen(v, schema)) fremde.removeAll(t);
    if (fremde.isEmpty()) return;
    throw Datenbankfehler(
        DB_DATEI_NICHT_OEFFNEN,
        QStringLiteral("Die Datenbank '%1', die eine frühere Version leer neu angelegt hat, sollte bei der Übernahme "
                       "der Daten wegfallen; in ihr liegen aber Tabellen, die nicht von diesem Programm sind (%2). "
                       "Sie wurde nicht gelöscht, und nichts wurde geändert. Bitte von dem, der den "
                       "Datenbankserver betreut, diese Tabellen in ein anderes Schema bringen lassen; danach "
                       "übernimmt das Programm die Daten beim nächsten Öffnen.")
            .arg(schema, fremde.join(QStringLiteral(", "))));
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
        if (w.beiseite_von == v.schema) stand_ueber(v, v.schema, w.beiseite_nach);
        wie_gezaehlt(v, v.schema, w.kommt, vorher(w.kommt));
    }
    if (!w.beiseite_von.isEmpty() && w.beiseite_nach != w.loeschen)
        wie_gezaehlt(v, w.beiseite_nach, w.beiseite_von, vorher(w.beiseite_von));
    if (!w.loeschen.isEmpty()) {
        nur_eigene_tabellen(v, w.loeschen);
        ausfuehren(v, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(name_sql(w.loeschen)));
    }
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
        case Schemaausgang::datei_uebernehmen: ohne_schema(); break;
        case Schemaausgang::uebernehmen: try { uebernehmen(v, w);
            } catch (const Warten_abgebrochen&) {
                throw;
            } catch (const Datenbankfehler& f) {
                werfen(f.nummer,
                       QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                      "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde "
                                      "geändert. %3")
                           .arg(w.kommt.isEmpty() ? w.beiseite_von : w.kommt, v.schema, f.text));
            }
            break;
        }
        kennzeichnen(v, w.kennzeichen);
    });
    if (w.ausgang != Schemaausgang::ablehnen) bericht.anfuegen(w.text, w.uebernommen);
}
