// The name of a database's schema on the server, and a schema of the earlier naming taken
// over under it. The databases of the program folder were once named by the program folder's
// own name, which differs from workstation to workstation ("BIN/ARTIKEL.MDB" on one,
// "RELEASE/ARTIKEL.MDB" on another): each workstation found a schema of its own.
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <utility>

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

}  // namespace

QString server_schema_frueher(const QString& pfad) {
    const QFileInfo fi = datenbankdatei(pfad);
    return schemaname_kuerzen((fi.absoluteDir().dirName() + QLatin1Char('/') + fi.fileName()).toUpper());
}

QString server_schema(const QString& pfad) {
    const QFileInfo fi = datenbankdatei(pfad);
    if (!ist_programmordner(fi.absolutePath())) return server_schema_frueher(pfad);
    QString name = pfad_nativ(datenbankserver().programmordner).trimmed();
    while (name.endsWith(QLatin1Char('/'))) name.chop(1);
    return schemaname_kuerzen(((name.isEmpty() ? QString() : name + QLatin1Char('/')) + fi.fileName()).toUpper());
}

namespace {

// Which of the two schemas the server holds.
std::pair<bool, bool> schemas_da(const Verbindung& v, const QString& erstes, const QString& zweites) {
    bool eins = false;
    bool zwei = false;
    QSqlQuery q =
        ausfuehren(v, QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname IN (?, ?)"), {erstes, zweites});
    while (q.next()) {
        const QString n = q.value(0).toString();
        eins = eins || n == erstes;
        zwei = zwei || n == zweites;
    }
    return {eins, zwei};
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

// Whether no table of the schema holds a row (the layer's own aside).
bool schema_leer(const Verbindung& v, const QString& schema) {
    for (const QString& t : schematabellen(v, schema)) {
        if (t.startsWith(QLatin1Char('$'))) continue;
        QSqlQuery q = ausfuehren(v, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(tabelle_im_schema(schema, t)));
        if (q.next()) return false;
    }
    return true;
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
        if (!schemas_da(v, kandidat, kandidat).first) return kandidat;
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

const QString JEDER_FINDET = QStringLiteral(
    "unter diesem Namen findet jeder Arbeitsplatz sie, wie auch immer sein "
    "Programmordner heißt.");

// Under the lock of the name: the schema of the earlier naming (alt, there) takes the name, or
// is put aside; the report of what was done.
QString uebernehmen(Verbindung& v, const QString& alt) {
    const auto [neu_da, alt_da] = schemas_da(v, v.schema, alt);
    if (!alt_da) return {};  // another workstation took it over meanwhile
    if (!neu_da) {
        schema_umbenennen(v, alt, v.schema);
        return QStringLiteral(
                   "Die Datenbank '%1' des Datenbankservers heißt jetzt '%2': %3 Ihre Daten sind unverändert. "
                   "Programme älterer Versionen finden sie unter dem alten Namen nicht mehr; bitte alle "
                   "Arbeitsplätze auf diesen Stand bringen.")
            .arg(alt, v.schema, JEDER_FINDET);
    }
    // Both: no program writes into the schema of the name until this transaction ends, and
    // a statement of one waiting meanwhile looks its tables up anew afterwards.
    for (const QString& t : schematabellen(v, v.schema))
        ausfuehren(v, QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(tabelle_im_schema(v.schema, t)));
    if (schema_leer(v, v.schema) && !schema_leer(v, alt)) {
        // Made empty by a workstation that started before this one took its schema over.
        const QString leer = beiseite_name(v, v.schema);
        schema_umbenennen(v, v.schema, leer);
        schema_umbenennen(v, alt, v.schema);
        stand_ueber(v, v.schema, leer);
        return QStringLiteral(
                   "Die Datenbank '%1' des Datenbankservers heißt jetzt '%2': %3 Ihre Daten sind unverändert. "
                   "Die leere Datenbank, die ein anderer Arbeitsplatz unter '%2' angelegt hatte, liegt unter "
                   "'%4'.")
            .arg(alt, v.schema, JEDER_FINDET, leer);
    }
    const QString beiseite = beiseite_name(v, alt);
    schema_umbenennen(v, alt, beiseite);
    return QStringLiteral(
               "Auf dem Datenbankserver gab es neben der Datenbank '%2', die jeder Arbeitsplatz findet, noch die "
               "Datenbank '%1', benannt nach dem Programmordner dieses Arbeitsplatzes. Benutzt wird '%2'. Die "
               "Datenbank '%1' heißt jetzt '%3' und wird nicht mehr benutzt; ihre Daten sind dort unverändert und "
               "müssen, wo sie fehlen, von Hand übernommen werden.")
        .arg(alt, v.schema, beiseite);
}

}  // namespace

QString datenbank_intern::vorhandenes_schema(const Verbindung& v) {
    const QString alt = server_schema_frueher(v.pfad);
    if (alt == v.schema) return schema_vorhanden(v) ? v.schema : QString();
    // One question for both names: a schema another workstation renames meanwhile is seen
    // under the one or the other.
    const auto [neu_da, alt_da] = schemas_da(v, v.schema, alt);
    return neu_da ? v.schema : alt_da ? alt : QString();
}

namespace {

// The lock of a schema's name, to the end of the transaction: one workstation at a time takes
// a schema over under the name or makes it, whatever its program folder is called, and the
// next finds what it did.
void namen_sperren(const Verbindung& v) {
    ausfuehren(v, QStringLiteral("SELECT pg_advisory_xact_lock(7067, hashtext(?))"), {v.schema});
}

}  // namespace

void datenbank_intern::neues_schema_pruefen(Verbindung& v) {
    namen_sperren(v);
    if (const QString da = vorhandenes_schema(v); !da.isEmpty())
        werfen(DB_DATEI_NICHT_OEFFNEN, QStringLiteral("Die Datenbank '%1' gibt es schon.").arg(da));
}

void datenbank_intern::frueheres_schema_uebernehmen(Verbindung& v, QString& bericht) {
    const QString alt = server_schema_frueher(v.pfad);
    if (alt == v.schema || !schemas_da(v, v.schema, alt).second) return;
    QString text;
    try {
        transaktion_ausfuehren(v, [&] {
            namen_sperren(v);
            text = uebernehmen(v, alt);
        });
    } catch (const Datenbankfehler& f) {
        werfen(f.nummer, QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                        "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde "
                                        "geändert. %3")
                             .arg(alt, v.schema, f.text));
    }
    if (text.isEmpty()) return;
    if (!bericht.isEmpty()) bericht += QStringLiteral("\n\n");
    bericht += text;
}
