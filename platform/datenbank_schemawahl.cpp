// Which schema serves a database, from the facts alone (see datenbank_schemawahl.h).
#include "platform/datenbank_schemawahl.h"

#include "platform/datenbank_typen.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>

#include <utility>

namespace {

QString genannt(const QString& name) { return QLatin1Char('\'') + name + QLatin1Char('\''); }

// The folder's name of a schema "FOLDER/FILE" (empty for a name without one).
QString ordner_von(const QString& schema) { return schema.section(QLatin1Char('/'), 0, -2); }

}  // namespace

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

}  // namespace

Schemawahl schema_waehlen(const Schemabefund& b) {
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
