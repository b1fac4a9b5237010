// Jet's text rules: comparison and LIKE without regard to case and trailing blanks.
#include "platform/datenbank.h"
#include "platform/datenbank_intern.h"

#include <QChar>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

QStringView ohne_endblanks(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    return s.left(n);
}

// The base letter of a character for the first pass of the comparison: lower case,
// accents and umlauts dropped, ß as "ss".
void basis_anhaengen(QChar c, QString& ziel) {
    const QChar k = c.toLower();
    if (k.unicode() < 0x80) {
        ziel.append(k);
        return;
    }
    if (k.unicode() == 0xDF) {
        ziel.append(QLatin1String("ss"));
        return;
    }
    if (k.decompositionTag() == QChar::Canonical) {
        const QString z = k.decomposition();
        if (!z.isEmpty()) {
            ziel.append(z.at(0));
            return;
        }
    }
    ziel.append(k);
}

QString basis(QStringView s) {
    // Plain ASCII (most keys) is its lower case, character by character.
    QString z(s.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(z.data());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80) {
            z.resize(i);
            for (QChar rest : s.mid(i)) basis_anhaengen(rest, z);
            return z;
        }
        ziel[i] = (c >= 'A' && c <= 'Z') ? static_cast<char16_t>(c + 32) : c;
    }
    return z;
}

// Two texts in the order of their code points (as the server's "C" order of UTF-8):
// UTF-16 units from U+E000 on come after the surrogates of the higher planes.
int codepunkt_vergleich(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 0xD800 && y >= 0xD800) {
            x = x >= 0xE000 ? x - 0x800 : x + 0x2000;
            y = y >= 0xE000 ? y - 0x800 : y + 0x2000;
        }
        return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace

QString jet_grundform(const QString& text) { return basis(QStringView(text)); }

namespace {

// The two forms of one UTF-16 unit the comparison walks, found once per unit and kept:
// its ground form's unit (bits 0-15), its lower case (bits 16-31), and its kind (bits
// 32-33): 1 a unit known, 2 ß (ground form "ss"), 3 one the walk leaves to the whole
// rule (a surrogate, or a lower case of more than one unit).
std::atomic<uint64_t> jet_zeichenformen[0x10000];

enum : uint64_t { JET_ZEICHEN_BEKANNT = 1, JET_ZEICHEN_SS = 2, JET_ZEICHEN_GANZ = 3 };

uint64_t jet_zeichenform(char16_t c) {
    uint64_t e = jet_zeichenformen[c].load(std::memory_order_relaxed);
    if (e) return e;
    const QChar z(c);
    uint64_t art = JET_ZEICHEN_BEKANNT;
    QString grund;
    basis_anhaengen(z, grund);
    const QString klein = QString(z).toLower();
    if (z.isSurrogate() || klein.size() != 1 || klein.at(0) != z.toLower() || grund.isEmpty() ||
        grund.at(0).isSurrogate())
        art = JET_ZEICHEN_GANZ;
    else if (grund.size() == 2 && grund == QLatin1String("ss"))
        art = JET_ZEICHEN_SS;
    else if (grund.size() != 1)
        art = JET_ZEICHEN_GANZ;
    e = (art << 32) | (static_cast<uint64_t>(z.toLower().unicode()) << 16) |
        (art == JET_ZEICHEN_GANZ ? 0 : grund.at(0).unicode());
    jet_zeichenformen[c].store(e, std::memory_order_relaxed);
    return e;
}

// The UTF-16 units of a text one by one, -1 at its end.
struct Jeteinheiten16 {
    const char16_t* p;
    qsizetype n;
    qsizetype i = 0;
    int naechste() { return i < n ? p[i++] : -1; }
};

// The units of a text's ground form one by one (ß giving two), -1 at its end; -2 for a
// unit the walk cannot take. Einheiten hands over the text's units (-1 at the end, -2
// for one that cannot be read).
template <typename Einheiten>
struct Jetgrundlauf {
    Einheiten e;
    bool zweites_s = false;
    int naechstes() {
        if (zweites_s) {
            zweites_s = false;
            return 's';
        }
        const int c = e.naechste();
        if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;  // -1 and -2 as they are
        const uint64_t f = jet_zeichenform(static_cast<char16_t>(c));
        const uint64_t art = f >> 32;
        if (art == JET_ZEICHEN_GANZ) return -2;
        if (art == JET_ZEICHEN_SS) {
            zweites_s = true;
            return 's';
        }
        return static_cast<int>(f & 0xFFFF);
    }
};

char16_t jet_klein_einheit(int u) {
    if (u < 0x80) return static_cast<char16_t>((u >= 'A' && u <= 'Z') ? u + 32 : u);
    return static_cast<char16_t>(jet_zeichenform(static_cast<char16_t>(u)) >> 16);
}

// The comparison of two texts without blanks at their ends, walked unit by unit without
// a copy; nullopt when a unit needs the whole rule.
template <typename Einheiten>
std::optional<int> jet_vergleich_gelaufen(Einheiten a, Einheiten b) {
    Jetgrundlauf<Einheiten> x{a}, y{b};
    for (;;) {
        const int cx = x.naechstes(), cy = y.naechstes();
        if (cx == -2 || cy == -2) return std::nullopt;
        if (cx == cy) {
            if (cx == -1) break;
            continue;
        }
        return cx < cy ? -1 : 1;  // an end (-1) before any unit
    }
    // Equal ground forms (every unit of both was read): their lower case decides, unit by
    // unit, then the number of units.
    for (;;) {
        const int u = a.naechste(), v = b.naechste();
        if (u < 0 || v < 0) return u == v ? 0 : (u < 0 ? -1 : 1);
        if (u == v) continue;
        const char16_t ku = jet_klein_einheit(u), kv = jet_klein_einheit(v);
        if (ku != kv) return ku < kv ? -1 : 1;
    }
}

std::optional<int> jet_vergleich_gelaufen(QStringView a, QStringView b) {
    return jet_vergleich_gelaufen(Jeteinheiten16{reinterpret_cast<const char16_t*>(a.data()), a.size()},
                                  Jeteinheiten16{reinterpret_cast<const char16_t*>(b.data()), b.size()});
}

}  // namespace

int datenbank_intern::jet_vergleichen(QStringView a, QStringView b) {
    a = ohne_endblanks(a);
    b = ohne_endblanks(b);
    // Fast path: plain ASCII texts compare on their lower case.
    bool ascii = true;
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80) {
            ascii = false;
            break;
        }
        const char16_t lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
        const char16_t ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
        if (lx != ly) return lx < ly ? -1 : 1;
    }
    if (ascii) {
        bool rest_ascii = true;
        for (qsizetype i = n; i < a.size(); ++i) rest_ascii = rest_ascii && a[i].unicode() < 0x80;
        for (qsizetype i = n; i < b.size(); ++i) rest_ascii = rest_ascii && b[i].unicode() < 0x80;
        if (rest_ascii) return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    if (const std::optional<int> r = jet_vergleich_gelaufen(a, b)) return *r;
    const int erst = codepunkt_vergleich(basis(a), basis(b));
    if (erst != 0) return erst;
    return codepunkt_vergleich(a.toString().toLower(), b.toString().toLower());
}

namespace {

// The next UTF-16 unit of a UTF-8 text (one, two or three bytes); -1 at its end, -2 for
// what the walk leaves to the whole rule (four bytes, beyond the first plane, or damaged).
int jet_utf8_einheit(const unsigned char* s, int l, int& i) {
    if (i >= l) return -1;
    const unsigned char c = s[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0 && c >= 0xC2 && i + 1 < l && (s[i + 1] & 0xC0) == 0x80) {
        const int u = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
        i += 2;
        return u;
    }
    if ((c & 0xF0) == 0xE0 && i + 2 < l && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80) {
        const int u = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF)) return -2;
        i += 3;
        return u;
    }
    return -2;
}

// The number of equal bytes at the start of a and b (up to n), compared a word at a time.
int gleicher_anfang(const unsigned char* a, const unsigned char* b, int n) {
    int p = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; p + 8 <= n; p += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + p, sizeof x);
            std::memcpy(&y, b + p, sizeof y);
            if (x != y) return p + std::countr_zero(x ^ y) / 8;
        }
    }
    while (p < n && a[p] == b[p]) ++p;
    return p;
}

// The UTF-16 units of a UTF-8 text one by one, as jet_utf8_einheit reads them.
struct Jeteinheiten8 {
    const unsigned char* s;
    int l;
    int i = 0;
    int naechste() { return jet_utf8_einheit(s, l, i); }
};

}  // namespace

int datenbank_intern::jet_vergleichen_utf8(const unsigned char* a0, int la0, const unsigned char* b0, int lb0) {
    while (la0 > 0 && a0[la0 - 1] == ' ') --la0;
    while (lb0 > 0 && b0[lb0 - 1] == ' ') --lb0;
    // A common beginning (cut back to the start of a character) gives the same ground form
    // and lower case on both sides: the rest alone decides ("Dübel M8" against "Dübel M10"
    // compares "8" and "10"). Found eight bytes at a time; equal bytes are equal texts (many
    // rows share a value).
    const int gemeinsam = la0 < lb0 ? la0 : lb0;
    const int p_gleich = gleicher_anfang(a0, b0, gemeinsam);
    if (p_gleich == la0 && p_gleich == lb0) return 0;
    int p = p_gleich;
    while (p > 0 && ((p < la0 && (a0[p] & 0xC0) == 0x80) || (p < lb0 && (b0[p] & 0xC0) == 0x80))) --p;
    const unsigned char* a = a0 + p;
    const unsigned char* b = b0 + p;
    const int la = la0 - p, lb = lb0 - p;
    const int n = la < lb ? la : lb;
    bool ascii = true;
    for (int i = 0; i < n; ++i) {
        const unsigned char x = a[i], y = b[i];
        if (x >= 0x80 || y >= 0x80) {
            ascii = false;
            break;
        }
        const unsigned char lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
        const unsigned char ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
        if (lx != ly) return lx < ly ? -1 : 1;
    }
    if (ascii) {
        bool rest_ascii = true;
        for (int i = n; i < la && rest_ascii; ++i) rest_ascii = a[i] < 0x80;
        for (int i = n; i < lb && rest_ascii; ++i) rest_ascii = b[i] < 0x80;
        if (rest_ascii) return la == lb ? 0 : (la < lb ? -1 : 1);
    }
    if (const std::optional<int> r = jet_vergleich_gelaufen(Jeteinheiten8{a, la}, Jeteinheiten8{b, lb})) return *r;
    const QString ta = QString::fromUtf8(reinterpret_cast<const char*>(a0), la0);
    const QString tb = QString::fromUtf8(reinterpret_cast<const char*>(b0), lb0);
    return jet_vergleichen(QStringView(ta), QStringView(tb));
}

QString datenbank_intern::jet_schluessel_funktion_sql() {
    // The ground form's table of letters: each lower-case letter with a canonical
    // decomposition stands for the first character of it; the Latin letters (up to
    // U+017F) once more apart.
    QString von, nach, von_latein, nach_latein;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QChar k(static_cast<char16_t>(c));
        if (k.toLower() != k || c == 0xDF || k.decompositionTag() != QChar::Canonical) continue;
        const QString z = k.decomposition();
        if (z.isEmpty() || z.at(0) == k || z.at(0).isSurrogate()) continue;
        von += k;
        nach += z.at(0);
        if (c <= 0x17F) {
            von_latein += k;
            nach_latein += z.at(0);
        }
    }
    // The server's translate walks the whole table for each character of the text: a
    // text of plain ASCII (most keys) skips it, a Latin one (German words) walks the short
    // table. Each branch gives what the full table gives, Null for Null. Not STRICT, so
    // that the server writes the body into each index and query that calls it (a function
    // it calls instead is planned anew for every row a statement stores).
    const QString klein = QStringLiteral("lower(rtrim(t) COLLATE \"und-x-icu\")");
    const QString ganz = QStringLiteral("replace(translate(%1, '%2', '%3'), 'ß', 'ss') || chr(1) || %1");
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION jet_schluessel(t text) RETURNS text LANGUAGE sql IMMUTABLE "
               "PARALLEL SAFE COST %4 AS $jet$ SELECT CASE WHEN t !~ E'[^\\\\x01-\\\\x7f]' THEN %1 || chr(1) || %1 "
               "WHEN t !~ E'[^\\\\x01-\\\\u017f]' THEN %2 ELSE %3 END $jet$")
        .arg(klein, ganz.arg(klein, von_latein, nach_latein), ganz.arg(klein, von, nach),
             QString::number(JET_SCHLUESSEL_KOSTEN));
}

int jet_vergleichen(const QString& a, const QString& b) {
    return datenbank_intern::jet_vergleichen(QStringView(a), QStringView(b));
}

// --- LIKE ----------------------------------------------------------------------------------------

namespace {

// Patterns and values are taken by code point, so a character beyond the first plane
// (an emoji) is one character for "?" and in a class, as on the server.
char32_t klein(char32_t c) { return QChar::toLower(c); }

}  // namespace

namespace datenbank_intern {

struct Musterzeichen {
    enum Art { Zeichen, Eines, Beliebig, Ziffer, Klasse } art = Zeichen;
    char32_t zeichen = 0;
    bool verneint = false;
    std::vector<std::pair<char32_t, char32_t>> bereiche;
    bool passt(char32_t c) const {
        switch (art) {
        case Zeichen: return c == zeichen;
        case Eines: return true;
        case Ziffer: return c >= '0' && c <= '9';
        case Klasse: {
            bool drin = false;
            for (const auto& [von, bis] : bereiche)
                if (c >= von && c <= bis) drin = true;
            return drin != verneint;
        }
        case Beliebig: return true;
        }
        return false;
    }
};

struct Jetmuster {
    std::vector<Musterzeichen> teile;
};

}  // namespace datenbank_intern

using datenbank_intern::Musterzeichen;

namespace {

std::vector<Musterzeichen> muster_zerlegen(const std::u32string& muster) {
    std::vector<Musterzeichen> teile;
    const auto n = muster.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = muster[i];
        Musterzeichen m;
        if (c == U'*') {
            m.art = Musterzeichen::Beliebig;
        } else if (c == U'?') {
            m.art = Musterzeichen::Eines;
        } else if (c == U'#') {
            m.art = Musterzeichen::Ziffer;
        } else if (c == U'[') {
            const size_t ende = muster.find(U']', i + 2 <= n ? i + 2 : i + 1);
            if (ende ==
                std::u32string::npos) {  // an open class is taken as the character itself, as Jet refuses nothing here
                m.zeichen = klein(c);
            } else {
                m.art = Musterzeichen::Klasse;
                std::u32string innen = muster.substr(i + 1, ende - i - 1);
                if (!innen.empty() && innen[0] == U'!' && innen.size() > 1) {
                    m.verneint = true;
                    innen = innen.substr(1);
                }
                for (size_t k = 0; k < innen.size(); ++k) {
                    const char32_t von = klein(innen[k]);
                    if (k + 2 < innen.size() && innen[k + 1] == U'-') {
                        m.bereiche.emplace_back(von, klein(innen[k + 2]));
                        k += 2;
                    } else {
                        m.bereiche.emplace_back(von, von);
                    }
                }
                i = ende;
            }
        } else {
            m.zeichen = klein(c);
        }
        teile.push_back(std::move(m));
    }
    return teile;
}

std::u32string zeichen_von(QStringView s) {
    std::u32string z;
    z.reserve(static_cast<size_t>(s.size()));
    for (char32_t c : s.toUcs4()) z.push_back(c);
    return z;
}

}  // namespace

std::shared_ptr<const datenbank_intern::Jetmuster> datenbank_intern::jet_muster_bilden(QStringView muster) {
    auto m = std::make_shared<Jetmuster>();
    m->teile = muster_zerlegen(zeichen_von(ohne_endblanks(muster)));
    return m;
}

bool datenbank_intern::jet_wie(const Jetmuster& muster, QStringView wert_roh) {
    // The value's characters in lower case, in a buffer kept between the calls of a search.
    thread_local std::u32string wert;
    wert.clear();
    const QStringView w_ohne = ohne_endblanks(wert_roh);
    for (qsizetype i = 0; i < w_ohne.size(); ++i) {
        char32_t c = w_ohne[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < w_ohne.size() && w_ohne[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(w_ohne[i].unicode(), w_ohne[i + 1].unicode());
            ++i;
        }
        wert.push_back(c < 0x80 ? ((c >= 'A' && c <= 'Z') ? c + 32 : c) : klein(c));
    }
    const std::vector<Musterzeichen>& m = muster.teile;
    // Wildcard matching with the last "*" as the only point to go back to.
    size_t w = 0, p = 0, stern_w = 0;
    std::optional<size_t> stern;
    const size_t nw = wert.size(), np = m.size();
    while (w < nw) {
        if (p < np && m[p].art != Musterzeichen::Beliebig && m[p].passt(wert[w])) {
            ++w;
            ++p;
        } else if (p < np && m[p].art == Musterzeichen::Beliebig) {
            stern = p++;
            stern_w = w;
        } else if (stern) {
            p = *stern + 1;
            w = ++stern_w;
        } else {
            return false;
        }
    }
    while (p < np && m[p].art == Musterzeichen::Beliebig) ++p;
    return p == np;
}

bool jet_wie(const QString& wert, const QString& muster) {
    return datenbank_intern::jet_wie(*datenbank_intern::jet_muster_bilden(muster), wert);
}

QString suchbegriff_muster(const QString& begriff) {
    QString m = QStringLiteral("*");
    for (QChar c : begriff) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('[')) {
            m += QLatin1Char('[');
            m += c;
            m += QLatin1Char(']');
        } else {
            m += c;
        }
    }
    m += QLatin1Char('*');
    return m;
}

// The pattern as PostgreSQL's SIMILAR TO reads it (escape "\"), lower case. Only the
// characters that pattern language gives a meaning are escaped: an escaped double quote
// would be its substring mark, and an escape before half of a surrogate pair breaks it.
QString datenbank_intern::jet_muster_similar(const QString& muster_roh) {
    const std::u32string muster = zeichen_von(ohne_endblanks(muster_roh));
    static const std::u32string besonders = U"\\|*+?{}()[]%_.^$";
    QString z = QStringLiteral("");
    auto anfuegen = [&z](char32_t c) {
        const char32_t k = klein(c);
        z += QString::fromUcs4(&k, 1);
    };
    auto literal = [&](char32_t c) {
        if (besonders.find(c) != std::u32string::npos) z += QLatin1Char('\\');
        anfuegen(c);
    };
    const size_t n = muster.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = muster[i];
        if (c == U'*') {
            z += QLatin1Char('%');
        } else if (c == U'?') {
            z += QLatin1Char('_');
        } else if (c == U'#') {
            z += QLatin1String("[0-9]");
        } else if (c == U'[') {
            const size_t ende = muster.find(U']', i + 2 <= n ? i + 2 : i + 1);
            if (ende == std::u32string::npos) {
                literal(c);
                continue;
            }
            std::u32string innen = muster.substr(i + 1, ende - i - 1);
            z += QLatin1Char('[');
            if (innen.size() > 1 && innen[0] == U'!') {
                z += QLatin1Char('^');
                innen = innen.substr(1);
            }
            for (size_t k = 0; k < innen.size(); ++k) {
                const char32_t e = innen[k];
                const bool bereich = e == U'-' && k > 0 && k + 1 < innen.size();
                if (!bereich && (e == U'\\' || e == U'^' || e == U'-' || e == U'[' || e == U']'))
                    z += QLatin1Char('\\');
                anfuegen(e);
            }
            z += QLatin1Char(']');
            i = ende;
        } else {
            literal(c);
        }
    }
    return z;
}
