// The name of a database's schema on the server, and what the server holds under it: the facts
// gathered under the one lock of what the database is, the decision taken from them alone
// (datenbank_schemawahl.h), then done, all in one transaction. The databases of the program folder
// were once named by the folder the settings gave them, which differs from workstation to
// workstation ("BIN/ARTIKEL.MDB" on one, "RELEASE/ARTIKEL.MDB" on another, or the folder of another
// workstation named in copied settings): each workstation found a schema of its own.
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"
#include "platform/datenbank_schemawahl.h"
#include "platform/wartezeit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>

using namespace datenbank_intern;

namespace {

// The server's names hold 63 bytes.
QString schemaname_kuerzen(QString name) {
    while (name.toUtf8().size() > 63) name.chop(1);
    return name;
}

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

// The name the settings give the databases of the program folder (Programmordner), without
// separators at its end; empty when none is set.
QString programmordnername() {
    QString name = pfad_nativ(datenbankserver().programmordner).trimmed();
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

QString server_schema_frueher(const QString& pfad) {
    const QFileInfo fi = datenbankdatei(pfad);
    return schemaname_kuerzen((fi.absoluteDir().dirName() + QLatin1Char('/') + fi.fileName()).toUpper());
}

QString server_schema(const QString& pfad) {
    if (!des_programmordners(pfad)) return server_schema_frueher(pfad);
    const QString name = programmordnername();
    return schemaname_kuerzen(
        ((name.isEmpty() ? QString() : name + QLatin1Char('/')) + datenbankdatei(pfad).fileName()).toUpper());
}

void datenbank_mandanten_nennen(const QStringList& mandanten) {
    std::lock_guard<std::mutex> l(register_sperre());
    mandantenschluessel().clear();
    for (const QString& m : mandanten)
        if (!m.trimmed().isEmpty()) mandantenschluessel() << m.trimmed().toUpper();
}

namespace {

// The name a database of the program folder goes by on every workstation without the setting
// Programmordner (its file name alone), when this workstation's setting gives it another; empty
// otherwise.
QString name_ohne_einstellung(const Verbindung& v) {
    if (programmordnername().isEmpty() || !des_programmordners(v.pfad)) return {};
    const QString ohne = schemaname_kuerzen(datenbankdatei(v.pfad).fileName().toUpper());
    return ohne == v.schema ? QString() : ohne;
}

// What the database is, the same on every workstation whatever its folders are called and whatever
// its settings say: a database of the program folder by its file name, any other by its folder's
// name and its file name (a client's by the client).
QString identitaet(const Verbindung& v) {
    return des_programmordners(v.pfad) ? schemaname_kuerzen(datenbankdatei(v.pfad).fileName().toUpper())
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
            werfen(DB_GESPERRT, QStringLiteral("Das Warten auf die Datenbank '%1', die ein anderer Arbeitsplatz "
                                               "gerade öffnet, wurde abgebrochen; sie wurde hier nicht geöffnet.")
                                    .arg(v.schema));
    }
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

QString tabelle_im_schema(const QString& schema, const QString& tabelle) {
    return name_sql(schema) + QLatin1Char('.') + name_sql(tabelle);
}

// The rows of a schema (the layer's own table aside); sperren: every table of it held against every
// other program to the end of the transaction first (a statement of one waiting meanwhile looks
// its tables up anew afterwards). A table that cannot be held or counted throws.
int64_t zeilen_zaehlen(const Verbindung& v, const QString& schema, bool sperren) {
    QStringList tabellen = schematabellen(v, schema);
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
// transaction usable).
void zaehlen(const Verbindung& v, Schemastand& s, bool sperren) {
    ausfuehren(v, QStringLiteral("SAVEPOINT zaehlen"));
    try {
        s.zeilen = zeilen_zaehlen(v, s.name, sperren);
        ausfuehren(v, QStringLiteral("RELEASE SAVEPOINT zaehlen"));
    } catch (const Datenbankfehler& f) {
        ausfuehren(v, QStringLiteral("ROLLBACK TO SAVEPOINT zaehlen"));
        s.fehlernummer = f.nummer;
        s.fehler = f.text;
    }
}

Schemastand nur_name(const QString& name) {
    Schemastand s;
    s.name = name;
    return s;
}

// What the server holds of the database of v under every name it may have, inside a transaction
// (under the lock of its identity, where it is to be acted on). sperren: the schemas a take-over
// would rename are held to the end of the transaction and counted so.
Schemabefund befund_sammeln(const Verbindung& v, bool anlegen, bool sperren) {
    Schemabefund b;
    b.anlegen = anlegen;
    b.des_programmordners = des_programmordners(v.pfad);
    if (b.des_programmordners) b.einstellung = programmordnername();
    b.eigen.name = v.schema;
    if (const QString ohne = name_ohne_einstellung(v); !ohne.isEmpty()) b.ohne_einstellung = nur_name(ohne);
    if (const QString alt = server_schema_frueher(v.pfad); alt != v.schema) b.frueher = nur_name(alt);
    {
        std::lock_guard<std::mutex> l(register_sperre());
        b.mandanten = mandantenschluessel();
    }
    b.lokale_datei = QFileInfo(v.pfad).isFile() && ist_sqlite_datei(v.pfad);
    // One question for every name: a schema renamed meanwhile is seen under the one or the other.
    const QString datei = QLatin1Char('/') + datenbankdatei(v.pfad).fileName().toUpper();
    QSqlQuery q =
        ausfuehren(v,
                   QStringLiteral("SELECT nspname, coalesce(obj_description(oid, 'pg_namespace'), '') FROM "
                                  "pg_namespace WHERE nspname IN (?, ?, ?) OR (? AND right(nspname, ?) = ?) "
                                  "OR strpos(nspname, '_ALT') > 0 ORDER BY nspname"),
                   {b.eigen.name, b.ohne_einstellung ? b.ohne_einstellung->name : b.eigen.name,
                    b.frueher ? b.frueher->name : b.eigen.name, b.des_programmordners, int(datei.size()), datei});
    while (q.next()) {
        const QString name = q.value(0).toString();
        Schemastand s = nur_name(name);
        s.da = true;
        s.kennzeichen = q.value(1).toString();
        b.vergeben << name;
        if (name == b.eigen.name)
            b.eigen = s;
        else if (b.ohne_einstellung && name == b.ohne_einstellung->name)
            b.ohne_einstellung = s;
        else if (b.frueher && name == b.frueher->name)
            b.frueher = s;
        else if (name.endsWith(datei) && b.des_programmordners)
            b.anderswo.push_back(s);
    }
    // The rows, where the decision weighs them: of the earlier name and the own one beside it, and
    // of every other folder's schema that may be the office's while none of the own names is there.
    if (b.frueher && b.frueher->da && (!b.des_programmordners || frueher_des_programmordners(b, *b.frueher, false))) {
        zaehlen(v, *b.frueher, sperren);
        if (b.eigen.da) zaehlen(v, b.eigen, sperren);
    }
    if (!b.eigen.da && !(b.ohne_einstellung && b.ohne_einstellung->da))
        for (Schemastand& s : b.anderswo)
            if (frueher_des_programmordners(b, s, true)) zaehlen(v, s, false);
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

// Each schema holds the rows the decision counted, held from now to the end of the transaction.
void wie_gezaehlt(const Verbindung& v, const QString& schema, const QString& vorher_name, int64_t vorher) {
    int64_t jetzt = 0;
    try {
        jetzt = zeilen_zaehlen(v, schema, true);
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

// The renames of a take-over, each schema's rows counted before and after.
void uebernehmen(const Verbindung& v, const Schemawahl& w) {
    const auto vorher = [&w](const QString& name) {
        for (const auto& [schema, anzahl] : w.zeilen)
            if (schema == name) return anzahl;
        return int64_t(0);
    };
    // A schema under another folder's name may be that folder's own database (a client's the list
    // does not name): its lock too, while it is renamed.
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
    if (!w.loeschen.isEmpty()) ausfuehren(v, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(name_sql(w.loeschen)));
}

// The schema of v is marked for what it is (where this user may: only the schema's owner may
// comment on it): a database of the program folder under the setting Programmordner, one named by
// its folder, or (neu: made or taken over just now) a database of the program folder by its file
// name, which carries no mark. A schema found keeps its marks, the setting's added.
void kennzeichnen(const Verbindung& v, bool neu) {
    QSqlQuery q = ausfuehren(v,
                             QStringLiteral("SELECT coalesce(obj_description(oid, 'pg_namespace'), ''), "
                                            "pg_has_role(nspowner, 'MEMBER') FROM pg_namespace WHERE nspname = ?"),
                             {v.schema});
    if (!q.next() || !q.value(1).toBool()) return;
    const QString vorher = q.value(0).toString();
    QString soll = vorher;
    if (!des_programmordners(v.pfad))
        soll = neu ? SCHEMA_NACH_ORDNER : vorher;
    else if (!programmordnername().isEmpty())
        soll = neu || vorher.isEmpty()                   ? SCHEMA_MIT_EINSTELLUNG
               : vorher.contains(SCHEMA_MIT_EINSTELLUNG) ? vorher
                                                         : vorher + QStringLiteral("; ") + SCHEMA_MIT_EINSTELLUNG;
    else if (neu)
        soll.clear();
    if (soll == vorher) return;
    // The mark kept may come from the server: a quote in it stays text (the statement takes no
    // bound value).
    ausfuehren(v, soll.isEmpty()
                      ? QStringLiteral("COMMENT ON SCHEMA %1 IS NULL").arg(name_sql(v.schema))
                      : QStringLiteral("COMMENT ON SCHEMA %1 IS '%2'")
                            .arg(name_sql(v.schema), QString(soll).replace(QLatin1Char('\''), QStringLiteral("''"))));
}

}  // namespace

QString datenbank_intern::vorhandenes_schema(Verbindung& v) {
    Schemawahl w;
    transaktion_ausfuehren(v, [&] { w = schema_waehlen(befund_sammeln(v, false, false)); });
    return w.vorhanden ? w.da_unter : QString();
}

void datenbank_intern::schema_entscheiden(Verbindung& v, bool anlegen, QString& bericht,
                                          const std::function<void()>& ohne_schema) {
    Schemawahl w;
    transaktion_ausfuehren(v, [&] {
        identitaet_sperren(v, identitaet(v));
        w = schema_waehlen(befund_sammeln(v, anlegen, true));
        switch (w.ausgang) {
        case Schemaausgang::ablehnen: werfen(w.fehlernummer, w.text);
        case Schemaausgang::finden: kennzeichnen(v, false); return;
        case Schemaausgang::anlegen:
        case Schemaausgang::datei_uebernehmen: ohne_schema(); break;
        case Schemaausgang::uebernehmen: try { uebernehmen(v, w);
            } catch (const Datenbankfehler& f) {
                werfen(f.nummer,
                       QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                      "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde "
                                      "geändert. %3")
                           .arg(w.kommt.isEmpty() ? w.beiseite_von : w.kommt, v.schema, f.text));
            }
            break;
        }
        kennzeichnen(v, true);
    });
    if (w.ausgang != Schemaausgang::uebernehmen || w.text.isEmpty()) return;
    if (!bericht.isEmpty()) bericht += QStringLiteral("\n\n");
    bericht += w.text;
}
