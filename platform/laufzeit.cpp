#include "platform/laufzeit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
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

namespace {

// 10^0 .. 10^18, exact as integers and as doubles.
constexpr std::array<int64_t, 19> ZEHNER = [] {
    std::array<int64_t, 19> z{1};
    for (size_t i = 1; i < z.size(); ++i) z[i] = z[i - 1] * 10;
    return z;
}();

// 10^k for k from -19 to 15 (those below 0 as the nearest doubles).
constexpr int ZEHNER_KLEINSTE = -19;
constexpr std::array<double, 35> ZEHNER_D = {1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
                                             1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,
                                             1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,
                                             1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15};
double zehner_d(int k) { return ZEHNER_D[static_cast<size_t>(k - ZEHNER_KLEINSTE)]; }

// a / b to the nearest whole number, a half away from zero (b even and positive).
int64_t halb_vom_nullpunkt_teilen(int64_t a, int64_t b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }

// The exact binary value of wert in whole units of 10^-stellen, a half away from zero; false
// where the units would pass 1e18 or wert is not finite.
bool binaer_einheiten(double wert, int stellen, int64_t& einheiten) {
    if (!std::isfinite(wert)) return false;
    const double betrag = std::fabs(wert);
    if (betrag * static_cast<double>(ZEHNER[static_cast<size_t>(stellen)]) >= 1e18) return false;
    // betrag = m * 2^e with a whole m of at most 53 bits.
    int exponent = 0;
    const double bruch = std::frexp(betrag, &exponent);
    const auto m = static_cast<uint64_t>(std::ldexp(bruch, 53));
    const int e = exponent - 53;
    __extension__ using Gross = unsigned __int128;
    Gross n = static_cast<Gross>(m) * static_cast<Gross>(ZEHNER[static_cast<size_t>(stellen)]);
    if (e >= 0) {
        n <<= e;
    } else if (-e >= 120) {
        n = 0;  // far below half a unit
    } else {
        n = (n + (static_cast<Gross>(1) << (-e - 1))) >> -e;
    }
    einheiten = wert < 0 ? -static_cast<int64_t>(n) : static_cast<int64_t>(n);
    return true;
}

// The value in whole units of 10^-stellen, rounded on its decimal value of 15 significant
// digits, a half away from zero; false where that does not fit (not finite, 1e15 or more,
// 1e18 units).
bool dezimal_einheiten(double wert, int stellen, int64_t& einheiten) {
    if (!std::isfinite(wert)) return false;
    const double betrag = std::fabs(wert);
    if (betrag < zehner_d(ZEHNER_KLEINSTE)) {
        einheiten = 0;  // far below half a unit of the 15th decimal
        return true;
    }
    if (betrag >= 1e15) return false;
    // k: the digits before the point, the smallest k with betrag < 10^k (-18 .. 15); the
    // binary exponent gives it to within one.
    int exponent = 0;
    std::frexp(betrag, &exponent);  // betrag lies in [2^(exponent-1), 2^exponent)
    int k = std::clamp((exponent - 1) * 30103 / 100000, ZEHNER_KLEINSTE + 1, 15);
    while (k < 15 && betrag >= zehner_d(k)) ++k;
    while (k > ZEHNER_KLEINSTE + 1 && betrag < zehner_d(k - 1)) --k;
    // The decimal value of 15 significant digits as a whole number N of 10^-p.
    const int p = std::min(15 - k, 18);
    // Where 15 significant digits reach no further than the wanted decimals, they would round
    // once before the rounding: the double itself is rounded (what it holds is all there is).
    if (p <= stellen) return binaer_einheiten(wert, stellen, einheiten);
    const int64_t n = std::llround(wert * static_cast<double>(ZEHNER[static_cast<size_t>(p)]));
    const int64_t q = ZEHNER[static_cast<size_t>(p - stellen)];
    einheiten = halb_vom_nullpunkt_teilen(n, q);
    return true;
}

// Most values lie clear of a half unit: there the whole number nearest to the double y = wert
// * teiler, Int(y + 0.5), is the decimal value's (what 15 significant digits can move of a value lies far
// below the margin), and only a value near a half unit takes the exact decimal way. Values
// below 1e-3 (which the exact way takes to 18 decimals) take it too. Whole units in ganz,
// false where the exact way decides.
bool abseits_der_haelfte(double wert, double teiler, double& ganz) {
    const double y = wert * teiler;
    if (!(std::fabs(y) < 1e15) || (wert != 0 && std::fabs(wert) < 1e-3)) return false;
    ganz = std::floor(y + 0.5);
    return 0.5 - std::fabs(y - ganz) > std::fabs(y) * 1e-13 + 1e-9;
}

}  // namespace

namespace {
// The value in whole units of 10^-stellen by the rule of dezimal_runden; false where it
// comes back as it is.
bool einheiten_runden(double wert, int stellen, int64_t& einheiten) {
    const double teiler = static_cast<double>(ZEHNER[static_cast<size_t>(stellen)]);
    double ganz = 0;
    if (abseits_der_haelfte(wert, teiler, ganz)) {
        einheiten = static_cast<int64_t>(ganz);
        return true;
    }
    return dezimal_einheiten(wert, stellen, einheiten);
}
}  // namespace

double dezimal_runden(double wert, int stellen) {
    stellen = std::clamp(stellen, 0, 15);
    int64_t einheiten = 0;
    if (!einheiten_runden(wert, stellen, einheiten)) return wert;
    return static_cast<double>(einheiten) / static_cast<double>(ZEHNER[static_cast<size_t>(stellen)]);
}

double cent_runden(double wert) { return dezimal_runden(wert, 2); }

int64_t in_cent(double betrag) {
    int64_t cent = 0;
    if (einheiten_runden(betrag, 2, cent)) return cent;
    if (std::isnan(betrag)) return 0;
    // From 1e15 on a double holds no digit past the 15th: its cents are whole already.
    const double hundert = betrag * 100.0;
    if (std::fabs(hundert) < 9.2e18) return static_cast<int64_t>(std::nearbyint(hundert));
    return betrag > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

QString festkomma_text(double wert, int stellen) {
    stellen = std::clamp(stellen, 0, 15);
    if (!std::isfinite(wert)) return QString::number(wert);
    int64_t einheiten = 0;
    if (!einheiten_runden(wert, stellen, einheiten)) {
        // Beyond 1e18 units: the whole number the double holds, no decimals beyond it.
        QString t = QString::number(std::fabs(wert), 'f', stellen);
        return wert < 0 ? QLatin1Char('-') + t : t;
    }
    const bool negativ = einheiten < 0;
    QString ziffern = QString::number(negativ ? -einheiten : einheiten);
    if (stellen > 0) {
        if (ziffern.size() <= stellen) ziffern = QString(stellen + 1 - ziffern.size(), QLatin1Char('0')) + ziffern;
        ziffern.insert(ziffern.size() - stellen, QLatin1Char('.'));
    }
    return negativ ? QLatin1Char('-') + ziffern : ziffern;
}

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

QString zahl_rechtsbuendig(const QString& text, int breite) {
    if (text.size() > breite) return QLatin1Char(' ') + text;
    return QString(breite - text.size(), QLatin1Char(' ')) + text;
}

QString zahl_linksbuendig(const QString& text, int breite) {
    if (text.size() >= breite) return text;
    return text + QString(breite - text.size(), QLatin1Char(' '));
}

int zahlspalte_breite(int breite, const QStringList& texte) {
    qsizetype b = breite;
    for (const QString& t : texte)
        if (t.size() > breite) b = std::max(b, t.size() + 1);
    return int(b);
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
