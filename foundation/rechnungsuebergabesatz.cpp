/*
 * Builds and takes apart the fixed-width invoice hand-over line from one shared table of columns.
 * When writing, each text is cleaned, cut and padded to its width and the parts are strung
 * together; when reading, the same columns are cut out again and the numbers in them evaluated.
 * The checks for document number, amount and foreign characters apply the same conversions, so a
 * caller can learn beforehand what the line would lose.
 */
#include "foundation/rechnungsuebergabesatz.h"

#include "foundation/formate.h"
#include "foundation/mandantenkontext.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <QDir>

namespace {

// Where each field stands: first column (from 0) and width.
struct Uebergabespalte {
    int anfang;
    int breite;
};
// Counted from 0, so the date at 9 is column 10 of the layout in the header.
constexpr Uebergabespalte UE_BELEG{0, UEBERGABE_BELEG_BREITE}, UE_DATUM{9, 5}, UE_SOLL{14, 5}, UE_HABEN{19, 5},
    UE_BETRAG{24, 15}, UE_STEUER{39, 1}, UE_ZWEITBETRAG{40, 15}, UE_SPLITT{175, 1};
constexpr std::array<Uebergabespalte, 3> UE_TEXT{{{55, 40}, {95, 40}, {135, 40}}};
// Neighbouring fields must meet without a gap: 40 + 15 = 55 and 175 + 1 = 176. Whoever changes a
// width has to move the fields after it.
static_assert(UE_ZWEITBETRAG.anfang + UE_ZWEITBETRAG.breite == UE_TEXT[0].anfang);
static_assert(UE_SPLITT.anfang + UE_SPLITT.breite == UEBERGABEZEILE_LAENGE);

// The range 0x80 to 0x9F means Unicode control characters here, not the code page bytes: the euro
// sign is U+20AC and passes.
bool uebergabe_steuerzeichen(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0);
}

// The conversion gives "?" for a character it cannot map, so a real question mark has to be
// excepted.
bool uebergabe_ohne_ansi(QChar c) { return zeichen_nach_ansi(c) == '?' && c != QLatin1Char('?'); }

// A field cut or padded to its columns, with nothing in it that is no printable character
// of code page 1252.
QString uebergabefeld(const QString& text, Uebergabespalte spalte) {
    // Cutting before cleaning is harmless because uebergabetext replaces one character by one and
    // keeps the length.
    return uebergabetext(text.left(spalte.breite)).leftJustified(spalte.breite, QLatin1Char(' '));
}

QString uebergabespalte_lesen(const QString& zeile, Uebergabespalte spalte) {
    return zeile.mid(spalte.anfang, spalte.breite);
}

}  // namespace

QString rechnungsuebergabe_pfad() {
    return QDir(Mandantenkontext.Mandantenordner).filePath(QStringLiteral("ZELVO_RU.DAT"));
}

QString uebergabetext(const QString& text) {
    QString t = text;
    for (QChar& c : t) {
        if (uebergabe_steuerzeichen(c))
            c = QLatin1Char(' ');
        else if (uebergabe_ohne_ansi(c))
            c = QLatin1Char('?');
    }
    return t;
}

QString uebergabe_beleg(const QString& nummer) {
    // The second trim removes a blank that the cut leaves at the end: "12345678 90" is cut to
    // "12345678 " and becomes "12345678".
    return uebergabetext(nummer.trimmed()).left(UE_BELEG.breite).trimmed();
}

bool uebergabe_beleg_ganz(const QString& nummer) { return uebergabetext(nummer.trimmed()).size() <= UE_BELEG.breite; }

qsizetype uebergabe_fremdes_zeichen(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (uebergabe_steuerzeichen(text[i]) || uebergabe_ohne_ansi(text[i])) return i;
    return -1;
}

QString uebergabe_betrag(double wert) {
    // Keeps the rightmost 15 characters, so an amount too wide loses its leading digits.
    // uebergabe_betrag_passt must format with the same arguments to detect this.
    return betrag_formatieren(wert, 1, -1, 0, 2)
        .right(UE_BETRAG.breite)
        .rightJustified(UE_BETRAG.breite, QLatin1Char(' '));
}

std::optional<double> uebergabe_betrag_lesen(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    int ziffern = 0, punkte = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++ziffern;
        else if (c == QLatin1Char('.') && ++punkte == 1)
            continue;
        else
            return std::nullopt;
    }
    // Catches an empty field as well as a lone "-" or ".".
    if (ziffern == 0) return std::nullopt;
    return zahl_lesen(t);
}

bool uebergabe_betrag_passt(double wert) { return betrag_formatieren(wert, 1, -1, 0, 2).size() <= UE_BETRAG.breite; }

QString uebergabezeile_bilden(const RechnungsuebergabeSatz& satz) {
    // The key is written as '0' plus its value, which gives a digit for 0 to 9 and some other
    // character beyond.
    const int schluessel = satz.Steuerschluessel >= 0 && satz.Steuerschluessel <= UEBERGABE_STEUERSCHLUESSEL_LETZTER
                               ? satz.Steuerschluessel
                               : 0;
    QString z;
    z.reserve(UEBERGABEZEILE_LAENGE);
    // The parts are appended by width alone; their start columns are not consulted. The order here
    // must therefore follow the column table.
    z += uebergabefeld(satz.Beleg, UE_BELEG);
    z += uebergabefeld(satz.Datum, UE_DATUM);
    z += uebergabefeld(satz.Sollkonto, UE_SOLL);
    z += uebergabefeld(satz.Habenkonto, UE_HABEN);
    z += uebergabe_betrag(zahl_lesen(satz.Betrag));
    z += QChar(QLatin1Char(char('0' + schluessel)));
    z += uebergabe_betrag(0);
    for (size_t i = 0; i < UE_TEXT.size(); ++i) z += uebergabefeld(satz.Buchungstext[i], UE_TEXT[i]);
    z += QLatin1Char('0');
    return z;
}

Uebergabezeile uebergabezeile_lesen(const QString& zeile) {
    Uebergabezeile u;
    RechnungsuebergabeSatz& s = u.satz;
    s.Beleg = uebergabespalte_lesen(zeile, UE_BELEG);
    s.Datum = uebergabespalte_lesen(zeile, UE_DATUM);
    s.Sollkonto = uebergabespalte_lesen(zeile, UE_SOLL);
    s.Habenkonto = uebergabespalte_lesen(zeile, UE_HABEN);
    s.Betrag = uebergabespalte_lesen(zeile, UE_BETRAG);
    const QString steuer = uebergabespalte_lesen(zeile, UE_STEUER);
    s.Steuerschluessel = steuer.size() == 1 && steuer[0] >= QLatin1Char('0') && steuer[0] <= QLatin1Char('9')
                             ? steuer[0].unicode() - '0'
                             : 0;
    for (size_t i = 0; i < UE_TEXT.size(); ++i) s.Buchungstext[i] = uebergabespalte_lesen(zeile, UE_TEXT[i]);
    u.Laenge = int(zeile.size());
    // Day and month stand on either side of the point at position 2: "08.03" gives 8 and 3.
    u.Tag = int(zahl_lesen(s.Datum.left(2)));
    u.Monat = int(zahl_lesen(s.Datum.mid(3, 2)));
    u.Betrag = uebergabe_betrag_lesen(s.Betrag);
    u.Splittkennung = int(zahl_lesen(uebergabespalte_lesen(zeile, UE_SPLITT)));
    return u;
}
