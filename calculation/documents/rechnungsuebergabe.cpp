#include "calculation/documents/rechnungsuebergabe.h"

#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"
#include "platform/sperrdatei.h"

#include <QDir>

namespace {

// A field cut or padded to its columns, with nothing in it that is no printable character
// of code page 1252.
QString uebergabefeld(const QString& text, int breite) {
    QString t = text.left(breite);
    for (QChar& c : t) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            c = QLatin1Char(' ');
        else if (zeichen_nach_ansi(c) == '?' && c != QLatin1Char('?'))
            c = QLatin1Char('?');
    }
    return t.leftJustified(breite, QLatin1Char(' '));
}

}  // namespace

QString rechnungsuebergabe_pfad() {
    return QDir(Mandantenkontext.Mandantenordner).filePath(QStringLiteral("ZELVO_RU.DAT"));
}

QString uebergabe_betrag(double wert) {
    return betrag_formatieren(wert, 1, -1, 0, 2).right(15).rightJustified(15, QLatin1Char(' '));
}

QString uebergabezeile_bilden(const RechnungsuebergabeSatz& satz) {
    const int schluessel = satz.Steuerschluessel >= 0 && satz.Steuerschluessel <= UEBERGABE_STEUERSCHLUESSEL_LETZTER
                               ? satz.Steuerschluessel
                               : 0;
    QString z;
    z.reserve(UEBERGABEZEILE_LAENGE);
    z += uebergabefeld(satz.Beleg, 9);
    z += uebergabefeld(satz.Datum, 5);
    z += uebergabefeld(satz.Sollkonto, 5);
    z += uebergabefeld(satz.Habenkonto, 5);
    z += uebergabe_betrag(zahl_lesen(satz.Betrag));
    z += QChar(QLatin1Char(char('0' + schluessel)));
    z += uebergabe_betrag(0);
    for (const QString& text : satz.Buchungstext) z += uebergabefeld(text, 40);
    z += QLatin1Char('0');
    return z;
}

bool rechnung_anhaengen(const RechnungsuebergabeSatz& satz, QString* fehler) {
    const QString zeile = uebergabezeile_bilden(satz);
    // Every character is one byte of the code page: the line stays 176 bytes, or is not written.
    if (text_nach_ansi(zeile).size() != UEBERGABEZEILE_LAENGE) {
        if (fehler) *fehler = QStringLiteral("Die Buchungszeile hat nicht 176 Zeichen.");
        return false;
    }
    if (Mandantenkontext.Mandantenordner.isEmpty() || !QDir(Mandantenkontext.Mandantenordner).exists()) {
        if (fehler) *fehler = fehlertext(76);
        return false;
    }
    return textzeile_gesperrt_anhaengen(rechnungsuebergabe_pfad(), zeile, fehler, 2000, Dateirechte::nur_besitzer);
}
