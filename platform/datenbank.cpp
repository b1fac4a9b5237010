// The common ground of the database layer: settings and watchers, errors,
// statements, values and the making of tables. Connections and the opening of databases
// are in datenbank_verbindung.cpp, queries and recordsets in datenbank_abfrage.cpp, and
// what one engine does its own way in its dialect (datenbank_sqlite.cpp, datenbank_postgres.cpp).
#include "platform/datenbank.h"

#include "platform/datenbank_intern.h"
#include "platform/inidatei.h"

#include <QDir>
#include <QSqlError>

#include <cmath>
#include <limits>

using namespace datenbank_intern;

// --- settings and watchers ----------------------------------------------------------------------

namespace {

// Holds the settings given by datenbankserver_vorgeben for the whole process. Being local to the
// function, the object is made on first use, whatever order the files' static objects are built
// in.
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

// A preset replaces the INI settings as a whole; the two are never mixed field by field. Without
// one the INI file is asked again on each call, as nothing is kept here.
Datenbankserver datenbankserver() {
    if (servervorgabe()) return *servervorgabe();
    const QString ini = QStringLiteral("ZELVO_S.INI");
    Datenbankserver s;
    s.server = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Server"), QString()).trimmed();
    bool ok = false;
    const int port = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Port"), QString()).trimmed().toInt(&ok);
    // Only 1 to 65535 is taken over. A missing entry, "abc", "0" or "65536" leaves the port that
    // Datenbankserver starts with.
    if (ok && port > 0 && port < 65536) s.port = port;
    s.datenbank = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Datenbank"), QString()).trimmed();
    s.benutzer = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Benutzer"), QString()).trimmed();
    s.programmordner = profil_lesen(ini, SERVERABSCHNITT, QStringLiteral("Programmordner"), QString()).trimmed();
    return s;
}

// Passing std::nullopt drops the preset, so the next datenbankserver() reads the INI file again.
void datenbankserver_vorgeben(std::optional<Datenbankserver> server) { servervorgabe() = std::move(server); }

int datenbank_wartezeit() { return wartezeit(); }

void datenbankbeobachter_setzen(std::function<void(const Datenbankvorgang&)> b) { beobachter() = std::move(b); }

// --- errors and statements ------------------------------------------------------------------------

void Oeffnungsbericht::anfuegen(const QString& teil, bool uebernahme) {
    // An empty part changes nothing, not even the flag: uebernahme counts only together with a
    // text.
    if (teil.isEmpty()) return;
    if (!text.isEmpty()) text += QStringLiteral("\n\n");
    text += teil;
    // Once set the flag stays set; a later part with uebernahme false does not clear it.
    uebernommen = uebernommen || uebernahme;
}

namespace datenbank_intern {

// Does not return. Callers in this file rely on that and use what they have just checked without a
// further test.
void werfen(int nummer, const QString& text) { throw Datenbankfehler(nummer, text); }

void melden(const QString& art, const QString& datei, const QString& tabelle) {
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    if (beobachter()) beobachter()(Datenbankvorgang{art, datei, tabelle});
}

// The connection learns of its own change even when no watcher is set, and before the watcher
// runs.
void melden(const Verbindung& v, const QString& art, const QString& tabelle) {
    v.eigene_aenderung();
    melden(art, v.pfad, tabelle);
}

uint64_t datenstand(const Verbindung& v) {
    // A connection closed under its recordsets (all databases closed, the client changed)
    // has no stand: what was read from it cannot be told current.
    if (v.geschlossen) werfen(91, QStringLiteral("Die Datenbank ist nicht geöffnet."));
    // The number means something only against an earlier one of the same connection: a caller
    // keeps it and compares. One call raises it by one at most, however many changes lie behind
    // the mark.
    if (v.dialekt->marke_geaendert(v)) ++v.stand;
    return v.stand;
}

// For names only, never for values. A quote inside the name is doubled so that it cannot end the
// name early: a"b becomes "a""b". The result must not be passed through here again.
QString name_sql(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// Numbers without a case of their own, DB_ALLGEMEIN among them, get the general text at the end.
// An empty path is allowed and leaves the place of the file name empty.
QString fehlertext(int nummer, const QString& pfad) {
    const QString datei = QDir::toNativeSeparators(pfad);
    switch (nummer) {
    case DB_GESPERRT:
        return QStringLiteral(
                   "Aktualisieren nicht möglich; die Datenbank %1 ist zur Zeit von einem anderen Benutzer "
                   "gesperrt.")
            .arg(datei);
    case DB_DATENTRAEGER_VOLL:
        return QStringLiteral(
                   "Nicht genügend Speicherplatz auf dem Datenträger der Datenbank %1. Nichts wurde "
                   "gespeichert; bitte Platz schaffen und den Vorgang wiederholen.")
            .arg(datei);
    case DB_SCHREIBGESCHUETZT:
        return QStringLiteral("Aktualisieren nicht möglich. Die Datenbank %1 ist schreibgeschützt.").arg(datei);
    case DB_DOPPELTER_SCHLUESSEL:
        return QStringLiteral(
            "Die Änderungen an der Tabelle konnten nicht vorgenommen werden, da der Index oder "
            "Primärschlüssel mehrfach vorkommende Werte enthalten würde.");
    case DB_VON_ANDEREM_GEAENDERT:
        return QStringLiteral(
            "Der Datensatz ist geändert: ein anderer Benutzer hat ihn gespeichert, nachdem er hier "
            "gelesen wurde. Diese Änderung wurde nicht gespeichert.");
    case DB_SATZ_GELOESCHT: return QStringLiteral("Der Datensatz ist gelöscht.");
    case DB_UNBEKANNTES_FORMAT: return QStringLiteral("Nicht erkanntes Datenbankformat '%1'.").arg(datei);
    case DB_SERVERFEHLER: return QStringLiteral("Verbindung zum Datenbankserver fehlgeschlagen.");
    case DB_DATEI_NICHT_OEFFNEN: return QStringLiteral("Die Datei '%1' kann nicht geöffnet werden.").arg(datei);
    default: return QStringLiteral("Datenbankfehler in %1.").arg(datei);
    }
}

// Always throws. A 0 from the dialect means it has no number for the code; DB_ALLGEMEIN then
// stands in, and the dialect words the message for that number.
void engine_fehler(const Verbindung& v, const QString& code, const QString& text, bool verbindungsfehler) {
    const int nummer = v.dialekt->fehlernummer(code, verbindungsfehler);
    const int n = nummer ? nummer : DB_ALLGEMEIN;
    werfen(n, v.dialekt->fehlermeldung(v, n, code, text.trimmed()));
}

void sqlfehler(const Verbindung& v, const QSqlError& e) {
    // The engine's own words come first; Qt's joined text is used only when the engine gave none,
    // for instance when the driver itself failed.
    engine_fehler(v, e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText(),
                  e.type() == QSqlError::ConnectionError);
}

// Runs the statement once, and a second time at most if the dialect agrees after a failure. It
// returns a query that succeeded or throws, so callers need not test the result.
QSqlQuery ausfuehren(const Verbindung& v, const QString& sql, const QVariantList& werte, bool vorwaerts) {
    for (bool erneut = false;; erneut = true) {
        // Stands inside the loop, before the query is made, so that the second attempt also works
        // on a secured connection and on a query built anew from v.db().
        v.dialekt->verbindung_sichern(v);
        QSqlQuery q(v.db());
        // Has to be set before the statement runs; Qt does not apply it to a result that is
        // already there.
        q.setForwardOnly(vorwaerts);
        bool gelungen = false;
        if (werte.isEmpty()) {  // statements such as SET cannot be prepared on the server
            gelungen = q.exec(sql);
        } else if (q.prepare(sql)) {
            for (const QVariant& w : werte) q.addBindValue(w);
            gelungen = q.exec();
        }
        if (gelungen) return q;
        // sqlfehler throws, so the loop goes round only when this was the first attempt and the
        // dialect allowed another.
        if (erneut || !v.dialekt->nach_verlust_wiederholen(v, sql, q.lastError())) sqlfehler(v, q.lastError());
    }
}

QSqlQuery& Aufrufanweisungen::vorbereitet(const QString& sql) {
    // The query is built on the connection only when the text is new. The SQL text is the key, so
    // statements that differ by a single blank are prepared separately.
    auto [it, neu] = anweisungen_.try_emplace(sql, v_.db());
    if (neu && !it->second.prepare(sql)) {
        // The error is copied first because erasing destroys the query that holds it. Without the
        // erase the next call would find the entry and hand out a statement that was never
        // prepared.
        const QSqlError fehler = it->second.lastError();
        anweisungen_.erase(it);
        sqlfehler(v_, fehler);
    }
    return it->second;
}

void Aufrufanweisungen::ausfuehren(const QString& sql, const QVariantList& werte) {
    QSqlQuery& q = vorbereitet(sql);
    // Binding by position overwrites the values of the previous run of the same statement. The
    // list must therefore fill every placeholder, in order.
    for (int i = 0; i < werte.size(); ++i) q.bindValue(i, werte[i]);
    if (!q.exec()) {
        // The dialect is told of the failure but its answer is not used: unlike the free
        // ausfuehren, this one never repeats the statement and always throws.
        v_.dialekt->nach_verlust_wiederholen(v_, sql, q.lastError());
        sqlfehler(v_, q.lastError());
    }
}

void transaktion_ausfuehren(Verbindung& v, const std::function<void()>& arbeit) {
    // An inner call joins the running transaction; only the outermost begins and commits. An
    // exception must travel up to the outermost call to undo anything: if the outer work catches
    // it, what the inner work had already written is committed with the rest.
    if (v.transaktionstiefe > 0) {
        arbeit();
        return;
    }
    // On SQLite the write lock is taken at the start, so a transaction never fails half way
    // for another writer that came first; it waits for it instead.
    ausfuehren(v, v.dialekt->beginn());
    // Raised only after the begin succeeded. If that throws, the depth is still 0 and no ROLLBACK
    // is sent.
    ++v.transaktionstiefe;
    try {
        arbeit();
        // Still inside until the commit returned: a connection lost before is no other to commit on.
        ausfuehren(v, QStringLiteral("COMMIT"));
        --v.transaktionstiefe;
    } catch (...) {
        // The test keeps the depth from falling below zero should it have been reset while the
        // work ran.
        if (v.transaktionstiefe > 0) --v.transaktionstiefe;
        // Sent directly and its result ignored: through ausfuehren a failing ROLLBACK would throw
        // and hide the error that led here, and a repeat might be tried.
        QSqlQuery(v.db()).exec(QStringLiteral("ROLLBACK"));
        // Rows read with its changes are no longer as stored.
        v.eigene_aenderung();
        // A schema change of the failed transaction is gone again.
        v.definitionen_vergessen();
        // Passes on the original exception, once depth and connection state are in order again.
        throw;
    }
}

}  // namespace datenbank_intern

QString datenbank_fehlertext(int nummer) { return datenbank_intern::fehlertext(nummer, QString()); }

// --- the dialects ---------------------------------------------------------------------------------

QString Dialekt::fehlermeldung(const Verbindung& v, int nummer, const QString&, const QString& worte) const {
    // The engine's words follow in brackets, and without any the brackets are left out too. The
    // engine's code is not used in this default wording.
    return fehlertext(nummer, v.pfad) + (worte.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(worte));
}

const Dialekt& dialekt_von(Datenbankmaschine m) {
    return m == Datenbankmaschine::SQLite ? sqlite_dialekt() : postgres_dialekt();
}

// --- making tables ----------------------------------------------------------------------------------

namespace datenbank_intern {

// Gives the first counter field, or nullptr if there is none. The pointer leads into t.felder, so
// it is valid only while the definition lives and its list is unchanged.
const Felddefinition* zaehler_von(const Tabellendefinition& t) {
    for (const Felddefinition& f : t.felder)
        if (f.zaehler) return &f;
    return nullptr;
}

// Keeps the order of ix.felder, which matters for an index over several fields. The first name the
// table lacks ends the call with an error, so the result never contains a null pointer.
std::vector<const Felddefinition*> index_felder(const Tabellendefinition& t, const Indexdefinition& ix) {
    std::vector<const Felddefinition*> felder;
    for (const QString& n : ix.felder) {
        const Felddefinition* f = t.feld(n);
        if (!f)
            werfen(DB_ELEMENT_FEHLT,
                   QStringLiteral("Das Feld '%1' des Index '%2' fehlt in der Tabelle '%3'.").arg(n, ix.name, t.name));
        felder.push_back(f);
    }
    return felder;
}

void index_erzeugen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix, const QStringList& spalten) {
    v.dialekt->tabelle_aendern_vorbereiten(v);
    // Index names share one space across tables in both engines, so the table's name goes in
    // front: index NR of table KUNDEN becomes "KUNDEN$NR". The entries of spalten go in as they
    // are and must already be quoted. One arg call fills all four places at once, so a "%1" within
    // a name is not replaced.
    ausfuehren(
        v, QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
               .arg(ix.eindeutig ? QStringLiteral("UNIQUE ") : QString(), name_sql(t.name + QLatin1Char('$') + ix.name),
                    name_sql(t.name), spalten.join(QLatin1String(", "))));
}

void index_entfernen(Verbindung& v, const Tabellendefinition& t, const Indexdefinition& ix) {
    v.dialekt->tabelle_aendern_vorbereiten(v);
    // The name must be built exactly as index_erzeugen builds it. There is no IF EXISTS, so an
    // index that is not there raises the engine's error.
    ausfuehren(v, QStringLiteral("DROP INDEX %1").arg(name_sql(t.name + QLatin1Char('$') + ix.name)));
}

void tabelle_erzeugen(Verbindung& v, const Tabellendefinition& t) {
    if (t.name.isEmpty() || t.name.startsWith(QLatin1Char('$')))
        werfen(DB_ALLGEMEIN, QStringLiteral("Ungültiger Tabellenname '%1'.").arg(t.name));
    v.dialekt->tabelle_erzeugen(v, t);
}

// The database is set up before the first table is made. No transaction is opened here: a caller
// that wants all tables or none wraps the call in transaktion_ausfuehren.
void tabellen_anlegen(Verbindung& v, const std::vector<Tabellendefinition>& tabellen) {
    v.dialekt->datenbank_einrichten(v);
    for (const Tabellendefinition& t : tabellen) tabelle_erzeugen(v, t);
}

}  // namespace datenbank_intern

// --- values -----------------------------------------------------------------------------------------

namespace datenbank_intern {

void text_pruefen(const Felddefinition& f, const QString& s) { text_pruefen(f, s.size()); }

void text_pruefen(const Felddefinition& f, qsizetype zeichen) {
    // With a size of 30, 30 characters pass and 31 throw. A size of 0 means no limit, and Memo
    // fields are not limited at all. QString counts UTF-16 units, so a character beyond the basic
    // plane counts as two.
    if (f.typ == Feldtyp::Text && f.groesse > 0 && zeichen > f.groesse)
        werfen(DB_FELD_ZU_KLEIN, QStringLiteral("Das Feld '%1' ist zu klein für die Datenmenge, die Sie hinzufügen "
                                                "wollten (%2 Zeichen, höchstens %3).")
                                     .arg(f.name)
                                     .arg(zeichen)
                                     .arg(f.groesse));
}

// Brings a value into the form its field stores, or throws. Null passes for every type and becomes
// an invalid QVariant; whether the field may be empty is not decided here.
QVariant wert_pruefen(const Felddefinition& f, const QVariant& w) {
    if (!w.isValid() || w.isNull()) return QVariant();
    auto zahl_im_bereich = [&](int64_t von, int64_t bis) -> QVariant {
        bool ok = false;
        const double d = w.toDouble(&ok);
        if (!ok)
            werfen(13, QStringLiteral("Datentypen unverträglich: '%1' ist keine Zahl für das Feld '%2'.")
                           .arg(w.toString(), f.name));
        // Rounds before the range is checked, in the default mode with halves going to the even
        // number: 2.5 gives 2 and 3.5 gives 4. For a Byte field 255.4 is stored as 255, while
        // 255.5 becomes 256 and overflows.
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
    case Feldtyp::Byte: return zahl_im_bereich(0, 255);
    case Feldtyp::Integer:
    // A yes/no field takes the whole range of Integer; -1 stays -1 and is not reduced to 0 or 1.
    case Feldtyp::JaNein: return zahl_im_bereich(-32768, 32767);
    case Feldtyp::Long:
        return zahl_im_bereich(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    case Feldtyp::Single:
    case Feldtyp::Double:
    case Feldtyp::Waehrung:
    // These four are kept as a double without rounding or a range check. A date must arrive as a
    // number; a QDateTime does not convert and raises error 13.
    case Feldtyp::Datum: {
        bool ok = false;
        const double d = w.toDouble(&ok);
        if (!ok)
            werfen(13, QStringLiteral("Datentypen unverträglich: '%1' ist keine Zahl für das Feld '%2'.")
                           .arg(w.toString(), f.name));
        return d;
    }
    case Feldtyp::Binaer: return w.toByteArray();
    }
    return w;
}

// The way back from wert_pruefen, without checks. Whole numbers come out as int, whereas
// wert_pruefen yields qlonglong, so code that looks at the QVariant's type must expect both.
QVariant wert_lesen(const Felddefinition& f, const QVariant& w) {
    if (w.isNull()) return QVariant();
    switch (f.typ) {
    case Feldtyp::Text:
    case Feldtyp::Memo: return w.toString();
    case Feldtyp::Byte:
    case Feldtyp::Integer:
    case Feldtyp::JaNein: return QVariant(static_cast<int>(w.toInt()));
    case Feldtyp::Long: return QVariant(static_cast<int>(w.toLongLong()));
    case Feldtyp::Single:
    case Feldtyp::Double:
    case Feldtyp::Waehrung:
    case Feldtyp::Datum: return w.toDouble();
    case Feldtyp::Binaer: return w.toByteArray();
    }
    return w;
}

}  // namespace datenbank_intern

// The names stand in the order of t.felder, so a column's position in the result is the field's
// position in the definition.
QString datenbank_intern::feldliste(const Tabellendefinition& t) {
    QStringList n;
    for (const Felddefinition& f : t.felder) n << name_sql(f.name);
    return n.join(QLatin1String(", "));
}

// The result goes into SQL as it is: a counter's name is already quoted, and the dialect's row key
// must not be quoted afterwards.
QString datenbank_intern::schluesselspalte(const Verbindung& v, const Tabellendefinition& t) {
    if (const Felddefinition* z = zaehler_von(t)) return name_sql(z->name);
    return v.dialekt->zeilenschluessel();
}

// --- rows in bulk (the Jet import) -------------------------------------------------------------------

namespace datenbank_intern {

void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const Zeilenquelle& zeilen, bool zaehler_mit) {
    v.dialekt->zeilen_einfuegen(v, t, zeilen, zaehler_mit);
}

void zeilen_einfuegen(Verbindung& v, const Tabellendefinition& t, const std::vector<QVariantList>& zeilen,
                      bool zaehler_mit) {
    // The wrapper is a temporary that ends with this call, so the dialect must not keep hold of it
    // beyond its return.
    v.dialekt->zeilen_einfuegen(v, t, Listenzeilen(zeilen), zaehler_mit);
}

void zaehler_nachfuehren(Verbindung& v, const Tabellendefinition& t) { v.dialekt->zaehler_nachfuehren(v, t); }

}  // namespace datenbank_intern
