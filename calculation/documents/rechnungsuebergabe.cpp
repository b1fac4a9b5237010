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

bool rechnung_uebergeben_und_vermerken(const RechnungsuebergabeSatz& satz, const Uebergabedokument& dokument,
                                       const QDate& am, QString* fehler) {
    QString grund;
    const auto scheitern = [&](const QString& datei) {
        if (fehler) *fehler = datei + QLatin1Char('\r') + grund;
        return false;
    };
    if (dokument.Nummer.trimmed().isEmpty())
        return rechnung_anhaengen(satz, &grund) || scheitern(rechnungsuebergabe_pfad());
    if (mandantenordner_fehlt(&grund)) return scheitern(uebergabevermerk_pfad());
    // The number last: it may hold blanks of its own.
    const QString vermerk = QString::number(dokument.Dokumentart) + QLatin1Char(' ') + am.toString(VERMERK_DATUM) +
                            QLatin1Char(' ') + vermerk_dokumentdatum(dokument.Datum) + QLatin1Char(' ') +
                            dokument.Nummer.trimmed();
    // The line is appended while the note's file is held: a line that fails takes the note back.
    QString zeilengrund;
    const bool ok =
        textzeile_gesperrt_anhaengen(uebergabevermerk_pfad(), vermerk, &grund, 2000, Dateirechte::nur_besitzer,
                                     [&] { return rechnung_anhaengen(satz, &zeilengrund); });
    if (ok) return true;
    if (!zeilengrund.isEmpty()) {
        grund = zeilengrund;
        return scheitern(rechnungsuebergabe_pfad());
    }
    grund = QStringLiteral("Die Übergabe kann nicht vermerkt werden: ") + grund;
    return scheitern(uebergabevermerk_pfad());
}

namespace {

// A note as its writer leaves it: kind, day of the hand-over, document date ("-" for none)
// and the number, nothing in it that is no printable character.
struct Vermerk {
    QString art, tag, datum, nummer;
};

std::optional<Vermerk> vermerk_lesen(const QString& zeile) {
    for (const QChar c : zeile)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return std::nullopt;
    const QStringList teile = zeile.split(QLatin1Char(' '));
    if (teile.size() < 4) return std::nullopt;
    Vermerk v{teile[0], teile[1], teile[2], zeile.section(QLatin1Char(' '), 3)};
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
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char('?');
    if (zeile.size() > 60) zeile = zeile.left(60) + QStringLiteral(" ...");
    return QStringLiteral("Im Verzeichnis der übergebenen Dokumente ") + uebergabevermerk_pfad() +
           QStringLiteral(" ist Zeile %1 ").arg(nummer) +
           (unvollstaendig ? QStringLiteral("unvollständig") : QStringLiteral("nicht lesbar")) +
           QStringLiteral(": \"") + zeile + QStringLiteral("\"");
}

}  // namespace

Uebergabestand uebergeben_am(const Uebergabedokument& dokument) {
    Uebergabestand stand;
    const QString nummer = dokument.Nummer.trimmed();
    if (nummer.isEmpty()) return stand;
    QByteArray inhalt;
    QString fehler;
    if (!eigene_datei_lesen(uebergabevermerk_pfad(), inhalt, &fehler)) {
        // A missing file: nothing was handed over yet.
        if (fehler.isEmpty()) return stand;
        stand.art = Uebergabestand::Art::unbekannt;
        stand.grund = QStringLiteral("Das Verzeichnis der übergebenen Dokumente ") + uebergabevermerk_pfad() +
                      QStringLiteral(" kann nicht gelesen werden:\r") + fehler;
        return stand;
    }
    bool beendet = true;
    const QStringList vermerke = vermerkzeilen(ansi_nach_text(inhalt.constData(), inhalt.size()), beendet);
    const QString art = QString::number(dokument.Dokumentart), datum = vermerk_dokumentdatum(dokument.Datum);
    bool gefunden = false;
    QString unlesbar;  // the first note that does not read
    for (qsizetype i = 0; i < vermerke.size(); ++i) {
        const bool abgerissen = !beendet && i + 1 == vermerke.size();
        const std::optional<Vermerk> v = abgerissen ? std::nullopt : vermerk_lesen(vermerke[i]);
        if (!v) {
            if (unlesbar.isEmpty()) unlesbar = vermerk_unlesbar(i + 1, vermerke[i], abgerissen);
            continue;
        }
        if (v->art != art || v->datum != datum || v->nummer != nummer) continue;
        // A day of the hand-over that does not read still notes the hand-over (an invalid date).
        gefunden = true;
        stand.am = QDate::fromString(v->tag, VERMERK_DATUM);
    }
    if (gefunden) {
        stand.art = Uebergabestand::Art::uebergeben;
    } else if (!unlesbar.isEmpty()) {
        stand.art = Uebergabestand::Art::unbekannt;
        stand.grund = unlesbar;
    }
    return stand;
}
