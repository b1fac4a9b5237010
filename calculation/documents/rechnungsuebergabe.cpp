#include "calculation/documents/rechnungsuebergabe.h"

#include "calculation/documents/dokumentarten_vorgaben.h"
#include "foundation/dokumentartsatz.h"
#include "foundation/dokumentarten.h"
#include "foundation/mandantenkontext.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/sperrdatei.h"

#include <QCryptographicHash>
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

// The mark of a record of the version before, whose notes carry no check.
const QString KENNZEILE_OHNE_PRUEFUNG = QStringLiteral("ZELVO_RU.UEB 2");
const QChar VERMERK_BEGONNEN = QLatin1Char('B'), VERMERK_ERFOLGT = QLatin1Char('E');
// Written behind a note the record ends with cut off, before the line end the next note
// appended gives it: no note holds a control character, so the cut note never reads whole.
const QByteArray VERMERK_ABRISS = QByteArrayLiteral("\x1A");
// " #" and eight hex digits.
constexpr qsizetype PRUEFUNG_LAENGE = 10;

// What a note says between its state and its check; the number last, as it may hold blanks.
QString vermerkrumpf(const QString& art, const QString& tag, const QString& datum, const QString& nummer) {
    return art + QLatin1Char(' ') + tag + QLatin1Char(' ') + datum + QLatin1Char(' ') + nummer;
}

QString vermerkpruefung(const QString& rumpf) {
    return QStringLiteral(" #") +
           QString::fromLatin1(
               QCryptographicHash::hash(text_nach_ansi(rumpf), QCryptographicHash::Md5).toHex().left(8).toUpper());
}

QString vermerk_geprueft(QChar stand, const QString& rumpf) {
    return stand + QLatin1Char(' ') + rumpf + vermerkpruefung(rumpf);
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
    const QString rumpf = vermerkrumpf(QString::number(dokument.Dokumentart), am.toString(VERMERK_DATUM),
                                       vermerk_dokumentdatum(dokument.Datum), nummer);
    // Begun, the line appended while the note's file is held, then done: a line that fails
    // takes the note back.
    QString zeilengrund;
    const bool ok = vermerkverzeichnis_vorbereiten(&grund) &&
                    textzeile_gesperrt_anhaengen(
                        uebergabevermerk_pfad(), vermerk_geprueft(VERMERK_BEGONNEN, rumpf), &grund, 2000,
                        Dateirechte::nur_besitzer, [&] { return rechnung_anhaengen(satz, &zeilengrund); },
                        vermerk_geprueft(VERMERK_ERFOLGT, rumpf), VERMERK_ABRISS);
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

// The record as read: its lines, whether the last one is ended, and its form by its first line:
// 3 the present one (notes with their check), 2 that of the version before (notes without),
// 0 a record made before the mark existed (its first line a note without state), -1 none
// (emptied, or cut at its start).
struct Verzeichnis {
    QStringList zeilen;
    bool beendet = true;
    int fassung = -1;
};

Verzeichnis verzeichnis_lesen(const QByteArray& inhalt) {
    Verzeichnis v;
    v.zeilen = vermerkzeilen(ansi_nach_text(inhalt.constData(), inhalt.size()), v.beendet);
    if (v.zeilen.isEmpty()) return v;
    if (v.zeilen[0] == UEBERGABEVERMERK_KENNZEILE)
        v.fassung = 3;
    else if (v.zeilen[0] == KENNZEILE_OHNE_PRUEFUNG)
        v.fassung = 2;
    else if (const std::optional<Vermerk> erster = vermerk_lesen(v.zeilen[0]); erster && !erster->mit_stand)
        v.fassung = 0;
    return v;
}

bool abgerissen(const Verzeichnis& v, qsizetype i) { return !v.beendet && i + 1 == v.zeilen.size(); }

bool ist_kennzeile(const Verzeichnis& v, qsizetype i) { return i == 0 && v.fassung >= 2 && !abgerissen(v, i); }

// A note with a check that holds (a line end lost and the appender's mark of a cut behind it
// do not count); a note without one as a record of an earlier version holds it, ended.
std::optional<Vermerk> vermerk_an(const Verzeichnis& v, qsizetype i) {
    QString zeile = v.zeilen[i];
    if (zeile.endsWith(QLatin1Char(VERMERK_ABRISS[0]))) zeile.chop(1);
    if (zeile.size() >= 2 + PRUEFUNG_LAENGE) {
        const QString rumpf = zeile.mid(2, zeile.size() - 2 - PRUEFUNG_LAENGE);
        if (zeile.right(PRUEFUNG_LAENGE) == vermerkpruefung(rumpf)) {
            const std::optional<Vermerk> gelesen = vermerk_lesen(zeile.left(2) + rumpf);
            if (gelesen && gelesen->mit_stand) return gelesen;
        }
    }
    if (v.fassung == 3 || abgerissen(v, i)) return std::nullopt;
    return vermerk_lesen(v.zeilen[i]);
}

// Whether a note whose check does not hold can be the beginning of the document's note (kind,
// document date and number as the notes hold them): cut anywhere, or filled up with control
// characters behind the cut (zeros of a file system, the appender's mark of a cut).
bool koennte_benennen(QString zeile, const QString& art, const QString& datum, const QString& nummer) {
    for (qsizetype i = 0; i < zeile.size(); ++i)
        if (vermerk_steuerzeichen(zeile[i])) zeile.truncate(i);
    if (!zeile.startsWith(QLatin1String("B ")) && !zeile.startsWith(QLatin1String("E "))) return true;
    const QString rest = zeile.mid(2);
    const QStringList teile = rest.split(QLatin1Char(' '));
    if (teile.size() == 1) return art.startsWith(teile[0]);
    if (teile[0] != art) return false;
    if (teile.size() == 2) return true;  // the day of the hand-over names no document
    if (teile.size() == 3) return datum.startsWith(teile[2]);
    if (teile[2] != datum) return false;
    const QString ende = rest.section(QLatin1Char(' '), 3), ganz = nummer + QStringLiteral(" #");
    return ganz.startsWith(ende) || ende.startsWith(ganz);
}

// What is wrong with the record as a whole, empty when nothing: it is made with its mark and
// never loses it, so one that begins otherwise (not with a note of a record made before the
// mark existed either) was emptied or cut at its start.
QString verzeichnisschaden(const Verzeichnis& v) {
    if (v.fassung >= 0) return {};
    return verzeichnis_unlesbar(QStringLiteral("Die Datei beginnt nicht mit ihrer ersten Zeile \"") +
                                UEBERGABEVERMERK_KENNZEILE + QStringLiteral("\", ihr Anfang fehlt."));
}

// The record in its present form: the mark, and each note of it that reads with its state (a
// note of a record made before the mark existed as done) and its check. Whether every line
// went over.
QByteArray verzeichnis_erneuert(const Verzeichnis& v, bool& vollstaendig) {
    QStringList zeilen{UEBERGABEVERMERK_KENNZEILE};
    vollstaendig = v.fassung >= 0;
    for (qsizetype i = 0; i < v.zeilen.size(); ++i) {
        if (ist_kennzeile(v, i)) continue;
        const std::optional<Vermerk> n = vermerk_an(v, i);
        if (!n) {
            vollstaendig = false;
            continue;
        }
        zeilen << vermerk_geprueft(n->erfolgt ? VERMERK_ERFOLGT : VERMERK_BEGONNEN,
                                   vermerkrumpf(n->art, n->tag, n->datum, vermerknummer(n->nummer)));
    }
    return textzeilen_verbinden(zeilen);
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
    // Emptied outside the program (its own writes never leave it so): every note is lost.
    if (inhalt.isEmpty()) {
        stand.art = Uebergabestand::Art::unbekannt;
        stand.grund = verzeichnis_unlesbar(
            QStringLiteral("Die Datei ist leer (0 Byte), auch ihre erste Zeile \"") + UEBERGABEVERMERK_KENNZEILE +
            QStringLiteral("\" fehlt. Sie wurde außerhalb des Programms geleert, ihre Vermerke sind verloren."));
        stand.erneuerbar = true;
        stand.leer = true;
        return stand;
    }
    const Verzeichnis v = verzeichnis_lesen(inhalt);
    const QString art = QString::number(dokument.Dokumentart), datum = vermerk_dokumentdatum(dokument.Datum);
    std::optional<QDate> erfolgt, begonnen;    // the day of the last note of each state that names it
    QString unlesbar = verzeichnisschaden(v);  // the first that does not read
    for (qsizetype i = 0; i < v.zeilen.size(); ++i) {
        if (ist_kennzeile(v, i)) continue;
        const std::optional<Vermerk> n = vermerk_an(v, i);
        if (!n) {
            // In a record whose notes carry their check, a note whose check does not hold names
            // none but the documents it may be the beginning of.
            const bool vielleicht = v.fassung != 3 || koennte_benennen(v.zeilen[i], art, datum, nummer);
            if (vielleicht && unlesbar.isEmpty())
                unlesbar = vermerk_unlesbar(i + 1, v.zeilen[i], abgerissen(v, i) || v.fassung == 3);
            continue;
        }
        if (n->art != art || n->datum != datum || vermerknummer(n->nummer) != nummer) continue;
        // A day of the hand-over that does not read still notes the hand-over (an invalid date).
        (n->erfolgt ? erfolgt : begonnen) = QDate::fromString(n->tag, VERMERK_DATUM);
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
        stand.erneuerbar = true;
    }
    return stand;
}

bool vermerkverzeichnis_vorbereiten(QString* fehler) {
    const QString pfad = datei_finden(uebergabevermerk_pfad());
    // A record made now holds its mark from its first byte on; one made meanwhile by another
    // program is looked at as one that stood.
    if (!name_vergeben(pfad)) {
        if (datei_neu_schreiben(pfad, textzeilen_verbinden({UEBERGABEVERMERK_KENNZEILE}), fehler,
                                Dateirechte::nur_besitzer))
            return true;
        if (!name_vergeben(pfad)) return false;
    }
    return datei_gesperrt_umschreiben(
        pfad,
        [](QByteArray& inhalt, QString*) {
            const Verzeichnis v = verzeichnis_lesen(inhalt);
            bool vollstaendig = false;
            const QByteArray neu = verzeichnis_erneuert(v, vollstaendig);
            if (!inhalt.isEmpty() && v.fassung < 3 && vollstaendig) inhalt = neu;
            return true;
        },
        fehler, 2000, Dateirechte::nur_besitzer);
}

QString vermerkverzeichnis_sicherung(const QDate& am) {
    const QDir ordner(Mandantenkontext.Mandantenordner);
    const QString stamm = QStringLiteral("ZELVO_RU_") + am.toString(QStringLiteral("yyyyMMdd"));
    QString pfad = ordner.filePath(stamm + QStringLiteral(".UEB"));
    for (int n = 2; n < 1000 && name_vergeben(datei_finden(pfad)); ++n)
        pfad = ordner.filePath(stamm + QLatin1Char('_') + QString::number(n) + QStringLiteral(".UEB"));
    return pfad;
}

bool vermerkverzeichnis_erneuern(const QString& sicherung, QString* fehler) {
    QString grund;
    const bool ok = datei_gesperrt_umschreiben(
        uebergabevermerk_pfad(),
        [&sicherung](QByteArray& inhalt, QString* f) {
            bool vollstaendig = false;
            const Verzeichnis v = verzeichnis_lesen(inhalt);
            const QByteArray neu = verzeichnis_erneuert(v, vollstaendig);
            // Renewed meanwhile by another program: it stays as it is.
            if (v.fassung == 3 && vollstaendig) return true;
            // The old record whole under its new name before anything of it is replaced.
            if (!datei_neu_schreiben(sicherung, inhalt, f, Dateirechte::nur_besitzer)) {
                if (f) *f = sicherung + QStringLiteral(": ") + *f;
                return false;
            }
            inhalt = neu;
            return true;
        },
        &grund, 2000, Dateirechte::nur_besitzer);
    if (!ok && fehler)
        *fehler = QStringLiteral("Das Verzeichnis der übergebenen Dokumente ") + uebergabevermerk_pfad() +
                  QStringLiteral(" kann nicht erneuert werden:\r") + grund;
    return ok;
}

bool wartende_uebergabezeile_suchen(int art, const QString& nummer, const QStringList& belege,
                                    std::optional<WartendeUebergabezeile>& gefunden, QString* fehler) {
    gefunden.reset();
    QStringList gesucht;
    for (const QString& b : belege)
        if (const QString beleg = uebergabe_beleg(b); !beleg.isEmpty()) gesucht << beleg;
    // In one pass, line by line: a file the bookkeeping has not taken for months is read
    // whole without being held whole, and only the columns of the Beleg of each line are
    // looked at.
    int zeilennummer = 0;
    QString grund;
    const bool gelesen = eigene_textzeilen_durchgehen(
        rechnungsuebergabe_pfad(),
        [&](QByteArrayView zeile) {
            ++zeilennummer;
            const QString beleg =
                ansi_nach_text(zeile.constData(), std::min<qsizetype>(zeile.size(), UEBERGABE_BELEG_BREITE)).trimmed();
            if (!gesucht.contains(beleg)) return true;
            const Uebergabezeile z = uebergabezeile_lesen(ansi_nach_text(zeile.constData(), zeile.size()));
            // A line of another kind of document with the same number (an invoice 1 beside a
            // credit note 1) is that document's, not this one's.
            if (uebergabezeile_anderer_art(z, art, nummer)) return true;
            gefunden = WartendeUebergabezeile{zeilennummer, z};
            return false;
        },
        &grund);
    // A missing file: the bookkeeping program took every line.
    if (gelesen || grund.isEmpty()) return true;
    gefunden.reset();
    if (fehler) *fehler = grund;
    return false;
}

QString uebergabe_buchungstext(int art, const QString& nummer) {
    const QString n = nummer.trimmed();
    return dokumentart_mindert_forderung(art) ? dokument_bezeichnung(int16_t(art), QString()) + QLatin1Char(' ') + n
                                              : QStringLiteral("Ausgangsrechnung ") + n;
}

bool uebergabezeile_anderer_art(const Uebergabezeile& zeile, int art, const QString& nummer) {
    const QString text = zeile.satz.Buchungstext[0].trimmed();
    const QString eigener = uebergabe_buchungstext(art, nummer).trimmed();
    if (text == eigener) return false;
    for (int andere = 0; andere <= DOKUMENTARTEN_LETZTE; ++andere)
        if (uebergabe_buchungstext(andere, nummer).trimmed() == text) return true;
    return false;
}
