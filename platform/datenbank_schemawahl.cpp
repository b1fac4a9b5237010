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

}  // namespace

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

bool frueher_des_programmordners(const Schemabefund& b, const Schemastand& s, bool fremd) {
    if (b.mandanten.contains(ordner_von(s.name).toUpper()) || s.kennzeichen.contains(SCHEMA_MIT_EINSTELLUNG))
        return false;
    return !fremd || s.kennzeichen.isEmpty();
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

Schemawahl ablehnen(int nummer, const QString& text, const QString& da_unter) {
    Schemawahl w;
    w.ausgang = Schemaausgang::ablehnen;
    w.fehlernummer = nummer;
    w.text = text;
    w.vorhanden = !da_unter.isEmpty();
    w.da_unter = da_unter;
    return w;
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

// A take-over whose rows could not be counted: nothing changes.
Schemawahl nicht_zaehlbar(const Schemastand& alt, const Schemastand& s, const QString& neu) {
    return ablehnen(s.fehlernummer ? s.fehlernummer : DB_SERVERFEHLER,
                    QStringLiteral("Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' "
                                   "gebracht werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde geändert. "
                                   "Die Datensätze der Datenbank '%3' ließen sich nicht zählen: %4")
                        .arg(alt.name, neu, s.name, s.fehler),
                    alt.name);
}

// The schema of the earlier naming alt comes under the own name, which the server lacks.
Schemawahl umbenennen(const Schemabefund& b, const Schemastand& alt) {
    const QString& neu = b.eigen.name;
    if (!alt.zeilen) return nicht_zaehlbar(alt, alt, neu);
    Schemawahl w;
    w.ausgang = Schemaausgang::uebernehmen;
    w.kommt = alt.name;
    w.zeilen = {{alt.name, *alt.zeilen}};
    w.text = umbenannt_text(alt.name, neu);
    w.vorhanden = true;
    w.da_unter = alt.name;
    return w;
}

// Both the own name and the earlier one there (left by workstations of earlier versions): the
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

// The setting Programmordner names a schema the server lacks, while the database lies under
// other names: said, naming them, and nothing is made.
Schemawahl einstellung_melden(const Schemabefund& b, const QStringList& dort) {
    return ablehnen(
        DB_DATEI_NICHT_GEFUNDEN,
        QStringLiteral(
            "Die Einstellung Programmordner=%1 (ZELVO_S.INI, Abschnitt [Datenbankserver]) nennt die Datenbank '%2', "
            "die es auf dem Datenbankserver nicht gibt; die Daten liegen unter %3. Es wurde keine neue Datenbank "
            "angelegt. Damit dieser Arbeitsplatz sie findet, bitte die Einstellung Programmordner entfernen (oder die "
            "Datenbank auf dem Datenbankserver unter den neuen Namen bringen lassen und die Einstellung auf allen "
            "Arbeitsplätzen gleich setzen).")
            .arg(b.einstellung, b.eigen.name, dort.join(QStringLiteral(", "))),
        dort.front().mid(1).chopped(1));
}

// None of the own names is there, while data of this database lie under folders' names (made
// under a setting, or several of the earlier naming): said, naming them, and nothing is made (an
// empty database beside the office's would look like lost data, and take the next rows apart
// from it).
Schemawahl anderswo_melden(const Schemabefund& b, const QStringList& dort, const QString& vorschlag) {
    const QString rat = QStringLiteral(
                            "Es wurde keine neue Datenbank angelegt. Damit dieser Arbeitsplatz sie findet, bitte in "
                            "ZELVO_S.INI, Abschnitt [Datenbankserver], die Einstellung Programmordner auf den Namen "
                            "vor dem Schrägstrich setzen (Programmordner=%1), wie auf den anderen Arbeitsplätzen.")
                            .arg(vorschlag);
    if (!b.einstellung.isEmpty())
        return ablehnen(DB_DATEI_NICHT_GEFUNDEN,
                        QStringLiteral("Die Einstellung Programmordner=%1 (ZELVO_S.INI, Abschnitt [Datenbankserver]) "
                                       "nennt die Datenbank '%2', die es auf dem Datenbankserver nicht gibt; Daten "
                                       "dieser Datenbank liegen unter %3. ")
                                .arg(b.einstellung, b.eigen.name, dort.join(QStringLiteral(", "))) +
                            rat,
                        dort.front().mid(1).chopped(1));
    return ablehnen(DB_DATEI_NICHT_GEFUNDEN,
                    QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; Daten dieser Datenbank "
                                   "liegen unter %2. ")
                            .arg(b.eigen.name, dort.join(QStringLiteral(", "))) +
                        rat,
                    dort.front().mid(1).chopped(1));
}

// A schema under the own name that is no database of this suite: said, and nothing changes.
Schemawahl fremd_melden(const Schemabefund& b) {
    return ablehnen(
        DB_UNBEKANNTES_FORMAT,
        QStringLiteral("Auf dem Datenbankserver gibt es unter dem Namen '%1' ein Schema, das keine "
                       "Datenbank dieses Programms ist: es hat weder deren Tabellen noch deren Kennzeichen. "
                       "Es wurde weder geöffnet noch verändert, und es wurde keine Datenbank daneben "
                       "angelegt. Bitte von dem, der den Datenbankserver betreut, klären lassen, wem es "
                       "gehört, und es unter einen anderen Namen bringen lassen.")
            .arg(b.eigen.name),
        b.eigen.name);
}

// The setting Programmordner names a client's folder: the office's databases and the client's
// would share their names.
Schemawahl mandant_melden(const Schemabefund& b) {
    return ablehnen(
        DB_DATEI_NICHT_OEFFNEN,
        QStringLiteral("Die Einstellung Programmordner=%1 (ZELVO_S.INI, Abschnitt [Datenbankserver]) ist der Name des "
                       "Mandanten %2: die Datenbanken des Programmordners hießen auf dem Datenbankserver wie die "
                       "des Mandanten ('%3'). Die Datenbank wurde nicht geöffnet, und nichts wurde angelegt oder "
                       "geändert. Bitte auf allen Arbeitsplätzen einen Namen setzen, der kein Mandant ist (oder die "
                       "Einstellung entfernen).")
            .arg(b.einstellung, b.einstellung.toUpper(), b.eigen.name),
        b.eigen.da ? b.eigen.name : QString());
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

// A name an earlier version cut to 63 bytes lies there, while the own one does not: whose data it
// holds cannot be told (two files of a folder may have gone into it), so nothing is taken or made.
Schemawahl gekuerzt_melden(const Schemabefund& b, const Schemastand& s) {
    return ablehnen(
        DB_DATEI_NICHT_GEFUNDEN,
        QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; eine frühere Version hat ihren "
                       "Namen, der länger als 63 Bytes ist, auf '%2' gekürzt, und unter diesem Namen können auch "
                       "die Daten einer anderen Datenbank desselben Ordners liegen. Es wurde keine neue Datenbank "
                       "angelegt und nichts geändert. Bitte von dem, der den Datenbankserver betreut, prüfen lassen, "
                       "welche Daten in '%2' liegen, und sie unter den Namen '%1' bringen lassen (ALTER SCHEMA, alle "
                       "Programme beendet).")
            .arg(b.eigen.name, s.name),
        s.name);
}

QString zeilen_text(const std::optional<int64_t>& zeilen) {
    return zeilen ? QStringLiteral("%1 Datensätze").arg(*zeilen) : QStringLiteral("Datensätze in nicht zählbarer Zahl");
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

Schemawahl waehlen(const Schemabefund& b);

}  // namespace

Schemawahl schema_waehlen(const Schemabefund& gesammelt) {
    // A schema that is not this suite's is none of the database's names: never taken over,
    // renamed or dropped. Under the own name it is said.
    Schemabefund b = gesammelt;
    const auto fremd_weg = [](Schemastand& s) {
        if (s.da && !s.der_suite) {
            s.da = false;
            s.zeilen.reset();
        }
    };
    if (b.ohne_einstellung) fremd_weg(*b.ohne_einstellung);
    if (b.frueher) fremd_weg(*b.frueher);
    for (Schemastand& s : b.anderswo) fremd_weg(s);
    for (Schemastand& s : b.gekuerzt) fremd_weg(s);
    if (b.eigen.da && !b.eigen.der_suite) return fremd_melden(b);
    if (b.des_programmordners && !b.einstellung.isEmpty() && b.mandanten.contains(b.einstellung.toUpper()))
        return mandant_melden(b);
    // A client's database under whose name the office's lies (made under a setting named as the
    // client): the office's rows are not the client's. Another folder's name may be the setting's
    // on purpose (Programmordner=BIN keeps the earlier names): that one serves.
    if (b.eigen.da && !b.des_programmordners && b.mandanten.contains(ordner_von(b.eigen.name)) &&
        b.eigen.kennzeichen.contains(SCHEMA_MIT_EINSTELLUNG))
        return anderer_art_melden(b);
    if (!b.eigen.da)
        for (const Schemastand& s : b.gekuerzt)
            if (s.da) return gekuerzt_melden(b, s);
    Schemawahl w = waehlen(b);
    if (b.lokale_datei && w.vorhanden &&
        (w.ausgang == Schemaausgang::finden || w.ausgang == Schemaausgang::uebernehmen) &&
        (!b.dateizeilen || *b.dateizeilen > 0))
        datei_nennen(b, w);
    return w;
}

namespace {

Schemawahl waehlen(const Schemabefund& b) {
    const Schemastand& eigen = b.eigen;
    // The earlier name counts where it can be this database: the program folder's of the earlier
    // naming, never a client's.
    const Schemastand* frueher = nullptr;
    if (b.frueher && b.frueher->da && b.frueher->name != eigen.name &&
        (!b.des_programmordners || frueher_des_programmordners(b, *b.frueher, false)))
        frueher = &*b.frueher;
    if (b.anlegen && (eigen.da || frueher))
        return ablehnen(DB_DATEI_NICHT_OEFFNEN,
                        QStringLiteral("Die Datenbank '%1' gibt es schon.").arg(eigen.da ? eigen.name : frueher->name),
                        eigen.da ? eigen.name : frueher->name);
    if (eigen.da) {
        if (frueher) return beide(b, *frueher);
        Schemawahl w;
        w.ausgang = Schemaausgang::finden;
        w.vorhanden = true;
        w.da_unter = eigen.name;
        return w;
    }
    if (b.ohne_einstellung && b.ohne_einstellung->da) return einstellung_melden(b, {genannt(b.ohne_einstellung->name)});
    if (frueher) return umbenennen(b, *frueher);
    if (b.des_programmordners) {
        // The office's data under another folder's name: made under the setting by workstations that
        // have it (said to one without it, whether it holds rows yet or not: the setting and its
        // absence never make two databases), or of the earlier naming of another workstation's
        // program folder with rows (the only one is taken over; several are said). A client's is
        // none of them, nor one made for another folder. A workstation with another setting works
        // with the databases of its own name (as another office would).
        QStringList dort;
        QString vorschlag;
        std::vector<const Schemastand*> frueher_mit_zeilen;
        std::vector<Schemastand> anderswo = b.anderswo;
        if (b.frueher && b.frueher->da && !frueher) anderswo.insert(anderswo.begin(), *b.frueher);
        for (const Schemastand& s : anderswo) {
            if (!s.da || s.name == eigen.name) continue;
            if (s.kennzeichen.contains(SCHEMA_MIT_EINSTELLUNG)) {
                if (!b.einstellung.isEmpty()) continue;
                dort << genannt(s.name);
                if (vorschlag.isEmpty()) vorschlag = ordner_von(s.name);
            } else if (!frueher_des_programmordners(b, s, true)) {
                continue;
            } else if (!s.zeilen) {
                dort << genannt(s.name);
                if (vorschlag.isEmpty()) vorschlag = ordner_von(s.name);
            } else if (*s.zeilen > 0) {
                frueher_mit_zeilen.push_back(&s);
            }
        }
        if (dort.isEmpty() && frueher_mit_zeilen.size() == 1 && !b.anlegen)
            return umbenennen(b, *frueher_mit_zeilen[0]);
        for (const Schemastand* s : frueher_mit_zeilen) {
            dort << genannt(s->name);
            if (vorschlag.isEmpty()) vorschlag = ordner_von(s->name);
        }
        if (!dort.isEmpty()) return anderswo_melden(b, dort, vorschlag);
    }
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
