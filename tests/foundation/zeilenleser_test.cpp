#include "foundation/textdateien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Every line the reader hands out, as it hands them out.
QStringList alle_zeilen(Zeilenleser l) {
    QStringList z;
    QString zeile;
    while (l.zeile(zeile)) z << zeile;
    return z;
}

}  // namespace

// The number rule: what a line stands for, or nothing for a line that is no number.
TEST(Zeilenleser, EineZahlenregelFuerJedeZeile) {
    struct Fall {
        const char* zeile;
        std::optional<double> zahl;
    };
    const Fall faelle[] = {
        {" 12.5", 12.5},      // the writers' form: a blank before a positive number
        {"-.5", -0.5},        // no zero before the point
        {" 4 ", 4},           // a count with its blank after it
        {"\t7\t", 7},         // tabs around it
        {"1,5", 1},           // a comma ends the number: the point is the decimal sign
        {"1.234,56", 1.234},  // a German amount is not read as one
        {"1 2", 12},          // blanks inside are skipped
        {"1E3", 1000},
        {"-2.5e-1", -0.25},
        {"1D2", 100},  // the old exponent letter
        {"+7", 7},
        {"12abc", 12},
        {"", 0},  // an empty line, a blank one and text stand for 0
        {"   ", 0},
        {"abc", 0},
        {"\"5\"", 0},  // a number in quotes is text
        {"inf", std::nullopt},
        {"-Infinity", std::nullopt},
        {"NaN", std::nullopt},
        {"1.#INF", std::nullopt},  // the old runtime's infinity
        {"-1.#IND", std::nullopt},
        {"1e400", std::nullopt},  // beyond a double
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const QString zeile = QString::fromLatin1(f.zeile);
        double frei = -99;
        EXPECT_EQ(zahl_endlich_lesen(zeile, frei), f.zahl.has_value());
        double feld = -99;
        Zeilenleser l(QStringList{zeile});
        EXPECT_EQ(l.zahl(feld), f.zahl.has_value());
        if (f.zahl) {
            EXPECT_DOUBLE_EQ(frei, *f.zahl);
            EXPECT_DOUBLE_EQ(feld, *f.zahl);
            EXPECT_DOUBLE_EQ(Zeilenleser(QStringList{zeile}).zahl_pflicht(), *f.zahl);
        } else {
            EXPECT_EQ(feld, -99);  // the field keeps its value, the file is damaged
            EXPECT_EQ(l.schaden(),
                      QStringLiteral("Zeile 1: \"") + zeile.trimmed() + QStringLiteral("\" ist keine gültige Zahl"));
            try {
                Zeilenleser(QStringList{zeile}).zahl_pflicht();
                ADD_FAILURE() << "no error";
            } catch (const Zeilenfehler& e) {
                EXPECT_EQ(e.nummer, 13);
                EXPECT_TRUE(e.text.startsWith(QStringLiteral("Zeile 1: "))) << e.text.toStdString();
            }
        }
    }
}

// Lines: LF ends a line and takes the CR before it along; a CR alone stays; the last line
// counts without its end; bytes are code page 1252.
TEST(Zeilenleser, ZeilenAusDenBytesEinerDatei) {
    struct Fall {
        QByteArray inhalt;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"ZELVO\r\n 5\r\n", {"ZELVO", " 5"}},
        {"a\r\nb", {"a", "b"}},  // the last line without its end
        {"a\n\nb\n", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\r\nc\r", {"a\rb", "c"}},  // a CR alone stays in its line
        {"", {}},
        {QByteArray("\x80 \xE4\xDF\x9F\xA7\r\n\xB0", 9), {QStringLiteral("€ äßŸ§"), QStringLiteral("°")}},
        {QByteArray("\0x\r\n", 4), {QString(QChar(0)) + QLatin1Char('x')}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt.toStdString());
        EXPECT_EQ(alle_zeilen(Zeilenleser(f.inhalt)), f.zeilen);
        // Lines a file gave are read back as they were.
        EXPECT_EQ(alle_zeilen(Zeilenleser(f.zeilen)), f.zeilen);
    }
}

TEST(Zeilenleser, PostenWieDieInputAnweisung) {
    const QStringList zeilen{QStringLiteral("  KD-Anlagen-Typen-01 , 3"), QStringLiteral("\"ZELVO, NT\",1"),
                             QStringLiteral("\"offen"), QStringLiteral(" 4 ")};
    Zeilenleser l(zeilen);
    QString f;
    for (const char* erwartet : {"KD-Anlagen-Typen-01", "ZELVO, NT", "offen", "4"}) {
        ASSERT_TRUE(l.posten(f));
        EXPECT_EQ(f, QString::fromLatin1(erwartet));
    }
    EXPECT_FALSE(l.posten(f));
    EXPECT_TRUE(l.zu_kurz());
}

// The calls that end at the first fault, with the old runtime's error numbers.
TEST(Zeilenleser, PflichtaufrufeEndenAmErstenFehler) {
    struct Fall {
        const char* inhalt;
        int von, bis;
        int nummer;  // 0: read
        const char* text;
    };
    const Fall faelle[] = {
        {" 9\r\n", 0, 9, 0, ""},
        {"9.5\r\n", -32768, 32767, 0, ""},  // the nearest whole number, halves to even
        {"10\r\n", 0, 9, 9, "Zeile 1: Die Zeilenart 10 liegt außerhalb von 0 bis 9."},
        {"40000\r\n", 0, 9, 6, "Zeile 1: die Zahl 40000 passt in kein Ganzzahlfeld."},
        {" 1.#INF \r\n", 0, 9, 13, "Zeile 1: \"1.#INF\" ist keine gültige Zahl."},
        {"", 0, 9, 62, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        Zeilenleser l{QByteArray(f.inhalt)};
        try {
            const int16_t w = l.ganzzahl_pflicht(f.von, f.bis, "Die Zeilenart");
            EXPECT_EQ(f.nummer, 0) << w;
            EXPECT_EQ(w, static_cast<int16_t>(std::nearbyint(QByteArray(f.inhalt).trimmed().toDouble())));
        } catch (const Zeilenfehler& e) {
            EXPECT_EQ(e.nummer, f.nummer);
            EXPECT_EQ(e.text, QString::fromUtf8(f.text));
        }
    }
}

// A text whose length the file gives runs over line ends; the next line begins after it.
TEST(Zeilenleser, ZeichenUeberZeilenenden) {
    Zeilenleser l{QByteArray("Betreff\r\nText\r\nzwei\r\nletzte")};
    EXPECT_EQ(l.zeichen_pflicht(7), QStringLiteral("Betreff"));
    EXPECT_EQ(l.zeichen_pflicht(2), QStringLiteral("\r\n"));
    EXPECT_EQ(l.zeichen_pflicht(10), QStringLiteral("Text\r\nzwei"));
    EXPECT_EQ(l.zeile_pflicht(), QString());
    EXPECT_EQ(l.zeile_pflicht(), QStringLiteral("letzte"));
    EXPECT_TRUE(l.ende());
    EXPECT_EQ(l.zeichen_pflicht(0), QString());
    try {
        l.zeichen_pflicht(1);
        ADD_FAILURE() << "no error";
    } catch (const Zeilenfehler& e) {
        EXPECT_EQ(e.nummer, 62);
    }
}
