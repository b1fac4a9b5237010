// Taking over a Jet file of an older installation: read once with the programs of
// mdbtools (started with an argument list, never through a shell), written into the
// database that takes its place, the original kept beside it under a name of its own.
// Nothing is ever written in the Jet format.
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"
#include "platform/programmstart.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

using namespace datenbank_intern;

namespace {

// Describes how one particular file is read. jet_uebernehmen fills it once and passes it to lesen
// for each program run; a JET3 answer from mdb-ver then replaces the two conversions and adds an
// environment entry.
struct Jetlesung {
    QString pfad;
    bool jet3 = false;
    // Entries of the form NAME=value that lesen hands on with each program it starts.
    QStringList umgebung;
    std::function<QString(const QByteArray&)> dekodieren;
    // A table name as the programs take it back on their command line.
    std::function<QString(const QString&)> name_fuer_programm;
};

// Looks the program up anew at each call and returns its path. The path is never empty, since a
// missing program ends in an error that names the package to install.
QString werkzeug(const QString& name, const QString& datei) {
    const QString p = programm_finden(name);
    if (p.isEmpty())
        werfen(DB_ISAM_FEHLT,
               QStringLiteral(
                   "Die Datenbank %1 ist noch eine Datei im alten Jet-Format. Um sie zu übernehmen, bitte das "
                   "Paket mdbtools installieren (apt-get install mdbtools). Die Datei bleibt bis dahin unverändert.")
                   .arg(QDir::toNativeSeparators(datei)));
    return p;
}

// Runs one program on the file and returns its standard output, decoded by the current
// j.dekodieren. A program that does not start or ends with a code other than 0 is an error, so
// callers go on with the output of a successful run.
QString lesen(const Jetlesung& j, const QString& programm, const QStringList& argumente,
              QString* fehlerstrom = nullptr) {
    const Programmergebnis e = programm_ausfuehren(werkzeug(programm, j.pfad), argumente, j.umgebung);
    // Filled before the exit code is looked at, so a caller also gets the warnings of a run that
    // ended with 0. The export of the rows depends on this.
    if (fehlerstrom) *fehlerstrom = j.dekodieren(e.fehlerausgabe).trimmed();
    if (!e.gestartet || e.code != 0) {
        // The reason in the message is the program's own error text. If that is empty, the exit
        // code stands in for it, as in "Rückgabewert 1".
        QString grund = e.gestartet ? j.dekodieren(e.fehlerausgabe).trimmed() : QStringLiteral("nicht gestartet");
        if (grund.isEmpty()) grund = QStringLiteral("Rückgabewert %1").arg(e.code);
        werfen(DB_UNBEKANNTES_FORMAT,
               QStringLiteral("Die Jet-Datei %1 kann nicht gelesen werden (%2: %3). Sie bleibt unverändert.")
                   .arg(QDir::toNativeSeparators(j.pfad), programm, grund));
    }
    return j.dekodieren(e.ausgabe);
}

// Maps a type name of the "access" schema to a field type. groesse is set to 0 first and gets
// another value for the text cases alone: "Text (50)" gives Text with 50, "Memo" gives 0.
Feldtyp jet_typ(const QString& name, int& groesse) {
    const QString n = name.trimmed();
    groesse = 0;
    if (n.startsWith(QLatin1String("Text"))) {
        static const QRegularExpression zahl(QStringLiteral("\\((\\d+)\\)"));
        const auto m = zahl.match(n);
        // "Text" without a number in parentheses gets 255. So does a number that is 0 or too large
        // for an int, because toInt then returns 0.
        groesse = m.hasMatch() ? m.captured(1).toInt() : 255;
        if (groesse <= 0) groesse = 255;
        return Feldtyp::Text;
    }
    if (n.startsWith(QLatin1String("Memo"))) return Feldtyp::Memo;
    if (n == QLatin1String("Boolean")) return Feldtyp::JaNein;
    if (n == QLatin1String("Byte")) return Feldtyp::Byte;
    if (n == QLatin1String("Integer")) return Feldtyp::Integer;
    if (n == QLatin1String("Long Integer")) return Feldtyp::Long;
    if (n == QLatin1String("Currency")) return Feldtyp::Waehrung;
    if (n == QLatin1String("Single")) return Feldtyp::Single;
    // Numeric is matched by its beginning, as precision and scale may follow the name. Its values
    // are kept as Double.
    if (n == QLatin1String("Double") || n.startsWith(QLatin1String("Numeric"))) return Feldtyp::Double;
    if (n == QLatin1String("DateTime")) return Feldtyp::Datum;
    if (n == QLatin1String("Replication ID")) {
        // A GUID written with braces takes 38 characters: 32 hex digits, 4 hyphens and 2 braces.
        groesse = 38;
        return Feldtyp::Text;
    }
    // A type name not matched above is taken as binary, and jet_wert then reads its cells as hex
    // digits.
    return Feldtyp::Binaer;
}

// Takes off either kind of quoting the two schema outputs use: [Kunden Alt] becomes Kunden Alt,
// and "a""b" becomes a"b. A name without quoting comes back trimmed.
QString name_ohne_klammern(QString s) {
    s = s.trimmed();
    if (s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'))) s = s.mid(1, s.size() - 2);
    if (s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return s;
}

// The tables of the "access" schema output: names, Jet types and sizes.
std::vector<Tabellendefinition> schema_lesen(const QString& text) {
    std::vector<Tabellendefinition> tabellen;
    // Points at the table whose lines are being read, null between tables. It points into the
    // vector, which push_back may move, so it has to be set again after each new table.
    Tabellendefinition* t = nullptr;
    // A column line is a tab, the name in brackets, tabs, the type and perhaps a comma. A line
    // with [Preis] and "Currency," gives "[Preis]" and "Currency"; the type is matched lazily so
    // that the comma stays out of it.
    static const QRegularExpression spalte(QStringLiteral("^\\t(\\[.*\\])\\t+(.*?),?\\s*$"));
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1String("CREATE TABLE "))) {
            tabellen.push_back({name_ohne_klammern(zeile.mid(13)), {}, {}});
            t = &tabellen.back();
            continue;
        }
        if (!t) continue;
        // The end of the column list. Lines up to the next CREATE TABLE are skipped, so none of
        // them can be taken for a field.
        if (zeile.startsWith(QLatin1String(");"))) {
            t = nullptr;
            continue;
        }
        const auto m = spalte.match(zeile);
        if (!m.hasMatch()) continue;
        Felddefinition f;
        f.name = name_ohne_klammern(m.captured(1));
        f.typ = jet_typ(m.captured(2), f.groesse);
        t->felder.push_back(f);
    }
    return tabellen;
}

// Finds a table by name without regard to case, or returns null. The pointer goes into the vector
// and holds only as long as no table is added or removed.
Tabellendefinition* tabelle_zu(std::vector<Tabellendefinition>& ts, const QString& name) {
    for (Tabellendefinition& t : ts)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Splits the column list of an index into plain names: "Name", "Ort" DESC gives Name and Ort. The
// sort direction is dropped, as the index definitions built from this list hold field names alone.
QStringList namensliste(const QString& s) {
    QStringList namen;
    for (const QString& teil : s.split(QLatin1Char(','))) {
        QString n = teil.trimmed();
        if (n.endsWith(QLatin1String(" DESC"))) n.chop(5);
        namen << name_ohne_klammern(n);
    }
    return namen;
}

// Counters and indexes from the "postgres" schema output (it alone writes them).
void zaehler_und_indexe_lesen(const QString& text, std::vector<Tabellendefinition>& tabellen) {
    // The tables, fields and types are already there from the "access" output. This pass adds to
    // them and creates no table, so a name it cannot find is passed over.
    Tabellendefinition* t = nullptr;
    static const QRegularExpression spalte(QStringLiteral("^\\t(\".*\")\\t+SERIAL"));
    static const QRegularExpression index(
        QStringLiteral("^CREATE (UNIQUE )?INDEX (\".*\") ON (\".*\") \\((.*)\\);\\s*$"));
    static const QRegularExpression schluessel(
        QStringLiteral("^ALTER TABLE (\".*\") ADD CONSTRAINT (\".*\") PRIMARY KEY \\((.*)\\);\\s*$"));
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1String("CREATE TABLE "))) {
            QString n = zeile.mid(13).trimmed();
            if (n.startsWith(QLatin1String("IF NOT EXISTS "))) n = n.mid(14);
            // Null for a table that is not in the list; the column lines that follow are then
            // skipped by the test on t.
            t = tabelle_zu(tabellen, name_ohne_klammern(n));
            continue;
        }
        if (auto m = spalte.match(zeile); m.hasMatch() && t) {
            // SERIAL marks a counter. The field must also be a Long by the first pass, so a
            // disagreement between the two outputs leaves it an ordinary field.
            for (Felddefinition& f : t->felder)
                if (f.name.compare(name_ohne_klammern(m.captured(1)), Qt::CaseInsensitive) == 0 &&
                    f.typ == Feldtyp::Long)
                    f.zaehler = true;
            continue;
        }
        if (auto m = index.match(zeile); m.hasMatch()) {
            Tabellendefinition* it = tabelle_zu(tabellen, name_ohne_klammern(m.captured(3)));
            if (!it) continue;
            QString n = name_ohne_klammern(m.captured(2));
            // The output puts the table's name in front of the index name and _idx behind it; both
            // are taken off again. Kunden_Ort_idx on the table Kunden becomes Ort.
            if (n.startsWith(it->name + QLatin1Char('_'), Qt::CaseInsensitive)) n = n.mid(it->name.size() + 1);
            if (n.endsWith(QLatin1String("_idx"))) n.chop(4);
            Indexdefinition ix{n, {}, !m.captured(1).isEmpty()};
            // Each name is looked up in the table, so the index carries the spelling of the field
            // definition. Names that are not found are left out, and an index left with no field
            // is not added.
            for (const QString& f : namensliste(m.captured(4)))
                if (const Felddefinition* fd = it->feld(f)) ix.felder << fd->name;
            if (!ix.felder.isEmpty()) it->indexe.push_back(ix);
            continue;
        }
        if (auto m = schluessel.match(zeile); m.hasMatch()) {
            Tabellendefinition* it = tabelle_zu(tabellen, name_ohne_klammern(m.captured(1)));
            if (!it) continue;
            // The primary key becomes a unique index under the fixed name PrimaryKey, whatever the
            // constraint is called in the output.
            Indexdefinition ix{QStringLiteral("PrimaryKey"), {}, true};
            for (const QString& f : namensliste(m.captured(3)))
                if (const Felddefinition* fd = it->feld(f)) ix.felder << fd->name;
            if (!ix.felder.isEmpty()) it->indexe.push_back(ix);
        }
    }
    // Two counters in one table cannot be: the first keeps the attribute.
    for (Tabellendefinition& tab : tabellen) {
        bool schon = false;
        for (Felddefinition& f : tab.felder) {
            if (f.zaehler && schon) f.zaehler = false;
            schon = schon || f.zaehler;
        }
    }
}

// The rows of mdb-export's CSV output: fields by comma, texts in double quotes with
// doubled quotes inside; an empty unquoted field is Null.
std::vector<QStringList> csv_lesen(const QString& text, std::vector<std::vector<char>>& zitiert) {
    // The result and zitiert grow together: zitiert[r][i] tells whether field i of row r stood in
    // quotes. jet_wert needs this to tell an empty text from Null, since both arrive here as an
    // empty string.
    std::vector<QStringList> zeilen;
    QStringList zeile;
    std::vector<char> z;
    QString feld;
    // While in_zitat is set, commas and line ends belong to the text. war_zitat remembers past the
    // closing quote that the field had one, until feld_ende records it.
    bool in_zitat = false, war_zitat = false, feld_begonnen = false;
    auto feld_ende = [&] {
        zeile << feld;
        z.push_back(war_zitat ? 1 : 0);
        feld.clear();
        war_zitat = false;
        feld_begonnen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (in_zitat) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row inside a text stand for one, and the second is skipped:
                // "a""b" gives a"b. A single one closes the text.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    feld += c;
                    ++i;
                } else {
                    in_zitat = false;
                }
            } else {
                feld += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            in_zitat = true;
            war_zitat = true;
            feld_begonnen = true;
        } else if (c == QLatin1Char(',')) {
            feld_ende();
            feld_begonnen = true;
        } else if (c == QLatin1Char('\n')) {
            if (feld_begonnen || !feld.isEmpty() || !zeile.isEmpty()) {
                feld_ende();
                zeilen.push_back(zeile);
                zitiert.push_back(z);
            }
            zeile.clear();
            z.clear();
        } else if (c != QLatin1Char('\r')) {
            feld += c;
            feld_begonnen = true;
        }
    }
    // The last row may come without a line end and still has to be added.
    if (feld_begonnen || !feld.isEmpty() || !zeile.isEmpty()) {
        feld_ende();
        zeilen.push_back(zeile);
        zitiert.push_back(z);
    }
    return zeilen;
}

// "yyyy-mm-dd hh:mm:ss" as a day number from 30.12.1899 with the time as its fraction;
// a day 0 of a month is the last day before it, as the reader writes some old dates.
std::optional<double> tageszahl(const QString& s) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})(?: (\\d{1,2}):(\\d{2}):(\\d{2}))?$"));
    const auto m = form.match(s.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // A missing time leaves its captures empty, which toInt turns into 0, so a date alone means
    // midnight.
    const int jahr = m.captured(1).toInt(), monat = m.captured(2).toInt(), tag = m.captured(3).toInt();
    // Validity is checked on the first of the month, because QDate would reject a day 0. The day
    // is then added as tag - 1, so 1850-03-00 becomes 28 February 1850.
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid() || tag > 31) return std::nullopt;
    const double tage = static_cast<double>(erster.toJulianDay() + tag - 1 - QDate(1899, 12, 30).toJulianDay());
    const double zeit = (m.captured(4).toInt() * 3600 + m.captured(5).toInt() * 60 + m.captured(6).toInt()) / 86400.0;
    // The time counts away from zero, also before the starting day. 1900-01-01 12:00:00 is day 2
    // and gives 2.5; 1899-12-29 06:00:00 is day -1 and gives -1.25, not -0.75.
    return tage < 0 ? tage - zeit : tage + zeit;
}

// The programs print a date they cannot convert (before 1899 or after the year 2637) as
// day 0 of January 1900: such a cell is not taken as the day before.
bool unlesbares_datum(const QString& roh) { return roh.trimmed().startsWith(QLatin1String("1900-01-00")); }

// Turns one CSV cell into the value to be stored. An empty unquoted cell is Null for each type. A
// date or number that cannot be read also becomes Null but raises ungelesen, so the caller can
// report it instead of losing it silently.
QVariant jet_wert(const Felddefinition& f, const QString& roh, bool zitiert, int& ungelesen) {
    if (roh.isEmpty() && !zitiert) return QVariant();
    switch (f.typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo: return roh;
    // Fits the option -b hex with which the export is called; the two must be changed together.
    case Feldtyp::Binaer: return QByteArray::fromHex(roh.toLatin1());
    case Feldtyp::Datum: {
        // The check has to come first: tageszahl accepts a day 0 and would turn 1900-01-00 into 31
        // December 1899, a date that looks real.
        const auto t = unlesbares_datum(roh) ? std::nullopt : tageszahl(roh);
        if (!t) {
            ++ungelesen;
            return QVariant();
        }
        return *t;
    }
    // True is -1, as in Jet itself; anything but "0" counts as true.
    case Feldtyp::JaNein: return roh.trimmed() == QLatin1String("0") ? 0 : -1;
    default: {
        bool ok = false;
        const double d = roh.trimmed().toDouble(&ok);
        if (!ok) {
            ++ungelesen;
            return QVariant();
        }
        return d;
    }
    }
}

// Removes a database file together with the -wal and -shm files that SQLite may leave beside it.
// Files that are not there do no harm, as the results are ignored.
void weg(const QString& p) {
    QFile::remove(p);
    QFile::remove(p + QStringLiteral("-wal"));
    QFile::remove(p + QStringLiteral("-shm"));
}

}  // namespace

namespace datenbank_intern {

// Finds a free name in the same directory. Lager.mdb with _alt_Jet becomes Lager_alt_Jet.mdb, then
// Lager_alt_Jet2.mdb, Lager_alt_Jet3.mdb and so on. Staying in the directory matters to the
// caller, as a hard link cannot cross file systems.
QString alter_dateiname(const QString& pfad, const QString& zusatz) {
    const QFileInfo fi(pfad);
    const QString basis = fi.completeBaseName(), endung = fi.suffix();
    for (int n = 1;; ++n) {
        const QString name = basis + zusatz + (n > 1 ? QString::number(n) : QString()) +
                             (endung.isEmpty() ? QString() : QLatin1Char('.') + endung);
        const QString p = fi.absoluteDir().filePath(name);
        if (!name_vergeben(p)) return p;
    }
}

// Tells a Jet file by its header, not by its extension. A file the engine holds is answered with
// false before it is opened, and one that cannot be opened is no Jet file either.
bool ist_jet_datei(const QString& pfad) {
    if (datei_von_engine_gehalten(pfad)) return false;
    QFile f;
    if (!datei_lesend_oeffnen(f, pfad)) return false;
    const QByteArray kopf = f.read(32);
    // The mark follows 4 bytes and is 15 characters long, so at least 19 bytes must have been
    // read; a shorter or empty file gives false.
    return kopf.size() >= 19 && kopf.mid(4, 15) == QByteArray("Standard Jet DB");
}

// Reads the whole file into memory and checks it before writing anything, so a refusal up to that
// point leaves both the file and the target as they were. Then it fills either a schema on the
// server or a new file that takes the old one's place. Returns the report for the user; failures
// leave by exception.
QString jet_uebernehmen(const QString& pfad, bool server, bool vertraulich) {
    melden(QStringLiteral("import"), pfad, QString());
    if (server) {
        // Asked before the long reading, so that a schema already there is reported at once. The
        // answer can be out of date by the time of writing, which is why schema_entscheiden
        // decides again further down. The connection ends with this block and is not held during
        // the reading.
        auto v = verbinden(pfad, true);
        if (const QString da = vorhandenes_schema(*v); !da.isEmpty())
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   QStringLiteral(
                       "Die Jet-Datei %1 wurde nicht übernommen: der Datenbankserver hat die Datenbank '%2' "
                       "schon. Die Datei bleibt unverändert; bitte die Datei beiseite legen, wenn die Datenbank "
                       "des Servers gelten soll.")
                       .arg(QDir::toNativeSeparators(pfad), da));
    }
    const QString datei = QDir::toNativeSeparators(pfad);
    // Refuses the file with a reason. The code after its calls relies on its not returning, for
    // instance where t is dereferenced after the null check.
    auto abweisen = [&](const QString& grund) {
        werfen(DB_UNBEKANNTES_FORMAT,
               QStringLiteral("Die Jet-Datei %1 wurde nicht übernommen: %2 Die Datei bleibt unverändert.")
                   .arg(datei, grund));
    };
    // The programs run with a UTF-8 locale and write UTF-8, so names of any characters
    // pass to them and back.
    Jetlesung j;
    j.pfad = pfad;
    j.dekodieren = [](const QByteArray& b) { return QString::fromUtf8(b); };
    j.name_fuer_programm = [](const QString& n) { return n; };
    j.umgebung = {QStringLiteral("MDBICONV=UTF-8"), QStringLiteral("LC_ALL=C.UTF-8")};
    // Must be the first run: its answer decides with which conversion the output of the later ones
    // is read.
    const QString version = lesen(j, QStringLiteral("mdb-ver"), {pfad}).trimmed();
    if (version == QLatin1String("JET3")) {
        // Texts of a Jet 3 file are code page 1252: each byte comes as the character of
        // that number (ISO-8859-1, in UTF-8) and is read with the suite's own table, so
        // every byte comes back as it was, the five that 1252 leaves undefined included.
        j.jet3 = true;
        j.umgebung << QStringLiteral("MDB_JET3_CHARSET=ISO-8859-1");
        j.dekodieren = [](const QByteArray& b) { return ansi_nach_text(QString::fromUtf8(b).toLatin1()); };
        // The way back for names on the command line: the euro sign is byte 0x80 in code page 1252
        // and goes out as the character U+0080, just as the programs print it.
        j.name_fuer_programm = [](const QString& n) { return QString::fromLatin1(text_nach_ansi(n)); };
    }
    // With -1 the names come one to a line, so names with spaces stay whole.
    const QStringList namen = lesen(j, QStringLiteral("mdb-tables"), {QStringLiteral("-1"), pfad})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Shared by both schema runs, with the output format appended last, after the path. The
    // options leave out parts that the two parsers have no use for.
    const QStringList schemaargumente = {QStringLiteral("--no-drop-table"),     QStringLiteral("--no-not-null"),
                                         QStringLiteral("--no-default-values"), QStringLiteral("--no-comments"),
                                         QStringLiteral("--no-relations"),      pfad};
    // The "access" output comes first because it brings the tables and Jet types; the "postgres"
    // output can then add to tables that exist.
    std::vector<Tabellendefinition> tabellen =
        schema_lesen(lesen(j, QStringLiteral("mdb-schema"), QStringList(schemaargumente) << QStringLiteral("access")));
    zaehler_und_indexe_lesen(
        lesen(j, QStringLiteral("mdb-schema"), QStringList(schemaargumente) << QStringLiteral("postgres")), tabellen);
    // Only the tables the file lists as its own (no system tables); each one it lists
    // must have come with its definition.
    std::vector<Tabellendefinition> eigene;
    for (const QString& n : namen) {
        Tabellendefinition* t = tabelle_zu(tabellen, n.trimmed());
        if (!t) abweisen(QStringLiteral("die Definition der Tabelle %1 fehlt in der Datei.").arg(n.trimmed()));
        eigene.push_back(*t);
    }
    // Index names are unique within a database here: a name used twice gets a number.
    {
        QStringList vergeben;
        for (Tabellendefinition& t : eigene)
            for (Indexdefinition& ix : t.indexe) {
                QString n = ix.name;
                // Compared as table$index without regard to case, so the same index name in two
                // tables is no clash. Ort used twice in one table becomes Ort and Ort2, a third
                // time Ort3.
                for (int k = 2; vergeben.contains(t.name + QLatin1Char('$') + n, Qt::CaseInsensitive); ++k)
                    n = ix.name + QString::number(k);
                ix.name = n;
                vergeben << t.name + QLatin1Char('$') + n;
            }
    }

    // The file's own count of each table's rows, where the programs can tell it.
    const bool zaehlen = !programm_finden(QStringLiteral("mdb-count")).isEmpty();
    struct Inhalt {
        std::vector<QVariantList> zeilen;
    };
    // Runs parallel to eigene: inhalte[k] holds the rows of eigene[k]. The filling and the report
    // both depend on this order.
    std::vector<Inhalt> inhalte;
    // Holds at most 50 entries so that the report stays readable; ungelesen_gesamt counts them
    // all.
    QStringList unlesbar;  // cells whose value could not be read: table, row, field
    int ungelesen_gesamt = 0;
    int64_t zeilen_gesamt = 0, indexe_gesamt = 0;
    for (const Tabellendefinition& t : eigene) {
        const QString name = j.name_fuer_programm(t.name);
        QString warnung;
        // The options fit the reading code: -H leaves out the header line, which would otherwise
        // count as a row, -b hex suits fromHex, and -D and -T give dates the form tageszahl
        // expects.
        const QString csv = lesen(j, QStringLiteral("mdb-export"),
                                  {QStringLiteral("-H"), QStringLiteral("-b"), QStringLiteral("hex"),
                                   QStringLiteral("-D"), QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-T"),
                                   QStringLiteral("%Y-%m-%d %H:%M:%S"), pfad, name},
                                  &warnung);
        // A warning of the export means rows it could not read: the table would come short.
        if (!warnung.isEmpty())
            abweisen(
                QStringLiteral("die Tabelle %1 kann nicht ganz gelesen werden (%2).").arg(t.name, warnung.left(300)));
        std::vector<std::vector<char>> zitiert;
        const std::vector<QStringList> roh = csv_lesen(csv, zitiert);
        if (zaehlen) {
            bool ok = false;
            const qlonglong soll = lesen(j, QStringLiteral("mdb-count"), {pfad, name}).trimmed().toLongLong(&ok);
            // Also refuses when the count itself is not a number; the message then shows "?" in
            // its place.
            if (!ok || soll != static_cast<qlonglong>(roh.size()))
                abweisen(QStringLiteral("aus der Tabelle %1 kamen %2 von %3 Datensätzen.")
                             .arg(t.name)
                             .arg(roh.size())
                             .arg(ok ? QString::number(soll) : QStringLiteral("?")));
        }
        Inhalt in;
        for (size_t r = 0; r < roh.size(); ++r) {
            // Has to stand before the loop below, which uses the index of the field definition for
            // the cell and its quote mark as well.
            if (roh[r].size() != static_cast<qsizetype>(t.felder.size()))
                abweisen(QStringLiteral("Zeile %1 der Tabelle %2 hat %3 statt %4 Felder.")
                             .arg(r + 1)
                             .arg(t.name)
                             .arg(roh[r].size())
                             .arg(t.felder.size()));
            QVariantList z;
            for (size_t i = 0; i < t.felder.size(); ++i) {
                int ungelesen = 0;
                z << jet_wert(t.felder[i], roh[r][static_cast<qsizetype>(i)], zitiert[r][i] != 0, ungelesen);
                if (ungelesen) {
                    // An unreadable value does not stop the takeover. The cell stays Null and is
                    // noted with its raw text and its row number counted from 1.
                    ++ungelesen_gesamt;
                    if (unlesbar.size() < 50)
                        unlesbar << QStringLiteral("%1, Datensatz %2, Feld %3: \"%4\"")
                                        .arg(t.name)
                                        .arg(r + 1)
                                        .arg(t.felder[i].name, roh[r][static_cast<qsizetype>(i)]);
                }
            }
            in.zeilen.push_back(std::move(z));
        }
        zeilen_gesamt += static_cast<int64_t>(in.zeilen.size());
        indexe_gesamt += static_cast<int64_t>(t.indexe.size());
        inhalte.push_back(std::move(in));
    }

    // The same filling serves both targets; the caller supplies the transaction or lock around it.
    // Tables come first, then their rows, and the counter is brought up to date after the rows,
    // whose values come from the old file.
    auto fuellen = [&](Verbindung& v) {
        tabellen_anlegen(v, eigene);
        for (size_t k = 0; k < eigene.size(); ++k) {
            zeilen_einfuegen(v, eigene[k], inhalte[k].zeilen, true);
            zaehler_nachfuehren(v, eigene[k]);
        }
    };

    // Chosen once, so that the renaming or linking and the report all speak of the same name.
    const QString alt = alter_dateiname(pfad, QStringLiteral("_alt_Jet"));
    if (server) {
        auto v = verbinden(pfad, true);
        // Made under the lock of its name, as every schema: one another workstation made or took
        // over meanwhile is 3051, and the file stays as it is.
        Oeffnungsbericht bericht;
        schema_entscheiden(*v, true, bericht, [&] { fuellen(*v); });
        // Done after the schema is filled: if schema_entscheiden throws, this line is not reached
        // and the file keeps its name.
        if (!datei_umbenennen(pfad, alt))
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   QStringLiteral("Die alte Jet-Datei %1 kann nicht umbenannt werden.").arg(datei));
    } else {
        // Built beside the original, in the same directory, so that the rename at the end stays
        // within one file system and replaces the file in one step.
        const QString neu = pfad + QStringLiteral(".import");
        // Clears what an interrupted earlier attempt may have left; otherwise the tables would be
        // created in a half-filled database.
        weg(neu);
        try {
            auto v = verbinden(neu, false, vertraulich);
            transaktion_ausfuehren(*v, [&] { fuellen(*v); });
            // Lets go of the connection while still inside the try block, before the file is moved
            // to its final name.
            v.reset();
        } catch (...) {
            // The connection is already gone here through unwinding, so its files can be removed.
            // The original has not been touched yet, and the caller gets the same exception.
            weg(neu);
            throw;
        }
        // The old file first gets its second name, then the new database takes the first:
        // at no moment is there no database under the file's name.
        if (::link(QFile::encodeName(pfad).constData(), QFile::encodeName(alt).constData()) != 0 &&
            !datei_atomar_kopieren(pfad, alt)) {
            weg(neu);
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   QStringLiteral("Die alte Jet-Datei %1 kann nicht aufbewahrt werden; nichts wurde geändert.")
                       .arg(datei));
        }
        // POSIX rename replaces the existing target in one step. The old content stays reachable
        // through the name given above.
        if (::rename(QFile::encodeName(neu).constData(), QFile::encodeName(pfad).constData()) != 0) {
            // The path still leads to the original at this point, so taking away its second name
            // loses nothing and restores the state before the call.
            QFile::remove(alt);
            weg(neu);
            werfen(DB_DATEI_NICHT_OEFFNEN,
                   QStringLiteral("Die Datenbank %1 kann nicht ersetzt werden; nichts wurde geändert.").arg(datei));
        }
    }

    QStringList teile;
    for (size_t k = 0; k < eigene.size(); ++k)
        teile << QStringLiteral("%1: %2 Datensätze").arg(eigene[k].name).arg(inhalte[k].zeilen.size());
    // Each arg call fills the lowest-numbered places still open, so the calls must keep the order
    // of the numbers in the text.
    QString bericht = QStringLiteral(
                          "Die Datenbank %1 war noch eine Datei im alten Jet-Format (%2) und wurde übernommen: "
                          "%3 Tabellen mit zusammen %4 Datensätzen und %5 Indizes.\r\n%6\r\nDie alte Datei liegt "
                          "unverändert unter %7.")
                          .arg(datei, version)
                          .arg(eigene.size())
                          .arg(zeilen_gesamt)
                          .arg(indexe_gesamt)
                          .arg(teile.join(QLatin1String("\r\n")), QDir::toNativeSeparators(alt));
    // With 60 unread values the report gives the number 60, lists the first 50 and ends with "..."
    // to show that more are missing.
    if (ungelesen_gesamt > 0)
        bericht += QStringLiteral(
                       "\r\n%1 Werte (Datum oder Zahl) konnten nicht gelesen werden und sind leer; bitte von Hand "
                       "nachtragen (der Wert steht in der alten Datei):\r\n%2%3")
                       .arg(ungelesen_gesamt)
                       .arg(unlesbar.join(QLatin1String("\r\n")))
                       .arg(ungelesen_gesamt > unlesbar.size() ? QStringLiteral("\r\n...") : QString());
    return bericht;
}

}  // namespace datenbank_intern
