#include "platform/laufzeit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

Laufzeitfehler::Laufzeitfehler(int n, QString t) : nummer(n), text(t.isEmpty() ? fehlertext(n) : std::move(t)) {}

QString fehlertext(int nummer) {
    switch (nummer) {
    case 3: return QStringLiteral("Return ohne GoSub");
    case 5: return QStringLiteral("Unzulässiger Prozeduraufruf");
    case 6: return QStringLiteral("Überlauf");
    case 7: return QStringLiteral("Nicht genügend Speicher");
    case 9: return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case 11: return QStringLiteral("Division durch Null");
    case 13: return QStringLiteral("Typen unverträglich");
    case 52: return QStringLiteral("Dateiname oder -nummer falsch");
    case 53: return QStringLiteral("Datei nicht gefunden");
    case 54: return QStringLiteral("Dateimodus falsch");
    case 55: return QStringLiteral("Datei bereits geöffnet");
    case 57: return QStringLiteral("Fehler beim Lesen von/Schreiben auf Gerät");
    case 58: return QStringLiteral("Datei existiert bereits");
    case 59: return QStringLiteral("Falsche Datensatzlänge");
    case 61: return QStringLiteral("Datenträger voll");
    case 62: return QStringLiteral("Einlesen hinter Dateiende");
    case 63: return QStringLiteral("Falsche Datensatznummer");
    case 67: return QStringLiteral("Zu viele Dateien");
    case 68: return QStringLiteral("Gerät nicht verfügbar");
    case 70: return QStringLiteral("Zugriff verweigert");
    case 71: return QStringLiteral("Datenträger nicht bereit");
    case 75: return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
    case 76: return QStringLiteral("Pfad nicht gefunden");
    case 380: return QStringLiteral("Unzulässiger Eigenschaftswert");
    case 32755: return QStringLiteral("Abbrechen gewählt");
    default: return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}

Fehlerzustand& aktueller_fehler() {
    static Fehlerzustand zustand;
    return zustand;
}

void fehler_setzen(int nummer, const QString& text) {
    aktueller_fehler().nummer = nummer;
    aktueller_fehler().text = text.isEmpty() ? fehlertext(nummer) : text;
}

void fehler_loeschen() { aktueller_fehler() = {}; }

double zahl_lesen(const QString& text) {
    std::string s;
    s.reserve(static_cast<size_t>(text.size()));
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto blanks = [&] {
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r')) ++i;
    };
    blanks();
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') s.push_back('-');
        ++i;
    }
    bool punkt = false;
    bool ziffern = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        if (c >= u'0' && c <= u'9') {
            s.push_back(static_cast<char>(c.unicode()));
            ziffern = true;
        } else if (c == u'.' && !punkt) {
            s.push_back('.');
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern) return 0.0;
    // Exponent: E or D, optional sign, digits.
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'-' || text[j] == u'+')) exp.push_back(static_cast<char>(text[j++].unicode()));
        bool e_ziffern = false;
        for (; j < n && text[j] >= u'0' && text[j] <= u'9'; ++j) {
            exp.push_back(static_cast<char>(text[j].unicode()));
            e_ziffern = true;
        }
        if (e_ziffern) s += exp;
    }
    return std::strtod(s.c_str(), nullptr);
}

QString zahl_text_ohne_blank(double wert) {
    if (wert == 0.0) return QStringLiteral("0");
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.15G", wert);
    std::string s(puffer);
    // Drop the zero before the point: "0.5" -> ".5", "-0.5" -> "-.5".
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return QString::fromLatin1(s.c_str());
}

QString zahl_text(double wert) {
    const QString t = zahl_text_ohne_blank(wert);
    return wert < 0 ? t : QLatin1Char(' ') + t;
}

namespace {
double runden_gerade(double wert) {
    return std::nearbyint(wert);  // default rounding mode: halves to even
}
}  // namespace

int16_t ganzzahl16(double wert) {
    if (std::isnan(wert)) throw Laufzeitfehler(6);
    const double r = runden_gerade(wert);
    if (r < -32768.0 || r > 32767.0) throw Laufzeitfehler(6);
    return static_cast<int16_t>(r);
}

int32_t ganzzahl32(double wert) {
    if (std::isnan(wert)) throw Laufzeitfehler(6);
    const double r = runden_gerade(wert);
    if (r < -2147483648.0 || r > 2147483647.0) throw Laufzeitfehler(6);
    return static_cast<int32_t>(r);
}

double cent_runden(double wert) { return std::floor(wert * 100.0 + 0.5) / 100.0; }

namespace {
const QDate& tag_null() {
    static const QDate d(1899, 12, 30);
    return d;
}
}  // namespace

int64_t tagnummer(const QDate& datum) { return tag_null().daysTo(datum); }

QDate datum_aus_tagnummer(int64_t tag) { return tag_null().addDays(tag); }

QDate datum_aus_tagzahl(double tag) {
    // 01.01.0100 is day -657434, 31.12.9999 day 2958465.
    if (!(tag > -657435.0 && tag < 2958466.0)) return {};
    return datum_aus_tagnummer(int64_t(tag));
}

QDate datum_bauen(int jahr, int monat, int tag) {
    // Months carry into years, then the day counts from the first of that month.
    int m0 = monat - 1;
    jahr += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    const QDate erster(jahr, m0 + 1, 1);
    if (!erster.isValid()) return {};
    const QDate d = erster.addDays(tag - 1);
    if (!d.isValid() || d.year() < 100 || d.year() > 9999) return {};
    return d;
}

QString text_fest(const QString& text, int breite) {
    if (breite <= 0) return {};
    if (text.size() >= breite) return text.left(breite);
    return text + QString(breite - text.size(), QLatin1Char(' '));
}

QString rechts_trimmen(const QString& text) {
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == u' ') --e;
    return text.left(e);
}

QString trimmen(const QString& text) {
    qsizetype a = 0;
    while (a < text.size() && text[a] == u' ') ++a;
    return rechts_trimmen(text.mid(a));
}
