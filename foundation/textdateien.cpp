/*
 * Turns a text file into one decoded string and hands out its values by moving a read position
 * forward, never back. The line-based calls all go through zeile, which keeps position and line
 * count; zeichen_pflicht alone cuts straight from the string. The bool calls record trouble in
 * schaden_ or zu_kurz_ for the caller to check afterwards, while the _pflicht calls throw. The
 * free functions cover the writing side: saving with an error box, and packing a remark into one
 * line so that the reader's line order holds.
 */
#include "foundation/textdateien.h"

#include "foundation/globale.h"
#include "foundation/meldungen.h"
#include "platform/codepage.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <charconv>
#include <cmath>

// Every line gets CR LF again, so both constructors feed the same scanner and zeichen_pflicht can
// count line ends as characters. An empty list gives an empty text, which is at its end at once.
Zeilenleser::Zeilenleser(const QStringList& zeilen) {
    qsizetype n = 0;
    for (const QString& z : zeilen) n += z.size() + 2;
    text_.reserve(n);
    for (const QString& z : zeilen) {
        text_ += z;
        text_ += QStringLiteral("\r\n");
    }
}

Zeilenleser::Zeilenleser(const QByteArray& inhalt) : text_(ansi_nach_text(inhalt)) {}

// The reader is replaced even when the read fails, so position, damage and text of an earlier file
// are gone; kennung then keeps its old value.
bool Zeilenleser::oeffnen(const QString& pfad, QString& kennung) {
    QStringList zeilen;
    QString fehler;
    const QString gefunden = datei_finden(pfad);
    const bool gelesen = textdatei_lesen(gefunden, zeilen, &fehler);
    *this = Zeilenleser(zeilen);
    if (!gelesen) {
        // Missing, the file reads as none; anything else that stands there is said.
        if (!fehler.isEmpty())
            meldung_zeigen(QStringLiteral("Die Datei ") + gefunden + QStringLiteral(" kann nicht gelesen werden !") +
                               QLatin1Char('\r') + fehler,
                           MB_AUSRUF, Programmname);
        return false;
    }
    // posten leaves its field alone when there is no line. Cleared first, the tag of an empty file
    // comes back empty; the call still gives true, with zu_kurz_ set.
    kennung.clear();
    posten(kennung);
    return true;
}

bool Zeilenleser::zeile(QString& feld) {
    if (ende()) {
        zu_kurz_ = true;
        return false;
    }
    qsizetype e = text_.indexOf(QLatin1Char('\n'), pos_);
    // The next start is fixed before e is moved back over the CR. In "12\r\n7" the LF is at 3, so
    // the next line starts at 4 while e drops to 2 and the field is "12".
    const qsizetype weiter = e < 0 ? text_.size() : e + 1;
    if (e < 0) e = text_.size();
    // The test against pos_ keeps an empty line from looking at the character before its own
    // start.
    if (e > pos_ && text_[e - 1] == QLatin1Char('\r')) --e;
    feld = text_.mid(pos_, e - pos_);
    pos_ = weiter;
    ++gelesen_;
    return true;
}

bool Zeilenleser::text(QString& feld, int breite) {
    QString z;
    if (!zeile(z)) return false;
    feld = text_fest(z, breite);
    return true;
}

// Only the first damage is kept; later ones do not overwrite it.
void Zeilenleser::schaden_setzen(qsizetype zeile, const QString& was) {
    if (schaden_.isEmpty()) schaden_ = QStringLiteral("Zeile ") + QString::number(zeile) + QStringLiteral(": ") + was;
}

// The line is used up even when it holds no number, so the next call reads the line after it. A
// missing line sets zu_kurz_ but not schaden_, so a caller has to look at both.
bool Zeilenleser::zahlzeile(double& wert) {
    QString z;
    if (!zeile(z)) return false;
    if (zahl_endlich_lesen(z, wert)) return true;
    schaden_setzen(gelesen_, QStringLiteral("\"") + z.trimmed() + QStringLiteral("\" ist keine gültige Zahl"));
    return false;
}

bool Zeilenleser::ganzzahl(int16_t& feld) {
    double wert = 0;
    if (!zahlzeile(wert)) return false;
    try {
        feld = ganzzahl16(wert);
        return true;
    } catch (const Laufzeitfehler&) {
        schaden_setzen(gelesen_, QStringLiteral("Zahl") + zahl_text(wert) + QStringLiteral(" zu groß"));
        return false;
    }
}

// Both limits belong to the range. NaN cannot slip past the two comparisons, because zahlzeile has
// already refused it.
bool Zeilenleser::zahl(double& feld, double von, double bis) {
    double wert = 0;
    if (!zahlzeile(wert)) return false;
    if (wert < von || wert > bis) {
        schaden_setzen(gelesen_, QStringLiteral("Zahl") + zahl_text(wert) + QStringLiteral(" außerhalb des Bereichs"));
        return false;
    }
    feld = wert;
    return true;
}

bool Zeilenleser::tagnummer(double& feld) { return zahl(feld, -657434, 2958465); }

bool Zeilenleser::betrag(double& feld) { return zahl(feld, -1e13, 1e13); }

bool zahl_endlich_lesen(const QString& text, double& wert) {
    // The form the writers put (a blank or a minus, digits, a point, an exponent) in one go.
    const QChar* a = text.constData();
    const QChar* e = a + text.size();
    while (a < e && (*a == QLatin1Char(' ') || *a == QLatin1Char('\t'))) ++a;
    while (e > a && (e[-1] == QLatin1Char(' ') || e[-1] == QLatin1Char('\t'))) --e;
    char puffer[40];
    const qsizetype n = e - a;
    // A text of 40 characters or more, or one with a character beyond ASCII, skips the quick way
    // and is left to zahl_lesen.
    bool einfach = n > 0 && n < qsizetype(sizeof puffer);
    for (qsizetype i = 0; einfach && i < n; ++i) {
        einfach = a[i].unicode() < 0x80;
        puffer[i] = static_cast<char>(a[i].unicode());
    }
    // from_chars would itself accept "inf" and "nan", so the first character after a minus must be
    // a digit or a point.
    const char erstes = einfach ? (puffer[0] == '-' && n > 1 ? puffer[1] : puffer[0]) : 'x';
    if ((erstes >= '0' && erstes <= '9') || erstes == '.') {
        double w = 0;
        const auto r = std::from_chars(puffer, puffer + n, w, std::chars_format::general);
        // The quick result counts only if the whole text was used. "12,5" stops at the comma and
        // "1D5" at the D, so both go on to the slower rule below.
        if (r.ec == std::errc() && r.ptr == puffer + n) {
            wert = w;
            return true;
        }
    }
    // The forms a foreign writer gives an infinite or undefined number, which the old runtime
    // would have read as 0 or as its leading digits.
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) t = t.mid(1).trimmed();
    if (t.startsWith(QLatin1String("inf"), Qt::CaseInsensitive) ||
        t.startsWith(QLatin1String("nan"), Qt::CaseInsensitive) || t.contains(QLatin1Char('#')))
        return false;
    // wert is overwritten even when the result is then refused as not finite; callers pass a local
    // variable and copy it only on true.
    wert = zahl_lesen(text);
    return std::isfinite(wert);
}

// The whole line is used up, whatever follows the first item. A line "A,B",3 with its quotes gives
// A,B, while A,B without quotes gives A; a quote never closed runs to the end of the trimmed line.
bool Zeilenleser::posten(QString& feld) {
    QString z;
    if (!zeile(z)) return false;
    const QString t = trimmen(z);
    if (t.startsWith(QLatin1Char('"'))) {
        const qsizetype ende = t.indexOf(QLatin1Char('"'), 1);
        feld = ende < 0 ? t.mid(1) : t.mid(1, ende - 1);
        return true;
    }
    const qsizetype komma = t.indexOf(QLatin1Char(','));
    feld = trimmen(komma < 0 ? t : t.left(komma));
    return true;
}

QString Zeilenleser::zeile_pflicht() {
    QString z;
    if (!zeile(z)) throw Zeilenfehler{62, {}};
    return z;
}

namespace {
double zahl_der_zeile(const QString& z, qsizetype nummer) {
    double w = 0;
    if (!zahl_endlich_lesen(z, w))
        throw Zeilenfehler{13, QStringLiteral("Zeile %1: \"%2\" ist keine gültige Zahl.").arg(nummer).arg(trimmen(z))};
    return w;
}
}  // namespace

double Zeilenleser::zahl_pflicht() {
    const QString z = zeile_pflicht();
    return zahl_der_zeile(z, gelesen_);
}

int16_t Zeilenleser::ganzzahl_pflicht(int von, int bis, const char* was) {
    const QString z = zeile_pflicht();
    // Rounding comes before both range tests, and halves go to the even neighbour in the default
    // rounding mode: 2.5 gives 2, 3.5 gives 4.
    const double w = std::nearbyint(zahl_der_zeile(z, gelesen_));
    // Tested while still a double, since converting a value outside the target type is undefined.
    if (w < -32768 || w > 32767)
        throw Zeilenfehler{
            6, QStringLiteral("Zeile %1: die Zahl %2 passt in kein Ganzzahlfeld.").arg(gelesen_).arg(trimmen(z))};
    if (w < von || w > bis)
        throw Zeilenfehler{9, QStringLiteral("Zeile %1: %2 %3 liegt außerhalb von %4 bis %5.")
                                  .arg(gelesen_)
                                  .arg(QString::fromUtf8(was))
                                  .arg(static_cast<int>(w))
                                  .arg(von)
                                  .arg(bis)};
    return static_cast<int16_t>(w);
}

QString Zeilenleser::zeichen_pflicht(qint64 n) {
    // Compared with what is left rather than by adding n to pos_, so a huge length from the file
    // cannot overflow.
    if (n < 0 || n > text_.size() - pos_) throw Zeilenfehler{62, {}};
    const QString t = text_.mid(pos_, static_cast<qsizetype>(n));
    // The position may now stand in mid-line. After 2 characters of "ab\r\n7" the next zeile gives
    // an empty line, and only the one after it "7".
    pos_ += static_cast<qsizetype>(n);
    return t;
}

bool Zeilenleser::anzahl(int16_t& feld, int hoechstens, const QString& pfad) {
    const qsizetype nummer = gelesen_ + 1;
    int16_t wert = 0;
    if (!ganzzahl(wert)) {
        // In a file undamaged so far a missing line shows no box here; only zu_kurz_ tells of it.
        if (!schaden_.isEmpty()) datei_beschaedigt_melden(pfad, schaden_);
        return false;
    }
    if (wert < 0 || wert > hoechstens) {
        schaden_ = QStringLiteral("Zeile ") + QString::number(nummer) + QStringLiteral(": ") + QString::number(wert) +
                   QStringLiteral(" Einträge, höchstens ") + QString::number(hoechstens) +
                   QStringLiteral(" sind möglich");
        datei_beschaedigt_melden(pfad, schaden_);
        return false;
    }
    feld = wert;
    return true;
}

// Digits compare as characters, so "STEUERN3" passes for "STEUERN2" but "STEUERN10" would not;
// tags compared here need numbers of equal length.
bool kennung_ab(const QString& tag, const QString& mindestens) { return QString::compare(tag, mindestens) >= 0; }

QString zahlposten(double wert) { return zahl_text(wert) + QLatin1Char(' '); }

QString ordner_abschliessen(const QString& ordner) {
    // An empty folder stays empty; a slash added to it would name the root.
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')) || ordner.endsWith(QLatin1Char('\\'))) return ordner;
    return ordner + QLatin1Char('/');
}

bool textdatei_sichern(const QString& pfad, const QStringList& zeilen, Dateirechte rechte) {
    QString fehler;
    // An existing file keeps the spelling it has on disk.
    const QString ziel = datei_existiert(pfad) ? datei_finden(pfad) : pfad;
    if (textdatei_schreiben(ziel, zeilen, &fehler, rechte)) return true;
    speicherfehler_zeigen(pfad, fehler);
    return false;
}

bool textdatei_gesperrt_sichern(const QString& pfad, const QStringList& zeilen) {
    QString fehler;
    const QString ziel = datei_existiert(pfad) ? datei_finden(pfad) : pfad;
    if (textdatei_gesperrt_schreiben(ziel, zeilen, &fehler)) return true;
    speicherfehler_zeigen(pfad, fehler);
    return false;
}

void speicherfehler_zeigen(const QString& pfad, const QString& fehler, int symbol, const QString& titel) {
    // The standard error box of a store, with the file concerned.
    constexpr int nummer = 75;
    QString text = QStringLiteral("Ein Fehler ist aufgetreten ! Nr.:") + zahl_text(nummer) + QLatin1Char('\r') +
                   fehlertext(nummer) + QLatin1Char('\r') + QStringLiteral("Die Datei ") + pfad +
                   QStringLiteral(" wurde nicht gespeichert.");
    if (!fehler.isEmpty()) text += QLatin1Char(' ') + fehler;
    // zahl_text brings its own leading blank, so the default title becomes "Fehler ! 75".
    fehler_anzeigen(text, symbol, titel + zahl_text(nummer));
}

void datei_beschaedigt_melden(const QString& pfad, const QString& grund) {
    meldung_zeigen(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist beschädigt und wird nicht gelesen !") +
                       QLatin1Char('\r') + grund,
                   MB_AUSRUF, Programmname);
}

namespace {
bool zeilenumbruch_folgt(const QString& t, qsizetype i) {
    return i < t.size() && (t[i] == QLatin1Char('\r') || t[i] == QLatin1Char('\n'));
}

}  // namespace

QString bemerkung_kodieren(const QString& bemerkung) {
    QString z;
    z.reserve(bemerkung.size());
    for (qsizetype i = 0; i < bemerkung.size(); ++i) {
        const QChar c = bemerkung[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF is taken as one break; without this step it would come back as two.
            if (c == QLatin1Char('\r') && i + 1 < bemerkung.size() && bemerkung[i + 1] == QLatin1Char('\n')) ++i;
            z += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\\')) {
            // A backslash is doubled only before n, another backslash or a line break, which
            // itself turns into a backslash and n. "C:\neu" is stored as "C:\\neu", while
            // "C:\Temp" and a backslash at the very end stay single.
            const bool mehrdeutig = i + 1 < bemerkung.size() &&
                                    (bemerkung[i + 1] == QLatin1Char('n') || bemerkung[i + 1] == QLatin1Char('\\') ||
                                     zeilenumbruch_folgt(bemerkung, i + 1));
            z += mehrdeutig ? QStringLiteral("\\\\") : QStringLiteral("\\");
        } else {
            z += c;
        }
    }
    return z;
}

// Pairs are taken from left to right and skipped whole, so the n after a doubled backslash is
// plain text: "C:\\neu" gives "C:\neu" again. A break typed as a lone CR or LF returns as CR LF.
QString bemerkung_dekodieren(const QString& zeile) {
    QString t;
    t.reserve(zeile.size());
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (c == QLatin1Char('\\') && i + 1 < zeile.size()) {
            if (zeile[i + 1] == QLatin1Char('n')) {
                t += QStringLiteral("\r\n");
                ++i;
                continue;
            }
            if (zeile[i + 1] == QLatin1Char('\\')) {
                t += QLatin1Char('\\');
                ++i;
                continue;
            }
        }
        t += c;
    }
    return t;
}
