#include "calculation/documents/rechnungsuebergabe.h"

#include "foundation/dokumentartsatz.h"
#include "foundation/mandantenkontext.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/sperrdatei.h"

#include <QDir>

#include <optional>

namespace {

const QString VERMERK_DATUM = QStringLiteral("dd.MM.yyyy");

bool mandantenordner_fehlt(QString* fehler) {
    if (!Mandantenkontext.Mandantenordner.isEmpty() && QDir(Mandantenkontext.Mandantenordner).exists()) return false;
    if (fehler) *fehler = fehlertext(76);
    return true;
}

// The document's date as a note holds it.
QString vermerk_dokumentdatum(double datum) {
    const QDate d = datum_aus_tagzahl(datum);
    return d.isValid() ? d.toString(VERMERK_DATUM) : QStringLiteral("-");
}

}  // namespace

bool rechnung_anhaengen(const RechnungsuebergabeSatz& satz, QString* fehler) {
    if (!uebergabe_betrag_passt(zahl_lesen(satz.Betrag))) {
        if (fehler) *fehler = QStringLiteral("Der Betrag hat mehr Stellen, als die Buchungszeile aufnimmt.");
        return false;
    }
    const QString zeile = uebergabezeile_bilden(satz);
    // Every character is one byte of the code page: the line stays 176 bytes, or is not written.
    if (text_nach_ansi(zeile).size() != UEBERGABEZEILE_LAENGE) {
        if (fehler) *fehler = QStringLiteral("Die Buchungszeile hat nicht 176 Zeichen.");
        return false;
    }
    if (mandantenordner_fehlt(fehler)) return false;
    return textzeile_gesperrt_anhaengen(rechnungsuebergabe_pfad(), zeile, fehler, 2000, Dateirechte::nur_besitzer);
}

QString uebergabevermerk_pfad() {
    return QDir(Mandantenkontext.Mandantenordner).filePath(QStringLiteral("ZELVO_RU.UEB"));
}

QString vermerknummer(const QString& nummer) { return uebergabetext(nummer.trimmed()).trimmed(); }

namespace {

// A record made now holds its mark from its first byte on. One that stands is left as it is:
// one without its mark stays so, and is said as such when it is read.
bool vermerkverzeichnis_anlegen(QString* fehler) {
    const QString pfad = datei_finden(uebergabevermerk_pfad());
    if (name_vergeben(pfad)) return true;
    return datei_neu_schreiben(pfad, textzeilen_verbinden({UEBERGABEVERMERK_KENNZEILE}), fehler,
                               Dateirechte::nur_besitzer) ||
           name_vergeben(pfad);  // made meanwhile by another program
}

}  // namespace

bool rechnung_uebergeben_und_vermerken(const RechnungsuebergabeSatz& satz, const Uebergabedokument& dokument,
                                       const QDate& am, QString* fehler) {
    QString grund;
    const auto scheitern = [&](const QString& datei) {
        if (fehler) *fehler = datei + QLatin1Char('\r') + grund;
        return false;
    };
    const QString nummer = vermerknummer(dokument.Nummer);
    if (nummer.isEmpty()) return rechnung_anhaengen(satz, &grund) || scheitern(rechnungsuebergabe_pfad());
    if (mandantenordner_fehlt(&grund)) return scheitern(uebergabevermerk_pfad());
    // The number last: it may hold blanks of its own.
    const QString vermerk = QString::number(dokument.Dokumentart) + QLatin1Char(' ') + am.toString(VERMERK_DATUM) +
                            QLatin1Char(' ') + vermerk_dokumentdatum(dokument.Datum) + QLatin1Char(' ') + nummer;
    // Begun, the line appended while the note's file is held, then done: a line that fails
    // takes the note back.
    QString zeilengrund;
    const bool ok =
        vermerkverzeichnis_anlegen(&grund) &&
        textzeile_gesperrt_anhaengen(
            uebergabevermerk_pfad(), QStringLiteral("B ") + vermerk, &grund, 2000, Dateirechte::nur_besitzer,
            [&] { return rechnung_anhaengen(satz, &zeilengrund); }, QStringLiteral("E ") + vermerk);
    if (ok) return true;
    if (!zeilengrund.isEmpty()) {
        grund = zeilengrund;
        return scheitern(rechnungsuebergabe_pfad());
    }
    grund = QStringLiteral("Die Übergabe kann nicht vermerkt werden: ") + grund;
    return scheitern(uebergabevermerk_pfad());
}

namespace {

bool vermerk_steuerzeichen(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }

// A note as its writers leave it: its state ("B" begun, "E" done; a note of a record made
// before the mark existed has none and counts as done), kind, day of the hand-over, document
// date ("-" for none) and the number, nothing in it that is no printable character (a number
// noted by an earlier version may hold a tab).
struct Vermerk {
    bool mit_stand = false, erfolgt = true;
    QString art, tag, datum, nummer;
};

std::optional<Vermerk> vermerk_lesen(const QString& zeile) {
    Vermerk v;
    QString rest = zeile;
    if (rest.startsWith(QLatin1String("B ")) || rest.startsWith(QLatin1String("E "))) {
        v.mit_stand = true;
        v.erfolgt = rest[0] == QLatin1Char('E');
        rest.remove(0, 2);
    }
    const QStringList teile = rest.split(QLatin1Char(' '));
    if (teile.size() < 4) return std::nullopt;
    v.art = teile[0];
    v.tag = teile[1];
    v.datum = teile[2];
    v.nummer = rest.section(QLatin1Char(' '), 3);
    for (qsizetype i = 0; i < rest.size(); ++i)
        if (vermerk_steuerzeichen(rest[i]) && (rest[i] != QLatin1Char('\t') || i < rest.size() - v.nummer.size()))
            return std::nullopt;
    bool zahl = false;
    const int art = v.art.toInt(&zahl);
    if (!zahl || art < 0 || art > DOKUMENTARTEN_LETZTE || v.art != QString::number(art)) return std::nullopt;
    if (v.datum != QLatin1String("-") && !QDate::fromString(v.datum, VERMERK_DATUM).isValid()) return std::nullopt;
    if (v.nummer.trimmed().isEmpty() || v.nummer != v.nummer.trimmed()) return std::nullopt;
    return v;
}

// The lines of the notes: CR LF, LF and CR alone each end one. Whether the last one is ended.
QStringList vermerkzeilen(const QString& text, bool& beendet) {
    QStringList zeilen;
    QString zeile;
    beendet = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            zeilen << zeile;
            zeile.clear();
            beendet = true;
        } else {
            zeile += c;
            beendet = false;
        }
    }
    if (!beendet) zeilen << zeile;
    return zeilen;
}

// A line that does not read, as a message shows it: its number, and its text without
// control characters, cut short.
QString vermerk_unlesbar(qsizetype nummer, QString zeile, bool unvollstaendig) {
    for (QChar& c : zeile)
        if (vermerk_steuerzeichen(c)) c = QLatin1Char('?');
    if (zeile.size() > 60) zeile = zeile.left(60) + QStringLiteral(" ...");
    return QStringLiteral("Im Verzeichnis der übergebenen Dokumente ") + uebergabevermerk_pfad() +
           QStringLiteral(" ist Zeile %1 ").arg(nummer) +
           (unvollstaendig ? QStringLiteral("unvollständig") : QStringLiteral("nicht lesbar")) +
           QStringLiteral(": \"") + zeile + QStringLiteral("\"");
}

QString verzeichnis_unlesbar(const QString& fehler) {
    return QStringLiteral("Das Verzeichnis der übergebenen Dokumente ") + uebergabevermerk_pfad() +
           QStringLiteral(" kann nicht gelesen werden:\r") + fehler;
}

// What is wrong with the record as a whole, empty when nothing: it is made with its mark and
// never loses it, so one that is empty or begins otherwise (not with a note of a record made
// before the mark existed either) was emptied or cut at its start.
QString verzeichnisschaden(const QStringList& zeilen) {
    const QString kennzeile = QStringLiteral(" \"") + UEBERGABEVERMERK_KENNZEILE + QStringLiteral("\"");
    if (zeilen.isEmpty())
        return verzeichnis_unlesbar(QStringLiteral("Die Datei ist leer, ihre erste Zeile") + kennzeile +
                                    QStringLiteral(" fehlt."));
    if (zeilen[0] == UEBERGABEVERMERK_KENNZEILE) return {};
    const std::optional<Vermerk> erster = vermerk_lesen(zeilen[0]);
    if (erster && !erster->mit_stand) return {};
    return verzeichnis_unlesbar(QStringLiteral("Die Datei beginnt nicht mit ihrer ersten Zeile") + kennzeile +
                                QStringLiteral(", ihr Anfang fehlt."));
}

}  // namespace

Uebergabestand uebergeben_am(const Uebergabedokument& dokument) {
    Uebergabestand stand;
    const QString nummer = vermerknummer(dokument.Nummer);
    if (nummer.isEmpty()) return stand;
    QByteArray inhalt;
    QString fehler;
    if (!eigene_datei_lesen(uebergabevermerk_pfad(), inhalt, &fehler)) {
        // A missing file: nothing was handed over yet.
        if (fehler.isEmpty()) return stand;
        stand.art = Uebergabestand::Art::unbekannt;
        stand.grund = verzeichnis_unlesbar(fehler);
        return stand;
    }
    bool beendet = true;
    const QStringList vermerke = vermerkzeilen(ansi_nach_text(inhalt.constData(), inhalt.size()), beendet);
    const QString art = QString::number(dokument.Dokumentart), datum = vermerk_dokumentdatum(dokument.Datum);
    std::optional<QDate> erfolgt, begonnen;           // the day of the last note of each state that names it
    QString unlesbar = verzeichnisschaden(vermerke);  // the first that does not read
    for (qsizetype i = 0; i < vermerke.size(); ++i) {
        const bool abgerissen = !beendet && i + 1 == vermerke.size();
        if (i == 0 && vermerke[i] == UEBERGABEVERMERK_KENNZEILE && !abgerissen) continue;
        const std::optional<Vermerk> v = abgerissen ? std::nullopt : vermerk_lesen(vermerke[i]);
        if (!v) {
            if (unlesbar.isEmpty()) unlesbar = vermerk_unlesbar(i + 1, vermerke[i], abgerissen);
            continue;
        }
        if (v->art != art || v->datum != datum || vermerknummer(v->nummer) != nummer) continue;
        // A day of the hand-over that does not read still notes the hand-over (an invalid date).
        (v->erfolgt ? erfolgt : begonnen) = QDate::fromString(v->tag, VERMERK_DATUM);
    }
    if (erfolgt) {
        stand.art = Uebergabestand::Art::uebergeben;
        stand.am = *erfolgt;
    } else if (begonnen) {
        stand.art = Uebergabestand::Art::begonnen;
        stand.am = *begonnen;
    } else if (!unlesbar.isEmpty()) {
        stand.art = Uebergabestand::Art::unbekannt;
        stand.grund = unlesbar;
    }
    return stand;
}
