// The income-tax splitting calculator against the worked values of the tariff.
#include "planning/splittingrechner.h"

#include <gtest/gtest.h>

namespace {

TEST(Splittingrechner, TabelleDerBeispiele) {
    const struct {
        const char* einkommen;
        const char* steuer_grund;
        const char* netto_grund;
        const char* steuer_splitting;
        const char* netto_splitting;
    } faelle[] = {
        {"50000", " 11084", " 38916", " 8208", " 41792"},
        {"100000", " 30743", " 69257", " 22168", " 77832"},
        // The tariff takes whole multiples of 54 DM; the net keeps the decimals.
        {"50000.50", " 11084", " 38916.5", " 8208", " 41792.5"},
        {"", " 0", " 0", " 0", " 0"},
        {"kein Betrag", " 0", " 0", " 0", " 0"},
        // The zones as they stand: below 11069 nothing, then 19 % less 1067.
        {"11016", " 0", " 11016", " 0", " 11016"},
        {"11070", " 1036", " 10034", " 0", " 11070"},
        {"13554", " 1508", " 12046", " 0", " 13554"},
        {"13608", " 1564", " 12044", " 0", " 13608"},
    };
    for (const auto& f : faelle) {
        const Splittingergebnis e = splitting_berechnen(QString::fromLatin1(f.einkommen));
        EXPECT_EQ(splitting_text(e.Steuer_Grundtabelle), QString::fromLatin1(f.steuer_grund)) << f.einkommen;
        EXPECT_EQ(splitting_text(e.Netto_Grundtabelle), QString::fromLatin1(f.netto_grund)) << f.einkommen;
        EXPECT_EQ(splitting_text(e.Steuer_Splitting), QString::fromLatin1(f.steuer_splitting)) << f.einkommen;
        EXPECT_EQ(splitting_text(e.Netto_Splitting), QString::fromLatin1(f.netto_splitting)) << f.einkommen;
    }
    // The top zone joins the progression: 53 % less 22842 at 120042.
    EXPECT_EQ(splitting_berechnen(QStringLiteral("120042")).Steuer_Grundtabelle, 40780);
}

}  // namespace
