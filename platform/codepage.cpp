/*
 * Converts text between Qt strings and single-byte code pages, one byte to one UTF-16 unit, so a
 * text keeps its length in both directions. Two constant tables cover the bytes whose characters
 * differ from their own number; other bytes become the code point of the same value. Decoding
 * indexes these tables directly, while encoding to 1252 uses a reverse map built from the same
 * table, so the two directions agree.
 */
#include "platform/codepage.h"

#include <array>
#include <unordered_map>

namespace {

// 0x80..0x9F of code page 1252; undefined places keep their own value.
constexpr std::array<char16_t, 32> cp1252_oben = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 0x80..0xFF of code page 437.
constexpr std::array<char16_t, 128> cp437_oben = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Built on the first call; a local static is initialised once even when several threads arrive
// together, and afterwards it is only read.
const std::unordered_map<char16_t, unsigned char>& rueckwaerts_1252() {
    static const auto tabelle = [] {
        std::unordered_map<char16_t, unsigned char> t;
        for (int i = 0; i < 32; ++i) t.emplace(cp1252_oben[i], static_cast<unsigned char>(0x80 + i));
        return t;
    }();
    return tabelle;
}

}  // namespace

QChar ansi_nach_zeichen(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return QChar(cp1252_oben[b - 0x80]);
    return QChar(static_cast<char16_t>(b));
}

QString ansi_nach_text(const char* daten, qsizetype laenge) {
    QString s(laenge, Qt::Uninitialized);
    QChar* z = s.data();
    for (qsizetype i = 0; i < laenge; ++i) z[i] = ansi_nach_zeichen(static_cast<unsigned char>(daten[i]));
    return s;
}

// resize sets the exact length, so a shorter record leaves no tail of the one before.
void ansi_nach_text(const char* daten, qsizetype laenge, QString& ziel) {
    ziel.resize(laenge);
    QChar* z = ziel.data();
    for (qsizetype i = 0; i < laenge; ++i) z[i] = ansi_nach_zeichen(static_cast<unsigned char>(daten[i]));
}

QString ansi_nach_text(const QByteArray& bytes) { return ansi_nach_text(bytes.constData(), bytes.size()); }

char zeichen_nach_ansi(QChar c) {
    const char16_t u = c.unicode();
    // U+0080 to U+009F go through the map: U+0081 finds its byte 0x81, but U+0080 stands in no
    // table place and becomes "?".
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    const auto& t = rueckwaerts_1252();
    auto it = t.find(u);
    return it == t.end() ? '?' : static_cast<char>(it->second);
}

QByteArray text_nach_ansi(const QString& text) {
    QByteArray b(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) b[i] = zeichen_nach_ansi(text[i]);
    return b;
}

QString dos_nach_text(const QByteArray& bytes) {
    QString s(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // char may be signed: without the cast 0x84 would be negative, pass the test below 0x80
        // and miss the table.
        const auto b = static_cast<unsigned char>(bytes[i]);
        s[i] = b < 0x80 ? QChar(static_cast<char16_t>(b)) : QChar(cp437_oben[b - 0x80]);
    }
    return s;
}
