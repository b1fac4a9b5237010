/*
 * Checks how amounts, dates and texts are turned into the form the program shows and stores. Most
 * functions under test take their argument by reference and write back to it, so the tests look at
 * both the returned text and the variable afterwards. They also read shared settings for currency
 * and book year, which the fixture sets before each test and single tests then change. Refusals
 * are seen as messages collected in meldungen_, which the loops empty before each case so that a
 * count of one belongs to that case.
 */
#include "foundation/formate.h"
#include "foundation/globale.h"
#include "platform/geld.h"

#include "testhilfe.h"

#include <QDate>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

class FormateTest : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        // Conversion starts switched off. The factor 0.5 is exact in binary, so a converted 100 is
        // exactly 50.
        EURO_WAEHRUNG = 0;
        EURO_FAKTOR = 0.5;
        // Completes dates typed without a year, and is the one year a posting date may name.
        Buchungsjahr = QStringLiteral("1997");
    }
};

TEST_F(FormateTest, BetragInBeidenFormen) {
    // Style 1 writes a decimal point and keeps a first place for the sign, blank or minus; style 0
    // writes a comma and puts nothing before a positive amount; style 2 gives an empty text. Below
    // one no zero stands before the decimal sign, so 0.125 becomes " .13". A zero is empty unless
    // null_zeigen is -1, and then it reads "0.00" in style 1 but "00" in style 0.
    const struct {
        double wert;
        int stil, null_zeigen, dezimalen;
        const char* text;
    } faelle[] = {
        {0, 1, 0, 2, ""},
        {0, 1, -1, 2, "0.00"},
        {1234.5, 1, 0, 2, " 1234.50"},
        {1234.567, 1, 0, 2, " 1234.57"},
        {0.125, 1, 0, 2, " .13"},
        {-3, 1, 0, 2, "-3.00"},
        {12.5, 1, 0, 2, " 12.50"},
        {12.5, 1, 0, 4, " 12.5000"},
        {12.34567, 1, 0, 3, " 12.346"},
        {0, 0, -1, 2, "00"},
        {0, 0, 0, 2, ""},
        {0.5, 0, 0, 2, ",50"},
        {1234.5, 0, 0, 2, "1234,50"},
        {-0.5, 0, 0, 2, "-,50"},
        {-1234.565, 0, 0, 2, "-1234,57"},  // a half away from zero
        {2.5, 0, 0, 2, "2,50"},
        {5, 2, 0, 2, ""},
        {0, 2, -1, 2, ""},
        // Fixed decimals at every size: the cents of a sum at 2 × the booking box's bound.
        {19999999999999.98, 1, 0, 2, " 19999999999999.98"},
        {-19999999999999.98, 1, 0, 2, "-19999999999999.98"},
        {1.1499999998735e15, 1, 0, 2, " 1149999999873500.00"},
        {19999999999999.98, 0, 0, 2, "19999999999999,98"},
    };
    for (const auto& f : faelle) {
        // A copy, because the function writes the rounded amount back and the table is const.
        double wert = f.wert;
        EXPECT_EQ(betrag_formatieren(wert, f.stil, f.null_zeigen, 0, f.dezimalen).toStdString(), f.text)
            << f.wert << " stil " << f.stil;
    }
    double wert = 12.345;
    betrag_formatieren(wert, 1, 0, 0, 2);
    EXPECT_DOUBLE_EQ(wert, 12.35);  // the caller's variable is rounded too
}

// Money with two decimals is written from its cents at every size up to the limit, in both
// forms: a net of 10.000.000.000.001,10 is never printed a cent low (four decimals of the
// double cut to two), and the caller's variable receives what is shown.
TEST_F(FormateTest, BetragAusCentBisZurGrenze) {
    // The text of whole cents, written in whole numbers apart from the code under test.
    const auto erwartet = [](int64_t cent, int stil) {
        // Negated in unsigned arithmetic, where even the smallest int64_t has a magnitude that
        // fits.
        const uint64_t b = cent < 0 ? 0 - static_cast<uint64_t>(cent) : static_cast<uint64_t>(cent);
        // Below 100 cents the whole part stays empty, as in the code under test: 5 cents in style
        // 1 give " .05", 123456 cents in style 0 give "1234,56".
        std::string ganz = b >= 100 ? std::to_string(b / 100) : std::string();
        const std::string rest = (b % 100 < 10 ? "0" : "") + std::to_string(b % 100);
        const std::string zeichen = cent < 0 ? "-" : (stil == 1 ? " " : "");
        return zeichen + ganz + (stil == 1 ? "." : ",") + rest;
    };
    const struct {
        double wert;
        const char* datei;
    } faelle[] = {
        {10000000000001.10, " 10000000000001.10"},  {9999999999001.11, " 9999999999001.11"},
        {-10000000000001.10, "-10000000000001.10"}, {35184372088831.99, " 35184372088831.99"},
        {1000000000029.99, " 1000000000029.99"},
    };
    for (const auto& f : faelle) {
        double wert = f.wert;
        EXPECT_EQ(betrag_formatieren(wert, 1, 0, 0, 2).toStdString(), f.datei);
        // Compared exactly and not within a tolerance: rounding to cents must give back the very
        // same double.
        EXPECT_EQ(wert, f.wert);
        // The overload for Geld starts from whole cents and must print the same text as the one
        // for a double.
        EXPECT_EQ(betrag_formatieren(Geld::aus_wert(f.wert), 1, 0).toStdString(), f.datei);
    }
    // A fixed seed repeats the same amounts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 zufall(138);
    std::uniform_int_distribution<int64_t> cent(-GELD_HOECHSTENS_CENT, GELD_HOECHSTENS_CENT);
    std::uniform_int_distribution<int> stellen(0, 15);
    int falsch = 0;
    // Stops once ten failures are counted, so a broken formatter does not flood the log. The count
    // rises inside the message below, and as both styles run before it is tested again, an
    // eleventh can still appear.
    for (int i = 0; i < 100000 && falsch < 10; ++i) {
        // Amounts of every size, most of them from 10^12 on where four decimals held no cents.
        int64_t c = cent(zufall);
        // Every second amount is divided by a power of ten from 10^0 to 10^15, which brings in the
        // small sizes that an even distribution hardly ever hits.
        if (i % 2 == 0) c /= static_cast<int64_t>(std::pow(10, stellen(zufall)));
        for (const int stil : {0, 1}) {
            // Built anew for each style, since the call below writes to it.
            double wert = Geld::aus_cent(c).wert();
            const std::string text = betrag_formatieren(wert, stil, 0, 0, 2).toStdString();
            const std::string aus_geld = betrag_formatieren(Geld::aus_cent(c), stil, 0).toStdString();
            // Zero is left out: with null_zeigen 0 it prints as an empty text, while erwartet
            // would build " .00". For the rest three things must hold: the text is right, both
            // overloads agree, and the double written back still leads to the same cents.
            if (c != 0 && (text != erwartet(c, stil) || aus_geld != text || Geld::aus_wert(wert).cent() != c))
                ADD_FAILURE() << ++falsch << ": " << c << " stil " << stil << " gives " << text;
        }
    }
}

// A document prints an amount below one with the zero before its decimal sign, in both
// forms; every other text stays as it is.
TEST(Druckbetrag, UnterEinsMitDerNullVorDemKomma) {
    // The zero goes between the sign or blank and the decimal sign. A lone "," has no digit after
    // it and stays, and so does "5,", which already has a digit in front.
    const struct {
        const char* text;
        const char* gedruckt;
    } faelle[] = {
        {",50", "0,50"},     {"-,40", "-0,40"}, {" .13", " 0.13"},
        {".5000", "0.5000"}, {"-.50", "-0.50"}, {"1234,50", "1234,50"},
        {"-3.00", "-3.00"},  {"00", "00"},      {"", ""},
        {",", ","},          {"5,", "5,"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(betrag_mit_vornull(QString::fromUtf8(f.text)).toStdString(), f.gedruckt) << f.text;
}

// The amount is converted only if both EURO_WAEHRUNG and the fourth argument are set; either alone
// leaves 100 as it is. With both, the converted 50 also lands in the caller's variable.
TEST_F(FormateTest, EuroNurWennBeideSchalterStehen) {
    double wert = 100;
    EXPECT_EQ(betrag_formatieren(wert, 1, 0, -1, 2), QStringLiteral(" 100.00"));
    EURO_WAEHRUNG = -1;
    wert = 100;
    EXPECT_EQ(betrag_formatieren(wert, 1, 0, 0, 2), QStringLiteral(" 100.00"));
    wert = 100;
    EXPECT_EQ(betrag_formatieren(wert, 1, 0, -1, 2), QStringLiteral(" 50.00"));
    EXPECT_DOUBLE_EQ(wert, 50);
}

TEST_F(FormateTest, DatumPruefen) {
    // Form 1 returns day and month, form 0 the whole date. The variable receives the missing year
    // but keeps its digits as typed: "3.4" becomes "3.4.1997" while "03.04" is returned.
    QString t = QStringLiteral("3.4");
    EXPECT_EQ(datum_pruefen(t, 1), QStringLiteral("03.04"));
    EXPECT_EQ(t, QStringLiteral("3.4.1997"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    t = QStringLiteral("1.2.97");
    EXPECT_EQ(datum_pruefen(t, 0), QStringLiteral("01.02.1997"));
    t = QStringLiteral("29.02.2000");
    EXPECT_EQ(datum_pruefen(t, 0), QStringLiteral("29.02.2000"));
    t = QStringLiteral("x");
    // Form 7, neither 0 nor 1, gives an empty result.
    EXPECT_EQ(datum_pruefen(t, 7), QString());

    // A date that does not exist is answered with today's date, in full even for form 1, where a
    // valid date would give day and month only.
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (const char* falsch : {"31.4", "31.02", "0.1", "abc", "1.13"}) {
        meldungen_.leeren();
        t = QString::fromUtf8(falsch);
        EXPECT_EQ(datum_pruefen(t, 1), heute) << falsch;
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Falsches Datum ! Dieses Datum existiert nicht !"));
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 13"));
        EXPECT_EQ(meldungen_.meldungen()[0].stil, 0);
    }
    // An empty text stands for today. Here form 1 does shorten the result: the first five
    // characters of dd.MM.yyyy are day and month.
    t = QString();
    EXPECT_EQ(datum_pruefen(t, 0), heute);
    t = QString();
    EXPECT_EQ(datum_pruefen(t, 1), heute.left(5));
}

TEST_F(FormateTest, BuchungsdatumMitJahr) {
    // The year of the books (1997) typed along is taken; another year is refused by name.
    const struct {
        const char* text;
        const char* ergebnis;
        int fremdes_jahr;
    } faelle[] = {{"15.03.1997", "15.03", 0}, {"15.3.97", "15.03", 0}, {"15.03.2023", "", 2023},
                  {"15.03.96", "", 1996},     {"1-2-1998", "", 1998},  {"15.03", "15.03", 0}};
    // A fremdes_jahr of 0 marks a date that is accepted without a message. Otherwise it is the
    // year the message must name: "15.03.96" is read as 1996 and refused, while "15.3.97" is read
    // as 1997 and passes.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        meldungen_.leeren();
        QString t = QString::fromUtf8(f.text);
        EXPECT_EQ(datum_pruefen(t, 1), QString::fromUtf8(f.ergebnis));
        if (f.fremdes_jahr == 0) {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            continue;
        }
        EXPECT_EQ(t, QString::fromUtf8(f.text));  // left as typed
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const QString m = meldungen_.meldungen()[0].text;
        EXPECT_EQ(m, fremdes_jahr_meldung(QString::fromUtf8(f.text), f.fremdes_jahr));
        EXPECT_TRUE(m.contains(QString::number(f.fremdes_jahr)) && m.contains(QStringLiteral("1997")))
            << m.toStdString();
    }
    // 0 means that no year can be taken, either because none was typed or because the date does
    // not exist. Two digits are completed to a full year, here 23 to 2023.
    EXPECT_EQ(datum_jahr(QStringLiteral("15.03.")), 0);
    EXPECT_EQ(datum_jahr(QStringLiteral("31.02.2023")), 0);
    EXPECT_EQ(datum_jahr(QStringLiteral("15.03.23")), 2023);
}

TEST_F(FormateTest, BuchungsdatumBeimBuchen) {
    // The books of 2024: the posting's check, with and without the calendar day.
    Buchungsjahr = QStringLiteral("2024");
    const QString tage = QStringLiteral("Solche Tage gibt es nicht !");
    const QString monate = QStringLiteral("Solche Monate gibt es nicht !");
    const struct {
        const char* datum;
        // An empty text means no error. Without the calendar check a day up to 31 passes in any
        // month, so 30.02 is refused only with it. The day is looked at before the month: "00.13"
        // is wrong in both and gets the words for the day.
        QString ohne_kalendertag, mit_kalendertag;
    } faelle[] = {{"15.03", {}, {}},         {"29.02", {}, {}},      {"30.02", {}, tage},       {"31.04", {}, tage},
                  {"00.05", tage, tage},     {"32.05", tage, tage},  {"15.13", monate, monate}, {"00.13", tage, tage},
                  {"15.00", monate, monate}, {"15.03.2024", {}, {}}, {"ab.cd", tage, tage}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datum);
        EXPECT_EQ(buchungsdatum_fehler(QString::fromLatin1(f.datum)), f.ohne_kalendertag);
        EXPECT_EQ(buchungsdatum_fehler(QString::fromLatin1(f.datum), true), f.mit_kalendertag);
    }
    EXPECT_EQ(buchungsdatum_fehler(QStringLiteral("15.03.2023")),
              fremdes_jahr_meldung(QStringLiteral("15.03.2023"), 2023));
    // 2023 is no leap year, so the 29.02 accepted above for 2024 is now refused.
    Buchungsjahr = QStringLiteral("2023");
    EXPECT_EQ(buchungsdatum_fehler(QStringLiteral("29.02"), true), tage);
}

TEST_F(FormateTest, UmlauteUndZeichen) {
    // DOS bytes read as 1252: 0x84 is U+201E, 0x94 U+201D, 0x81 U+0081, ...
    QString t = QString(QChar(0x201E)) + QStringLiteral("rger ") + QChar(0x81) + QStringLiteral("ber Stra") +
                QChar(0xE1) + QChar(0x2022);
    // 0xE1 becomes ß, while U+2022, which stands for none of the German letters, passes through
    // unchanged.
    EXPECT_EQ(umlaute_wandeln(t), QStringLiteral("ärger über Straß") + QChar(0x2022));
    EXPECT_EQ(t, QStringLiteral("ärger über Straß") + QChar(0x2022));
    QString ohne = QStringLiteral("Haus");
    EXPECT_EQ(umlaute_wandeln(ohne), QStringLiteral("Haus"));
    QString z = QStringLiteral("a;b;c");
    // 59 is the code of the semicolon. Only the first character of the replacement is used, so
    // ",x" puts in just the comma.
    EXPECT_EQ(zeichen_ersetzen(z, 59, QStringLiteral(",x")), QStringLiteral("a,b,c"));
}

TEST_F(FormateTest, MonateUndZaehler) {
    // Fills the table, which is read with the month's number from 1 to 12.
    monatsnamen_vorbelegen();
    EXPECT_EQ(Monatsnamen[1], QStringLiteral("Januar"));
    EXPECT_EQ(Monatsnamen[3], QStringLiteral("März"));
    EXPECT_EQ(Monatsnamen[12], QStringLiteral("Dezember"));
    // Both counters wrap at their limit and keep the result in w, so each call goes on from the
    // last one: forward with limit 1 gives 1, 0, 1, backward from 0 with top 5 gives 5, then 4.
    int16_t w = 1;
    EXPECT_EQ(zaehler_weiterschalten(w, 1, 0), 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(zaehler_weiterschalten(w, 1, 0), 1);
    w = 0;
    EXPECT_EQ(zaehler_zurueckschalten(w, 0, 5), 5);
    EXPECT_EQ(zaehler_zurueckschalten(w, 0, 5), 4);
}
