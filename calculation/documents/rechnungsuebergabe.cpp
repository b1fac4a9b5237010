#include "calculation/documents/rechnungsuebergabe.h"

#include "foundation/mandantenkontext.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/sperrdatei.h"

#include <QDir>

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

bool uebergabe_vermerken(const Uebergabedokument& dokument, const QDate& am, QString* fehler) {
    if (dokument.Nummer.trimmed().isEmpty()) return true;
    if (mandantenordner_fehlt(fehler)) return false;
    // The number last: it may hold blanks of its own.
    const QString vermerk = QString::number(dokument.Dokumentart) + QLatin1Char(' ') + am.toString(VERMERK_DATUM) +
                            QLatin1Char(' ') + vermerk_dokumentdatum(dokument.Datum) + QLatin1Char(' ') +
                            dokument.Nummer.trimmed();
    return textzeile_gesperrt_anhaengen(uebergabevermerk_pfad(), vermerk, fehler, 2000, Dateirechte::nur_besitzer);
}

std::optional<QDate> uebergeben_am(const Uebergabedokument& dokument) {
    const QString nummer = dokument.Nummer.trimmed();
    QStringList vermerke;
    if (nummer.isEmpty() || !textdatei_lesen(uebergabevermerk_pfad(), vermerke)) return std::nullopt;
    const QString art = QString::number(dokument.Dokumentart), datum = vermerk_dokumentdatum(dokument.Datum);
    std::optional<QDate> zuletzt;
    for (const QString& v : vermerke) {
        const QStringList teile = v.split(QLatin1Char(' '));
        if (teile.size() < 4 || teile[0] != art || teile[2] != datum || v.section(QLatin1Char(' '), 3) != nummer)
            continue;
        // A day of the hand-over that does not read still notes the hand-over (an invalid date).
        zuletzt = QDate::fromString(teile[1], VERMERK_DATUM);
    }
    return zuletzt;
}
