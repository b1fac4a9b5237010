// The words of a decision over a database's schema (datenbank_schemawahl.h), made from the decision's
// data and the facts alone: what it tells (Schemawahl::fall), the schemas it names, and the step.
#include "platform/datenbank_schemawahl.h"

#include <QDir>
#include <QLatin1Char>
#include <QLatin1String>
#include <QUrl>

namespace {

QString in_anfuehrung(const QString& name) { return QLatin1Char('\'') + name + QLatin1Char('\''); }

QString ordner_des(const QString& schema) { return schema.section(QLatin1Char('/'), 0, -2); }

QString datei_des(const Schemabefund& b) {
    return b.datei.isEmpty() ? b.eigen.name.section(QLatin1Char('/'), -1) : b.datei;
}

bool traegt(const Schemastand& s, const QString& kennzeichen) {
    return s.kennzeichen.split(QStringLiteral("; "), Qt::SkipEmptyParts).contains(kennzeichen);
}

// What the facts hold under a name (nothing there: only the name).
Schemastand stand(const Schemabefund& b, const QString& name) {
    if (b.eigen.name == name) return b.eigen;
    for (const auto& s : {b.ohne_einstellung, b.frueher})
        if (s && s->name == name) return *s;
    for (const auto* liste : {&b.anderswo, &b.gekuerzt, &b.weitergegeben})
        for (const Schemastand& s : *liste)
            if (s.name == name) return s;
    Schemastand s;
    s.name = name;
    return s;
}

// The rows of a schema as the words say them: the number, or that they could not be counted and
// why, where a count was tried; nothing where none was.
QString zeilen_text(const Schemastand& s) {
    if (s.zeilen) return QStringLiteral("%1 Datensätze").arg(*s.zeilen);
    if (!s.gezaehlt && s.fehler.isEmpty()) return {};
    return s.fehler.isEmpty() ? QStringLiteral("Datensätze in nicht zählbarer Zahl")
                              : QStringLiteral("Datensätze in nicht zählbarer Zahl: %1").arg(s.fehler);
}
// The same in parentheses after a name (nothing where nothing is said).
QString zeilen_klammer(const Schemastand& s) {
    const QString z = zeilen_text(s);
    return z.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(z);
}
QString datei_zeilen_text(const std::optional<int64_t>& zeilen) {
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

QString umbenannt_text(const QString& alt, const QString& neu) {
    return QStringLiteral(
               "Die Datenbank '%1' des Datenbankservers heißt jetzt '%2': %3 Ihre Daten sind unverändert. Programme "
               "älterer Versionen finden sie unter dem alten Namen nicht mehr; bitte alle Arbeitsplätze auf diesen "
               "Stand bringen.")
        .arg(alt, neu, JEDER_FINDET);
}

// What a schema that a take-over may bring under the own name is.
QString herkunft_text(const Schemabefund& b, const Schemawahl& w, const Schemastand& s) {
    const QString ordner = ordner_des(s.name);
    for (const Schemastand& g : b.gekuerzt)
        if (g.name == s.name)
            return QStringLiteral(
                       "die Datenbank des Programmordners, die die vorletzte Version unter der Einstellung "
                       "Programmordner=%1 angelegt und deren Namen sie auf die 63 Bytes gekürzt hat, die der "
                       "Datenbankserver fasst")
                .arg(b.einstellung);
    if (w.art(s.name) == Anderswo::anders_geschrieben)
        return QStringLiteral(
                   "die Datenbank des Programmordners unter derselben Einstellung Programmordner=%1, "
                   "nur mit anders geschriebenen Umlauten (Unicode)")
            .arg(ordner);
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
    for (const QString& teil : kennzeichen.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        const QString vorn = identitaet_kennzeichen(true, QString(), QString()).section(QLatin1Char(' '), 0, 1);
        if (!teil.startsWith(vorn + QLatin1Char(' '))) continue;
        const QStringList felder = teil.mid(vorn.size() + 1).split(QLatin1Char(' '));
        if (felder.size() != 2) continue;
        const auto wert = [](const QString& f) {
            return QUrl::fromPercentEncoding(f.section(QLatin1Char('='), 1).toUtf8());
        };
        const QString art = felder[0].section(QLatin1Char('='), 0, 0);
        const QString e = wert(felder[0]), datei = wert(felder[1]);
        if (art == QLatin1String("Ordner")) return QStringLiteral("die Datenbank %1 des Ordners %2").arg(datei, e);
        return e.isEmpty()
                   ? QStringLiteral("die Datenbank %1 des Programmordners ohne Einstellung Programmordner").arg(datei)
                   : QStringLiteral(
                         "die Datenbank %1 des Programmordners unter der Einstellung "
                         "Programmordner=%2")
                         .arg(datei, e);
    }
    return QStringLiteral("ohne Kennzeichen");
}

QString umbenennen_text(const QString& von, const QString& nach) {
    return QStringLiteral("die Datenbank '%1' unter den Namen '%2' (ALTER SCHEMA %3 RENAME TO %4)")
        .arg(von, nach, als_sql_name(von), als_sql_name(nach));
}

}  // namespace

QString schemaschritt_worte(const Schemaschritt& s) {
    QStringList teile;
    if (!s.umbenennen.empty()) {
        QStringList namen;
        for (const auto& [von, nach] : s.umbenennen) namen << umbenennen_text(von, nach);
        teile << QStringLiteral(
                     "alle Programme beenden und von dem, der den Datenbankserver betreut, %1 bringen lassen")
                     .arg(namen.size() == 1 ? namen.front()
                                            : QStringLiteral("zuerst ") + namen.join(QStringLiteral(" und dann ")));
    }
    if (s.einstellung && s.einstellung->isEmpty() && !s.frei) {
        teile << QStringLiteral("die Einstellung Programmordner auf allen Arbeitsplätzen entfernen");
    } else if (s.einstellung && !s.frei) {
        teile << QStringLiteral(
                     "in ZELVO_S.INI, Abschnitt [Datenbankserver], die Einstellung Programmordner auf allen "
                     "Arbeitsplätzen setzen (Programmordner=%1)")
                     .arg(*s.einstellung);
    }
    if (!s.programm_ordner.isEmpty())
        teile << QStringLiteral(
                     "ein Programm des Arbeitsplatzes, dessen Programmordner %1 heißt, starten: es übernimmt sie "
                     "beim ersten Öffnen, und dann findet jeder Arbeitsplatz sie")
                     .arg(s.programm_ordner);
    return teile.join(QStringLiteral(", dann "));
}

QString schemawahl_worte(const Schemabefund& b, const Schemawahl& w) {
    const QString& eigen = b.eigen.name;
    const QString erster = w.genannt.value(0);
    const Schemastand s = stand(b, erster);
    QStringList dort;
    for (const QString& n : w.genannt) dort << in_anfuehrung(n);
    const QString schritt = schemaschritt_worte(w.schritt);
    const QString bitte = schritt.isEmpty() ? QString()
                                            : QStringLiteral(" Damit dieser Arbeitsplatz sie findet, bitte ") +
                                                  schritt + QLatin1Char('.');
    QString text;
    switch (w.fall) {
    case Schemafall::nichts: break;
    case Schemafall::umbenannt: {
        text = umbenannt_text(w.kommt, eigen);
        if (w.kommt != (b.frueher ? b.frueher->name : QString()))
            text += QStringLiteral(" Sie ist %1.").arg(herkunft_text(b, w, stand(b, w.kommt)));
        break;
    }
    case Schemafall::beide_uebernommen: {
        text = umbenannt_text(w.kommt, eigen);
        const Schemastand e = b.eigen;
        if (!w.loeschen.isEmpty()) break;
        if (e.zeilen == int64_t(0))
            text += QStringLiteral(
                        " Die leere Datenbank, die ein anderer Arbeitsplatz unter '%1' angelegt hatte, liegt unter "
                        "'%2'.")
                        .arg(eigen, w.beiseite_nach);
        else
            text += QStringLiteral(
                        " Ein anderer Arbeitsplatz, der sie noch nicht fand, hatte unter '%1' eine neue Datenbank "
                        "angelegt; sie liegt mit ihren %2 Datensätzen unverändert unter '%3' und wird nicht mehr "
                        "benutzt. Was dort eingegeben wurde, muss von Hand übernommen werden.")
                        .arg(eigen)
                        .arg(e.zeilen.value_or(0))
                        .arg(w.beiseite_nach);
        break;
    }
    case Schemafall::beide_beiseite:
        text = QStringLiteral(
                   "Auf dem Datenbankserver gab es neben der Datenbank '%2', die jeder Arbeitsplatz findet, noch die "
                   "Datenbank '%1', benannt nach dem Ordner, in dem dieser Arbeitsplatz sie suchte. Benutzt wird '%2'. "
                   "Die Datenbank '%1' heißt jetzt '%3' und wird nicht mehr benutzt; ihre Daten sind dort unverändert "
                   "und müssen, wo sie fehlen, von Hand übernommen werden.")
                   .arg(erster, eigen, w.beiseite_nach);
        break;
    case Schemafall::leere_ersetzt:
        text = umbenannt_text(w.kommt, eigen) + QStringLiteral(" Sie ist %1.").arg(herkunft_text(b, w, s));
        if (w.loeschen.isEmpty())
            text += QStringLiteral(" Die leere Datenbank, die unter '%1' angelegt worden war, liegt unter '%2'.")
                        .arg(eigen, w.beiseite_nach);
        break;
    case Schemafall::nicht_zaehlbar: {
        const Schemastand z = stand(b, w.genannt.value(1));
        text = QStringLiteral(
                   "Die Datenbank '%1' des Datenbankservers konnte nicht unter den Namen '%2' gebracht "
                   "werden, unter dem jeder Arbeitsplatz sie findet; nichts wurde geändert. ")
                   .arg(erster, eigen);
        text +=
            z.gezaehlt || !z.fehler.isEmpty()
                ? QStringLiteral("Die Datensätze der Datenbank '%1' ließen sich nicht zählen: %2").arg(z.name, z.fehler)
                : QStringLiteral("Die Datensätze der Datenbank '%1' wurden vorher nicht gezählt.").arg(z.name);
        break;
    }
    case Schemafall::schon_da:
        text = erster == eigen
                   ? QStringLiteral("Die Datenbank '%1' gibt es schon.").arg(eigen)
                   : QStringLiteral("Die Datenbank '%1' gibt es schon, unter dem Namen '%2'.").arg(eigen, erster);
        break;
    case Schemafall::einstellung_nennt_fehlendes:
        text =
            einstellung_genannt(b.einstellung) +
            QStringLiteral(
                " nennt die Datenbank '%1', die es auf dem Datenbankserver nicht gibt; die Daten liegen unter %2. Es "
                "wurde keine neue Datenbank angelegt. Damit dieser Arbeitsplatz sie findet, bitte die Einstellung "
                "Programmordner entfernen (oder die Datenbank auf dem Datenbankserver unter den neuen Namen bringen "
                "lassen und die Einstellung auf allen Arbeitsplätzen gleich setzen).")
                .arg(eigen, dort.join(QStringLiteral(", ")));
        break;
    case Schemafall::anderswo: {
        QStringList frueher_benannt;
        for (const QString& n : w.genannt)
            if (w.art(n) == Anderswo::frueher_benannt) frueher_benannt << ordner_des(n);
        QString rat = QStringLiteral("Es wurde keine neue Datenbank angelegt. ");
        if (w.schritt.einstellung && !w.schritt.frei) {
            rat += QStringLiteral(
                       "Damit dieser Arbeitsplatz sie findet, bitte in ZELVO_S.INI, Abschnitt [Datenbankserver], die "
                       "Einstellung Programmordner auf den Namen vor dem Schrägstrich setzen (Programmordner=%1), wie "
                       "auf den anderen Arbeitsplätzen.")
                       .arg(*w.schritt.einstellung);
        } else if (w.schritt.einstellung) {
            QString anfang;
            for (const QString& n : w.genannt)
                if (w.art(n) == Anderswo::andere_einstellung) {
                    anfang = n.contains(QLatin1Char('/')) ? ordner_des(n).chopped(9) : n;
                    break;
                }
            rat += QStringLiteral(
                       "Damit dieser Arbeitsplatz sie findet, bitte in ZELVO_S.INI, Abschnitt [Datenbankserver], die "
                       "Einstellung Programmordner so setzen wie auf den anderen Arbeitsplätzen (sie beginnt mit '%1'; "
                       "der Name der Datenbank ist aus ihr gebildet).")
                       .arg(anfang);
        } else if (!w.schritt.programm_ordner.isEmpty() || !frueher_benannt.isEmpty()) {
            rat += QStringLiteral(
                       "Eine frühere Version hat die Datenbanken des Programmordners nach dem Ordner benannt, "
                       "in dem sie lagen; ob %1 ein solcher Programmordner war oder der Ordner eines "
                       "Mandanten, kann dieses Programm nicht wissen. ")
                       .arg(frueher_benannt.join(QStringLiteral(", ")));
            if (!w.schritt.programm_ordner.isEmpty())
                rat += QStringLiteral(
                           "Ist es ein Programmordner, übernimmt sie ein Programm des Arbeitsplatzes, dessen "
                           "Programmordner so heißt, beim ersten Öffnen, und dann findet jeder Arbeitsplatz "
                           "sie; gibt es diesen Arbeitsplatz nicht mehr, bitte %1.")
                           .arg(w.auch.empty() ? QString() : schemaschritt_worte(w.auch.front()));
            else
                rat += QStringLiteral("Ist es ein Programmordner, bitte %1.").arg(schritt);
            rat += QStringLiteral(
                " Ist es der Ordner eines Mandanten, bitte den Mandanten in die Mandantenliste "
                "aufnehmen: dann bleibt die Datenbank bei ihm.");
        } else {
            rat += QStringLiteral("Damit dieser Arbeitsplatz sie findet, bitte %1.").arg(schritt);
        }
        if (w.schritt.einstellung && !frueher_benannt.isEmpty())
            rat += QStringLiteral(
                       " Unter %1 liegen Datenbanken nach der früheren Benennung durch den Ordner: ist %1 ein "
                       "Programmordner, übernimmt sie ein Programm des Arbeitsplatzes, dessen Programmordner so heißt, "
                       "beim ersten Öffnen; ist es der Ordner eines Mandanten, bitte den Mandanten in die "
                       "Mandantenliste aufnehmen: dann bleibt die Datenbank bei ihm.")
                       .arg(frueher_benannt.join(QStringLiteral(", ")));
        text = (b.eigen.da ? QStringLiteral("Die Datenbank '%1' des Datenbankservers ist leer; Daten dieser "
                                            "Datenbank liegen unter %2. ")
                : b.einstellung.isEmpty()
                    ? QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; Daten dieser "
                                     "Datenbank liegen unter %2. ")
                    : einstellung_genannt(b.einstellung) +
                          QStringLiteral(" nennt die Datenbank '%1', die es auf dem Datenbankserver nicht gibt; "
                                         "Daten dieser Datenbank liegen unter %2. "))
                   .arg(eigen, dort.join(QStringLiteral(", "))) +
               rat;
        break;
    }
    case Schemafall::gemischt:
        text = (b.eigen.da ? QStringLiteral("Die Datenbank '%1' des Datenbankservers ist leer. ").arg(eigen)
                           : QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht. ").arg(eigen)) +
               gemischt_text(s) +
               QStringLiteral(
                   " Es wurde keine neue Datenbank angelegt, und nichts wurde geändert: dieses Programm trennt die "
                   "Daten nicht und nimmt sie dem Mandanten nicht.") +
               bitte +
               QStringLiteral(
                   " Was der Mandant %1 davon braucht, muss danach von Hand in seine eigene Datenbank "
                   "'%2' übernommen werden.")
                   .arg(ordner_des(erster), erster);
        break;
    case Schemafall::fremd: {
        const QString wessen =
            erster == eigen
                ? QString()
                : QStringLiteral(", unter dem eine frühere Version die Datenbank '%1' geführt hat,").arg(eigen);
        text = QStringLiteral(
                   "Auf dem Datenbankserver gibt es unter dem Namen '%1'%2 ein Schema, das keine "
                   "Datenbank dieses Programms ist: es hat keine ihrer Tabellen. "
                   "Es wurde weder geöffnet noch verändert, und es wurde keine Datenbank daneben "
                   "angelegt. Bitte von dem, der den Datenbankserver betreut, klären lassen, wem es "
                   "gehört, und es unter einen anderen Namen bringen lassen (etwa ALTER SCHEMA %3 "
                   "RENAME TO %4).")
                   .arg(erster, wessen, als_sql_name(erster),
                        als_sql_name(w.schritt.umbenennen.empty() ? erster : w.schritt.umbenennen.front().second));
        // What reaches the data once it is aside.
        Schemaschritt danach = w.schritt;
        if (!danach.umbenennen.empty()) danach.umbenennen.erase(danach.umbenennen.begin());
        if (!danach.leer()) {
            text += QStringLiteral(" Damit dieser Arbeitsplatz danach die Daten dieser Datenbank findet, bitte %1")
                        .arg(schemaschritt_worte(danach));
            for (Schemaschritt oder : w.auch) {
                if (!oder.umbenennen.empty()) oder.umbenennen.erase(oder.umbenennen.begin());
                text += QStringLiteral(" (oder %1)").arg(schemaschritt_worte(oder));
            }
            text += QLatin1Char('.');
        }
        break;
    }
    case Schemafall::tilde: {
        text = einstellung_genannt(b.einstellung) +
               QStringLiteral(
                   " enthält das Zeichen '~'. Mit ihm bildet dieses Programm die Namen der Datenbanken, "
                   "die länger als 63 Bytes sind; so könnte die Einstellung die Datenbank einer anderen "
                   "Einstellung nennen. Die Datenbank wurde nicht geöffnet, und nichts wurde angelegt oder "
                   "geändert. ");
        if (!erster.isEmpty())
            text += QStringLiteral(
                        "Die Daten dieser Einstellung liegen unter '%1'%2, wie eine frühere Version sie "
                        "angelegt hat. ")
                        .arg(erster, zeilen_klammer(s));
        if (w.schritt.umbenennen.empty()) {
            text += w.auch.empty() ? QStringLiteral("Bitte die Einstellung auf allen Arbeitsplätzen entfernen")
                                   : QStringLiteral(
                                         "Bitte auf allen Arbeitsplätzen einen Namen ohne '~' setzen (oder die "
                                         "Einstellung entfernen)");
            text += erster.isEmpty() ? QStringLiteral(".")
                                     : QStringLiteral(
                                           ": der erste Arbeitsplatz, der sie dann öffnet, übernimmt sie "
                                           "unter den Namen, den er ihr gibt.");
        } else {
            text += QStringLiteral("Damit die Arbeitsplätze sie finden, bitte %1.").arg(schritt);
        }
        break;
    }
    case Schemafall::mandant: {
        text = einstellung_genannt(b.einstellung) +
               QStringLiteral(
                   " ist der Name des Mandanten %1: die Datenbanken des Programmordners hießen auf dem "
                   "Datenbankserver wie die des Mandanten ('%2'). Die Datenbank wurde nicht geöffnet, und nichts "
                   "wurde angelegt oder geändert. ")
                   .arg(name_einheitlich(b.einstellung), eigen);
        if (!w.text.isEmpty()) {
            // The words a workstation without the setting would be told, with the setting removed too.
            text += w.text + QStringLiteral(" Danach bitte die Einstellung auf allen Arbeitsplätzen entfernen.");
        } else if (w.auch.empty()) {
            text += QStringLiteral(
                        "Die Daten des Programmordners findet ein Arbeitsplatz ohne diese Einstellung unter "
                        "'%1'%2: bitte die Einstellung auf allen Arbeitsplätzen entfernen.")
                        .arg(w.genannt.value(1),
                             w.genannt.size() < 3
                                 ? QString()
                                 : QStringLiteral(" (er übernimmt sie dorthin aus '%1')").arg(w.genannt.value(2)));
        } else {
            text += QStringLiteral(
                "Bitte auf allen Arbeitsplätzen einen Namen setzen, der kein Mandant ist (oder die Einstellung "
                "entfernen).");
        }
        break;
    }
    case Schemafall::anderer_art:
        text = QStringLiteral(
                   "Die Datenbank '%1' des Datenbankservers wurde als Datenbank des Programmordners unter "
                   "der Einstellung Programmordner=%2 angelegt und ist nicht die des Mandanten %2. Sie "
                   "wurde nicht geöffnet, und nichts wurde geändert. Bitte auf allen Arbeitsplätzen eine "
                   "Einstellung Programmordner setzen, die kein Mandant ist, und von dem, der den "
                   "Datenbankserver betreut, prüfen lassen, wessen Daten in '%1' liegen.")
                   .arg(eigen, ordner_des(eigen));
        break;
    case Schemafall::gekuerzt_zweimal:
        text = QStringLiteral(
                   "Die Datenbank '%1' gibt es auf dem Datenbankserver zweimal: unter diesem Namen%3 und "
                   "unter '%2'%4, auf den eine frühere Version ihren Namen, der länger als 63 Bytes ist, "
                   "gekürzt hat. Die Datensätze liegen so an zwei Stellen, und unter dem gekürzten Namen "
                   "können auch die einer anderen Datenbank desselben Ordners liegen. Keine der beiden wurde "
                   "geöffnet, und nichts wurde geändert. Bitte alle Programme beenden und von dem, der den "
                   "Datenbankserver betreut, prüfen lassen, welche Daten in '%2' liegen, was davon zu dieser "
                   "Datenbank gehört in '%1' übernehmen lassen und '%2' danach unter einen anderen Namen "
                   "bringen lassen (ALTER SCHEMA).")
                   .arg(eigen, erster, zeilen_klammer(b.eigen), zeilen_klammer(s));
        break;
    case Schemafall::gekuerzt:
        text = QStringLiteral(
                   "Die Datenbank '%1' gibt es auf dem Datenbankserver nicht; eine frühere Version hat ihren "
                   "Namen, der länger als 63 Bytes ist, auf '%2' gekürzt%3, und unter diesem Namen können auch "
                   "die Daten einer anderen Datenbank desselben Ordners liegen. Es wurde keine neue Datenbank "
                   "angelegt und nichts geändert. Bitte von dem, der den Datenbankserver betreut, prüfen "
                   "lassen, welche Daten in '%2' liegen; gehören sie zu dieser Datenbank, bitte %4.")
                   .arg(eigen, erster, zeilen_klammer(s), schritt);
        break;
    case Schemafall::weitergegeben:
        if (w.genannt.size() > 1) {
            // Taken over from a cut name that other files of the folder shared.
            text = QStringLiteral(
                       "Die Datenbank '%1' gibt es auf dem Datenbankserver nicht. Die vorletzte Version hat "
                       "die Datenbanken des Programmordners unter dem gekürzten Namen '%3' abgelegt, "
                       "mehrere in einer; diese wurde mit allem, was darin lag, unter den Namen '%2' "
                       "übernommen%4. Es wurde keine neue Datenbank angelegt. Bitte von dem, der den "
                       "Datenbankserver betreut, die Tabellen dieser Datenbank aus '%2' in eine Datenbank "
                       "'%1' bringen lassen; liegen dort keine, genügt eine leere (CREATE SCHEMA %5).")
                       .arg(eigen, erster, w.genannt.value(1), zeilen_klammer(s), als_sql_name(eigen));
            break;
        }
        text = QStringLiteral(
                   "Die Datenbank '%1' liegt auf dem Datenbankserver nicht mehr unter diesem Namen: sie "
                   "wurde unter den Namen '%2' übernommen, mit allem, was darin lag%3. Es wurde keine neue "
                   "Datenbank angelegt. Wer sie unter '%1' weiter braucht, bitte von dem, der den "
                   "Datenbankserver betreut, eine Kopie von '%2' unter diesem Namen anlegen lassen.")
                   .arg(eigen, erster, zeilen_klammer(s));
        break;
    case Schemafall::andere_identitaet:
        text = QStringLiteral(
                   "Unter dem Namen '%1' liegt auf dem Datenbankserver eine andere Datenbank (%2), nicht die "
                   "dieses Arbeitsplatzes (%3). Sie wurde weder geöffnet noch verändert, und es wurde keine "
                   "Datenbank angelegt. Bitte von dem, der den Datenbankserver betreut, prüfen lassen, wessen Daten "
                   "in '%1' liegen.")
                   .arg(eigen, identitaet_worte(b.eigen.kennzeichen), identitaet_worte(identitaet_kennzeichen(b)));
        break;
    case Schemafall::ss_mehrdeutig: {
        QString ss = b.einstellung;
        ss.replace(QChar(0x00DF), QLatin1String("ss"));
        text = QStringLiteral(
                   "Die Datenbank '%1' gibt es auf dem Datenbankserver nicht. Unter '%2'%3 liegt eine Datenbank, "
                   "die eine frühere Version angelegt hat; sie schrieb ein 'ß' im Namen als 'SS', so ist '%2' der "
                   "Name der Datenbank unter der Einstellung Programmordner=%4 und zugleich der unter "
                   "Programmordner=%5. Wessen Daten darin liegen, sagt die Datenbank nicht: sie wurde weder "
                   "geöffnet noch geändert, und es wurde keine neue Datenbank angelegt. Sind es die Daten der "
                   "Einstellung Programmordner=%4, bitte %6. Sind es die der Einstellung Programmordner=%5, bitte "
                   "auf allen Arbeitsplätzen diese Einstellung setzen.")
                   .arg(eigen, erster, zeilen_klammer(s), b.einstellung, ss, schritt);
        break;
    }
    case Schemafall::andere_einstellungen: {
        // The file's databases under other settings, each with its setting.
        QStringList liste;
        for (const Schemastand& a : b.andere_einstellungen) {
            const QString e = identitaet_einstellung(a.kennzeichen).value_or(QString());
            liste << QStringLiteral("'%1' (%2)")
                         .arg(a.name, e.isEmpty() ? QStringLiteral("ohne Einstellung "
                                                                   "Programmordner")
                                                  : QStringLiteral("Programmordner=") + e);
        }
        const QString hier =
            b.einstellung.isEmpty()
                ? QStringLiteral("Die Datenbank '%1' gibt es auf dem Datenbankserver nicht")
                : einstellung_genannt(b.einstellung) + QStringLiteral(
                                                           " nennt die Datenbank '%1', die es auf dem Datenbankserver "
                                                           "nicht gibt");
        const QString rat =
            w.schritt.einstellung && w.schritt.einstellung->isEmpty()
                ? QStringLiteral("die Einstellung Programmordner entfernen, wie auf den anderen Arbeitsplätzen")
                : QStringLiteral(
                      "in ZELVO_S.INI, Abschnitt [Datenbankserver], die Einstellung Programmordner setzen "
                      "(Programmordner=%1), wie auf den anderen Arbeitsplätzen")
                      .arg(w.schritt.einstellung.value_or(QString()));
        text =
            hier.arg(eigen) +
            QStringLiteral("; Daten der Datei %1 liegen unter %2.").arg(datei_des(b), liste.join(QStringLiteral(", ")));
        if (w.ausgang == Schemaausgang::anlegen)
            text += QStringLiteral(
                        " Gehört dieser Arbeitsplatz zu dem Büro, dessen Daten dort liegen, bitte mit Nein antworten "
                        "und %1. Soll die Datenbank '%2' trotzdem neu und leer angelegt werden?")
                        .arg(rat, eigen);
        else
            text += QStringLiteral(
                        " Es wurde keine neue Datenbank angelegt. Gehört dieser Arbeitsplatz zu dem Büro, dessen "
                        "Daten dort liegen, bitte %1.")
                        .arg(rat);
        break;
    }
    case Schemafall::nicht_gefunden:
        text = QStringLiteral("Die Datenbank '%1' wurde auf dem Datenbankserver nicht gefunden.").arg(eigen);
        break;
    }
    const auto dazu = [&text](const QString& teil) { text = text.isEmpty() ? teil : text + QLatin1Char(' ') + teil; };
    // The office's data of a setting now refused, another form or a cut name beside the one that
    // serves: named with the rows on each side, nothing merged.
    for (const QString& n : w.daneben) {
        const Schemastand d = stand(b, n);
        const QString was =
            w.art(n) == Anderswo::gemischt
                ? gemischt_text(d)
                : QStringLiteral("Unter '%1' liegt %2%3.")
                      .arg(n, herkunft_text(b, w, d),
                           zeilen_text(d).isEmpty() ? QString() : QStringLiteral(", mit ") + zeilen_text(d));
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
        std::optional<int64_t> dort_zeilen = b.eigen.zeilen;
        for (const auto& [name, anzahl] : w.zeilen)
            if (name == w.da_unter) dort_zeilen = anzahl;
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
