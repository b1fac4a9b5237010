// Which schema serves a database, from the facts alone (see datenbank_schemawahl.h).
#include "platform/datenbank_schemawahl.h"

#include "platform/datenbank_typen.h"

#include <QByteArray>
#include <QChar>
#include <QCryptographicHash>
#include <QDir>
#include <QLatin1Char>
#include <QLatin1String>

#include <utility>

namespace {

QString genannt(const QString& name) { return QLatin1Char('\'') + name + QLatin1Char('\''); }

// The folder's name of a schema "FOLDER/FILE" (empty for a name without one).
QString ordner_von(const QString& schema) { return schema.section(QLatin1Char('/'), 0, -2); }

// The marks of a schema's comment, each apart ("a; b").
QStringList kennzeichen_von(const QString& kommentar) {
    QStringList teile;
    for (const QString& t : kommentar.split(QStringLiteral("; "), Qt::SkipEmptyParts)) teile << t;
    return teile;
}
bool hat(const Schemastand& s, const QString& kennzeichen) {
    return kennzeichen_von(s.kennzeichen).contains(kennzeichen);
}

}  // namespace

QString herkunft_kennzeichen(const QString& alt) { return QStringLiteral("zelvo: übernommen aus ") + genannt(alt); }

QString name_einheitlich(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toUpper().normalized(QString::NormalizationForm_C);
}

QString schemaname_frueher_gekuerzt(const QString& voll) {
    QString name = voll;
    while (name.toUtf8().size() > 63) name.chop(1);
    return name;
}

namespace {

// A text's front part of at most bytes bytes of UTF-8, never half a character.
QString vorn_bis(const QString& text, qsizetype bytes) {
    QString vorn = text;
    while (vorn.toUtf8().size() > bytes) vorn.chop(vorn.size() > 1 && vorn.back().isLowSurrogate() ? 2 : 1);
    return vorn;
}

// Whether a folder's part of a name ends as schemaname_bilden ends a long one: "~" and 8
// hexadecimal digits (the database of a setting past 63 bytes).
bool endet_mit_pruefzeichen(const QString& ordner) {
    if (ordner.size() < 9 || ordner.at(ordner.size() - 9) != QLatin1Char('~')) return false;
    for (const QChar c : ordner.right(8))
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) return false;
    return true;
}

// A schema's name as a statement written into the words takes it: in double quotes, a double
// quote in it doubled, so that the statement renames that schema and does nothing else.
QString als_sql_name(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

}  // namespace

QString schemaname_bilden(const QString& voll) {
    const QByteArray bytes = voll.toUtf8();
    if (bytes.size() <= 63) return voll;
    // "~" and 8 hexadecimal digits of the whole name's digest after the readable part; the file's
    // name stays whole at the end where there is room for it.
    const QString zeichen =
        QLatin1Char('~') +
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(8));
    const qsizetype schraeg = voll.lastIndexOf(QLatin1Char('/'));
    const QString datei = schraeg >= 0 ? voll.mid(schraeg) : QString();
    if (schraeg > 0 && (zeichen + datei).toUtf8().size() <= 63 - 8)
        return vorn_bis(voll.left(schraeg), 63 - (zeichen + datei).toUtf8().size()) + zeichen + datei;
    return vorn_bis(voll, 63 - zeichen.toUtf8().size()) + zeichen;
}

namespace {

bool ist_mandant(const Schemabefund& b, const QString& ordner) {
    return !ordner.isEmpty() && b.mandanten.contains(name_einheitlich(ordner));
}

}  // namespace

bool frueher_uebernehmbar(const Schemabefund& b) {
    if (!b.frueher || !b.frueher->da || !b.frueher->der_suite || b.frueher->name == b.eigen.name) return false;
    return !b.des_programmordners ||
           (!ist_mandant(b, ordner_von(b.frueher->name)) && !hat(*b.frueher, SCHEMA_MIT_EINSTELLUNG));
}

namespace {

// Whether the name is the one an earlier version gave the database past 63 bytes from the
// setting as typed in its other form, an umlaut as letter and accent: more bytes than the one
// form, so that the name holds the digest where the one form's name is whole.
bool lang_in_anderer_form(const Schemabefund& b, const QString& name) {
    if (b.einstellung.isEmpty() || !name.contains(QLatin1Char('/'))) return false;
    const QString zerlegt = b.einstellung.normalized(QString::NormalizationForm_D);
    if (zerlegt == b.einstellung) return false;
    const QString voll = (zerlegt + QLatin1Char('/') + name.section(QLatin1Char('/'), -1)).toUpper();
    return voll.toUtf8().size() > 63 && name == schemaname_bilden(voll);
}

}  // namespace

Anderswo anderswo_art(const Schemabefund& b, const Schemastand& s) {
    if (!b.des_programmordners || !s.da || !s.der_suite || s.name == b.eigen.name) return Anderswo::nichts;
    const QString ordner = ordner_von(s.name);
    const bool mandant = ist_mandant(b, ordner);
    if (hat(s, SCHEMA_MIT_EINSTELLUNG)) {
        // Under the name of a client's folder, or of a setting that holds "~" (not a long setting's
        // name): no workstation reaches it under its setting any more.
        if (mandant || (ordner.contains(QLatin1Char('~')) && !endet_mit_pruefzeichen(ordner)))
            return hat(s, SCHEMA_NACH_ORDNER) ? Anderswo::gemischt : Anderswo::abgelehnte_einstellung;
        if (b.einstellung.isEmpty()) return Anderswo::andere_einstellung;
        if (name_einheitlich(ordner) == name_einheitlich(b.einstellung) || lang_in_anderer_form(b, s.name))
            return Anderswo::anders_geschrieben;
        // Another setting's: a workstation with another setting works with its own (as another
        // office would).
        return Anderswo::nichts;
    }
    // An earlier version's, named by a folder that may have been another workstation's program
    // folder, or a folder a client's database lay in: never a client's of the list.
    if (s.kennzeichen.isEmpty() && !mandant) return Anderswo::frueher_benannt;
    return Anderswo::nichts;
}

namespace {

bool neu_angelegt(const Schemastand& s) { return s.kennzeichen.startsWith(SCHEMA_NEU_ANGELEGT); }

// A free name for a schema put aside: "_ALT" (then "_ALT2", ...) before the file's extension, at
// most 63 bytes (the server's names).
QString beiseite_name(const Schemabefund& b, const QString& name, const QStringList& auch_vergeben) {
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    const bool endung = punkt > name.lastIndexOf(QLatin1Char('/'));
    const QString hinten = endung ? name.mid(punkt) : QString();
    for (int i = 1;; ++i) {
        const QString zusatz = QStringLiteral("_ALT") + (i > 1 ? QString::number(i) : QString()) + hinten;
        QString vorn = endung ? name.left(punkt) : name;
        while ((vorn + zusatz).toUtf8().size() > 63) vorn.chop(1);
        const QString kandidat = vorn + zusatz;
        if (!b.vergeben.contains(kandidat) && !auch_vergeben.contains(kandidat)) return kandidat;
    }
}

Schemawahl ablehnen(int nummer, const QString& text, const QString& da_unter, bool vorhanden) {
    Schemawahl w;
    w.ausgang = Schemaausgang::ablehnen;
    w.fehlernummer = nummer;
    w.text = text;
    w.vorhanden = vorhanden;
    w.da_unter = da_unter;
    return w;
}
Schemawahl ablehnen(int nummer, const QString& text, const QString& da_unter) {
    return ablehnen(nummer, text, da_unter, !da_unter.isEmpty());
}

QString zeilen_text(const std::optional<int64_t>& zeilen) {
    return zeilen ? QStringLiteral("%1 Datensätze").arg(*zeilen) : QStringLiteral("Datensätze in nicht zählbarer Zahl");
}

// Where the setting of the ZELVO_S.INI is, as every message says it.
QString einstellung_genannt(const QString& einstellung) {
    return QStringLiteral("Die Einstellung Programmordner=%1 (ZELVO_S.INI, Abschnitt [Datenbankserver])")
        .arg(einstellung);
}

const QString JEDER_FINDET = QStringLiteral(
    "unter diesem Namen findet jeder Arbeitsplatz sie, wie auch immer sein "
    "Programmordner heißt.");

// The report of a schema that took the name.
QString umbenannt_text(const QString& alt, const QString& neu) {
    return QStringLiteral(
               "Die Datenbank '%1' des Datenbankservers heißt jetzt '%2': %3 Ihre Daten sind unverändert. Programme "
               "älterer Versionen finden sie unter dem alten Namen nicht mehr; bitte alle Arbeitsplätze auf diesen "
               "Stand bringen.")
        .arg(alt, neu, JEDER_FINDET);
}

// What a schema that a take-over may bring under the own name is, said in the reports that name it.
QString herkunft_text(const Schemabefund& b, const Schemastand& s) {
    const QString ordner = ordner_von(s.name);
    if (anderswo_art(b, s) == Anderswo::anders_geschrieben)
        return QStringLiteral(
                   "die Datenbank des Programmordners unter derselben Einstellung Programmordner=%1, "
                   "nur mit anders geschriebenen Umlauten (Unicode)")
            .arg(ordner);
    return QStringLiteral(
               "die Datenbank des Programmordners, die eine frühere Version unter der Einstellung "
               "Programmordner=%1 angelegt hat, die heute nicht mehr gilt (%2)")
        .arg(ordner, ist_mandant(b, ordner) ? QStringLiteral("der Name eines Mandanten")
                                            : QStringLiteral("sie enthält das Zeichen '~'"));
}

// A take-over whose rows could not be counted: nothing changes.
Schemawahl nicht_zaehlbar(const Schemastand& alt, const Schemastand& s, const QString& neu) {
    return ablehnen(s.fehlernummer ? s.fehlernummer : DB_SERVERFEHLER,
                    QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                   "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde geändert. "
                                   "Die Datensätze der Datenbank '%3' ließen sich nicht zählen: %4")
                        .arg(alt.name, neu, s.name, s.fehler),
                    alt.name);
}

// The schema alt comes under the own name, which the server lacks.
Schemawahl umbenennen(const Schemabefund& b, const Schemastand& alt, const QString& dazu = {}) {
    const QString& neu = b.eigen.name;
    if (!alt.zeilen) return nicht_zaehlbar(alt, alt, neu);
    Schemawahl w;
    w.ausgang = Schemaausgang::uebernehmen;
    w.uebernommen = true;
    w.kommt = alt.name;
    w.zeilen = {{alt.name, *alt.zeilen}};
    w.text = umbenannt_text(alt.name, neu) + dazu;
    w.vorhanden = true;
    w.da_unter = alt.name;
    return w;
}

// Both the own name and an earlier one there (left by workstations of earlier versions): the
// rows of the earlier one serve where the own one is empty or was made new by a workstation that
// did not find it (one made new and empty goes, any other is kept whole aside); otherwise the own
// one serves and the earlier one is kept whole aside (an empty one made new goes).
Schemawahl beide(const Schemabefund& b, const Schemastand& alt) {
    const Schemastand& eigen = b.eigen;
    const QString& neu = eigen.name;
    if (!alt.zeilen) return nicht_zaehlbar(alt, alt, neu);
    if (!eigen.zeilen) return nicht_zaehlbar(alt, eigen, neu);
    const int64_t alt_zeilen = *alt.zeilen, neu_zeilen = *eigen.zeilen;
    Schemawahl w;
    w.ausgang = Schemaausgang::uebernehmen;
    w.vorhanden = true;
    w.da_unter = neu;
    w.zeilen = {{alt.name, alt_zeilen}, {neu, neu_zeilen}};
    if (alt_zeilen > 0 && (neu_zeilen == 0 || neu_angelegt(eigen))) {
        w.beiseite_von = neu;
        w.beiseite_nach = beiseite_name(b, neu, {alt.name});
        w.kommt = alt.name;
        w.uebernommen = true;
        w.text = umbenannt_text(alt.name, neu);
        if (neu_zeilen == 0 && neu_angelegt(eigen)) {
            w.loeschen = w.beiseite_nach;
        } else if (neu_zeilen == 0) {
            w.text += QStringLiteral(
                          " Die leere Datenbank, die ein anderer Arbeitsplatz unter '%1' angelegt hatte, liegt unter "
                          "'%2'.")
                          .arg(neu, w.beiseite_nach);
        } else {
            w.text += QStringLiteral(
                          " Ein anderer Arbeitsplatz, der sie noch nicht fand, hatte unter '%1' eine neue Datenbank "
                          "angelegt; sie liegt mit ihren %2 Datensätzen unverändert unter '%3' und wird nicht mehr "
                          "benutzt. Was dort eingegeben wurde, muss von Hand übernommen werden.")
                          .arg(neu)
                          .arg(neu_zeilen)
                          .arg(w.beiseite_nach);
        }
        return w;
    }
    if (alt_zeilen == 0 && neu_angelegt(alt)) {
        // Made empty under the earlier name by a workstation of the previous version, and empty still.
        w.loeschen = alt.name;
        return w;
    }
    w.beiseite_von = alt.name;
    w.beiseite_nach = beiseite_name(b, alt.name, {});
    w.text = QStringLiteral(
                 "Auf dem Datenbankserver gab es neben der Datenbank '%2', die jeder Arbeitsplatz findet, noch die "
                 "Datenbank '%1', benannt nach dem Ordner, in dem dieser Arbeitsplatz sie suchte. Benutzt wird '%2'. "
                 "Die Datenbank '%1' heißt jetzt '%3' und wird nicht mehr benutzt; ihre Daten sind dort unverändert "
                 "und müssen, wo sie fehlen, von Hand übernommen werden.")
                 .arg(alt.name, neu, w.beiseite_nach);
    return w;
}

// The own name holds an empty database while the office's lies under a setting now refused: that
// one comes under the own name, and the empty one goes aside (or goes, made new by an earlier
// version).
Schemawahl leere_ersetzen(const Schemabefund& b, const Schemastand& alt) {
    const Schemastand& eigen = b.eigen;
    if (!alt.zeilen) return nicht_zaehlbar(alt, alt, eigen.name);
    Schemawahl w;
    w.ausgang = Schemaausgang::uebernehmen;
    w.uebernommen = true;
    w.vorhanden = true;
    w.da_unter = eigen.name;
    w.zeilen = {{alt.name, *alt.zeilen}, {eigen.name, 0}};
    w.beiseite_von = eigen.name;
    w.beiseite_nach = beiseite_name(b, eigen.name, {alt.name});
    w.kommt = alt.name;
    w.text = umbenannt_text(alt.name, eigen.name) + QStringLiteral(" Sie ist %1.").arg(herkunft_text(b, alt));
    if (neu_angelegt(eigen))
        w.loeschen = w.beiseite_nach;
    else
        w.text += QStringLiteral(" Die leere Datenbank, die unter '%1' angelegt worden war, liegt unter '%2'.")
                      .arg(eigen.name, w.beiseite_nach);
    return w;
}

// The setting Programmordner names a schema the server lacks, while the database lies under
// other names: said, naming them, and nothing is made.
Schemawahl einstellung_melden(const Schemabefund& b, const QStringList& dort) {
    return ablehnen(
        DB_DATEI_NICHT_GEFUNDEN,
        einstellung_genannt(b.einstellung) +
            QStringLiteral(
                " nennt die Datenbank '%1', die es auf dem Datenbankserver nicht gibt; die Daten liegen unter %2. Es "
                "wurde keine neue Datenbank angelegt. Damit dieser Arbeitsplatz sie findet, bitte die Einstellung "
                "Programmordner entfernen (oder die Datenbank auf dem Datenbankserver unter den neuen Namen bringen "
                "lassen und die Einstellung auf allen Arbeitsplätzen gleich setzen).")
                .arg(b.eigen.name, dort.join(QStringLiteral(", "))),
        dort.front().mid(1).chopped(1));
}

// None of the own names is there, while data of this database lie under folders' names (made
// under a setting, several taken over from settings now refused, or of the earlier naming): said,
// naming them and the step that reaches them, and nothing is made (an empty database beside the
// office's would look like lost data, and take the next rows apart from it).
Schemawahl anderswo_melden(const Schemabefund& b, const std::vector<const Schemastand*>& schemas) {
    QStringList dort;
    // The setting the other workstations have, where a schema was made under one: written out, or
    // only its beginning where the name holds the digest of a long one (the setting itself
    // cannot be read back from it, and "~" is no setting's).
    QString vorschlag;
    QString vorschlag_anfang;
    QStringList frueher_benannt;
    const Schemastand* frueher_erstes = nullptr;
    for (const Schemastand* s : schemas) {
        dort << genannt(s->name);
        const Anderswo art = anderswo_art(b, *s);
        const QString ordner = ordner_von(s->name);
        if (art == Anderswo::andere_einstellung && vorschlag.isEmpty() && vorschlag_anfang.isEmpty()) {
            if (endet_mit_pruefzeichen(ordner))
                vorschlag_anfang = ordner.left(ordner.size() - 9);
            else
                vorschlag = ordner;
        }
        if (art == Anderswo::frueher_benannt) {
            frueher_benannt << ordner;
            if (!frueher_erstes) frueher_erstes = s;
        }
    }
    QString rat = QStringLiteral("Es wurde keine neue Datenbank angelegt. ");
    if (!vorschlag.isEmpty()) {
        rat += QStringLiteral(
                   "Damit dieser Arbeitsplatz sie findet, bitte in ZELVO_S.INI, Abschnitt [Datenbankserver], die "
                   "Einstellung Programmordner auf den Namen vor dem Schrägstrich setzen (Programmordner=%1), wie auf "
                   "den anderen Arbeitsplätzen.")
                   .arg(vorschlag);
    } else if (!vorschlag_anfang.isEmpty()) {
        rat += QStringLiteral(
                   "Damit dieser Arbeitsplatz sie findet, bitte in ZELVO_S.INI, Abschnitt [Datenbankserver], die "
                   "Einstellung Programmordner so setzen wie auf den anderen Arbeitsplätzen (sie beginnt mit '%1'; "
                   "der Name der Datenbank ist aus ihr gebildet).")
                   .arg(vorschlag_anfang);
    } else if (frueher_erstes) {
        // A folder's name of the earlier naming is no setting of the others: the step that reaches
        // the data is the take-over into the name this workstation gives them (without a setting,
        // the name every workstation gives them, which a program of that folder takes them to).
        const QString umbenennen =
            QStringLiteral(
                "bitte alle Programme beenden und von dem, der den Datenbankserver betreut, die Datenbank "
                "'%1' unter den Namen '%2' bringen lassen (ALTER SCHEMA %3 RENAME TO %4)")
                .arg(frueher_erstes->name, b.eigen.name, als_sql_name(frueher_erstes->name),
                     als_sql_name(b.eigen.name));
        rat += QStringLiteral(
                   "Eine frühere Version hat die Datenbanken des Programmordners nach dem Ordner benannt, "
                   "in dem sie lagen; ob %1 ein solcher Programmordner war oder der Ordner eines "
                   "Mandanten, kann dieses Programm nicht wissen. ")
                   .arg(frueher_benannt.join(QStringLiteral(", ")));
        rat += b.einstellung.isEmpty()
                   ? QStringLiteral(
                         "Ist es ein Programmordner, übernimmt sie ein Programm des Arbeitsplatzes, dessen "
                         "Programmordner so heißt, beim ersten Öffnen, und dann findet jeder Arbeitsplatz "
                         "sie; gibt es diesen Arbeitsplatz nicht mehr, %1.")
                         .arg(umbenennen)
                   : QStringLiteral("Ist es ein Programmordner, %1.").arg(umbenennen);
        rat += QStringLiteral(
            " Ist es der Ordner eines Mandanten, bitte den Mandanten in die Mandantenliste "
            "aufnehmen: dann bleibt die Datenbank bei ihm.");
    } else {
        rat += QStringLiteral(
                   "Damit dieser Arbeitsplatz sie findet, bitte alle Programme beenden und von dem, der den "
                   "Datenbankserver betreut, die, die die Daten des Programmordners hält, unter den Namen '%1' "
                   "bringen lassen (ALTER SCHEMA ... RENAME TO %2).")
                   .arg(b.eigen.name, als_sql_name(b.eigen.name));
    }
    if ((!vorschlag.isEmpty() || !vorschlag_anfang.isEmpty()) && !frueher_benannt.isEmpty())
        rat += QStringLiteral(
                   " Unter %1 liegen Datenbanken nach der früheren Benennung durch den Ordner: ist %1 ein "
                   "Programmordner, übernimmt sie ein Programm des Arbeitsplatzes, dessen Programmordner so heißt, "
                   "beim ersten Öffnen; ist es der Ordner eines Mandanten, bitte den Mandanten in die Mandantenliste "
                   "aufnehmen: dann bleibt die Datenbank bei ihm.")
                   .arg(frueher_benannt.join(QStringLiteral(", ")));
    if (!b.einstellung.isEmpty())
        return ablehnen(DB_DATEI_NICHT_GEFUNDEN,
                        einstellung_genannt(b.einstellung) +
                            QStringLiteral(" nennt die Datenbank '%1', die es auf dem Datenbankserver nicht gibt; "
                                           "Daten dieser Datenbank liegen unter %2. ")
                                .arg(b.eigen.name, dort.join(QStringLiteral(", "))) +
                            rat,
                        schemas.front()->name);
    return ablehnen(DB_DATEI_NICHT_GEFUNDEN,
                    QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; Daten dieser Datenbank "
                                   "liegen unter %2. ")
                            .arg(b.eigen.name, dort.join(QStringLiteral(", "))) +
                        rat,
                    schemas.front()->name);
}

// The office's data lie in a schema of a client's name that holds the client's rows too (a
// setting named as the client, in an earlier version, on a database the client used as well):
// this program does not take them apart.
QString gemischt_text(const Schemastand& s) {
    return QStringLiteral(
               "In '%1' liegen die Daten des Programmordners, die eine frühere Version unter der "
               "Einstellung Programmordner=%2 angelegt hat, mit denen des Mandanten %2 zusammen: die "
               "Datenbank trägt das Kennzeichen beider (%3).")
        .arg(s.name, ordner_von(s.name), zeilen_text(s.zeilen));
}
Schemawahl gemischt_melden(const Schemabefund& b, const Schemastand& s) {
    return ablehnen(
        DB_DATEI_NICHT_GEFUNDEN,
        QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht. ").arg(b.eigen.name) +
            gemischt_text(s) +
            QStringLiteral(
                " Es wurde keine neue Datenbank angelegt, und nichts wurde geändert: dieses Programm trennt die "
                "Daten nicht. Damit dieser Arbeitsplatz sie findet, bitte alle Programme beenden und von dem, der "
                "den Datenbankserver betreut, die Datenbank '%1' unter den Namen '%2' bringen lassen (ALTER SCHEMA "
                "%4 RENAME TO %5); was der Mandant %3 davon braucht, muss danach von Hand in seine eigene "
                "Datenbank übernommen werden.")
                .arg(s.name, b.eigen.name, ordner_von(s.name), als_sql_name(s.name), als_sql_name(b.eigen.name)),
        s.name);
}

// A schema under a name the workstation would take (its own, its earlier one, a cut one) that is
// no database of this suite: said, and nothing is opened, changed or made.
Schemawahl fremd_melden(const Schemabefund& b, const QString& name) {
    const QString wessen =
        name == b.eigen.name
            ? QString()
            : QStringLiteral(", unter dem eine frühere Version die Datenbank '%1' geführt hat,").arg(b.eigen.name);
    return ablehnen(DB_UNBEKANNTES_FORMAT,
                    QStringLiteral("Auf dem Datenbankserver gibt es unter dem Namen '%1'%2 ein Schema, das keine "
                                   "Datenbank dieses Programms ist: es hat keine ihrer Tabellen. "
                                   "Es wurde weder geöffnet noch verändert, und es wurde keine Datenbank daneben "
                                   "angelegt. Bitte von dem, der den Datenbankserver betreut, klären lassen, wem es "
                                   "gehört, und es unter einen anderen Namen bringen lassen.")
                        .arg(name, wessen),
                    name, name == b.eigen.name);
}

// The setting Programmordner holds "~", the mark of a name past the server's 63 bytes: it could
// name another setting's database.
Schemawahl tilde_melden(const Schemabefund& b) {
    return ablehnen(
        DB_DATEI_NICHT_OEFFNEN,
        einstellung_genannt(b.einstellung) +
            QStringLiteral(" enthält das Zeichen '~'. Mit ihm bildet dieses Programm die Namen der Datenbanken, "
                           "die länger als 63 Bytes sind; so könnte die Einstellung die Datenbank einer anderen "
                           "Einstellung nennen. Die Datenbank wurde nicht geöffnet, und nichts wurde angelegt oder "
                           "geändert. Bitte auf allen Arbeitsplätzen einen Namen ohne '~' setzen (oder die "
                           "Einstellung entfernen)."),
        b.eigen.da ? b.eigen.name : QString());
}

Schemawahl waehlen(const Schemabefund& b);

// The setting Programmordner names a client's folder: the office's databases and the client's
// would share their names. The step that reaches the office's data is the one a workstation
// without the setting would be told, or takes.
Schemawahl mandant_melden(const Schemabefund& b) {
    const QString grund =
        einstellung_genannt(b.einstellung) +
        QStringLiteral(
            " ist der Name des Mandanten %1: die Datenbanken des Programmordners hießen auf dem "
            "Datenbankserver wie die des Mandanten ('%2'). Die Datenbank wurde nicht geöffnet, und nichts "
            "wurde angelegt oder geändert. ")
            .arg(name_einheitlich(b.einstellung), b.eigen.name);
    Schemabefund ohne = b;
    ohne.einstellung.clear();
    ohne.eigen = b.ohne_einstellung ? *b.ohne_einstellung : Schemastand{};
    ohne.ohne_einstellung.reset();
    if (b.eigen.da) ohne.anderswo.push_back(b.eigen);
    const Schemawahl w = ohne.eigen.da && !ohne.eigen.der_suite ? fremd_melden(ohne, ohne.eigen.name) : waehlen(ohne);
    QString rat;
    if (w.ausgang == Schemaausgang::ablehnen && w.vorhanden) {
        rat = w.text;
    } else if (w.ausgang == Schemaausgang::finden || w.ausgang == Schemaausgang::uebernehmen) {
        rat = QStringLiteral(
                  "Die Daten des Programmordners findet ein Arbeitsplatz ohne diese Einstellung unter "
                  "'%1'%2: bitte die Einstellung auf allen Arbeitsplätzen entfernen.")
                  .arg(ohne.eigen.name, w.kommt.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" (er übernimmt sie dorthin aus '%1')").arg(w.kommt));
    } else {
        rat = QStringLiteral(
            "Bitte auf allen Arbeitsplätzen einen Namen setzen, der kein Mandant ist (oder die Einstellung "
            "entfernen).");
    }
    return ablehnen(DB_DATEI_NICHT_OEFFNEN, grund + rat, b.eigen.da ? b.eigen.name : QString());
}

// The schema of a client's name holds the office's database, made under a setting named as the
// client.
Schemawahl anderer_art_melden(const Schemabefund& b) {
    return ablehnen(
        DB_DATEI_NICHT_OEFFNEN,
        QStringLiteral("Die Datenbank '%1' des Datenbankservers wurde als Datenbank des Programmordners unter der "
                       "Einstellung Programmordner=%2 angelegt und ist nicht die des Mandanten %2. Sie wurde nicht "
                       "geöffnet, und nichts wurde geändert. Bitte auf allen Arbeitsplätzen eine Einstellung "
                       "Programmordner setzen, die kein Mandant ist, und von dem, der den Datenbankserver betreut, "
                       "prüfen lassen, wessen Daten in '%1' liegen.")
            .arg(b.eigen.name, ordner_von(b.eigen.name)),
        b.eigen.name);
}

// A name an earlier version cut to 63 bytes lies there: whose data it holds cannot be told (two
// files of a folder may have gone into it), so nothing is taken, opened or made; where the own
// name is there too, both are named.
Schemawahl gekuerzt_melden(const Schemabefund& b, const Schemastand& s) {
    const QString anfang =
        b.eigen.da ? QStringLiteral(
                         "Die Datenbank '%1' gibt es auf dem Datenbankserver zweimal: unter diesem Namen (%3) und "
                         "unter '%2' (%4), auf den eine frühere Version ihren Namen, der länger als 63 Bytes ist, "
                         "gekürzt hat. Die Datensätze liegen so an zwei Stellen, und unter dem gekürzten Namen "
                         "können auch die einer anderen Datenbank desselben Ordners liegen. Keine der beiden wurde "
                         "geöffnet, und nichts wurde geändert. Bitte alle Programme beenden und von dem, der den "
                         "Datenbankserver betreut, prüfen lassen, welche Daten in '%2' liegen, was davon zu dieser "
                         "Datenbank gehört in '%1' übernehmen lassen und '%2' danach unter einen anderen Namen "
                         "bringen lassen (ALTER SCHEMA).")
                   : QStringLiteral(
                         "Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; eine frühere Version hat ihren "
                         "Namen, der länger als 63 Bytes ist, auf '%2' gekürzt, und unter diesem Namen können auch "
                         "die Daten einer anderen Datenbank desselben Ordners liegen. Es wurde keine neue Datenbank "
                         "angelegt und nichts geändert. Bitte von dem, der den Datenbankserver betreut, prüfen "
                         "lassen, welche Daten in '%2' liegen, und sie unter den Namen '%1' bringen lassen (ALTER "
                         "SCHEMA, alle Programme beendet).");
    QString text = anfang.arg(b.eigen.name, s.name);
    if (b.eigen.da) text = text.arg(zeilen_text(b.eigen.zeilen), zeilen_text(s.zeilen));
    return ablehnen(DB_DATEI_NICHT_GEFUNDEN, text, s.name);
}

// The own name is gone, taken over into another one (its mark says so): the data lie there, and
// nothing is made new under the own name.
Schemawahl weitergegeben_melden(const Schemabefund& b, const Schemastand& s) {
    return ablehnen(
        DB_DATEI_NICHT_GEFUNDEN,
        QStringLiteral("Die Datenbank '%1' liegt auf dem Datenbankserver nicht mehr unter diesem Namen: sie wurde "
                       "unter den Namen '%2' übernommen, mit allem, was darin lag (%3). Es wurde keine neue Datenbank "
                       "angelegt. Wer sie unter '%1' weiter braucht, bitte von dem, der den Datenbankserver betreut, "
                       "eine Kopie von '%2' unter diesem Namen anlegen lassen.")
            .arg(b.eigen.name, s.name, zeilen_text(s.zeilen)),
        s.name);
}

// The workstation's own file holds rows while the server holds the database already: the
// server's serves, and the report says so, naming both with their rows and what to do; nothing is
// merged, and the file stays as it is.
void datei_nennen(const Schemabefund& b, Schemawahl& w) {
    std::optional<int64_t> dort = b.eigen.zeilen;
    for (const auto& [name, anzahl] : w.zeilen)
        if (name == w.da_unter) dort = anzahl;
    const QString name = w.ausgang == Schemaausgang::uebernehmen ? b.eigen.name : w.da_unter;
    const QString text =
        QStringLiteral(
            "Die Datenbank %1 dieses Arbeitsplatzes (%2) wurde nicht auf den Datenbankserver übernommen: der "
            "Datenbankserver hat die Datenbank schon unter '%3' (%4), von einem anderen Arbeitsplatz angelegt "
            "oder übernommen. Benutzt wird die des Datenbankservers; nichts wurde zusammengeführt, und die Datei "
            "bleibt unverändert, wo sie ist. Sollen die Daten des Datenbankservers gelten, bitte die Datei beiseite "
            "legen (umbenennen oder in einen anderen Ordner verschieben), dann entfällt dieser Hinweis. Sollen die "
            "der Datei gelten, bitte alle Programme beenden und die Datenbank '%5' von dem, der den "
            "Datenbankserver betreut, umbenennen lassen: dann übernimmt dieser Arbeitsplatz die Datei beim "
            "nächsten Öffnen. Was nur auf der anderen Seite eingegeben wurde, muss von Hand übernommen werden.")
            .arg(QDir::toNativeSeparators(b.dateipfad), zeilen_text(b.dateizeilen), w.da_unter, zeilen_text(dort),
                 name);
    w.text = w.text.isEmpty() ? text : w.text + QStringLiteral(" ") + text;
}

// The database of the own name serves while the office's data of a setting now refused lie under
// another name too: named with the rows on each side, nothing merged.
void daneben_nennen(const Schemabefund& b, Schemawahl& w, const Schemastand& s) {
    const QString was =
        anderswo_art(b, s) == Anderswo::gemischt
            ? gemischt_text(s)
            : QStringLiteral("Unter '%1' liegt %2, mit %3.").arg(s.name, herkunft_text(b, s), zeilen_text(s.zeilen));
    const QString text =
        QStringLiteral(
            "Benutzt wird die Datenbank '%1' des Datenbankservers (%2). %3 Nichts wurde zusammengeführt. "
            "Was dort eingegeben wurde und hier fehlt, muss von Hand übernommen werden; danach bitte '%4' "
            "von dem, der den Datenbankserver betreut, unter einen anderen Namen bringen lassen, dann "
            "entfällt dieser Hinweis.")
            .arg(b.eigen.name, zeilen_text(b.eigen.zeilen), was, s.name);
    w.text = w.text.isEmpty() ? text : w.text + QStringLiteral(" ") + text;
}

// The mark of the schema under the own name once the outcome w is done: a schema found keeps its
// marks (the setting's added), one taken over keeps its own (but the mark of being made new) and
// gets the one of where it came from, one made new gets the mark of what it is.
QString kennzeichen_nach(const Schemabefund& b, const Schemawahl& w) {
    const auto mit = [](QStringList k, const QString& dazu) {
        if (!k.contains(dazu)) k << dazu;
        return k;
    };
    const bool einstellung = b.des_programmordners && !b.einstellung.isEmpty();
    QStringList k;
    switch (w.ausgang) {
    case Schemaausgang::ablehnen: return {};
    case Schemaausgang::anlegen:
    case Schemaausgang::datei_uebernehmen:
        return !b.des_programmordners ? SCHEMA_NACH_ORDNER : einstellung ? SCHEMA_MIT_EINSTELLUNG : QString();
    case Schemaausgang::finden: k = kennzeichen_von(b.eigen.kennzeichen); break;
    case Schemaausgang::uebernehmen:
        if (w.kommt.isEmpty()) {
            k = kennzeichen_von(b.eigen.kennzeichen);
            break;
        }
        for (const Schemastand& s : b.anderswo)
            if (s.name == w.kommt) k = kennzeichen_von(s.kennzeichen);
        if (b.frueher && b.frueher->name == w.kommt) k = kennzeichen_von(b.frueher->kennzeichen);
        k.removeAll(SCHEMA_NEU_ANGELEGT);
        k = mit(k, herkunft_kennzeichen(w.kommt));
        break;
    }
    if (einstellung) k = mit(k, SCHEMA_MIT_EINSTELLUNG);
    return k.join(QStringLiteral("; "));
}

}  // namespace

Schemawahl schema_waehlen(const Schemabefund& gesammelt) {
    Schemabefund b = gesammelt;
    // A schema that is not this suite's is none of the database's names: never taken over,
    // renamed or dropped. Under a name the workstation would take it is said.
    if (b.eigen.da && !b.eigen.der_suite) return fremd_melden(b, b.eigen.name);
    if (b.des_programmordners && b.einstellung.contains(QLatin1Char('~'))) return tilde_melden(b);
    if (b.des_programmordners && ist_mandant(b, b.einstellung)) return mandant_melden(b);
    // A client's database under whose name the office's lies (made under a setting named as the
    // client): the office's rows are not the client's. Another folder's name may be the setting's
    // on purpose (Programmordner=BIN keeps the earlier names): that one serves.
    if (b.eigen.da && !b.des_programmordners && ist_mandant(b, ordner_von(b.eigen.name)) &&
        hat(b.eigen, SCHEMA_MIT_EINSTELLUNG))
        return anderer_art_melden(b);
    for (const Schemastand& s : b.gekuerzt)
        if (s.da && s.der_suite) return gekuerzt_melden(b, s);
    if (!b.eigen.da) {
        if (b.frueher && b.frueher->da && !b.frueher->der_suite && b.frueher->name != b.eigen.name &&
            (!b.des_programmordners || !ist_mandant(b, ordner_von(b.frueher->name))))
            return fremd_melden(b, b.frueher->name);
        for (const Schemastand& s : b.gekuerzt)
            if (s.da) return fremd_melden(b, s.name);
    }
    if (b.ohne_einstellung && !b.ohne_einstellung->der_suite) b.ohne_einstellung->da = false;
    Schemawahl w = waehlen(b);
    if (b.lokale_datei && w.vorhanden &&
        (w.ausgang == Schemaausgang::finden || w.ausgang == Schemaausgang::uebernehmen) &&
        (!b.dateizeilen || *b.dateizeilen > 0))
        datei_nennen(b, w);
    w.kennzeichen = kennzeichen_nach(b, w);
    return w;
}

namespace {

Schemawahl waehlen(const Schemabefund& b) {
    const Schemastand& eigen = b.eigen;
    // The earlier name counts where it can be this database: the program folder's of the earlier
    // naming, never a client's.
    const Schemastand* frueher = frueher_uebernehmbar(b) ? &*b.frueher : nullptr;
    if (b.anlegen && (eigen.da || frueher))
        return ablehnen(DB_DATEI_NICHT_OEFFNEN,
                        QStringLiteral("Die Datenbank '%1' gibt es schon.").arg(eigen.da ? eigen.name : frueher->name),
                        eigen.da ? eigen.name : frueher->name);
    // The office's data under other folders' names, by what each is.
    std::vector<const Schemastand*> nehmbar, gemischt, sagen;
    std::vector<Schemastand> anderswo = b.anderswo;
    if (b.frueher && b.frueher->da && !frueher) anderswo.insert(anderswo.begin(), *b.frueher);
    for (const Schemastand& s : anderswo) {
        switch (anderswo_art(b, s)) {
        case Anderswo::nichts: break;
        case Anderswo::anders_geschrieben:
        case Anderswo::abgelehnte_einstellung: nehmbar.push_back(&s); break;
        case Anderswo::gemischt: gemischt.push_back(&s); break;
        case Anderswo::andere_einstellung: sagen.push_back(&s); break;
        case Anderswo::frueher_benannt:
            // Whether it holds rows yet or not is weighed: an empty one is nothing to lose.
            if (!s.zeilen || *s.zeilen > 0) sagen.push_back(&s);
            break;
        }
    }
    if (eigen.da) {
        if (frueher) return beide(b, *frueher);
        if (nehmbar.size() == 1 && gemischt.empty() && eigen.zeilen == int64_t(0))
            return leere_ersetzen(b, *nehmbar.front());
        Schemawahl w;
        w.ausgang = Schemaausgang::finden;
        w.vorhanden = true;
        w.da_unter = eigen.name;
        for (const auto* liste : {&nehmbar, &gemischt})
            for (const Schemastand* s : *liste) daneben_nennen(b, w, *s);
        return w;
    }
    if (b.ohne_einstellung && b.ohne_einstellung->da) return einstellung_melden(b, {genannt(b.ohne_einstellung->name)});
    if (frueher) return umbenennen(b, *frueher);
    if (!gemischt.empty()) return gemischt_melden(b, *gemischt.front());
    if (nehmbar.size() == 1 && sagen.empty()) {
        if (b.anlegen)
            return ablehnen(DB_DATEI_NICHT_OEFFNEN,
                            QStringLiteral("Die Datenbank '%1' gibt es schon, unter dem Namen '%2'.")
                                .arg(eigen.name, nehmbar.front()->name),
                            nehmbar.front()->name);
        return umbenennen(b, *nehmbar.front(), QStringLiteral(" Sie ist %1.").arg(herkunft_text(b, *nehmbar.front())));
    }
    sagen.insert(sagen.end(), nehmbar.begin(), nehmbar.end());
    if (!sagen.empty()) return anderswo_melden(b, sagen);
    // The own name was taken over into another one (its mark says so): the data lie there.
    for (const Schemastand& s : b.weitergegeben)
        if (s.da && s.der_suite) return weitergegeben_melden(b, s);
    Schemawahl w;
    if (b.anlegen) {
        w.ausgang = Schemaausgang::anlegen;
    } else if (b.lokale_datei) {
        w.ausgang = Schemaausgang::datei_uebernehmen;
    } else {
        return ablehnen(
            DB_DATEI_NICHT_GEFUNDEN,
            QStringLiteral("Die Datenbank '%1' wurde auf dem Datenbankserver nicht gefunden.").arg(eigen.name),
            QString());
    }
    return w;
}

}  // namespace
