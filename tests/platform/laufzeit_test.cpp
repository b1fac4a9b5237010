#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Laufzeit, ZahlLesenNimmtDieZahlAmAnfang) {
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"15", 15},
                  {" 15", 15},
                  {"15abc", 15},
                  {"-1", -1},
                  {".5", 0.5},
                  {"True", 0},
                  {"False", 0},
                  {"1 000", 1000},
                  {"7,5", 7},
                  {"", 0},
                  {"  -  3.25x", -3.25},
                  {"1.2.3", 1.2},
                  {"+4", 4},
                  {"1E3", 1000},
                  {"1E-05", 0.00001},
                  {" .291666666666667", 0.291666666666667},
                  {"abc12", 0},
                  {"-", 0},
                  {"12E", 12}};
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(zahl_lesen(QString::fromUtf8(f.text)), f.wert) << f.text;
}

TEST(Laufzeit, ZahlTextMitBlankUndFuenfzehnStellen) {
    const struct {
        double wert;
        const char* text;
    } faelle[] = {{15, " 15"},         {-1, "-1"},          {0, " 0"},
                  {0.5, " .5"},        {-0.5, "-.5"},       {7.0 / 24.0, " .291666666666667"},
                  {1234.5, " 1234.5"}, {1e15, " 1E+15"},    {123456789012345.0, " 123456789012345"},
                  {0.0001, " .0001"},  {0.00001, " 1E-05"}, {0.1 + 0.2, " .3"},
                  {-32768, "-32768"}};
    for (const auto& f : faelle) EXPECT_EQ(zahl_text(f.wert).toStdString(), f.text) << f.wert;
    // Every written number reads back.
    for (const auto& f : faelle) EXPECT_NEAR(zahl_lesen(zahl_text(f.wert)), f.wert, std::fabs(f.wert) * 1e-14);
}

TEST(Laufzeit, GanzzahlRundetHalbeZumGeraden) {
    const struct {
        double wert;
        int ergebnis;
    } faelle[] = {{0.5, 0}, {1.5, 2}, {2.5, 2},       {-0.5, 0},       {-1.5, -2},
                  {2.4, 2}, {2.6, 3}, {32767, 32767}, {-32768, -32768}};
    for (const auto& f : faelle) EXPECT_EQ(ganzzahl16(f.wert), f.ergebnis) << f.wert;
    for (double zu_gross : {32767.5, 32768.0, -32769.0, 1e10}) {
        try {
            ganzzahl16(zu_gross);
            ADD_FAILURE() << "no overflow for " << zu_gross;
        } catch (const Laufzeitfehler& f) {
            EXPECT_EQ(f.nummer, 6);
        }
    }
    EXPECT_EQ(ganzzahl32(70000.5), 70000);
}

TEST(Laufzeit, CentRundung) {
    EXPECT_DOUBLE_EQ(cent_runden(12.345), 12.35);
    EXPECT_DOUBLE_EQ(cent_runden(12.344), 12.34);
    EXPECT_DOUBLE_EQ(cent_runden(-12.345), -12.34);  // Int is the floor
    EXPECT_DOUBLE_EQ(cent_runden(100.0 * 16 / 116), 13.79);
    EXPECT_DOUBLE_EQ(cent_runden(0), 0);
}

TEST(Laufzeit, TagnummernUndDatumBauen) {
    EXPECT_EQ(tagnummer(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(tagnummer(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(tagnummer(QDate(1997, 4, 3)), 35523);
    EXPECT_EQ(datum_aus_tagnummer(35523), QDate(1997, 4, 3));
    // A day number from a file: the time of day cut off, damaged numbers give no date.
    EXPECT_EQ(datum_aus_tagzahl(35523.75), QDate(1997, 4, 3));
    EXPECT_EQ(datum_aus_tagzahl(2958465), QDate(9999, 12, 31));
    EXPECT_EQ(datum_aus_tagzahl(-657434), QDate(100, 1, 1));
    for (const double kaputt : {1e300, -1e300, 2958466.0, -657435.0, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(datum_aus_tagzahl(kaputt).isValid()) << kaputt;
    EXPECT_EQ(datum_bauen(1997, 2, 31), QDate(1997, 3, 3));  // 31.01 plus one month
    EXPECT_EQ(datum_bauen(1997, 13, 1), QDate(1998, 1, 1));
    EXPECT_EQ(datum_bauen(1997, 0, 1), QDate(1996, 12, 1));
    EXPECT_EQ(datum_bauen(1997, 3, 0), QDate(1997, 2, 28));
    EXPECT_EQ(datum_bauen(1996, 1, 60), QDate(1996, 2, 29));
    EXPECT_EQ(datum_bauen(1997, -11, 1), QDate(1996, 1, 1));
    EXPECT_FALSE(datum_bauen(10000, 1, 1).isValid());
}

TEST(Laufzeit, FesteBreite) {
    EXPECT_EQ(text_fest(QStringLiteral("1000"), 5), QStringLiteral("1000 "));
    EXPECT_EQ(text_fest(QStringLiteral("123456"), 5), QStringLiteral("12345"));
    EXPECT_EQ(text_fest(QString(), 3), QStringLiteral("   "));
    EXPECT_EQ(rechts_trimmen(QStringLiteral(" a b  ")), QStringLiteral(" a b"));
    EXPECT_EQ(trimmen(QStringLiteral("  a b  ")), QStringLiteral("a b"));
}

TEST(Codepage, JedesAnsiByteKommtZurueck) {
    QByteArray alle;
    for (int i = 0; i < 256; ++i) alle.append(static_cast<char>(i));
    const QString text = ansi_nach_text(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text_nach_ansi(text), alle);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x84], QChar(0x201E));
    EXPECT_EQ(text[0x81], QChar(0x81));  // undefined in 1252, kept as it is
    EXPECT_EQ(text[0xE4], QChar(u'ä'));
    EXPECT_EQ(text_nach_ansi(QStringLiteral("Ä€\u4e00")), QByteArray("\xC4\x80?"));
}

TEST(Codepage, DosUmlaute) {
    EXPECT_EQ(dos_nach_text(QByteArray("\x84\x94\x81\xE1\x8E\x99\x9A")), QStringLiteral("äöüßÄÖÜ"));
    EXPECT_EQ(dos_nach_text(QByteArray("abc")), QStringLiteral("abc"));
}
