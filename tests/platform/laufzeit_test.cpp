#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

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
    EXPECT_EQ(cent_runden(12.345), 12.35);
    EXPECT_EQ(cent_runden(12.344), 12.34);
    EXPECT_EQ(cent_runden(-12.345), -12.35);  // a half away from zero
    EXPECT_EQ(cent_runden(-1.006), -1.01);
    EXPECT_EQ(cent_runden(-1.004), -1.00);
    EXPECT_EQ(cent_runden(100.0 * 16 / 116), 13.79);
    EXPECT_EQ(cent_runden(0), 0);
    EXPECT_EQ(cent_runden(-0.004), 0);
    EXPECT_FALSE(std::signbit(cent_runden(-0.004)));  // no "-0,00"
    EXPECT_EQ(cent_runden(-0.005), -0.01);
    EXPECT_EQ(cent_runden(99999999.995), 100000000.0);
    // What is no number comes back as it is; beyond 15 digits there are no cents to round.
    EXPECT_TRUE(std::isnan(cent_runden(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(cent_runden(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    EXPECT_EQ(cent_runden(-1e300), -1e300);
    EXPECT_EQ(in_cent(12.345), 1235);
    EXPECT_EQ(in_cent(-12.345), -1235);
    EXPECT_EQ(in_cent(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(in_cent(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(in_cent(-1e300), std::numeric_limits<int64_t>::min());
    // To other decimals: quantities to 4, a figure to none or to 15.
    EXPECT_EQ(dezimal_runden(1.00005, 4), 1.0001);
    EXPECT_EQ(dezimal_runden(1.00004999, 4), 1.0);
    EXPECT_EQ(dezimal_runden(2.5, 0), 3.0);
    EXPECT_EQ(dezimal_runden(-2.5, 0), -3.0);
    EXPECT_EQ(dezimal_runden(-1.00005, 4), -1.0001);
    EXPECT_EQ(dezimal_runden(0.1 + 0.2, 15), 0.3);
    EXPECT_EQ(dezimal_runden(1234.5678, 15), 1234.5678);
}

// A product of a quantity and a price that lies on a half cent as a decimal number goes up,
// although its double lies a little below it (0,75 × 12,34 = 9,255 is 9,25499999... in binary);
// a negative one goes down as far, so −x gives −(x rounded): a credit note mirrors its invoice.
TEST(Laufzeit, HalbeCentGehenAufDemDezimalwertVomNullpunktWeg) {
    const struct {
        double menge, preis;
        int64_t cent;
    } faelle[] = {
        {0.75, 12.34, 926},
        {1.5, 0.37, 56},
        {0.50, 2.05, 103},
        {0.5, 5.05, 253},
        {1.5, 0.03, 5},
        {0.25, 0.06, 2},
        {2.5, 1.01, 253},
        {0.1, 0.05, 1},
        {3.5, 0.01, 4},
        {0.0005, 10.00, 1},
        {0.125, 0.04, 1},
        {1.0005, 1.00, 100},
        {12.5, 0.37, 463},
        {0.5, 0.37, 19},
        {4.5, 1.11, 500},
        {0.0125, 0.40, 1},
        {9999.9995, 1.00, 1000000},
        {0.75, 1234567.34, 92592551},
        {-0.75, 12.34, -926},
        {0.75, -12.34, -926},
        {-1.5, 0.37, -56},
        {-0.5, 2.05, -103},
        {-0.0005, 10.00, -1},
        {-2.5, 1.01, -253},
        {-1.0, 0.005, -1},
        {-12.5, 0.37, -463},
    };
    for (const auto& f : faelle) {
        const double produkt = f.menge * f.preis;
        EXPECT_EQ(in_cent(produkt), f.cent) << f.menge << " x " << f.preis;
        // The very double that cents / 100 gives.
        EXPECT_EQ(cent_runden(produkt), static_cast<double>(f.cent) / 100.0) << f.menge << " x " << f.preis;
    }
}

// Over random quantities of up to 4 decimals and prices of 2, both signs, the cent rule on the
// double product gives what whole-number arithmetic on the decimal values gives (a half away
// from zero), every time, negative halves among them; and a value of 6 decimals rounded to 4
// likewise.
TEST(Laufzeit, CentRegelGleichGanzzahligerDezimalrechnung) {
    std::mt19937_64 zufall(20240611);
    std::uniform_int_distribution<int64_t> mengen(0, 99999999), preise(0, 999999), vorzeichen(0, 3);
    // a / b rounded, a half away from zero: -x gives -(x rounded).
    const auto runden_teilen = [](int64_t a, int64_t b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); };
    int abweichend = 0, halbe = 0, negative_halbe = 0;
    constexpr int PAARE = 200000;
    for (int i = 0; i < PAARE; ++i) {
        // Every other pair on a grid of quantities of 2 decimals, where half cents are frequent.
        const bool klein = i % 2 == 0;
        int64_t m = klein ? mengen(zufall) % 1000 * 100 : mengen(zufall);
        int64_t p = klein ? preise(zufall) % 2000 : preise(zufall);
        const int64_t v = vorzeichen(zufall);
        if (v & 1) m = -m;
        if (v & 2) p = -p;
        const int64_t exakt = m * p;  // millionths
        if (exakt % 10000 == 5000) ++halbe;
        if (exakt % 10000 == -5000) ++negative_halbe;
        const int64_t cent = runden_teilen(exakt, 10000);
        const double produkt = (static_cast<double>(m) / 10000.0) * (static_cast<double>(p) / 100.0);
        if (in_cent(produkt) != cent || cent_runden(produkt) != static_cast<double>(cent) / 100.0) {
            if (++abweichend <= 10) ADD_FAILURE() << m << "/10000 x " << p << "/100: " << cent_runden(produkt);
        }
        const double sechs = static_cast<double>(exakt % 100000000) / 1000000.0;
        const int64_t vier = runden_teilen(exakt % 100000000, 100);
        if (dezimal_runden(sechs, 4) != static_cast<double>(vier) / 10000.0) {
            if (++abweichend <= 10) ADD_FAILURE() << sechs << " to 4 decimals: " << dezimal_runden(sechs, 4);
        }
    }
    EXPECT_EQ(abweichend, 0);
    // The half cents the rule is about were met, of both signs.
    EXPECT_GT(halbe, PAARE / 200);
    EXPECT_GT(negative_halbe, PAARE / 200);
}

// From 1e13 on 15 significant digits hold no cents: the cent rule takes the double itself, so
// that sums of amounts at the booking box's bound keep their cents up to the limit of the files.
TEST(Laufzeit, GrosseBetraegeBehaltenIhreCent) {
    EXPECT_EQ(in_cent(9999999999999.99 + 9999999999999.99), 1999999999999998);
    EXPECT_EQ(cent_runden(9999999999999.99 + 9999999999999.99), 19999999999999.98);
    EXPECT_EQ(cent_runden(-9999999999999.99 - 9999999999999.99), -19999999999999.98);
    EXPECT_EQ(in_cent(35184372088831.99), 3518437208883199);
    EXPECT_EQ(cent_runden(35184372088831.99), 35184372088831.99);
    EXPECT_EQ(festkomma_text(19999999999999.98, 2), QStringLiteral("19999999999999.98"));
    EXPECT_EQ(festkomma_text(-35184372088831.99, 2), QStringLiteral("-35184372088831.99"));
    EXPECT_EQ(festkomma_text(1.1499999998735e15, 2), QStringLiteral("1149999999873500.00"));
    EXPECT_EQ(festkomma_text(-0.004, 2), QStringLiteral("0.00"));
    EXPECT_EQ(festkomma_text(0.5, 2), QStringLiteral("0.50"));
    EXPECT_EQ(festkomma_text(12.3456, 0), QStringLiteral("12"));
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

// A number in a column: filled to the width; a wider one whole, right-aligned a blank apart.
TEST(Laufzeit, ZahlInSpalte) {
    EXPECT_EQ(zahl_rechtsbuendig(QStringLiteral("-1,50"), 7), QStringLiteral("  -1,50"));
    EXPECT_EQ(zahl_rechtsbuendig(QStringLiteral("-1,50"), 5), QStringLiteral("-1,50"));
    EXPECT_EQ(zahl_rechtsbuendig(QStringLiteral("-10,50"), 5), QStringLiteral(" -10,50"));
    EXPECT_EQ(zahl_linksbuendig(QStringLiteral("-1,50"), 7), QStringLiteral("-1,50  "));
    EXPECT_EQ(zahl_linksbuendig(QStringLiteral("-10,50"), 5), QStringLiteral("-10,50"));
    EXPECT_EQ(zahlspalte_breite(5, {QStringLiteral("1,50"), QStringLiteral("-1,50")}), 5);
    EXPECT_EQ(zahlspalte_breite(5, {QStringLiteral("1,50"), QStringLiteral("-10,50"), QString()}), 7);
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
