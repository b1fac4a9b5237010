/*
 * Checks einkommensteuer_berechnen against fixed pairs of income and tax. The call divides the
 * income by the divisor, rounds it down to a multiple of 54, writes that back into the income
 * variable and sets the tax for it: 100000 with divisor 2 gives 50000, then 925 * 54 = 49950.
 */
#include "foundation/einkommensteuer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(EinkommensteuerTest, DieTabelleDesTarifs) {
    struct Fall {
        double einkommen;
        int divisor;
        double x;
        double steuer;
    };
    const Fall faelle[] = {
        {11000, 1, 10962, 0},     {11070, 1, 11070, 1036},   {13607, 1, 13554, 1508},    {13608, 1, 13608, 1564},
        {50000, 1, 49950, 11084}, {100000, 2, 49950, 11084}, {120042, 1, 120042, 40780}, {150000, 1, 149958, 56635},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.einkommen);
        double einkommen = f.einkommen;
        // No case expects -1, so a tax of 0 was really written by the call.
        double steuer = -1;
        einkommensteuer_berechnen(steuer, f.divisor, einkommen);
        EXPECT_EQ(einkommen, f.x);
        EXPECT_EQ(steuer, f.steuer);
    }
}

TEST(EinkommensteuerTest, DieZonengrenzen) {
    // The last multiple of 54 below each bound and the first above it: 0 below 11069; the
    // progression zone meets the top zone's formula at 120041 (continuous there).
    struct Fall {
        double x;
        double steuer;
    };
    const Fall faelle[] = {{11016, 0}, {11070, 1036}, {119988, 40751}, {120042, 40780}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x);
        double einkommen = f.x;
        double steuer = -1;
        einkommensteuer_berechnen(steuer, 1, einkommen);
        EXPECT_EQ(einkommen, f.x);
        EXPECT_EQ(steuer, f.steuer);
    }
    // The top zone's formula gives 40751.64 for 119988, rounded down to the tax the progression
    // zone gives.
    EXPECT_EQ(std::floor(0.53 * 119988 - 22842), 40751);
}

TEST(EinkommensteuerTest, DasSplittingVerfahrenUndKeineZahl) {
    double einkommen = 100000;
    double steuer = 0;
    einkommensteuer_berechnen(steuer, 2, einkommen);
    // The tax is that of one half, so the caller doubles it.
    EXPECT_EQ(steuer * 2, 22168);
    // The same variable passed again holds x.
    einkommensteuer_berechnen(steuer, 1, einkommen);
    EXPECT_EQ(einkommen, 49950);
    EXPECT_EQ(steuer, 11084);
    // An income that is no number gives tax 0, not the 5 set before.
    double nichts = std::numeric_limits<double>::quiet_NaN();
    steuer = 5;
    einkommensteuer_berechnen(steuer, 1, nichts);
    EXPECT_EQ(steuer, 0);
}
