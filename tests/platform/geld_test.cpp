#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

// The limit is the last cent below 2^45, and its words are formed from it.
TEST(Geld, GrenzeUndIhreWorte) {
    EXPECT_EQ(GELD_HOECHSTENS_CENT, 3518437208883199);
    EXPECT_EQ(geld_grenze_text(), QStringLiteral("35.184.372.088.831,99"));
    EXPECT_TRUE(Geld::aus_cent(-GELD_HOECHSTENS_CENT).zulaessig());
    EXPECT_FALSE(Geld::aus_cent(GELD_HOECHSTENS_CENT + 1).zulaessig());
    EXPECT_FALSE(Geld::aus_cent(-GELD_HOECHSTENS_CENT - 1).zulaessig());
    EXPECT_TRUE(geld_wert_zulaessig(-35184372088831.99));
    EXPECT_FALSE(geld_wert_zulaessig(35184372088832.00));
    EXPECT_FALSE(geld_wert_zulaessig(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(geld_wert_zulaessig(std::numeric_limits<double>::quiet_NaN()));
}

// A value enters by the cent rule (half away from zero on its decimal value, its sign kept) and
// leaves as the double of its cents; the texts are written from the cents.
TEST(Geld, EinUndAusgangUndTexte) {
    const struct {
        double wert;
        int64_t cent;
        const char* festkomma;
        const char* anzeige;
    } faelle[] = {
        {0.75 * 12.34, 926, "9.26", "9,26"},
        {-0.75 * 12.34, -926, "-9.26", "-9,26"},
        {-0.005, -1, "-0.01", "-0,01"},
        {0.004, 0, "0.00", "0,00"},
        {0.05, 5, "0.05", "0,05"},
        {10000000000001.10, 1000000000000110, "10000000000001.10", "10.000.000.000.001,10"},
        {9999999999001.11, 999999999900111, "9999999999001.11", "9.999.999.999.001,11"},
        {19999999999999.98, 1999999999999998, "19999999999999.98", "19.999.999.999.999,98"},
        {-35184372088831.99, -3518437208883199, "-35184372088831.99", "-35.184.372.088.831,99"},
        {999.5, 99950, "999.50", "999,50"},
        {1000, 100000, "1000.00", "1.000,00"},
    };
    for (const auto& f : faelle) {
        const Geld g = Geld::aus_wert(f.wert);
        EXPECT_EQ(g.cent(), f.cent) << f.festkomma;
        EXPECT_EQ(g.festkomma_text(), QLatin1String(f.festkomma));
        EXPECT_EQ(g.anzeige_text(), QLatin1String(f.anzeige));
        EXPECT_EQ(Geld::aus_wert(g.wert()), g) << f.festkomma;
    }
    EXPECT_EQ(Geld::aus_wert(std::numeric_limits<double>::quiet_NaN()), Geld());
}

// 999.999.999.999,99 plus 3.000 cents, a cent at each addition, comes to …029,99; the double sum
// of the same parts lies cents away.
TEST(Geld, VieleKleineBetraegeAufEinenGrossen) {
    Geld summe = Geld::aus_wert(999999999999.99);
    for (int i = 0; i < 3000; ++i) summe += Geld::aus_wert(0.01);
    EXPECT_EQ(summe.cent(), 100000000002999);
    EXPECT_EQ(summe.wert(), 1000000000029.99);
    EXPECT_EQ((summe - Geld::aus_wert(0.01)).wert(), 1000000000029.98);
    EXPECT_TRUE((summe + -summe).ist_null());
    EXPECT_FALSE((summe + Geld::aus_cent(GELD_HOECHSTENS_CENT)).zulaessig());
}

// Every cent amount up to the limit is a double of its own to the cent, and the sum and the
// difference of two of them, taken through the files' doubles, come back to the exact sum of
// their cents; comparisons agree with the whole numbers.
TEST(Geld, SummenBisZurGrenzeGleichGanzzahligerRechnung) {
    std::mt19937_64 zufall(20240612);
    std::uniform_int_distribution<int64_t> cent(-GELD_HOECHSTENS_CENT, GELD_HOECHSTENS_CENT);
    std::uniform_int_distribution<int64_t> rand_nah(0, 100000);
    int abweichend = 0;
    for (int i = 0; i < 200000; ++i) {
        // Every fourth pair near the limit, where the doubles are the coarsest.
        int64_t a = cent(zufall), b = cent(zufall);
        if (i % 4 == 0) a = GELD_HOECHSTENS_CENT - rand_nah(zufall);
        if (i % 8 == 0) b = -b;
        const Geld ga = Geld::aus_wert(Geld::aus_cent(a).wert()), gb = Geld::aus_wert(Geld::aus_cent(b).wert());
        if (ga.cent() != a || gb.cent() != b) {
            if (++abweichend <= 10) ADD_FAILURE() << a << " or " << b << " lost a cent";
            continue;
        }
        const Geld summe = ga + gb, differenz = ga - gb;
        if (summe.zulaessig() && (summe.cent() != a + b || Geld::aus_wert(summe.wert()) != summe))
            if (++abweichend <= 10) ADD_FAILURE() << a << " + " << b;
        if (differenz.zulaessig() && (differenz.cent() != a - b || Geld::aus_wert(differenz.wert()) != differenz))
            if (++abweichend <= 10) ADD_FAILURE() << a << " - " << b;
        if ((ga < gb) != (a < b) || (ga == gb) != (a == b))
            if (++abweichend <= 10) ADD_FAILURE() << a << " <=> " << b;
    }
    EXPECT_EQ(abweichend, 0);
}

// Quantity times price to the cent, against whole-number arithmetic on the decimal values,
// up to the worksheet boxes' bounds.
TEST(Geld, ProduktGleichGanzzahligerRechnung) {
    __extension__ using Gross = __int128;
    const auto erwartet = [](int64_t menge4, int64_t preis2) {
        const Gross e = static_cast<Gross>(menge4) * preis2;
        const Gross b = e < 0 ? -e : e;
        const auto c = static_cast<int64_t>((b + 5000) / 10000);
        return e < 0 ? -c : c;
    };
    const struct {
        int64_t menge4, preis2;
    } faelle[] = {
        {1000000000, 9999999999},
        {99999999999, 9999999999},
        {-99999999999, 9999999999},
        {7500, 1234},
        {30000, 123456789},
        {-10000, 234567890},
        {12345678901, -9876543210},
        {5, 1},
        {99999999999, 1},
        {1250, 1},
        {-1250, 1},
    };
    for (const auto& f : faelle) {
        const double menge = static_cast<double>(f.menge4) / 10000.0, preis = static_cast<double>(f.preis2) / 100.0;
        EXPECT_EQ(Geld::produkt(menge, preis).cent(), erwartet(f.menge4, f.preis2)) << f.menge4 << " x " << f.preis2;
    }
    EXPECT_EQ(Geld::produkt(0.75, 12.34).wert(), 9.26);
    EXPECT_EQ(Geld::produkt(100000, 99999999.99).wert(), 9999999999000.0);
    // A price of more decimals than cents: the cent rule on the product.
    EXPECT_EQ(Geld::produkt(3, 0.125).cent(), 38);
}
