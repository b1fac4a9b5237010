// The invoice hand-over line as both programs share it: a line built is read back with every
// field, umlauts and the longest texts included; amounts read only in the line's form; a
// line cut short gives what there is.
#include "foundation/rechnungsuebergabesatz.h"

#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

RechnungsuebergabeSatz uebergabesatz(const QString& beleg, const QString& datum, const QString& soll,
                                     const QString& haben, const QString& betrag, int steuer,
                                     std::array<QString, 3> texte) {
    return {beleg, datum, soll, haben, betrag, steuer, std::move(texte)};
}

}  // namespace

TEST(Rechnungsuebergabesatz, JedesFeldKommtWieGeschriebenZurueck) {
    const QString vierzig_umlaute = QStringLiteral("ÄÖÜäöüß€").repeated(5);
    struct Fall {
        RechnungsuebergabeSatz satz;
        double betrag;  // as read back
        int tag, monat;
    };
    const Fall faelle[] = {
        {uebergabesatz("RE4711", "05.03", "1400", "8400", "1160.5", 3,
                       {"Ausgangsrechnung RE4711", "Com.:Maier/P1", "Bad"}),
         1160.50, 5, 3},
        // Every field as long as its columns; umlauts and the euro sign one column each.
        {uebergabesatz("GÜ-2026-ß", "31.12", "8400Ä", "1400Ö", "99999999999.994", 9,
                       {vierzig_umlaute, QString(40, QLatin1Char('x')), QStringLiteral("Größe ").repeated(6) + "Öl €"}),
         99999999999.99, 31, 12},
        // A credit note's amount as the writer keeps it, below 1, and no tax key.
        {uebergabesatz("G1", "01.01", "8400", "1400", "-0.5", 0, {"GUTSCHRIFT G1", "", ""}), -0.5, 1, 1},
        {uebergabesatz("", "", "", "", "", 0, {"", "", ""}), 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.satz.Beleg.toStdString());
        const QString zeile = uebergabezeile_bilden(f.satz);
        ASSERT_EQ(zeile.size(), UEBERGABEZEILE_LAENGE);
        const QByteArray bytes = text_nach_ansi(zeile);
        ASSERT_EQ(bytes.size(), UEBERGABEZEILE_LAENGE);
        const Uebergabezeile z = uebergabezeile_lesen(ansi_nach_text(bytes));
        EXPECT_EQ(z.Laenge, UEBERGABEZEILE_LAENGE);
        EXPECT_EQ(z.satz.Beleg, f.satz.Beleg.leftJustified(9, QLatin1Char(' '), true));
        EXPECT_EQ(z.satz.Datum, f.satz.Datum.leftJustified(5, QLatin1Char(' '), true));
        EXPECT_EQ(z.satz.Sollkonto, f.satz.Sollkonto.leftJustified(5, QLatin1Char(' '), true));
        EXPECT_EQ(z.satz.Habenkonto, f.satz.Habenkonto.leftJustified(5, QLatin1Char(' '), true));
        EXPECT_EQ(z.satz.Betrag, uebergabe_betrag(f.betrag));
        ASSERT_TRUE(z.Betrag.has_value());
        EXPECT_DOUBLE_EQ(*z.Betrag, f.betrag);
        EXPECT_EQ(z.satz.Steuerschluessel, f.satz.Steuerschluessel);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(z.satz.Buchungstext[i], f.satz.Buchungstext[i].leftJustified(40, QLatin1Char(' '), true)) << i;
        EXPECT_EQ(z.Tag, f.tag);
        EXPECT_EQ(z.Monat, f.monat);
        EXPECT_EQ(z.Splittkennung, 0);
    }
}

TEST(Rechnungsuebergabesatz, BetragNurInDerFormDerZeile) {
    const std::pair<const char*, std::optional<double>> faelle[] = {{"        1160.50", 1160.5},
                                                                    {"            .50", 0.5},
                                                                    {"         -12.35", -12.35},
                                                                    {"           0.00", 0.0},
                                                                    {"  7 ", 7.0},
                                                                    {"", std::nullopt},
                                                                    {"     ", std::nullopt},
                                                                    {"zwölf", std::nullopt},
                                                                    {"12abc", std::nullopt},
                                                                    {"1.2.3", std::nullopt},
                                                                    {"-", std::nullopt},
                                                                    {"1e5", std::nullopt},
                                                                    {"1,50", std::nullopt},
                                                                    {"--5", std::nullopt}};
    for (const auto& [text, wert] : faelle) EXPECT_EQ(uebergabe_betrag_lesen(QString::fromUtf8(text)), wert) << text;
    // An amount wider than its 15 columns would lose its leading digits.
    EXPECT_TRUE(uebergabe_betrag_passt(99999999999.99));
    EXPECT_TRUE(uebergabe_betrag_passt(-99999999999.99));
    EXPECT_FALSE(uebergabe_betrag_passt(100000000000.0));
    EXPECT_FALSE(uebergabe_betrag_passt(-100000000000.0));
}

TEST(Rechnungsuebergabesatz, KurzeZeileGibtWasDaIst) {
    const QString voll = uebergabezeile_bilden(
        uebergabesatz("R1", "05.03", "1400", "8400", "1160.5", 2, {"Ausgangsrechnung R1", "Com.:Maier/", "Bad"}));
    // Cut in the middle of the amount: the amount that is left reads as a smaller number.
    const Uebergabezeile z = uebergabezeile_lesen(voll.left(35));
    EXPECT_EQ(z.Laenge, 35);
    EXPECT_EQ(z.satz.Betrag, QStringLiteral("        116"));
    EXPECT_EQ(z.Betrag, 116.0);
    EXPECT_EQ(z.satz.Steuerschluessel, 0);
    EXPECT_TRUE(z.satz.Buchungstext[0].isEmpty());
    EXPECT_EQ(z.Splittkennung, 0);
    // The tax column holding something other than a digit counts as no tax.
    QString fremd = voll;
    fremd[39] = QLatin1Char('x');
    EXPECT_EQ(uebergabezeile_lesen(fremd).satz.Steuerschluessel, 0);
    fremd[39] = QLatin1Char('7');
    fremd[175] = QLatin1Char('1');
    EXPECT_EQ(uebergabezeile_lesen(fremd).satz.Steuerschluessel, 7);
    EXPECT_EQ(uebergabezeile_lesen(fremd).Splittkennung, 1);
}
