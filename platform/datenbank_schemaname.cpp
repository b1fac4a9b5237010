// The name of a database's schema on the server, and what the server holds under it, decided
// under one lock of the name. The databases of the program folder were once named by the folder
// the settings gave them, which differs from workstation to workstation ("BIN/ARTIKEL.MDB" on one,
// "RELEASE/ARTIKEL.MDB" on another, or the folder of another workstation named in copied
// settings): each workstation found a schema of its own.
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <map>
#include <mutex>
#include <set>
#include <vector>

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

namespace {

// The name a database of the program folder goes by on every workstation without the setting
// Programmordner (its file name alone), when this workstation's setting gives it another; empty
// otherwise.
QString name_ohne_einstellung(const Verbindung& v) {
    if (programmordnername().isEmpty() || !des_programmordners(v.pfad)) return {};
    const QString ohne = schemaname_kuerzen(datenbankdatei(v.pfad).fileName().toUpper());
    return ohne == v.schema ? QString() : ohne;
}

// Which of the names the server holds (one question for all, so that a schema another
// workstation renames meanwhile is seen under the one or the other).
std::set<QString> schemas_da(const Verbindung& v, const QStringList& namen) {
    QStringList platz;
    QVariantList werte;
    for (const QString& n : namen) {
        platz << QStringLiteral("?");
        werte << n;
    }
    std::set<QString> da;
    QSqlQuery q = ausfuehren(
        v,
        QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname IN (%1)").arg(platz.join(QLatin1String(", "))),
        werte);
    while (q.next()) da.insert(q.value(0).toString());
    return da;
}

bool schema_da(const Verbindung& v, const QString& name) { return schemas_da(v, {name}).count(name) > 0; }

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

// The rows of each table of a schema (the layer's own aside).
using Zeilenzahlen = std::map<QString, int64_t>;

int64_t summe(const Zeilenzahlen& z) {
    int64_t s = 0;
    for (const auto& [tabelle, anzahl] : z) s += anzahl;
    return s;
}

// Every table of the schema held against every other program to the end of the transaction (a
// statement of one waiting meanwhile looks its tables up anew afterwards), and its rows counted.
// A table that cannot be held or counted (no right, held by another program past the wait) stops
// the take-over: it throws, saying so.
Zeilenzahlen sperren_und_zaehlen(const Verbindung& v, const QString& schema) {
    try {
        const QStringList tabellen = schematabellen(v, schema);
        for (const QString& t : tabellen)
            ausfuehren(v, QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(tabelle_im_schema(schema, t)));
        Zeilenzahlen z;
        for (const QString& t : tabellen) {
            if (t.startsWith(QLatin1Char('$'))) continue;
            QSqlQuery q = ausfuehren(v, QStringLiteral("SELECT count(*) FROM %1").arg(tabelle_im_schema(schema, t)));
            if (!q.next()) werfen(DB_SERVERFEHLER, QStringLiteral("Die Tabelle %1 gab keine Zahl.").arg(t));
            z[t] = q.value(0).toLongLong();
        }
        return z;
    } catch (const Datenbankfehler& f) {
        werfen(f.nummer,
               QStringLiteral("Die Datensätze der Datenbank '%1' ließen sich nicht zählen: %2").arg(schema, f.text));
    }
}

// After the renames: the schema under its new name holds the rows it held before, table by table.
void nachzaehlen(const Verbindung& v, const QString& schema, const QString& vorher_name, const Zeilenzahlen& vorher) {
    const Zeilenzahlen jetzt = sperren_und_zaehlen(v, schema);
    if (jetzt != vorher)
        werfen(DB_SERVERFEHLER, QStringLiteral("Die Datenbank '%1' zählte unter dem Namen '%2' %3 Datensätze statt %4.")
                                    .arg(vorher_name, schema)
                                    .arg(summe(jetzt))
                                    .arg(summe(vorher)));
}

// A free name for a schema put aside: "_ALT" (then "_ALT2", ...) before the file's extension.
QString beiseite_name(const Verbindung& v, const QString& name) {
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    const bool endung = punkt > name.lastIndexOf(QLatin1Char('/'));
    const QString hinten = endung ? name.mid(punkt) : QString();
    for (int i = 1;; ++i) {
        const QString zusatz = QStringLiteral("_ALT") + (i > 1 ? QString::number(i) : QString()) + hinten;
        QString vorn = endung ? name.left(punkt) : name;
        while ((vorn + zusatz).toUtf8().size() > 63) vorn.chop(1);
        const QString kandidat = vorn + zusatz;
        if (!schema_da(v, kandidat)) return kandidat;
    }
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

// The mark of a schema that the layer made new and empty (a database created because none was
// found under its name): one that a workstation made while the office's database still lay
// under an earlier name, made in the race.
const QString NEU_ANGELEGT = QStringLiteral("zelvo: neu angelegt");
// The mark of a database of the program folder that goes by the name of the setting
// Programmordner: what a workstation without the setting finds beside its names is then known
// for the office's (it is said), not taken for a schema of the earlier naming (taken over).
const QString MIT_EINSTELLUNG = QStringLiteral("zelvo: Programmordner");

QString kennzeichen(const Verbindung& v, const QString& schema) {
    QSqlQuery q = ausfuehren(v,
                             QStringLiteral("SELECT obj_description(oid, 'pg_namespace') FROM pg_namespace "
                                            "WHERE nspname = ?"),
                             {schema});
    return q.next() ? q.value(0).toString() : QString();
}

bool neu_angelegt(const Verbindung& v, const QString& schema) {
    return kennzeichen(v, schema).startsWith(NEU_ANGELEGT);
}

// The schema this workstation works with goes by the name of the setting Programmordner: marked
// so (where this user may: only the schema's owner may).
void einstellung_vermerken(const Verbindung& v) {
    if (programmordnername().isEmpty() || !des_programmordners(v.pfad)) return;
    QSqlQuery q = ausfuehren(v,
                             QStringLiteral("SELECT coalesce(obj_description(oid, 'pg_namespace'), ''), "
                                            "pg_has_role(nspowner, 'MEMBER') FROM pg_namespace WHERE nspname = ?"),
                             {v.schema});
    if (!q.next() || !q.value(1).toBool()) return;
    const QString k = q.value(0).toString();
    if (k.contains(MIT_EINSTELLUNG)) return;
    ausfuehren(
        v, QStringLiteral("COMMENT ON SCHEMA %1 IS '%2'")
               .arg(name_sql(v.schema), k.isEmpty() ? MIT_EINSTELLUNG : k + QStringLiteral("; ") + MIT_EINSTELLUNG));
}

// The schema under the name after a take-over is the database every workstation works with: a
// mark of one made new goes (where this user may say so: only the schema's owner may).
void bestaetigen(const Verbindung& v, const QString& schema) {
    QSqlQuery q = ausfuehren(
        v, QStringLiteral("SELECT pg_has_role(nspowner, 'MEMBER') FROM pg_namespace WHERE nspname = ?"), {schema});
    if (q.next() && q.value(0).toBool() && neu_angelegt(v, schema))
        ausfuehren(v, QStringLiteral("COMMENT ON SCHEMA %1 IS NULL").arg(name_sql(schema)));
}

const QString JEDER_FINDET = QStringLiteral(
    "unter diesem Namen findet jeder Arbeitsplatz sie, wie auch immer sein "
    "Programmordner heißt.");

// The report of a schema of the earlier naming that took the name.
QString umbenannt_text(const QString& alt, const QString& neu) {
    return QStringLiteral(
               "Die Datenbank '%1' des Datenbankservers heißt jetzt '%2': %3 Ihre Daten sind unverändert. Programme "
               "älterer Versionen finden sie unter dem alten Namen nicht mehr; bitte alle Arbeitsplätze auf diesen "
               "Stand bringen.")
        .arg(alt, neu, JEDER_FINDET);
}

// Under the lock of the name: the schema of the earlier naming (alt, there) takes the name, or
// is put aside; the report of what was done. The rows of both are counted before and after.
QString uebernehmen(Verbindung& v, const QString& alt, bool neu_da) {
    const QString& neu = v.schema;
    // Both held from here to the end: no program writes into either meanwhile.
    const Zeilenzahlen alt_zeilen = sperren_und_zaehlen(v, alt);
    if (!neu_da) {
        schema_umbenennen(v, alt, neu);
        nachzaehlen(v, neu, alt, alt_zeilen);
        bestaetigen(v, neu);
        return umbenannt_text(alt, neu);
    }
    const Zeilenzahlen neu_zeilen = sperren_und_zaehlen(v, neu);
    const bool neu_leer = summe(neu_zeilen) == 0;
    if (summe(alt_zeilen) > 0 && (neu_leer || neu_angelegt(v, neu))) {
        // The schema of the name is empty, or was made new by a workstation that did not find
        // this one: the rows of the earlier one serve. An empty one goes when it was made new
        // (else it is put aside); one made new that got rows meanwhile is kept whole beside it.
        if (neu_leer) {
            const QString leer = beiseite_name(v, neu);
            schema_umbenennen(v, neu, leer);
            schema_umbenennen(v, alt, neu);
            stand_ueber(v, neu, leer);
            nachzaehlen(v, neu, alt, alt_zeilen);
            bestaetigen(v, neu);
            if (neu_angelegt(v, leer)) {
                ausfuehren(v, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(name_sql(leer)));
                return umbenannt_text(alt, neu);
            }
            return umbenannt_text(alt, neu) +
                   QStringLiteral(
                       " Die leere Datenbank, die ein anderer Arbeitsplatz unter '%1' angelegt hatte, liegt "
                       "unter '%2'.")
                       .arg(neu, leer);
        }
        const QString beiseite = beiseite_name(v, neu);
        schema_umbenennen(v, neu, beiseite);
        schema_umbenennen(v, alt, neu);
        stand_ueber(v, neu, beiseite);
        nachzaehlen(v, neu, alt, alt_zeilen);
        nachzaehlen(v, beiseite, neu, neu_zeilen);
        bestaetigen(v, neu);
        return umbenannt_text(alt, neu) +
               QStringLiteral(
                   " Ein anderer Arbeitsplatz, der sie noch nicht fand, hatte unter '%1' eine neue Datenbank "
                   "angelegt; sie liegt mit ihren %2 Datensätzen unverändert unter '%3' und wird nicht mehr benutzt. "
                   "Was dort eingegeben wurde, muss von Hand übernommen werden.")
                   .arg(neu)
                   .arg(summe(neu_zeilen))
                   .arg(beiseite);
    }
    bestaetigen(v, neu);
    if (summe(alt_zeilen) == 0 && neu_angelegt(v, alt)) {
        // Made empty under the earlier name by a workstation of this version, and empty still.
        ausfuehren(v, QStringLiteral("DROP SCHEMA %1 CASCADE").arg(name_sql(alt)));
        return {};
    }
    const QString beiseite = beiseite_name(v, alt);
    schema_umbenennen(v, alt, beiseite);
    nachzaehlen(v, beiseite, alt, alt_zeilen);
    return QStringLiteral(
               "Auf dem Datenbankserver gab es neben der Datenbank '%2', die jeder Arbeitsplatz findet, noch die "
               "Datenbank '%1', benannt nach dem Ordner, in dem dieser Arbeitsplatz sie suchte. Benutzt wird '%2'. Die "
               "Datenbank '%1' heißt jetzt '%3' und wird nicht mehr benutzt; ihre Daten sind dort unverändert und "
               "müssen, wo sie fehlen, von Hand übernommen werden.")
        .arg(alt, neu, beiseite);
}

// The setting Programmordner names a schema the server lacks, while the database lies under the
// name every workstation without the setting finds: said, naming both, and nothing is made.
[[noreturn]] void einstellung_melden(const Verbindung& v, const QString& ohne) {
    werfen(DB_DATEI_NICHT_GEFUNDEN,
           QStringLiteral(
               "Die Einstellung Programmordner=%1 (ZELVO_S.INI, Abschnitt [Datenbankserver]) nennt die Datenbank "
               "'%2', die es auf dem Datenbankserver nicht gibt; die Daten liegen unter '%3'. Es wurde keine neue "
               "Datenbank angelegt. Damit dieser Arbeitsplatz sie findet, bitte die Einstellung Programmordner "
               "entfernen (oder die Datenbank auf dem Datenbankserver unter den neuen Namen bringen lassen und die "
               "Einstellung auf allen Arbeitsplätzen gleich setzen).")
               .arg(programmordnername(), v.schema, ohne));
}

// The schemas of this database's file under the name of a folder that hold rows: one of the
// earlier naming (a program folder of another name), or one a workstation with the setting
// Programmordner made (marked as made new). A schema whose rows cannot be read counts as holding
// some, and as made new (it is not taken over).
struct Anderswo {
    QString schema;
    bool mit_einstellung = false;  // made under the setting (or not readable)
};
std::vector<Anderswo> anderswo_mit_zeilen(const Verbindung& v, const QStringList& gesucht) {
    const QString datei = QLatin1Char('/') + datenbankdatei(v.pfad).fileName().toUpper();
    QSqlQuery q =
        ausfuehren(v, QStringLiteral("SELECT nspname FROM pg_namespace WHERE right(nspname, ?) = ? ORDER BY nspname"),
                   {int(datei.size()), datei});
    QStringList kandidaten;
    while (q.next()) {
        const QString n = q.value(0).toString();
        if (!gesucht.contains(n)) kandidaten << n;
    }
    std::vector<Anderswo> mit_zeilen;
    for (const QString& schema : kandidaten) {
        try {
            bool zeilen = false;
            for (const QString& t : schematabellen(v, schema)) {
                if (t.startsWith(QLatin1Char('$'))) continue;
                QSqlQuery e =
                    ausfuehren(v, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(tabelle_im_schema(schema, t)));
                if (!e.next() || e.value(0).toBool()) {
                    zeilen = true;
                    break;
                }
            }
            if (!zeilen) continue;
            // Made new by this version without the setting: a client's database, or one of
            // another folder, that only shares the file name.
            const QString k = kennzeichen(v, schema);
            if (k.startsWith(NEU_ANGELEGT) && !k.contains(MIT_EINSTELLUNG)) continue;
            mit_zeilen.push_back({schema, k.contains(MIT_EINSTELLUNG)});
        } catch (const Datenbankfehler&) {
            // The transaction is spoilt by the failed read: the others stay unread.
            mit_zeilen.push_back({schema, true});
            break;
        }
    }
    return mit_zeilen;
}

// A workstation without the setting Programmordner finds none of its names, while data of this
// database lie under a folder's name, and not one schema of the earlier naming alone: said,
// naming them, and nothing is made (an empty database beside the office's would look like lost
// data, and take the next rows apart from it).
[[noreturn]] void anderswo_melden(const Verbindung& v, const std::vector<Anderswo>& dort) {
    QStringList genannt;
    for (const Anderswo& a : dort) genannt << QLatin1Char('\'') + a.schema + QLatin1Char('\'');
    werfen(
        DB_DATEI_NICHT_GEFUNDEN,
        QStringLiteral(
            "Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; Daten dieser Datenbank liegen unter %2. "
            "Es wurde keine neue Datenbank angelegt. Damit dieser Arbeitsplatz sie findet, bitte in ZELVO_S.INI, "
            "Abschnitt [Datenbankserver], die Einstellung Programmordner auf den Namen vor dem Schrägstrich "
            "setzen (Programmordner=%3), wie auf den anderen Arbeitsplätzen.")
            .arg(v.schema, genannt.join(QStringLiteral(", ")), dort.front().schema.section(QLatin1Char('/'), 0, -2)));
}

// The lock of a schema's name, to the end of the transaction: one workstation at a time decides
// what lies under the name (takes a schema over under it or makes it), whatever its program
// folder is called, and the next finds what it did.
void namen_sperren(const Verbindung& v) {
    ausfuehren(v, QStringLiteral("SELECT pg_advisory_xact_lock(7067, hashtext(?))"), {v.schema});
}

}  // namespace

QString datenbank_intern::vorhandenes_schema(const Verbindung& v) {
    QStringList namen{v.schema, server_schema_frueher(v.pfad)};
    if (const QString ohne = name_ohne_einstellung(v); !ohne.isEmpty()) namen << ohne;
    const std::set<QString> da = schemas_da(v, namen);
    for (const QString& n : namen)
        if (da.count(n) > 0) return n;
    // Without the setting, the only schema of the earlier naming with rows under a program
    // folder of another name is there too: opening takes it over.
    if (programmordnername().isEmpty() && des_programmordners(v.pfad)) {
        const std::vector<Anderswo> dort = anderswo_mit_zeilen(v, namen);
        if (dort.size() == 1 && !dort.front().mit_einstellung) return dort.front().schema;
    }
    return {};
}

void datenbank_intern::neu_angelegt_kennzeichnen(Verbindung& v) {
    ausfuehren(v, QStringLiteral("COMMENT ON SCHEMA %1 IS '%2'").arg(name_sql(v.schema), NEU_ANGELEGT));
}

void datenbank_intern::schema_entscheiden(Verbindung& v, bool anlegen, QString& bericht,
                                          const std::function<void()>& ohne_schema) {
    const QString alt = server_schema_frueher(v.pfad);
    const QString ohne = name_ohne_einstellung(v);
    QString text;
    const auto entscheiden = [&] {
        QStringList namen{v.schema};
        if (alt != v.schema) namen << alt;
        if (!ohne.isEmpty()) namen << ohne;
        const std::set<QString> da = schemas_da(v, namen);
        bool neu_da = da.count(v.schema) > 0;
        const bool alt_da = alt != v.schema && da.count(alt) > 0;
        if (anlegen && (neu_da || alt_da))
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   QStringLiteral("Die Datenbank '%1' gibt es schon.").arg(neu_da ? v.schema : alt));
        if (!neu_da && !ohne.isEmpty() && da.count(ohne) > 0) einstellung_melden(v, ohne);
        const auto uebernommen = [&](const QString& frueher) {
            try {
                text = uebernehmen(v, frueher, neu_da);
            } catch (const Datenbankfehler& f) {
                werfen(f.nummer,
                       QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                      "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde "
                                      "geändert. %3")
                           .arg(frueher, v.schema, f.text));
            }
        };
        if (alt_da) uebernommen(alt);
        if (neu_da || alt_da) return;
        if (programmordnername().isEmpty() && des_programmordners(v.pfad)) {
            // Without the setting: the database of the program folder under the earlier naming of
            // a program folder of another name is taken over as this workstation's own would be,
            // where it is the only one with rows; any other data of it elsewhere are said.
            const std::vector<Anderswo> dort = anderswo_mit_zeilen(v, namen);
            if (!anlegen && dort.size() == 1 && !dort.front().mit_einstellung) {
                uebernommen(dort.front().schema);
                return;
            }
            if (!dort.empty()) anderswo_melden(v, dort);
        }
        ohne_schema();
    };
    // The mark under the lock too: two workstations opening at once never write it together.
    transaktion_ausfuehren(v, [&] {
        namen_sperren(v);
        entscheiden();
        einstellung_vermerken(v);
    });
    if (text.isEmpty()) return;
    if (!bericht.isEmpty()) bericht += QStringLiteral("\n\n");
    bericht += text;
}
