#include "foundation/zahleingabe.h"
#include "zahlfaelle.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace {

// The text a box holds after each key, as its check leaves it: a German number turned into the
// plain form as soon as its comma is there.
QString getippt(const QString& text, const std::function<void(const QString&)>& nach_taste) {
    QString box;
    for (const QChar c : text) {
        box = zahltext_angleichen(box + c);
        nach_taste(box);
    }
    return box;
}

}  // namespace

// A number typed key by key never meets a refusal on its way and ends as the number its text
// pasted at once gives, in the plain and in the German form.
TEST(Zahleingabe, GetipptUnterwegsNieAbgewiesenUndWieEingefuegt) {
    const Zahlregel regel = mengenregel(2);
    const struct {
        const char* text;
        double wert;
    } faelle[] = {{"1.000,5", 1000.5},
                  {"1.234.567,89", 1234567.89},
                  {"-1.000,25", -1000.25},
                  {"0,5", 0.5},
                  {",5", 0.5},
                  {"1000.5", 1000.5},
                  {"-2", -2},
                  {" 12.5 ", 12.5},
                  {"9.999.999,99", 9999999.99},
                  {"100.00", 100},
                  {"999,", 999},
                  {"1.000.000,", 1000000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const QString box = getippt(QString::fromLatin1(fall.text), [&](const QString& bisher) {
            EXPECT_NE(zahltext_lesen(bisher, regel).art, Zahlbefund::Art::Keine) << bisher.toStdString();
        });
        const Zahlbefund b = zahltext_lesen(box, regel);
        EXPECT_EQ(b.art, Zahlbefund::Art::Zahl) << box.toStdString();
        EXPECT_DOUBLE_EQ(b.wert, fall.wert);
        const Zahlbefund eingefuegt = zahltext_lesen(QString::fromLatin1(fall.text), regel);
        EXPECT_EQ(eingefuegt.art, Zahlbefund::Art::Zahl);
        EXPECT_DOUBLE_EQ(eingefuegt.wert, fall.wert);
    }
}

// What no further key can make a number is said at once; a beginning that a key can still make
// one waits, and both give their words; an empty box is 0.
TEST(Zahleingabe, KeineZahlUndUnfertigeZahlMitIhrenWorten) {
    const Zahlregel regel = mengenregel(2);
    using Art = Zahlbefund::Art;
    const QString keine = keine_zahl_grund();
    const QString stellen = QStringLiteral("Die Menge hat höchstens 2 Nachkommastellen ...");
    const QString grenze = QStringLiteral("Die Menge ist höchstens 9.999.999,9999 ...");
    const struct {
        const char* text;
        Art art;
        QString grund;
    } faelle[] = {
        {"", Art::Leer, {}},
        {"  ", Art::Leer, {}},
        {"-", Art::Unfertig, keine},
        {".", Art::Unfertig, keine},
        {"1.000", Art::Unfertig, stellen},
        {"1.005", Art::Unfertig, stellen},
        {"1.000.0", Art::Unfertig, keine},
        {"1.0000", Art::Keine, stellen},
        {"0.12345", Art::Keine, stellen},
        {"1e", Art::Keine, keine},
        {"1e400", Art::Keine, keine},
        {"12a", Art::Keine, keine},
        {"1 2", Art::Keine, keine},
        {"1,5,", Art::Keine, keine},
        {"1.00,5", Art::Keine, keine},
        {"+1", Art::Keine, keine},
        {"99999999", Art::Keine, grenze},
        {"10.000.000,", Art::Keine, grenze},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const Zahlbefund b = zahltext_lesen(QString::fromLatin1(fall.text), regel);
        EXPECT_EQ(b.art, fall.art);
        EXPECT_EQ(b.grund, fall.grund);
    }
    // A box without a sign says its own words for a minus sign.
    const Zahlregel titel{0, 999, false, QStringLiteral("ganz"), QStringLiteral("0 bis 999")};
    EXPECT_EQ(zahltext_lesen(QStringLiteral("-1"), titel).grund, QStringLiteral("0 bis 999"));
    EXPECT_EQ(zahltext_lesen(QStringLiteral("1000"), titel).art, Art::Keine);
    EXPECT_EQ(zahltext_lesen(QStringLiteral("999"), titel).wert, 999);
}

// A whole number from a range says one thing for every text it does not take: a fraction, a
// number outside the range, a sign and a text that is no number at all; an empty box is 0.
TEST(Zahleingabe, GanzeZahlenMitIhrenWorten) {
    const Zahlregel tag = ganzzahlregel(QStringLiteral("Der Tag"), 1, 31);
    using Art = Zahlbefund::Art;
    const QString worte = QStringLiteral("Der Tag ist eine ganze Zahl von 1 bis 31 ...");
    const struct {
        const char* text;
        Art art;
        double wert;
    } faelle[] = {{"", Art::Leer, 0},        {"1", Art::Zahl, 1},   {" 31 ", Art::Zahl, 31},    {"07", Art::Zahl, 7},
                  {"2,5", Art::Unfertig, 0}, {"2.", Art::Zahl, 2},  {"12a", Art::Keine, 0},     {"0", Art::Unfertig, 0},
                  {"32", Art::Unfertig, 0},  {"-1", Art::Keine, 0}, {"1.000", Art::Unfertig, 0}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        const Zahlbefund b = zahltext_lesen(QString::fromLatin1(fall.text), tag);
        EXPECT_EQ(b.art, fall.art);
        EXPECT_EQ(b.wert, fall.wert);
        EXPECT_EQ(b.grund, b.genommen() ? QString() : worte);
    }
    // The range is written as a German number.
    EXPECT_EQ(ganzzahlregel(QStringLiteral("Die Nummer"), 0, 2147483647).grenze_text,
              QStringLiteral("Die Nummer ist eine ganze Zahl von 0 bis 2.147.483.647 ..."));
}

// An amount kept to the cent refuses a third decimal in its own words, typed or pasted; without
// a sign it says so for a minus.
TEST(Zahleingabe, BetragAufDenCent) {
    const Zahlregel cent = betragsregel(2, BETRAG_CENT_HOECHSTENS, false);
    const QString stellen = QStringLiteral("Der Betrag hat höchstens 2 Nachkommastellen ...");
    for (const char* text : {"1,005", "0,125", "19,999", "9.999.999,9999", "1.005"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(zahltext_lesen(QString::fromLatin1(text), cent).genommen());
        EXPECT_EQ(zahltext_lesen(QString::fromLatin1(text), cent).grund, stellen);
    }
    EXPECT_EQ(zahltext_lesen(QStringLiteral("-5"), cent).grund,
              QStringLiteral("Der Betrag ist eine Zahl von 0 bis 9.999.999.999.999,99 ..."));
    EXPECT_DOUBLE_EQ(zahltext_lesen(QStringLiteral("9.999.999.999.999,99"), cent).wert, 9999999999999.99);
    EXPECT_FALSE(zahltext_lesen(QStringLiteral("10.000.000.000.000,00"), cent).genommen());
}

// The bounds of a rule as the table of the number boxes makes them: the largest number written
// as a German number, the rule takes it as that number; one unit of its last decimal beyond, the
// rule refuses it in its words; likewise at the smallest where the rule takes a sign or has one.
TEST(Zahleingabe, GrenzfaelleEinerRegelGenommenUndDarueberAbgewiesen) {
    const struct {
        Zahlregel regel;
        std::vector<const char*> texte;
    } regeln[] = {
        {betragsregel(2, BETRAG_CENT_HOECHSTENS, true),
         {"10.000.000.000.000,00", "9.999.999.999.999,99", "-10.000.000.000.000,00", "-9.999.999.999.999,99"}},
        {betragsregel(2, 999999999.99, false), {"1.000.000.000,00", "999.999.999,99"}},
        {betragsregel(2, 999999999.9999, false), {"1.000.000.000,00", "999.999.999,99"}},
        {mengenregel(4), {"10.000.000,0000", "9.999.999,9999", "-10.000.000,0000", "-9.999.999,9999"}},
        {ganzzahlregel(QStringLiteral("Der Tag"), 1, 31), {"32", "31", "0", "1"}},
        {ganzzahlregel(QStringLiteral("Die Zahl"), 0, 32767), {"32768", "32767", "-1", "0"}},
        // Beyond a number of 16 digits the unit is the last decimal a double tells apart.
        {betragsregel(15, 1e15, true),
         {"1.000.000.000.000.000,1", "1.000.000.000.000.000,000000000000000", "-1.000.000.000.000.000,1",
          "-1.000.000.000.000.000,000000000000000"}},
    };
    for (const auto& r : regeln) {
        const std::vector<Zahlfall> faelle =
            zahlfaelle_an_den_grenzen(r.regel.stellen, r.regel.grenze, r.regel.vorzeichen, r.regel.mindestens);
        ASSERT_EQ(faelle.size(), r.texte.size());
        for (size_t i = 0; i < faelle.size(); ++i) {
            const Zahlfall& fall = faelle[i];
            SCOPED_TRACE(fall.text);
            EXPECT_STREQ(fall.text, r.texte[i]);
            const Zahlbefund b = zahltext_lesen(QString::fromUtf8(fall.text), r.regel);
            const std::optional<double> erwartet =
                zahlfall_erwartet(fall, r.regel.stellen, r.regel.grenze, r.regel.vorzeichen, r.regel.mindestens);
            // The first of each pair refused, the second taken, as the rule reads it.
            EXPECT_EQ(erwartet.has_value(), i % 2 == 1);
            EXPECT_EQ(b.art == Zahlbefund::Art::Zahl, erwartet.has_value()) << b.grund.toStdString();
            if (erwartet) EXPECT_EQ(b.wert, *erwartet);
            if (!erwartet) EXPECT_FALSE(b.grund.isEmpty());
        }
    }
}
