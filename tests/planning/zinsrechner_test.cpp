// The current-account interest calculator: the day numbers, the periods and interest
// numbers over a fixture account, long periods at large balances, and refused dates.
#include "zinsjahr.h"

#include "foundation/globale.h"
#include "planning/zinsrechner.h"
#include "platform/satzdatei.h"

#include <QFile>

namespace {

// Day numbers of "dd.mm" with months of 30 days.
TEST(Zinstag, MonateZuDreissigTagen) {
    const struct {
        const char* datum;
        int tag;
    } faelle[] = {{"01.01", 1},  {"30.01", 30},  {"31.01", 31},      {"01.02", 31},
                  {"28.02", 58}, {"31.12", 361}, {"16.03.2024", 76}, {"", -30}};
    for (const auto& f : faelle) EXPECT_EQ(zinstag(QString::fromLatin1(f.datum)), f.tag) << f.datum;
}

// Typed dates: day 1 to 31 and month 1 to 12 as "dd.mm"; anything else is refused.
TEST(Zinstag, GetippteDatenWerdenGeprueft) {
    EXPECT_EQ(zinsdatum_pruefen(QStringLiteral("01.01")), 1);
    EXPECT_EQ(zinsdatum_pruefen(QStringLiteral("31.12")), 361);
    EXPECT_EQ(zinsdatum_pruefen(QStringLiteral("30.06.2024")), 180);
    for (const char* falsch : {"", "  .  ", "1.1", "00.01", "32.01", "15.00", "15.13", "ab.cd", " 1.01"})
        EXPECT_EQ(zinsdatum_pruefen(QString::fromLatin1(falsch)), -1) << falsch;
}

Zinseingabe eingabe(const QString& von, const QString& bis, const QString& soll = QStringLiteral("10"),
                    const QString& haben = QStringLiteral("2")) {
    return {QStringLiteral("1200"), soll, haben, von, bis};
}

std::vector<std::array<QString, 5>> texte(const Zinsergebnis& e) {
    std::vector<std::array<QString, 5>> t;
    for (const Zinszeile& z : e.Zeilen) t.push_back(zinszeile_texte(z));
    return t;
}

using Zeilen = std::vector<std::array<QString, 5>>;

TEST(Zinsbuchungen, EinePeriodeUeberDreihundertachtundzwanzigTageBeiGrossemSaldo) {
    // 5,000,000.00 debited on 01.01 and held to 31.12: 360 days, 18,000,000 interest numbers
    // in one period (a 16-bit number would have overflowed after 328 days at 10,000.00).
    const std::vector<Zinsbuchung> b = {{QStringLiteral("01.01"), 0, 0}, {QStringLiteral("01.01"), 5000000, 0}};
    Zinsergebnis e;
    QString meldung;
    ASSERT_EQ(zinszahlen_aus_buchungen(b, eingabe(QStringLiteral("01.01"), QStringLiteral("31.12")), e, meldung),
              Zinsausgang::berechnet);
    ASSERT_EQ(e.Zeilen.size(), 2u);
    EXPECT_EQ(e.Zeilen[1].Tage, 360);
    EXPECT_EQ(e.Zeilen[1].Soll, 18000000);
    EXPECT_EQ(e.Zinszahlen_Soll, 18000000);
    EXPECT_DOUBLE_EQ(e.Zinsen_Soll, 500000);  // 18,000,000 x 10 / 360

    // The credit side: -1,234.56 for 7 days gives -86.4192, rounded down to -87.
    const std::vector<Zinsbuchung> h = {{QStringLiteral("01.01"), 0, 0}, {QStringLiteral("05.01"), 0, 1234.56}};
    ASSERT_EQ(zinszahlen_aus_buchungen(h, eingabe(QStringLiteral("05.01"), QStringLiteral("12.01")), e, meldung),
              Zinsausgang::berechnet);
    ASSERT_EQ(e.Zeilen.size(), 2u);
    EXPECT_EQ(e.Zeilen[1].Tage, 7);
    EXPECT_EQ(e.Zeilen[1].Haben, -87);
    EXPECT_EQ(e.Zeilen[1].Soll, 0);
    EXPECT_DOUBLE_EQ(e.Zinsen_Haben, -87 * 2.0 / 360);

    // -1,046.40 for 125 days gives exactly -1308 on the decimal value (its double a little less).
    const std::vector<Zinsbuchung> genau = {{QStringLiteral("01.01"), 0, 0}, {QStringLiteral("05.01"), 0, 1046.40}};
    ASSERT_EQ(zinszahlen_aus_buchungen(genau, eingabe(QStringLiteral("05.01"), QStringLiteral("10.05")), e, meldung),
              Zinsausgang::berechnet);
    ASSERT_EQ(e.Zeilen.size(), 2u);
    EXPECT_EQ(e.Zeilen[1].Tage, 125);
    EXPECT_EQ(e.Zeilen[1].Haben, -1308);
}

TEST(Zinsbuchungen, DatenUndBuchungenAusserhalbDesJahresWerdenAbgewiesen) {
    const std::vector<Zinsbuchung> b = {{QStringLiteral("01.01"), 0, 0}, {QStringLiteral("02.01"), 100, 0}};
    Zinsergebnis e;
    e.Tage = 99;  // an earlier result stays as it was
    QString meldung;
    const struct {
        const char* von;
        const char* bis;
    } falsch[] = {{"", "31.01"}, {"01.01", ""}, {"", ""}, {"31.01", "01.01"}, {"01.13", "31.12"}};
    for (const auto& f : falsch) {
        meldung.clear();
        EXPECT_EQ(
            zinszahlen_aus_buchungen(b, eingabe(QString::fromLatin1(f.von), QString::fromLatin1(f.bis)), e, meldung),
            Zinsausgang::datum_falsch)
            << f.von << "-" << f.bis;
        EXPECT_FALSE(meldung.isEmpty());
        EXPECT_EQ(e.Tage, 99);
    }
    // A booking whose date lies in no month stops the calculation with its record number; a
    // header without amounts and without a date changes nothing and passes.
    const std::vector<Zinsbuchung> kaputt = {{QStringLiteral("     "), 0, 0},
                                             {QStringLiteral("02.01"), 100, 0},
                                             {QStringLiteral("  .  "), 50, 0}};
    EXPECT_EQ(zinszahlen_aus_buchungen(kaputt, eingabe(QStringLiteral("01.01"), QStringLiteral("31.01")), e, meldung),
              Zinsausgang::buchung_falsch);
    EXPECT_TRUE(meldung.contains(QStringLiteral("Satz 3"))) << meldung.toStdString();
    EXPECT_EQ(e.Tage, 99);
}

class Zinsrechner : public Zinsjahr {
protected:
    void SetUp() override {
        Zinsjahr::SetUp();
        faktor_ = EURO_FAKTOR;
    }
    void TearDown() override {
        EURO_WAEHRUNG = 0;
        EURO_FAKTOR = faktor_;
        JahrTest::TearDown();
    }
    Zinsausgang rechnen(const Zinseingabe& ein, Zinsergebnis& e) {
        QString meldung;
        return zinszahlen_berechnen(ein, e, meldung);
    }
    double faktor_ = 0;
};

// The example worked by hand: 10,000.00 debited on 01.01, 4,000.00 credited on 16.03, from
// 01.01 to 30.06 at 10 % debit and 2 % credit.
TEST_F(Zinsrechner, KontoGegenHandrechnung) {
    ASSERT_TRUE(bank(QStringLiteral("01.01"), 10000));
    ASSERT_TRUE(bank(QStringLiteral("16.03"), -4000));
    Zinsergebnis e;
    ASSERT_EQ(rechnen(eingabe(QStringLiteral("01.01"), QStringLiteral("30.06")), e), Zinsausgang::berechnet);
    // 01.01: no day before, 0 numbers; 16.03 (day 76): 75 days at 10,000 = 7,500; closing
    // period to day 180: 104 days at 6,000 = 6,240.
    EXPECT_EQ(texte(e), (Zeilen{{"01.01", " 10000.00", " 0", "0.00", "0.00"},
                                {"16.03", " 6000.00", " 75", " 7500.00", "0.00"},
                                {"30.06", " 6000.00", " 104", " 6240.00", "0.00"}}));
    EXPECT_EQ(e.Tage, 179);
    EXPECT_EQ(e.Zinszahlen_Soll, 13740);
    EXPECT_EQ(e.Zinszahlen_Haben, 0);
    EXPECT_NEAR(e.Zinsen_Soll, 381.6666667, 1e-6);
    EXPECT_EQ(e.Zinsen_Haben, 0);

    // The short code finds the account as well; the result is the same.
    Zinsergebnis k;
    Zinseingabe kurz = eingabe(QStringLiteral("01.01"), QStringLiteral("30.06"));
    kurz.Konto = QStringLiteral("BANK");
    ASSERT_EQ(rechnen(kurz, k), Zinsausgang::berechnet);
    EXPECT_EQ(texte(k), texte(e));
}

TEST_F(Zinsrechner, HabensaldoTageGleicherNummerUndBuchungenVorDemZeitraum) {
    // 5,000.00 credited on 01.01 at 12 %: one change row and the closing row, -1,500 numbers.
    ASSERT_TRUE(bank(QStringLiteral("01.01"), -5000));
    Zinsergebnis e;
    ASSERT_EQ(
        rechnen(eingabe(QStringLiteral("01.01"), QStringLiteral("31.01"), QStringLiteral("0"), QStringLiteral("12")),
                e),
        Zinsausgang::berechnet);
    EXPECT_EQ(texte(e),
              (Zeilen{{"01.01", "-5000.00", " 0", "0.00", "0.00"}, {"31.01", "-5000.00", " 30", "0.00", "-1500.00"}}));
    EXPECT_DOUBLE_EQ(e.Zinsen_Haben, -50);

    // 31.01 and 01.02 are the same day 31 and make one change; a booking before the period
    // counts in the balance but makes no row.
    ASSERT_TRUE(bank(QStringLiteral("31.01"), 1000));
    ASSERT_TRUE(bank(QStringLiteral("01.02"), 1000));
    ASSERT_EQ(
        rechnen(eingabe(QStringLiteral("15.01"), QStringLiteral("10.02"), QStringLiteral("0"), QStringLiteral("12")),
                e),
        Zinsausgang::berechnet);
    // Day 15 to 31 at -5,000 (16 days, -800), then to day 40 at -3,000 (9 days, -270).
    EXPECT_EQ(texte(e), (Zeilen{{"01.02", "-3000.00", " 16", "0.00", "-800.00"},
                                {"10.02", "-3000.00", " 9", "0.00", "-270.00"}}));
    EXPECT_EQ(e.Tage, 25);

    // No change within the dates: only the closing row with T - F days.
    ASSERT_EQ(rechnen(eingabe(QStringLiteral("01.03"), QStringLiteral("31.03")), e), Zinsausgang::berechnet);
    EXPECT_EQ(texte(e), (Zeilen{{"31.03", "-3000.00", " 30", "0.00", "-900.00"}}));
}

TEST_F(Zinsrechner, EuroAnzeigeRechnetNurDieAnzeigeUm) {
    ASSERT_TRUE(bank(QStringLiteral("01.01"), 1000));
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    Zinsergebnis e;
    ASSERT_EQ(rechnen(eingabe(QStringLiteral("01.01"), QStringLiteral("11.01")), e), Zinsausgang::berechnet);
    EXPECT_EQ(texte(e),
              (Zeilen{{"01.01", " 500.00", " 0", "0.00", "0.00"}, {"11.01", " 500.00", " 10", " 50.00", "0.00"}}));
    EXPECT_EQ(e.Zinszahlen_Soll, 100);
}

TEST_F(Zinsrechner, UnbekanntesKontoUndKontoOhneDatei) {
    Zinsergebnis e;
    Zinseingabe ein = eingabe(QStringLiteral("01.01"), QStringLiteral("31.01"));
    ein.Konto = QStringLiteral("9999");
    EXPECT_EQ(rechnen(ein, e), Zinsausgang::konto_fehlt);
    // An account of the chart without its file: no bookings, balance 0, and no file is made.
    konto_eintragen(2, 5, QStringLiteral("2000"));
    ein.Konto = QStringLiteral("2000");
    ASSERT_EQ(rechnen(ein, e), Zinsausgang::berechnet);
    EXPECT_EQ(texte(e), (Zeilen{{"31.01", "0.00", " 30", "0.00", "0.00"}}));
    EXPECT_FALSE(QFile::exists(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("2000"))));
}

TEST_F(Zinsrechner, GehalteneKontodateiGibtKeineZinszahlen) {
    ASSERT_TRUE(bank(QStringLiteral("01.01"), 10000));
    Satzdatei andere;
    andere.oeffnen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("1200")), KONTENBLATTSATZ_LAENGE);
    const KurzeSperrwartezeit kurz;
    andere.sperren();
    Zinsergebnis e;
    QString meldung;
    EXPECT_EQ(zinszahlen_berechnen(eingabe(QStringLiteral("01.01"), QStringLiteral("30.06")), e, meldung),
              Zinsausgang::lesefehler);
    EXPECT_TRUE(meldung.contains(QStringLiteral("F1200.KON"))) << meldung.toStdString();
    EXPECT_TRUE(e.Zeilen.empty());
    EXPECT_EQ(e.Zinszahlen_Soll, 0);
}

}  // namespace
