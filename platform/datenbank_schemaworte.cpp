// The words of a decision over a database's schema (datenbank_schemawahl.h), made from the decision's
// data and the facts alone: what it tells (Schemawahl::fall), the schemas it names, and the step. The
// words of each kind of outcome are one row of a table: the sentence's pattern and the parts of the
// outcome and its step it names.
#include "platform/datenbank_schemawahl.h"

#include <QDir>
#include <QLatin1Char>
#include <QLatin1String>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

// The quotes are for reading only: a quote inside the name is not doubled, so the result must not
// go into an SQL command; the commands quoted in the messages take als_sql_name instead.
QString in_anfuehrung(const QString& name) { return QLatin1Char('\'') + name + QLatin1Char('\''); }

// The part before the last slash: "BUERO/ARTIKEL.MDB" gives "BUERO", and a name with two slashes
// keeps the first of them. A name without a slash has no such part and gives the empty text, which
// herkunft_text tests for.
QString ordner_des(const QString& schema) { return schema.section(QLatin1Char('/'), 0, -2); }

// The name of the file where the facts give it, else the part of the own schema name after its
// last slash; a name without a slash is then taken whole.
QString datei_des(const Schemabefund& b) {
    return b.datei.isEmpty() ? b.eigen.name.section(QLatin1Char('/'), -1) : b.datei;
}

// The marks are split at "; " and compared whole, so a mark that merely contains the wanted one as
// a piece does not count. An empty text has no parts and carries no mark.
bool traegt(const Schemastand& s, const QString& kennzeichen) {
    return s.kennzeichen.split(QStringLiteral("; "), Qt::SkipEmptyParts).contains(kennzeichen);
}

// What the facts hold under a name (nothing there: only the name).
Schemastand stand(const Schemabefund& b, const QString& name) {
    // The first hit wins, and the own schema comes first: a name that stands in several places of
    // the facts gets the record of the earliest place searched here.
    if (b.eigen.name == name) return b.eigen;
    // These two may be absent, so each is tested before its name is read. The result is a copy, so
    // the temporary list made by the braces may go out of scope.
    for (const auto& s : {b.ohne_einstellung, b.frueher})
        if (s && s->name == name) return *s;
    // Pointers keep the four lists from being copied. A new list of schemas in the facts must be
    // added here if a decision can name its entries, or their row counts drop out of the
    // sentences.
    for (const auto* liste : {&b.anderswo, &b.gekuerzt, &b.weitergegeben, &b.bei_anderem_buero})
        for (const Schemastand& s : *liste)
            if (s.name == name) return s;
    // A name the facts do not hold is no error: the caller gets a record with that name and
    // otherwise default values, so the parts below can look up a name without testing whether it
    // was found.
    Schemastand s;
    s.name = name;
    return s;
}

// The rows of a schema as the words say them: the number, or that they could not be counted and
// why, where a count was tried; nothing where none was.
QString zeilen_text(const Schemastand& s) {
    // A count of zero is a number like any other and reads "0 Datensätze"; what matters is whether
    // the optional holds a value.
    if (s.zeilen) return QStringLiteral("%1 Datensätze").arg(*s.zeilen);
    // No number, no attempt and no error: the sentence stays silent rather than calling the rows
    // uncountable. An error text alone is enough to count as an attempt.
    if (!s.gezaehlt && s.fehler.isEmpty()) return {};
    return s.fehler.isEmpty() ? QStringLiteral("Datensätze in nicht zählbarer Zahl")
                              : QStringLiteral("Datensätze in nicht zählbarer Zahl: %1").arg(s.fehler);
}
// The same in parentheses after a name (nothing where nothing is said).
QString zeilen_klammer(const Schemastand& s) {
    // The space before the parenthesis belongs to the result, so a pattern puts its "%n" directly
    // behind the name: 12 rows give " (12 Datensätze)", and nothing said leaves no double space.
    const QString z = zeilen_text(s);
    return z.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(z);
}
// Unlike zeilen_text this has no silent case: a missing number reads as uncountable, since the
// sentence using it has a fixed place in parentheses for the count.
QString datei_zeilen_text(const std::optional<int64_t>& zeilen) {
    return zeilen ? QStringLiteral("%1 Datensätze").arg(*zeilen) : QStringLiteral("Datensätze in nicht zählbarer Zahl");
}

// Where the setting of the ZELVO_S.INI is, as every message says it.
QString einstellung_genannt(const QString& einstellung) {
    // The result has no full stop and no verb, because the callers go on with "nennt", "enthält"
    // or "ist der Name des Mandanten".
    return QStringLiteral("Die Einstellung Programmordner=%1 (ZELVO_S.INI, Abschnitt [Datenbankserver])")
        .arg(einstellung);
}

// UMBENANNT below is built from this text while the program starts. Within one source file such
// objects are set up in the order they stand, so this one has to stay above it.
const QString JEDER_FINDET = QStringLiteral(
    "unter diesem Namen findet jeder Arbeitsplatz sie, wie auch immer sein "
    "Programmordner heißt.");

// What a schema that a take-over may bring under the own name is.
QString herkunft_text(const Schemabefund& b, const Schemawahl& w, const Schemastand& s) {
    // The cases run from the most certain to the most general: a name listed as cut, then another
    // spelling of the same setting, then what can be read off the name itself. A cut name must be
    // caught first, since its folder part may look like a setting.
    const QString ordner = ordner_des(s.name);
    for (const Schemastand& g : b.gekuerzt)
        if (g.name == s.name)
            return QStringLiteral(
                       "die Datenbank des Programmordners, die die vorletzte Version unter der Einstellung "
                       "Programmordner=%1 angelegt und deren Namen sie auf die 63 Bytes gekürzt hat, die der "
                       "Datenbankserver fasst")
                .arg(b.einstellung);
    // The folder part of the schema's name is quoted here, not the setting of this workstation:
    // the two differ in how their umlauts are encoded, and the database was made under the former.
    if (w.art(s.name) == Anderswo::anders_geschrieben)
        return QStringLiteral(
                   "die Datenbank des Programmordners unter derselben Einstellung Programmordner=%1, "
                   "nur mit anders geschriebenen Umlauten (Unicode)")
            .arg(ordner);
    // The folder part can be given as a setting only if the name still ends in the own file's
    // name. With the own name "BUERO/ARTIKEL.MDB", "ALT~1/ARTIKEL.MDB" passes and "ALT~1" is named
    // below; a name cut to "ALT~1/ARTIK" fails, and its setting is left unnamed.
    if (!s.name.endsWith(QLatin1Char('/') + b.eigen.name.section(QLatin1Char('/'), -1)) || ordner.isEmpty())
        return QStringLiteral(
            "die Datenbank des Programmordners, die die vorletzte Version unter einer Einstellung Programmordner "
            "mit dem Zeichen '~' angelegt und deren Namen sie auf 63 Bytes gekürzt hat; diese Einstellung gilt "
            "heute nicht mehr");
    return QStringLiteral(
               "die Datenbank des Programmordners, die eine frühere Version unter der Einstellung "
               "Programmordner=%1 angelegt hat, die heute nicht mehr gilt (sie enthält das Zeichen '~')")
        .arg(ordner);
}

// The office's data in a schema of a client's name: the client's rows may lie in it too.
QString gemischt_text(const Schemastand& s) {
    // The four values go into one arg call, which fills the places in a single pass: a "%" in a
    // name or in the server's error text is not taken for another place. The fourth is either
    // empty or begins with its own "; ".
    return QStringLiteral(
               "In '%1' liegen die Daten des Programmordners, die eine frühere Version unter der "
               "Einstellung Programmordner=%2 angelegt hat. Der Name ist zugleich der der Datenbank des "
               "Mandanten %2 mit derselben Datei: hat auch der Mandant %2 mit ihr gearbeitet, liegen seine "
               "Daten mit darin (%3%4).")
        .arg(s.name, ordner_des(s.name),
             traegt(s, SCHEMA_NACH_ORDNER) ? QStringLiteral("die Datenbank trägt das Kennzeichen beider")
                                           : QStringLiteral("ob, kann dieses Programm nicht wissen"),
             zeilen_text(s).isEmpty() ? QString() : QStringLiteral("; ") + zeilen_text(s));
}

// Whose a database is, as its identity mark says: "des Programmordners unter der Einstellung
// Programmordner=BUERO, Datei ARTIKEL.MDB".
QString identitaet_worte(const QString& kennzeichen) {
    // A text that cannot be read as an identity is reported as no mark at all, so an empty mark
    // and an unreadable one give the same words.
    const std::optional<Datenbankidentitaet> i = Datenbankidentitaet::lesen(kennzeichen);
    if (!i) return QStringLiteral("ohne Kennzeichen");
    // An empty office is a valid one, that of workstations without the setting. It differs from an
    // unknown office, which buero_bekannt tells and the next test deals with.
    const QString buero = i->buero.isEmpty() ? QStringLiteral("ohne Einstellung Programmordner")
                                             : QStringLiteral("unter der Einstellung Programmordner=") + i->buero;
    // This has to come before the plain test for a client's database: with the office unknown, the
    // buero text would claim there is no setting, so only the file and the folder are named.
    if (!i->des_programmordners && !i->buero_bekannt)
        return QStringLiteral("die Datenbank %1 des Ordners %2").arg(i->datei, i->mandant);
    if (!i->des_programmordners)
        return QStringLiteral("die Datenbank %1 des Mandanten %2 des Büros %3").arg(i->datei, i->mandant, buero);
    return QStringLiteral("die Datenbank %1 des Programmordners %2").arg(i->datei, buero);
}

// Each name appears twice: as it is for the reader, and in its SQL form inside the command that
// the server's administrator can copy.
QString umbenennen_text(const QString& von, const QString& nach) {
    return QStringLiteral("die Datenbank '%1' unter den Namen '%2' (ALTER SCHEMA %3 RENAME TO %4)")
        .arg(von, nach, als_sql_name(von), als_sql_name(nach));
}

}  // namespace

// The result is a piece of a sentence, without capital or full stop, so that callers can put it
// after "bitte". The parts come in the order they must be carried out, joined by ", dann "; a step
// with nothing to do gives the empty text, which callers use as "there is no step".
QString schemaschritt_worte(const Schemaschritt& s) {
    QStringList teile;
    // Renames are told in the order they are stored, because a name must be free before another
    // database can take it. Two of them read "zuerst A und dann B"; a single one has no such
    // words.
    if (!s.umbenennen.empty()) {
        QStringList namen;
        for (const auto& [von, nach] : s.umbenennen) namen << umbenennen_text(von, nach);
        teile << QStringLiteral(
                     "alle Programme beenden und von dem, der den Datenbankserver betreut, %1 bringen lassen")
                     .arg(namen.size() == 1 ? namen.front()
                                            : QStringLiteral("zuerst ") + namen.join(QStringLiteral(" und dann ")));
    }
    // The setting has three states: absent says nothing, present but empty means removing it, and
    // any other value is the one to set. With frei the value is not fit to be written out, so
    // neither sentence is used and anderswo_rat_teil words it itself.
    if (s.einstellung && s.einstellung->isEmpty() && !s.frei) {
        teile << QStringLiteral("die Einstellung Programmordner auf allen Arbeitsplätzen entfernen");
    } else if (s.einstellung && !s.frei) {
        teile << QStringLiteral(
                     "in ZELVO_S.INI, Abschnitt [Datenbankserver], die Einstellung Programmordner auf allen "
                     "Arbeitsplätzen setzen (Programmordner=%1)")
                     .arg(*s.einstellung);
    }
    if (s.fruehere_beenden)
        teile << QStringLiteral(
            "das Programm der früheren Version an jedem Arbeitsplatz beenden, an dem es noch läuft");
    // The "sie" in these words is the database that the sentence around the step has named
    // already; a pattern using the step must name it before.
    if (!s.programm_ordner.isEmpty())
        teile << QStringLiteral(
                     "ein Programm des Arbeitsplatzes, dessen Programmordner %1 heißt, starten: es übernimmt sie "
                     "beim ersten Öffnen, und dann findet jeder Arbeitsplatz sie")
                     .arg(s.programm_ordner);
    // Several parts read as one instruction: a rename and the setting BUERO give "alle Programme
    // beenden und ... bringen lassen, dann in ZELVO_S.INI ... setzen (Programmordner=BUERO)".
    return teile.join(QStringLiteral(", dann "));
}

namespace {

// What the words of one decision are made from: the facts, the decision, and the parts its
// sentences name.
struct Wortlage {
    // Facts and decision are held by reference, so a Wortlage may not outlive the call that builds
    // it. It is filled by position in two places, schemawahl_worte and bei_anderem_buero_frage; a
    // member added or moved here must be added or moved there.
    const Schemabefund& b;
    const Schemawahl& w;
    QString eigen;    // the name this workstation gives the database
    QString erster;   // the first schema named, the one the data lie in
    Schemastand s;    // what the facts hold under it
    QString dort;     // every schema named, each in quotes
    QString schritt;  // the step, as words
    // This one brings its leading space and its full stop, so a pattern puts it directly behind a
    // finished sentence and loses nothing when it is empty.
    QString bitte;    // the step as a sentence of its own (empty: there is none)
};

// One part of a sentence.
using Wortteil = QString (*)(const Wortlage&);

// The words of one kind of outcome: the sentence's pattern and the parts it names, "%1" the first.
struct Wortzeile {
    Schemafall fall;
    QString muster;
    // The order gives the numbers: the first function fills "%1", the second "%2". The pattern may
    // use a part twice or in another order, but its highest number must not exceed this list's
    // size, else the place stays in the message as it stands.
    std::vector<Wortteil> teile;
};

// The pattern with each "%n" replaced by the n-th part, in one pass (a part's own "%" stays).
QString fuellen(const QString& muster, const QStringList& werte) {
    // The pattern is read once from left to right and the values are not read again. "'%1' (%2)"
    // with the values "50%2" and "x" gives "'50%2' (x)", where two arg calls in a row would give
    // "'50x' (x)".
    QString text;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        // A "%" at the very end, or before something other than a digit, is an ordinary character
        // and is copied below.
        if (muster.at(i) == QLatin1Char('%') && i + 1 < muster.size() && muster.at(i + 1).isDigit()) {
            // One digit is read, so a pattern can name nine parts at most: "%10" is part 1
            // followed by a "0". "%0" and numbers beyond the values are left in the text.
            const int n = muster.at(i + 1).digitValue();
            if (n >= 1 && n <= werte.size()) {
                text += werte.at(n - 1);
                // This steps over the digit; the loop's own step then goes past it to the next
                // character.
                ++i;
                continue;
            }
        }
        text += muster.at(i);
    }
    return text;
}

// The sentence of a database that came under the own name: %1 the one it came from, %2 the own.
const QString UMBENANNT = QStringLiteral("Die Datenbank '%1' des Datenbankservers heißt jetzt '%2': ") + JEDER_FINDET +
                          QStringLiteral(
                              " Ihre Daten sind unverändert. Programme älterer Versionen finden sie unter dem alten "
                              "Namen nicht mehr; bitte alle Arbeitsplätze auf diesen Stand bringen.");

// The parts the sentences name.
QString eigen_teil(const Wortlage& l) { return l.eigen; }
// The SQL form, for the places inside an ALTER SCHEMA command; the quoted names in the sentences
// take the plain ones.
QString sql_eigen_teil(const Wortlage& l) { return als_sql_name(l.eigen); }
QString erster_teil(const Wortlage& l) { return l.erster; }
QString kommt_teil(const Wortlage& l) { return l.w.kommt; }
QString beiseite_teil(const Wortlage& l) { return l.w.beiseite_nach; }
QString dort_teil(const Wortlage& l) { return l.dort; }
QString schritt_teil(const Wortlage& l) { return l.schritt; }
QString bitte_teil(const Wortlage& l) { return l.bitte; }
QString einstellung_teil(const Wortlage& l) { return l.b.einstellung; }
QString einstellung_genannt_teil(const Wortlage& l) { return einstellung_genannt(l.b.einstellung); }
// This count belongs to the first schema named and the next one to the own schema. Both bring
// their leading space or are empty, and gekuerzt_zweimal sets them side by side.
QString zeilen_erster_teil(const Wortlage& l) { return zeilen_klammer(l.s); }
QString zeilen_eigen_teil(const Wortlage& l) { return zeilen_klammer(l.b.eigen); }
QString ordner_eigen_teil(const Wortlage& l) { return ordner_des(l.eigen); }

// Where the one that came from is not the earlier name of the folder: what it is.
QString herkunft_kommt_teil(const Wortlage& l) {
    // Where the facts hold no earlier name the comparison is with the empty text, so an empty
    // kommt yields nothing here either.
    if (l.w.kommt == (l.b.frueher ? l.b.frueher->name : QString())) return {};
    // The record is looked up by name and not taken from l.s, which describes the first schema
    // named; the one that came need not be that one.
    return fuellen(QStringLiteral(" Sie ist %1."), {herkunft_text(l.b, l.w, stand(l.b, l.w.kommt))});
}
QString herkunft_erster_teil(const Wortlage& l) { return herkunft_text(l.b, l.w, l.s); }

// Where the own one went, put aside or dropped.
QString beiseite_eigen_teil(const Wortlage& l) {
    // A dropped database lies nowhere, so there is no place to tell the user about; the sentence
    // is left out as a whole.
    if (!l.w.loeschen.isEmpty()) return {};
    // An optional without a number is not equal to 0, so the words for an empty database need a
    // count that came out as exactly zero.
    if (l.b.eigen.zeilen == int64_t(0))
        return fuellen(
            QStringLiteral(" Die leere Datenbank, die ein anderer Arbeitsplatz unter '%1' angelegt hatte, liegt "
                           "unter '%2'."),
            {l.eigen, l.w.beiseite_nach});
    return fuellen(
        QStringLiteral(" Ein anderer Arbeitsplatz, der sie noch nicht fand, hatte unter '%1' eine neue Datenbank "
                       "angelegt; sie liegt mit ihren %2 Datensätzen unverändert unter '%3' und wird nicht mehr "
                       "benutzt. Was dort eingegeben wurde, muss von Hand übernommen werden."),
        {l.eigen, QString::number(l.b.eigen.zeilen.value_or(0)), l.w.beiseite_nach});
}
// For leere_ersetzt, where the own database is known to be empty: no rows are mentioned and
// nothing has to be taken over by hand.
QString leere_beiseite_teil(const Wortlage& l) {
    if (!l.w.loeschen.isEmpty()) return {};
    return fuellen(QStringLiteral(" Die leere Datenbank, die unter '%1' angelegt worden war, liegt unter '%2'."),
                   {l.eigen, l.w.beiseite_nach});
}

// Why the rows of the second one named could not be weighed.
QString nicht_gezaehlt_teil(const Wortlage& l) {
    // The second name of the decision is the one that stopped the take-over. value(1) gives an
    // empty name where there is no second, and stand then gives a record without a count.
    const Schemastand z = stand(l.b, l.w.genannt.value(1));
    // A count that was tried and failed is told with the server's reason; without an attempt there
    // is no reason to give, so the sentence says that nothing was counted beforehand.
    return z.gezaehlt || !z.fehler.isEmpty()
               ? fuellen(QStringLiteral("Die Datensätze der Datenbank '%1' ließen sich nicht zählen: %2"),
                         {z.name, z.fehler})
               : fuellen(QStringLiteral("Die Datensätze der Datenbank '%1' wurden vorher nicht gezählt."), {z.name});
}

// The piece begins with its comma and the pattern sets the full stop: "gibt es schon, unter dem
// Namen 'B'." or just "gibt es schon."
QString unter_anderem_namen_teil(const Wortlage& l) {
    return l.erster == l.eigen ? QString() : fuellen(QStringLiteral(", unter dem Namen '%1'"), {l.erster});
}

// Where data of this database lie under other names, as the workstation looks for it.
QString anderswo_lage_teil(const Wortlage& l) {
    const Schemabefund& b = l.b;
    // Three openings: the own database exists but is empty, it is missing and no setting is made,
    // or it is missing and the setting names it. The parentheses let arg fill whichever was
    // chosen; the setting's sentence has its own "%1" filled already, so the "%1" left is the own
    // name.
    return (b.eigen.da ? QStringLiteral("Die Datenbank '%1' des Datenbankservers ist leer; Daten dieser "
                                        "Datenbank liegen unter %2. ")
            : b.einstellung.isEmpty()
                ? QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; Daten dieser "
                                 "Datenbank liegen unter %2. ")
                : einstellung_genannt(b.einstellung) +
                      QStringLiteral(" nennt die Datenbank '%1', die es auf dem Datenbankserver nicht gibt; "
                                     "Daten dieser Datenbank liegen unter %2. "))
        .arg(l.eigen, l.dort);
}

// What reaches the data under other names: the setting of the others, written out or by its
// beginning, or the take-over of an earlier naming by the folder.
QString anderswo_rat_teil(const Wortlage& l) {
    // The advice depends on how far the right setting is known: its full value, its beginning, or
    // none, in which case either the earlier naming by the folder or the plain step is told. The
    // order of the branches matters, because a decision can have both a setting and earlier named
    // schemas; those are added at the end.
    const Schemawahl& w = l.w;
    // The folder parts of the schemas that were named after a folder. Those are the names the
    // program cannot attribute, as a folder of the office and a client's folder look alike there.
    QStringList frueher_benannt;
    for (const QString& n : w.genannt)
        if (w.art(n) == Anderswo::frueher_benannt) frueher_benannt << ordner_des(n);
    QString rat = QStringLiteral("Es wurde keine neue Datenbank angelegt. ");
    // Only a value that may be written out gets the "Programmordner=..." form. An empty value
    // reads "Programmordner=" in this branch.
    if (w.schritt.einstellung && !w.schritt.frei) {
        rat += QStringLiteral(
                   "Damit dieser Arbeitsplatz sie findet, bitte in ZELVO_S.INI, Abschnitt [Datenbankserver], die "
                   "Einstellung Programmordner auf den Namen vor dem Schrägstrich setzen (Programmordner=%1), wie "
                   "auf den anderen Arbeitsplätzen.")
                   .arg(*w.schritt.einstellung);
    } else if (w.schritt.einstellung) {
        // The setting is known by its beginning only, so the user is sent to the other
        // workstations to copy it and gets the beginning to recognise it by.
        QString anfang;
        for (const QString& n : w.genannt)
            if (w.art(n) == Anderswo::andere_einstellung) {
                // The last nine characters of the folder part are dropped: of 40 characters the
                // first 31 are told. chopped relies on there being at least nine. A name without a
                // slash is given whole, and the first schema under another setting decides.
                anfang = n.contains(QLatin1Char('/')) ? ordner_des(n).chopped(9) : n;
                break;
            }
        rat += QStringLiteral(
                   "Damit dieser Arbeitsplatz sie findet, bitte in ZELVO_S.INI, Abschnitt [Datenbankserver], die "
                   "Einstellung Programmordner so setzen wie auf den anderen Arbeitsplätzen (sie beginnt mit '%1'; "
                   "der Name der Datenbank ist aus ihr gebildet).")
                   .arg(anfang);
    } else if (!w.schritt.programm_ordner.isEmpty() || !frueher_benannt.isEmpty()) {
        // Both readings are told, one after the other, since the program cannot choose between
        // them: an office folder leads to a take-over, a client's folder to an entry in the list
        // of clients.
        rat += QStringLiteral(
                   "Eine frühere Version hat die Datenbanken des Programmordners nach dem Ordner benannt, "
                   "in dem sie lagen; ob %1 ein solcher Programmordner war oder der Ordner eines "
                   "Mandanten, kann dieses Programm nicht wissen. ")
                   .arg(frueher_benannt.join(QStringLiteral(", ")));
        // If a workstation with that folder name can do the take-over, starting it is the first
        // choice, and the first alternative in auch is the way out when that workstation no longer
        // exists. Without such a folder name the step itself is the advice.
        if (!w.schritt.programm_ordner.isEmpty())
            rat += QStringLiteral(
                       "Ist es ein Programmordner, übernimmt sie ein Programm des Arbeitsplatzes, dessen "
                       "Programmordner so heißt, beim ersten Öffnen, und dann findet jeder Arbeitsplatz "
                       "sie; gibt es diesen Arbeitsplatz nicht mehr, bitte %1.")
                       .arg(w.auch.empty() ? QString() : schemaschritt_worte(w.auch.front()));
        else
            rat += QStringLiteral("Ist es ein Programmordner, bitte %1.").arg(l.schritt);
        // The other reading needs no rename: once the client is in the list, the database counts
        // as that client's and stays where it is.
        rat += QStringLiteral(
            " Ist es der Ordner eines Mandanten, bitte den Mandanten in die Mandantenliste "
            "aufnehmen: dann bleibt die Datenbank bei ihm.");
    } else {
        // Neither a setting nor a folder name is involved, so the step alone leads to the data.
        rat += QStringLiteral("Damit dieser Arbeitsplatz sie findet, bitte %1.").arg(l.schritt);
    }
    // The branches with a setting have not mentioned the folder-named schemas. With data both
    // under another setting and under "ORDNER/ARTIKEL.MDB", following the setting alone would
    // leave the latter unexplained, so "ORDNER" is added here. The branch without a setting has
    // told it already and is kept out.
    if (w.schritt.einstellung && !frueher_benannt.isEmpty())
        rat += QStringLiteral(
                   " Unter %1 liegen Datenbanken nach der früheren Benennung durch den Ordner: ist %1 ein "
                   "Programmordner, übernimmt sie ein Programm des Arbeitsplatzes, dessen Programmordner so heißt, "
                   "beim ersten Öffnen; ist es der Ordner eines Mandanten, bitte den Mandanten in die "
                   "Mandantenliste aufnehmen: dann bleibt die Datenbank bei ihm.")
                   .arg(frueher_benannt.join(QStringLiteral(", ")));
    return rat;
}

// The piece ends its sentence, because the pattern goes on with the sentence of gemischt_teil.
QString leer_oder_fehlt_teil(const Wortlage& l) {
    return l.b.eigen.da ? QStringLiteral("des Datenbankservers ist leer.")
                        : QStringLiteral("gibt es auf dem Datenbankserver nicht.");
}
// The first schema the decision names has to be the mixed one: its record, its folder part (told
// as the client's name) and its name are all used in the same row.
QString gemischt_teil(const Wortlage& l) { return gemischt_text(l.s); }
QString ordner_erster_teil(const Wortlage& l) { return ordner_des(l.erster); }

// The schema of something else: under an earlier name of the database, which one; the name it is
// to be put aside to; and what reaches the data once it is aside.
QString fremd_wessen_teil(const Wortlage& l) {
    // Both commas belong to the piece, as it stands between the name and "ein Schema". Where the
    // foreign schema lies under the own name there is nothing to explain.
    return l.erster == l.eigen
               ? QString()
               : fuellen(QStringLiteral(", unter dem eine frühere Version die Datenbank '%1' geführt hat,"), {l.eigen});
}
QString sql_erster_teil(const Wortlage& l) { return als_sql_name(l.erster); }
QString sql_beiseite_teil(const Wortlage& l) {
    // The first rename of the step is taken as the one that puts the foreign schema aside, and its
    // target is the name proposed in the command. A decision that orders the renames otherwise
    // would make the message propose the wrong name.
    return als_sql_name(l.w.schritt.umbenennen.empty() ? l.erster : l.w.schritt.umbenennen.front().second);
}
QString fremd_danach_teil(const Wortlage& l) {
    // A copy, because the decision is constant and the first rename must go: the pattern has
    // already asked for it with its own ALTER SCHEMA command, and telling it again would have the
    // same schema renamed twice. If nothing is left, there is no further sentence.
    Schemaschritt danach = l.w.schritt;
    if (!danach.umbenennen.empty()) danach.umbenennen.erase(danach.umbenennen.begin());
    if (danach.leer()) return {};
    QString text =
        fuellen(QStringLiteral(" Damit dieser Arbeitsplatz danach die Daten dieser Datenbank findet, bitte %1"),
                {schemaschritt_worte(danach)});
    // Each alternative is copied for the same reason and loses its first rename too. With one
    // alternative the text reads "... bitte A (oder B).", and the full stop is set once, after the
    // last one.
    for (Schemaschritt oder : l.w.auch) {
        if (!oder.umbenennen.empty()) oder.umbenennen.erase(oder.umbenennen.begin());
        text += fuellen(QStringLiteral(" (oder %1)"), {schemaschritt_worte(oder)});
    }
    return text + QLatin1Char('.');
}

// Where the data of a setting with "~" lie, and what reaches them.
QString tilde_lage_teil(const Wortlage& l) {
    // Without a schema named there are no data to point to, and the message goes straight to the
    // advice.
    if (l.erster.isEmpty()) return {};
    return fuellen(QStringLiteral("Die Daten dieser Einstellung liegen unter '%1'%2, wie eine frühere Version sie "
                                  "angelegt hat. "),
                   {l.erster, zeilen_klammer(l.s)});
}
QString tilde_rat_teil(const Wortlage& l) {
    // A rename in the step takes precedence: the data are then brought under a usable name on the
    // server, and the setting is dealt with inside the same step.
    if (!l.w.schritt.umbenennen.empty())
        return fuellen(QStringLiteral("Damit die Arbeitsplätze sie finden, bitte %1."), {l.schritt});
    // Without an alternative, removing the setting is the one way told; with alternatives a new
    // name without "~" is possible as well.
    QString text = l.w.auch.empty() ? QStringLiteral("Bitte die Einstellung auf allen Arbeitsplätzen entfernen")
                                    : QStringLiteral(
                                          "Bitte auf allen Arbeitsplätzen einen Namen ohne '~' setzen (oder die "
                                          "Einstellung entfernen)");
    // The promise of a take-over is made only where data were found; otherwise the sentence just
    // ends. It rests on the workstations no longer having a "~" in the setting.
    return text + (l.erster.isEmpty() ? QStringLiteral(".")
                                      : QStringLiteral(": der erste Arbeitsplatz, der sie dann öffnet, übernimmt sie "
                                                       "unter den Namen, den er ihr gibt."));
}

// The setting that is a client's key: the client, and what reaches the office's data.
QString mandant_teil(const Wortlage& l) { return name_einheitlich(l.b.einstellung); }
QString mandant_rat_teil(const Wortlage& l) {
    const Schemawahl& w = l.w;
    // The words a workstation without the setting would be told, with the setting removed too.
    if (!w.text.isEmpty())
        return w.text + QStringLiteral(" Danach bitte die Einstellung auf allen Arbeitsplätzen entfernen.");
    // The place in the list gives the meaning: the second name is where a workstation without the
    // setting finds the data, a third one is where it takes them from. "ARTIKEL.MDB" and
    // "ALT/ARTIKEL.MDB" there read "'ARTIKEL.MDB' (er übernimmt sie dorthin aus
    // 'ALT/ARTIKEL.MDB')"; with fewer than three names the parenthesis is left out.
    if (w.auch.empty())
        return fuellen(
            QStringLiteral("Die Daten des Programmordners findet ein Arbeitsplatz ohne diese Einstellung unter "
                           "'%1'%2: bitte die Einstellung auf allen Arbeitsplätzen entfernen."),
            {w.genannt.value(1), w.genannt.size() < 3 ? QString()
                                                      : fuellen(QStringLiteral(" (er übernimmt sie dorthin aus '%1')"),
                                                                {w.genannt.value(2)})});
    // With alternatives in the decision the office may keep a setting, as long as it is not a
    // client's name, so setting a new one comes first and removing it second.
    return QStringLiteral(
        "Bitte auf allen Arbeitsplätzen einen Namen setzen, der kein Mandant ist (oder die Einstellung "
        "entfernen).");
}

// The own name taken over into another one: from a cut name that other files of the folder shared,
// or from the own one alone.
QString weitergegeben_teil(const Wortlage& l) {
    // The first name is where the data lie now; a second one is the cut name that several files
    // shared. In that case the present schema may hold tables of other files, so the advice is to
    // move this file's tables and not to copy the whole.
    if (l.w.genannt.size() > 1)
        return fuellen(
            QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht. Die vorletzte Version hat "
                           "die Datenbanken des Programmordners unter dem gekürzten Namen '%3' abgelegt, "
                           "mehrere in einer; diese wurde mit allem, was darin lag, unter den Namen '%2' "
                           "übernommen%4. Es wurde keine neue Datenbank angelegt. Bitte von dem, der den "
                           "Datenbankserver betreut, die Tabellen dieser Datenbank aus '%2' in eine Datenbank "
                           "'%1' bringen lassen; liegen dort keine, genügt eine leere (CREATE SCHEMA %5)."),
            {l.eigen, l.erster, l.w.genannt.value(1), zeilen_klammer(l.s), als_sql_name(l.eigen)});
    // With a single name the whole database went over under the new name, so whoever still needs
    // the old one is told to have a complete copy made.
    return fuellen(
        QStringLiteral("Die Datenbank '%1' liegt auf dem Datenbankserver nicht mehr unter diesem Namen: sie "
                       "wurde unter den Namen '%2' übernommen, mit allem, was darin lag%3. Es wurde keine neue "
                       "Datenbank angelegt. Wer sie unter '%1' weiter braucht, bitte von dem, der den "
                       "Datenbankserver betreut, eine Kopie von '%2' unter diesem Namen anlegen lassen."),
        {l.eigen, l.erster, zeilen_klammer(l.s)});
}

// What the schema found under the own name says of itself, from its mark; the next part is what
// this workstation expects there, worked out from its own facts. The message sets the two against
// each other in the same form of words.
QString identitaet_dort_teil(const Wortlage& l) { return identitaet_worte(l.b.eigen.kennzeichen); }
QString identitaet_hier_teil(const Wortlage& l) { return identitaet_worte(identitaet(l.b).kennzeichen()); }

// An office as the words name it.
QString buero_worte(const QString& buero) {
    return buero.isEmpty() ? QStringLiteral("ohne Einstellung Programmordner")
                           : QStringLiteral("Programmordner=") + buero;
}
// A client's database of an earlier version among several offices: the client, the offices, the
// step for each.
QString mandant_ordner_teil(const Wortlage& l) { return name_einheitlich(l.b.ordner); }
QString bueros_teil(const Wortlage& l) {
    // This workstation's office leads the list and the others follow in the order of the facts.
    // bueros_schritte_teil tells the steps in the same order, so the two lists can be read side by
    // side.
    QStringList liste{buero_worte(l.b.buero) + QStringLiteral(" (dieser Arbeitsplatz)")};
    for (const QString& b : l.b.andere_bueros) liste << buero_worte(b);
    return liste.join(QStringLiteral(", "));
}
// The step for one office; an office whose own database of the client is there already has none:
// what lies in the earlier one must be taken into it by hand.
QString buero_schritt(const Wortlage& l, const QString& buero, const Schemaschritt& schritt) {
    // A step with something to do is told as it is. An empty one does not mean that all is well
    // for this office, but that its own name is taken already, which the words below explain.
    if (!schritt.leer())
        return fuellen(QStringLiteral("für das Büro %1: %2"), {buero_worte(buero), schemaschritt_worte(schritt)});
    // The name that office's database has is formed by exchanging the office in this workstation's
    // identity: the client and the file are the same, so only that part differs.
    Datenbankidentitaet i = identitaet(l.b);
    i.buero = buero;
    return fuellen(QStringLiteral("das Büro %1 hat seine Datenbank '%2' schon; was davon in '%3' liegt, muss von Hand "
                                  "dorthin übernommen werden"),
                   {buero_worte(buero), i.schemaname(), l.erster});
}
QString bueros_schritte_teil(const Wortlage& l) {
    QStringList liste{buero_schritt(l, l.b.buero, l.w.schritt)};
    // The alternative at position i belongs to the other office at position i, so the decision
    // must fill auch in the order of andere_bueros. The loop stops at the shorter of the two lists
    // and so does not read past the end of either.
    for (size_t i = 0; i < l.w.auch.size() && i < size_t(l.b.andere_bueros.size()); ++i)
        liste << buero_schritt(l, l.b.andere_bueros.at(qsizetype(i)), l.w.auch[i]);
    return liste.join(QStringLiteral("; "));
}

// Where the client's earlier database went: to another office, under its name, with what lay in it.
QString bei_anderem_buero_teil(const Wortlage& l) {
    // Who has the database now is read from the mark on the schema named first, not from its name.
    // Where the mark cannot be read, the office is worded like one without a setting.
    const std::optional<Datenbankidentitaet> dort = Datenbankidentitaet::lesen(l.s.kennzeichen);
    return fuellen(QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht. Die Datenbank '%2' des "
                                  "Mandanten %3, die eine frühere Version ohne ihr Büro angelegt hatte, ist jetzt die "
                                  "Datenbank '%4' des Büros %5, mit allem, was darin lag%6."),
                   {l.eigen, l.b.frueher ? l.b.frueher->name : QString(), name_einheitlich(l.b.ordner), l.erster,
                    buero_worte(dort ? dort->buero : QString()), zeilen_klammer(l.s)});
}

// Where the sessions that name no program come from, as the server shows it (nothing where it shows
// none).
QString verbunden_von_teil(const Wortlage& l) {
    QStringList von;
    // Several sessions from one computer are told once, in the order they are first met. A session
    // that is neither local nor has an address adds nothing, so the parenthesis can be missing
    // although sessions exist.
    for (const Unbenannte_sitzung& s : l.b.unbenannte_sitzungen) {
        const QString wo = s.lokal ? QStringLiteral("dem Rechner des Datenbankservers selbst") : s.adresse;
        if (!wo.isEmpty() && !von.contains(wo)) von << wo;
    }
    return von.isEmpty() ? QString() : fuellen(QStringLiteral(" (verbunden von %1)"), {von.join(QStringLiteral(", "))});
}
// What the take-over would do with the schema named first: bring it under the own name, or put it
// aside while the own one serves.
QString frueher_uebernahme_teil(const Wortlage& l) {
    // The second name of the decision tells what would happen: none means the database is dropped
    // as empty, the own name means it is brought there, and another name means it is put aside.
    // With the own name "ARTIKEL.MDB", a second name "ARTIKEL.MDB" gives the take-over and
    // "ARTIKEL.MDB_ALT" the putting aside. No full stop follows, as the pattern goes on with ",
    // sobald".
    const QString nach = l.w.genannt.value(1);
    if (nach.isEmpty())
        return fuellen(QStringLiteral("Dieses Programm löscht sie als leere Datenbank, die eine frühere Version neu "
                                      "angelegt hat, und öffnet '%1'"),
                       {l.eigen});
    if (nach == l.eigen)
        return fuellen(QStringLiteral("Dieses Programm übernimmt sie unter den Namen '%1', unter dem jeder "
                                      "Arbeitsplatz sie findet"),
                       {l.eigen});
    return fuellen(QStringLiteral("Dieses Programm legt sie unter den Namen '%1' beiseite und öffnet '%2'"),
                   {nach, l.eigen});
}

// The other setting that leads to the same old name: "Straße" becomes "Strasse". The text is
// copied first because replace changes it in place and the facts are constant.
QString ss_teil(const Wortlage& l) { return QString(l.b.einstellung).replace(QChar(0x00DF), QLatin1String("ss")); }

// The file's databases under other settings, each with its setting; and the question or the
// refusal with the step.
QString andere_hier_teil(const Wortlage& l) {
    // Both forms end without a full stop, since the pattern goes on with "; Daten der Datei". The
    // "%1" still open in either is the own name, filled below.
    const QString hier =
        l.b.einstellung.isEmpty()
            ? QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht")
            : einstellung_genannt(l.b.einstellung) +
                  QStringLiteral(" nennt die Datenbank '%1', die es auf dem Datenbankserver nicht gibt");
    return hier.arg(l.eigen);
}
QString datei_teil(const Wortlage& l) { return datei_des(l.b); }
QString andere_liste_teil(const Wortlage& l) {
    QStringList liste;
    for (const Schemastand& a : l.b.andere_einstellungen) {
        // A mark that gives no setting and one that gives the empty setting are worded alike, as a
        // database without the setting.
        const QString e = identitaet_einstellung(a.kennzeichen).value_or(QString());
        liste << fuellen(QStringLiteral("'%1' (%2)"),
                         {a.name, e.isEmpty() ? QStringLiteral("ohne Einstellung Programmordner")
                                              : QStringLiteral("Programmordner=") + e});
    }
    return liste.join(QStringLiteral(", "));
}
QString andere_rat_teil(const Wortlage& l) {
    const Schemawahl& w = l.w;
    // An empty setting in the step means that the others work without one, so the advice is to
    // remove it; otherwise the value to set is given.
    const QString rat =
        w.schritt.einstellung && w.schritt.einstellung->isEmpty()
            ? QStringLiteral("die Einstellung Programmordner entfernen, wie auf den anderen Arbeitsplätzen")
            : fuellen(
                  QStringLiteral("in ZELVO_S.INI, Abschnitt [Datenbankserver], die Einstellung Programmordner setzen "
                                 "(Programmordner=%1), wie auf den anderen Arbeitsplätzen"),
                  {w.schritt.einstellung.value_or(QString())});
    // The advice is bound to a condition, because the server cannot tell whether this workstation
    // belongs to the other office or really has data of its own.
    return fuellen(
        QStringLiteral(" Es wurde keine neue Datenbank angelegt. Gehört dieser Arbeitsplatz zu dem Büro, dessen "
                       "Daten dort liegen, bitte %1."),
        {rat});
}

// The words of every kind of outcome, one row each.
const std::vector<Wortzeile>& wortzeilen() {
    // The table is built at the first call and kept until the program ends, so the reference
    // handed out stays valid. UMBENANNT takes "%1" and "%2", and for that reason the texts joined
    // to it begin with "%3". The row for nichts has an empty pattern: such a decision has no
    // sentence of its own, but may still carry the notes added in schemawahl_worte.
    static const std::vector<Wortzeile> zeilen = {
        {Schemafall::nichts, QString(), {}},
        {Schemafall::umbenannt, UMBENANNT + QStringLiteral("%3"), {kommt_teil, eigen_teil, herkunft_kommt_teil}},
        {Schemafall::beide_uebernommen,
         UMBENANNT + QStringLiteral("%3"),
         {kommt_teil, eigen_teil, beiseite_eigen_teil}},
        {Schemafall::beide_beiseite,
         QStringLiteral(
             "Auf dem Datenbankserver gab es neben der Datenbank '%2', die jeder Arbeitsplatz findet, noch die "
             "Datenbank '%1', benannt nach dem Ordner, in dem dieser Arbeitsplatz sie suchte. Benutzt wird '%2'. "
             "Die Datenbank '%1' heißt jetzt '%3' und wird nicht mehr benutzt; ihre Daten sind dort unverändert "
             "und müssen, wo sie fehlen, von Hand übernommen werden."),
         {erster_teil, eigen_teil, beiseite_teil}},
        {Schemafall::leere_ersetzt,
         UMBENANNT + QStringLiteral(" Sie ist %3.%4"),
         {kommt_teil, eigen_teil, herkunft_erster_teil, leere_beiseite_teil}},
        {Schemafall::nicht_zaehlbar,
         QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' gebracht "
                        "werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde geändert. %3"),
         {erster_teil, eigen_teil, nicht_gezaehlt_teil}},
        {Schemafall::schon_da,
         QStringLiteral("Die Datenbank '%1' gibt es schon%2."),
         {eigen_teil, unter_anderem_namen_teil}},
        {Schemafall::einstellung_nennt_fehlendes,
         QStringLiteral(
             "%1 nennt die Datenbank '%2', die es auf dem Datenbankserver nicht gibt; die Daten liegen unter %3. Es "
             "wurde keine neue Datenbank angelegt. Damit dieser Arbeitsplatz sie findet, bitte die Einstellung "
             "Programmordner entfernen (oder die Datenbank auf dem Datenbankserver unter den neuen Namen bringen "
             "lassen und die Einstellung auf allen Arbeitsplätzen gleich setzen)."),
         {einstellung_genannt_teil, eigen_teil, dort_teil}},
        {Schemafall::anderswo, QStringLiteral("%1%2"), {anderswo_lage_teil, anderswo_rat_teil}},
        {Schemafall::gemischt,
         QStringLiteral(
             "Die Datenbank '%1' %2 %3 Es wurde keine neue Datenbank angelegt, und nichts wurde geändert: dieses "
             "Programm trennt die Daten nicht und nimmt sie dem Mandanten nicht.%4 Was der Mandant %5 davon "
             "braucht, muss danach von Hand in seine eigene Datenbank '%6' übernommen werden."),
         {eigen_teil, leer_oder_fehlt_teil, gemischt_teil, bitte_teil, ordner_erster_teil, erster_teil}},
        {Schemafall::fremd,
         QStringLiteral("Auf dem Datenbankserver gibt es unter dem Namen '%1'%2 ein Schema, das keine "
                        "Datenbank dieses Programms ist: es hat keine ihrer Tabellen. "
                        "Es wurde weder geöffnet noch verändert, und es wurde keine Datenbank daneben "
                        "angelegt. Bitte von dem, der den Datenbankserver betreut, klären lassen, wem es "
                        "gehört, und es unter einen anderen Namen bringen lassen (etwa ALTER SCHEMA %3 "
                        "RENAME TO %4).%5"),
         {erster_teil, fremd_wessen_teil, sql_erster_teil, sql_beiseite_teil, fremd_danach_teil}},
        {Schemafall::tilde,
         QStringLiteral("%1 enthält das Zeichen '~'. Mit ihm bildet dieses Programm die Namen der Datenbanken, "
                        "die länger als 63 Bytes sind; so könnte die Einstellung die Datenbank einer anderen "
                        "Einstellung nennen. Die Datenbank wurde nicht geöffnet, und nichts wurde angelegt oder "
                        "geändert. %2%3"),
         {einstellung_genannt_teil, tilde_lage_teil, tilde_rat_teil}},
        {Schemafall::mandant,
         QStringLiteral("%1 ist der Name des Mandanten %2: die Datenbanken des Programmordners hießen auf dem "
                        "Datenbankserver wie die des Mandanten bei früheren Versionen ('%3'). Die Datenbank wurde "
                        "nicht geöffnet, und nichts wurde angelegt oder geändert. %4"),
         {einstellung_genannt_teil, mandant_teil, eigen_teil, mandant_rat_teil}},
        {Schemafall::anderer_art,
         QStringLiteral("Die Datenbank '%1' des Datenbankservers wurde als Datenbank des Programmordners unter "
                        "der Einstellung Programmordner=%2 angelegt und ist nicht die des Mandanten %2. Sie "
                        "wurde nicht geöffnet, und nichts wurde geändert. Bitte auf allen Arbeitsplätzen eine "
                        "Einstellung Programmordner setzen, die kein Mandant ist, und von dem, der den "
                        "Datenbankserver betreut, prüfen lassen, wessen Daten in '%1' liegen."),
         {eigen_teil, ordner_eigen_teil}},
        {Schemafall::gekuerzt,
         QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; eine frühere Version hat ihren "
                        "Namen, der länger als 63 Bytes ist, auf '%2' gekürzt%3, und unter diesem Namen können auch "
                        "die Daten einer anderen Datenbank desselben Ordners liegen. Es wurde keine neue Datenbank "
                        "angelegt und nichts geändert. Bitte von dem, der den Datenbankserver betreut, prüfen "
                        "lassen, welche Daten in '%2' liegen; gehören sie zu dieser Datenbank, bitte %4."),
         {eigen_teil, erster_teil, zeilen_erster_teil, schritt_teil}},
        {Schemafall::gekuerzt_zweimal,
         QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver zweimal: unter diesem Namen%3 und "
                        "unter '%2'%4, auf den eine frühere Version ihren Namen, der länger als 63 Bytes ist, "
                        "gekürzt hat. Die Datensätze liegen so an zwei Stellen, und unter dem gekürzten Namen "
                        "können auch die einer anderen Datenbank desselben Ordners liegen. Keine der beiden wurde "
                        "geöffnet, und nichts wurde geändert. Bitte alle Programme beenden und von dem, der den "
                        "Datenbankserver betreut, prüfen lassen, welche Daten in '%2' liegen, was davon zu dieser "
                        "Datenbank gehört in '%1' übernehmen lassen und '%2' danach unter einen anderen Namen "
                        "bringen lassen (ALTER SCHEMA)."),
         {eigen_teil, erster_teil, zeilen_eigen_teil, zeilen_erster_teil}},
        {Schemafall::weitergegeben, QStringLiteral("%1"), {weitergegeben_teil}},
        {Schemafall::andere_identitaet,
         QStringLiteral(
             "Unter dem Namen '%1' liegt auf dem Datenbankserver eine andere Datenbank (%2), nicht die "
             "dieses Arbeitsplatzes (%3). Sie wurde weder geöffnet noch verändert, und es wurde keine "
             "Datenbank angelegt. Bitte von dem, der den Datenbankserver betreut, prüfen lassen, wessen Daten "
             "in '%1' liegen."),
         {eigen_teil, identitaet_dort_teil, identitaet_hier_teil}},
        {Schemafall::ss_mehrdeutig,
         QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht. Unter '%2'%3 liegt eine Datenbank, "
                        "die eine frühere Version angelegt hat; sie schrieb ein 'ß' im Namen als 'SS', so ist '%2' der "
                        "Name der Datenbank unter der Einstellung Programmordner=%4 und zugleich der unter "
                        "Programmordner=%5. Wessen Daten darin liegen, sagt die Datenbank nicht: sie wurde weder "
                        "geöffnet noch geändert, und es wurde keine neue Datenbank angelegt. Sind es die Daten der "
                        "Einstellung Programmordner=%4, bitte %6. Sind es die der Einstellung Programmordner=%5, bitte "
                        "auf allen Arbeitsplätzen diese Einstellung setzen."),
         {eigen_teil, erster_teil, zeilen_erster_teil, einstellung_teil, ss_teil, schritt_teil}},
        {Schemafall::andere_einstellungen,
         QStringLiteral("%1; Daten der Datei %2 liegen unter %3.%4"),
         {andere_hier_teil, datei_teil, andere_liste_teil, andere_rat_teil}},
        {Schemafall::nicht_gefunden,
         QStringLiteral("Die Datenbank '%1' wurde auf dem Datenbankserver nicht gefunden."),
         {eigen_teil}},
        {Schemafall::ohne_buero,
         QStringLiteral("Die Datenbank '%1' des Mandanten %2 hat eine frühere Version ohne ihr Büro angelegt, und auf "
                        "dem Datenbankserver liegen Datenbanken mehrerer Büros: %3. Haben Büros mit Mandanten "
                        "desselben Kürzels sie geteilt, liegen die Daten beider darin; wessen, sagt sie nicht: sie "
                        "wurde keinem Büro geöffnet, und nichts wurde angelegt oder geändert. Bitte von dem, der den "
                        "Datenbankserver betreut, sie dem Büro geben lassen, dessen Daten darin liegen: %4."),
         {erster_teil, mandant_ordner_teil, bueros_teil, bueros_schritte_teil}},
        {Schemafall::von_hand_mehrere,
         QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; die Datenbanken %2 tragen alle "
                        "ihr Kennzeichen (%3). Keine wurde geöffnet, und es wurde keine neue Datenbank angelegt. "
                        "Bitte von dem, der den Datenbankserver betreut, die richtige unter den Namen '%1' bringen "
                        "lassen (ALTER SCHEMA ... RENAME TO %4)."),
         {eigen_teil, dort_teil, identitaet_hier_teil, sql_eigen_teil}},
        {Schemafall::bei_anderem_buero,
         QStringLiteral(
             "%1 Es wurde keine neue Datenbank angelegt. Liegen Daten dieses Büros darin, bitte von dem, der "
             "den Datenbankserver betreut, sie von dort in eine Datenbank '%2' bringen lassen; liegen keine "
             "darin, bitte die Frage, ob sie neu und leer angelegt werden soll, mit Ja beantworten."),
         {bei_anderem_buero_teil, eigen_teil}},
        {Schemafall::frueher_geoeffnet,
         QStringLiteral(
             "Die Datenbank '%1' des Datenbankservers ist noch an einem Arbeitsplatz einer früheren Programmversion "
             "geöffnet%2. %3, sobald das Programm dort beendet ist; bis dahin arbeitet jener Arbeitsplatz ungestört "
             "weiter. Hier wurde die Datenbank nicht geöffnet, und nichts wurde geändert. Bitte das Programm der "
             "früheren Version an jenem Arbeitsplatz beenden (am besten jeden Arbeitsplatz auf diesen Stand bringen) "
             "und die Datenbank dann hier noch einmal öffnen. Einen solchen Arbeitsplatz erkennt dieses Programm "
             "daran, dass er sich beim Datenbankserver ohne Programmnamen meldet; ein anderes Programm, das das tut, "
             "hält die Übernahme ebenso auf."),
         {erster_teil, verbunden_von_teil, frueher_uebernahme_teil}},
    };
    return zeilen;
}

}  // namespace

// Gives the table out without its functions: the kind, the pattern and how many parts it has. With
// these a caller can check that each kind has a row and that no pattern names a part beyond the
// count.
std::vector<Schemawortzeile> schemawahl_wortzeilen() {
    std::vector<Schemawortzeile> zeilen;
    for (const Wortzeile& z : wortzeilen()) zeilen.push_back({z.fall, z.muster, int(z.teile.size())});
    return zeilen;
}

// The text is made in two stages: the sentence of the outcome from the table, then the notes that
// may accompany any outcome, namely databases lying beside the one in use, a foreign schema, and a
// local file that was not taken over. An empty result means there is nothing to tell.
QString schemawahl_worte(const Schemabefund& b, const Schemawahl& w) {
    const QString& eigen = b.eigen.name;
    // The values stand in the order of the members of Wortlage. A decision that names no schema
    // gives an empty first name, and the parts that depend on it test for that. dort and bitte are
    // left empty here and filled below.
    Wortlage l{b, w, eigen, w.genannt.value(0), stand(b, w.genannt.value(0)), {}, schemaschritt_worte(w.schritt), {}};
    QStringList dort;
    for (const QString& n : w.genannt) dort << in_anfuehrung(n);
    l.dort = dort.join(QStringLiteral(", "));
    // Without a step the sentence must be missing altogether, or it would end after "bitte".
    if (!l.schritt.isEmpty())
        l.bitte = QStringLiteral(" Damit dieser Arbeitsplatz sie findet, bitte ") + l.schritt + QLatin1Char('.');
    QString text;
    for (const Wortzeile& z : wortzeilen())
        if (z.fall == w.fall) {
            QStringList werte;
            // All parts of the row are worked out before the pattern is filled, each from the same
            // Wortlage, so they do not depend on each other or on their order. A kind without a
            // row leaves the text empty.
            for (const Wortteil teil : z.teile) werte << teil(l);
            text = fuellen(z.muster, werte);
            break;
        }
    // The notes are joined with one space, and the first one begins the text if the outcome had no
    // sentence.
    const auto dazu = [&text](const QString& teil) { text = text.isEmpty() ? teil : text + QLatin1Char(' ') + teil; };
    // The office's data of a setting now refused, another form or a cut name beside the one that
    // serves: named with the rows on each side, nothing merged.
    for (const QString& n : w.daneben) {
        // One note for each such schema, with the rows of both sides, so that the user can judge
        // where the data were entered last.
        const Schemastand d = stand(b, n);
        // A mixed schema has a full sentence of its own, because a client's rows may lie in it;
        // for the others the origin and the number of rows are enough.
        const QString was =
            w.art(n) == Anderswo::gemischt
                ? gemischt_text(d)
                : QStringLiteral("Unter '%1' liegt %2%3.")
                      .arg(n, herkunft_text(b, w, d),
                           zeilen_text(d).isEmpty() ? QString() : QStringLiteral(", mit ") + zeilen_text(d));
        // One arg call with all four values, because the third is a finished sentence with names
        // and perhaps an error text: a "%" in it must not be filled by the fourth.
        dazu(QStringLiteral("Benutzt wird die Datenbank '%1' des Datenbankservers%2. %3 Nichts wurde "
                            "zusammengeführt. Was dort eingegeben wurde und hier fehlt, muss von Hand übernommen "
                            "werden; danach bitte '%4' von dem, der den Datenbankserver betreut, unter einen anderen "
                            "Namen bringen lassen, dann entfällt dieser Hinweis.")
                 .arg(eigen, zeilen_klammer(b.eigen), was, n));
    }
    if (!w.fremd_daneben.isEmpty())
        dazu(QStringLiteral("Unter '%1', dem Namen, unter dem eine frühere Version diese Datenbank geführt hat, liegt "
                            "ein Schema, das keine Datenbank dieses Programms ist: es hat keine ihrer Tabellen. Es "
                            "wurde weder geöffnet noch verändert. Benutzt wird die Datenbank '%2'. Bitte von dem, der "
                            "den Datenbankserver betreut, klären lassen, wem es gehört, und es unter einen anderen "
                            "Namen bringen lassen; dann entfällt dieser Hinweis.")
                 .arg(w.fremd_daneben, eigen));
    if (w.datei_genannt) {
        // The count starts as that of the own schema and is replaced where the decision lists one
        // for the name the database was found under; if that name is listed twice, the last entry
        // counts.
        std::optional<int64_t> dort_zeilen = b.eigen.zeilen;
        for (const auto& [name, anzahl] : w.zeilen)
            if (name == w.da_unter) dort_zeilen = anzahl;
        // The message names the database twice, at different times: where it was found, and what
        // must be renamed now. If it was found as "ALT/ARTIKEL.MDB" and this decision takes it
        // over as "ARTIKEL.MDB", the rename has to speak of "ARTIKEL.MDB", as the old name is gone
        // by then.
        const QString name = w.ausgang == Schemaausgang::uebernehmen ? eigen : w.da_unter;
        dazu(QStringLiteral(
                 "Die Datenbank %1 dieses Arbeitsplatzes (%2) wurde nicht auf den Datenbankserver übernommen: der "
                 "Datenbankserver hat die Datenbank schon unter '%3' (%4), von einem anderen Arbeitsplatz angelegt "
                 "oder übernommen. Benutzt wird die des Datenbankservers; nichts wurde zusammengeführt, und die Datei "
                 "bleibt unverändert, wo sie ist. Sollen die Daten des Datenbankservers gelten, bitte die Datei "
                 "beiseite legen (umbenennen oder in einen anderen Ordner verschieben), dann entfällt dieser Hinweis. "
                 "Sollen die der Datei gelten, bitte alle Programme beenden und die Datenbank '%5' von dem, der den "
                 "Datenbankserver betreut, umbenennen lassen: dann übernimmt dieser Arbeitsplatz die Datei beim "
                 "nächsten Öffnen. Was nur auf der anderen Seite eingegeben wurde, muss von Hand übernommen werden.")
                 .arg(QDir::toNativeSeparators(b.dateipfad), datei_zeilen_text(b.dateizeilen), w.da_unter,
                      datei_zeilen_text(dort_zeilen), name));
    }
    return text;
}

// Puts brackets around what differs between the common beginning and the common end of the two
// settings, so that a typing error catches the eye. "BUERO" and "BUEERO" give "BUE[]RO" and
// "BUE[E]RO": empty brackets show where a character is missing.
std::pair<QString, QString> einstellungen_markiert(const QString& hier, const QString& dort) {
    qsizetype vorn = 0;
    while (vorn < hier.size() && vorn < dort.size() && hier.at(vorn) == dort.at(vorn)) ++vorn;
    qsizetype hinten = 0;
    // The end may use only what the beginning has left over in both texts. For "BUERO" and
    // "BUEERO" the beginning takes 3, so the end stops at 2; without the limit it would take "ERO"
    // as well, the length for mid would be -1, which means the whole rest, and the result would
    // read "BUE[RO]ERO".
    while (hinten < hier.size() - vorn && hinten < dort.size() - vorn &&
           hier.at(hier.size() - 1 - hinten) == dort.at(dort.size() - 1 - hinten))
        ++hinten;
    const auto markiert = [&](const QString& s) {
        return s.left(vorn) + QLatin1Char('[') + s.mid(vorn, s.size() - vorn - hinten) + QLatin1Char(']') +
               s.right(hinten);
    };
    // Equal texts have no difference to mark and come back without brackets.
    if (hier == dort) return {hier, dort};
    return {markiert(hier), markiert(dort)};
}

namespace {

// How many characters must change to make one text the other.
qsizetype abstand(const QString& a, const QString& b) {
    // One row of the usual table for the edit distance is enough: before round i, zeile[j] is the
    // cost of turning the first i - 1 characters of a into the first j of b. The extra place
    // stands for the empty beginning, so an empty b works too and gives the length of a.
    std::vector<qsizetype> zeile(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) zeile[size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The value diagonally above is overwritten in the row before it is needed, so it is
        // carried along in this variable: first the old start of the row, then the old value of
        // each place passed.
        qsizetype links_oben = zeile[0];
        zeile[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype oben = zeile[size_t(j)];
            // The cheapest of leaving out a character of a, putting in one of b, or exchanging
            // one, which is free if they are equal. For "AB" and "B" the row goes from 0, 1 to 1,
            // 1 and then to 2, 1, so the distance is 1.
            zeile[size_t(j)] =
                std::min({oben + 1, zeile[size_t(j - 1)] + 1, links_oben + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            links_oben = oben;
        }
    }
    return zeile[size_t(b.size())];
}

// Whether a setting exists is passed separately; where there is none, the marked text is ignored.
QString einstellung_zeile(const QString& markiert, bool gesetzt) {
    return gesetzt ? QStringLiteral("Programmordner=") + markiert : QStringLiteral("ohne Einstellung Programmordner");
}

}  // namespace

namespace {

// The setting of this workstation and the nearest other one of the file's databases, as the first
// lines of the question and the note give them.
QStringList einstellungszeilen(const Schemabefund& b, const QString& datei) {
    // Several databases under the same setting count once, or the number of further settings below
    // would be too high. A mark without a readable setting is taken as "without setting".
    QStringList andere;
    for (const Schemastand& a : b.andere_einstellungen) {
        const QString e = identitaet_einstellung(a.kennzeichen).value_or(QString());
        if (!andere.contains(e)) andere << e;
    }
    // The search starts with the first and changes only for a strictly smaller distance, so among
    // equally near ones the first in the facts stays. For "BUERO" here, "BUEERO" (distance 1) is
    // preferred to "LAGER", as it is the likelier slip of the keyboard.
    QString naechste = andere.value(0);
    for (const QString& e : andere)
        if (abstand(b.einstellung, e) < abstand(b.einstellung, naechste)) naechste = e;
    // Marked where both are set: against none, the whole setting is the difference.
    const auto [hier, dort] = b.einstellung.isEmpty() || naechste.isEmpty()
                                  ? std::make_pair(b.einstellung, naechste)
                                  : einstellungen_markiert(b.einstellung, naechste);
    // This workstation's line comes first and the nearest other one directly below it, so that the
    // bracketed parts can be compared by eye.
    QStringList zeilen{einstellung_zeile(hier, !b.einstellung.isEmpty()) + QStringLiteral("   (dieser Arbeitsplatz)"),
                       einstellung_zeile(dort, !naechste.isEmpty()) +
                           QStringLiteral("   (dort liegen Daten der Datei %1 auf dem Datenbankserver)").arg(datei)};
    // The nearest one has its own line already and is taken off the number: three different
    // settings read "2 weiteren".
    if (andere.size() > 1)
        zeilen << QStringLiteral("(Daten der Datei %1 liegen noch unter %2 weiteren Einstellungen.)")
                      .arg(datei)
                      .arg(andere.size() - 1);
    return zeilen;
}

}  // namespace

namespace {

// The setting lines, an empty line, then the sentences (each "%1" the file's name), one a line.
QString einstellungen_und(const Schemabefund& b, const QStringList& saetze) {
    const QString datei = datei_des(b);
    QStringList zeilen = einstellungszeilen(b, datei);
    zeilen << QString();
    // replace and not arg, because a sentence need not contain "%1": arg would give a warning for
    // such a one. The sentence is copied, since replace works in place and the list is constant.
    for (const QString& satz : saetze) zeilen << QString(satz).replace(QStringLiteral("%1"), datei);
    return zeilen.join(QStringLiteral("\r\n"));
}

}  // namespace

// Meant for facts with at least one other setting: with none, the second line would still claim
// data without a setting. The sentences spell out both answers, since Ja separates this
// workstation from the other data while Nein leaves time to correct the setting.
QString anlegen_frage(const Schemabefund& b) {
    return einstellungen_und(
        b, {QStringLiteral("Unter der Einstellung dieses Arbeitsplatzes gibt es die Datenbank der Datei %1 auf dem "
                           "Datenbankserver nicht. Ja legt sie neu und leer an: dieser Arbeitsplatz arbeitet dann "
                           "getrennt von den Daten unter der anderen Einstellung. Ist die Einstellung vertippt, bitte "
                           "mit Nein antworten und sie in ZELVO_S.INI, Abschnitt [Datenbankserver], berichtigen."),
            QStringLiteral("Soll die Datenbank trotzdem neu und leer angelegt werden?")});
}

// The same first lines as in the question, but nothing is asked: the database exists and is merely
// empty. The text announces itself for each start until data are stored here, so whoever shows it
// has to keep to that.
QString leer_neben_anderen_hinweis(const Schemabefund& b) {
    return einstellungen_und(
        b, {QStringLiteral("Die Datenbank der Datei %1 unter der Einstellung dieses Arbeitsplatzes ist leer. Ist die "
                           "Einstellung vertippt, bitte sie in ZELVO_S.INI, Abschnitt [Datenbankserver], berichtigen. "
                           "Dieser Hinweis kommt bei jedem Start, bis hier Daten gespeichert sind.")});
}

// The table's sentence for the same outcome tells the user to answer this question with Ja if no
// data of the office lie in the other database; the two texts must keep the same meaning of Ja and
// Nein.
QString bei_anderem_buero_frage(const Schemabefund& b, const Schemawahl& w) {
    // The words for all schemas and the step stay empty, because bei_anderem_buero_teil reads just
    // the facts, the two names and the record of the first one. A change there that uses the
    // others would need them filled here.
    const Wortlage l{b, w, b.eigen.name, w.genannt.value(0), stand(b, w.genannt.value(0)), {}, {}, {}};
    return fuellen(
        QStringLiteral("%1\r\nLiegen Daten dieses Büros darin, bitte mit Nein antworten und sie von dem, der "
                       "den Datenbankserver betreut, von dort in eine Datenbank '%2' bringen lassen.\r\nSoll "
                       "die Datenbank '%2' trotzdem neu und leer angelegt werden?"),
        {bei_anderem_buero_teil(l), b.eigen.name});
}
