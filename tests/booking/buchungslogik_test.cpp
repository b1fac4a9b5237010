#include "booking/buchungslogik.h"

#include <gtest/gtest.h>

TEST(Buchungsbetrag, nimmt_nur_eine_vollstaendige_zahl)
{
    struct Fall {
        const char* text;
        bool ok;
        double wert;
    };
    const Fall faelle[] = {
        {"100", true, 100},       {"100.50", true, 100.5}, {"100,50", true, 100.5}, {" 7,5 ", true, 7.5},
        {"-3", true, -3},         {".5", true, 0.5},       {"5.", true, 5},         {"", false, 0},
        {"1.234,56", false, 0},   {"12abc", false, 0},     {"1e5", false, 0},       {"1 000", false, 0},
        {"-", false, 0},          {",", false, 0},         {"1..2", false, 0},
    };
    for (const Fall& f : faelle) {
        double wert = -99;
        EXPECT_EQ(buchungsbetrag_lesen(QString::fromUtf8(f.text), wert), f.ok) << f.text;
        if (f.ok)
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.text;
        else
            EXPECT_EQ(wert, -99) << f.text;
    }
}
