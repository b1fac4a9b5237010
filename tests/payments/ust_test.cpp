// The VAT return's lines and its computation from the balances of a year: the wording and
// the columns of the 114 lines against the expected file, and every line's amount against
// a computation by hand.
#include "jahrtest.h"

#include "accounts/ust_erklaerung.h"
#include "books/buecherdateien.h"
#include "payments/ust_berechnung.h"
#include "platform/dateien.h"

#include <QFile>

#include <map>

namespace {

// One line a row: number, text (80 characters), flag of column 1, flag of column 2.
QByteArray zeilenabzug() {
    QByteArray a;
    for (int n = 0; n < UST_ZEILEN; ++n) {
        const UstZeile& z = UstErklaerung[static_cast<size_t>(n)];
        a += QStringLiteral("%1|%2|%3|%4\n").arg(n).arg(z.Zeilentext).arg(z.Spalte1Aktiv).arg(z.Spalte2Aktiv).toUtf8();
    }
    return a;
}

}  // namespace

TEST(UstZeilen, TexteUndSpaltenWieDasFormular) {
    for (UstZeile& z : UstErklaerung) z = UstZeile{QStringLiteral("alt"), 5, 6, 1, 1};
    UstTabelleAufgebaut = false;
    ust_zeilen_aufbauen();
    EXPECT_TRUE(UstTabelleAufgebaut);
    QFile erwartet(QStringLiteral(ZELVO_TESTDATEN "/ust_zeilen.txt"));
    ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(zeilenabzug()), QString::fromUtf8(erwartet.readAll()));
    // The amounts stay as they were; every text is exactly 80 characters wide.
    EXPECT_EQ(UstErklaerung[50].Betrag1, 5);
    EXPECT_EQ(UstErklaerung[50].Betrag2, 6);
    for (const UstZeile& z : UstErklaerung) EXPECT_EQ(z.Zeilentext.size(), UST_TEXTBREITE);
    ust_betraege_leeren();
}

class UstBerechnung : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        ust_zeilen_aufbauen();
        ust_betraege_leeren();
    }
    void TearDown() override {
        ust_betraege_leeren();
        JahrTest::TearDown();
    }
    // An account tied to a line and column (0 column 1, 1 column 2).
    void konto(int klasse, int slot, const char* nummer, int zeile = 0, int spalte = 0) {
        konto_eintragen(klasse, slot, QString::fromLatin1(nummer));
        KontoSatz& k = Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)];
        k.UStKennung = static_cast<int16_t>(zeile);
        k.UStSpalte = static_cast<int16_t>(spalte);
    }
    // Lines 0 to 113 as {line, {column 1, column 2}}, the lines not named 0.
    static void erwarten(const std::map<int, std::pair<double, double>>& werte) {
        for (int n = 0; n < UST_ZEILEN; ++n) {
            const auto w = werte.find(n);
            const std::pair<double, double> soll = w == werte.end() ? std::pair<double, double>{0, 0} : w->second;
            EXPECT_NEAR(UstErklaerung[static_cast<size_t>(n)].Betrag1, soll.first, 1e-9) << "Zeile " << n;
            EXPECT_NEAR(UstErklaerung[static_cast<size_t>(n)].Betrag2, soll.second, 1e-9) << "Zeile " << n;
        }
    }
};

TEST_F(UstBerechnung, JedeZeileAusDenSaldenWieVonHandGerechnet) {
    konto(1, 0, "1200");         // bank, tied to nothing
    konto(8, 0, "8400", 32, 0);  // revenue at the normal rate: base
    konto(1, 1, "1776", 32, 1);  // its output tax
    konto(8, 1, "8300", 37, 0);  // revenue at the reduced rate
    konto(1, 2, "1771", 37, 1);
    konto(1, 3, "1576", 62, 1);   // input tax, debit balance
    konto(1, 4, "1577", 62, 1);   // a correction with a credit balance on the same line
    konto(1, 5, "1580", 87, 0);   // deductible later: land
    konto(1, 6, "1581", 88, 1);   // to be paid back: movables
    konto(1, 7, "1590", 112, 1);  // advance payments
    konto(4, 0, "4000", 20, 1);   // a line without amounts: adds nothing
    konto(4, 1, "4001", 60, 1);   // a computed line: its own amount is replaced
    jahr_anlegen();
    struct Buchung {
        const char* soll;
        const char* haben;
        double betrag;
    };
    const Buchung buchungen[] = {
        {"1200", "8400", 600.00}, {"1200", "8400", 400.00}, {"1200", "1776", 190.00}, {"1200", "8300", 200.00},
        {"1200", "1771", 14.00},  {"1576", "1200", 38.00},  {"1200", "1577", 5.00},   {"1580", "1200", 12.00},
        {"1581", "1200", 3.00},   {"1590", "1200", 100.00}, {"4000", "1200", 50.00},  {"4001", "1200", 77.00},
        {"8400", "1200", 0.40},  // a revenue reduction: the line takes the balance, 999.60
    };
    for (const Buchung& b : buchungen)
        ASSERT_TRUE(buchen(QStringLiteral("B1"), QStringLiteral("15.03"), QString::fromLatin1(b.soll),
                           QString::fromLatin1(b.haben), b.betrag));
    UstErklaerung[30].Betrag2 = 99;  // a leftover of an earlier computation
    ASSERT_TRUE(ust_erklaerung_berechnen());

    // By hand: the tax of lines 32 and 37 is 190 + 14 = 204 (line 60, 4001's 77 replaced);
    // the input tax 38 + 5 = 43 (each account its absolute balance); line 89 = 12 | 3;
    // 96 = 204 + 3 = 207; 101 = 207 - (43 + 12) = 152; 113 = 152 - 100 = 52.
    erwarten({
        {32, {999.60, 190}},
        {37, {200, 14}},
        {60, {0, 204}},
        {62, {0, 43}},
        {68, {0, 43}},
        {87, {12, 0}},
        {88, {0, 3}},
        {89, {12, 3}},
        {92, {0, 204}},
        {95, {0, 3}},
        {96, {0, 207}},
        {97, {0, 43}},
        {98, {0, 12}},
        {101, {0, 152}},
        {105, {0, 152}},
        {110, {0, 152}},
        {112, {0, 100}},
        {113, {0, 52}},
    });
}

TEST_F(UstBerechnung, MehrVorsteuerErgibtEinenErstattungsbetrag) {
    konto(1, 0, "1200");
    konto(1, 1, "1776", 32, 1);
    konto(1, 3, "1576", 62, 1);
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("B1"), QStringLiteral("01.02"), QStringLiteral("1200"), QStringLiteral("1776"), 19));
    ASSERT_TRUE(
        buchen(QStringLiteral("B2"), QStringLiteral("02.02"), QStringLiteral("1576"), QStringLiteral("1200"), 95));
    ASSERT_TRUE(ust_erklaerung_berechnen());
    erwarten({{32, {0, 19}},
              {60, {0, 19}},
              {62, {0, 95}},
              {68, {0, 95}},
              {92, {0, 19}},
              {96, {0, 19}},
              {97, {0, 95}},
              {101, {0, -76}},
              {105, {0, -76}},
              {110, {0, -76}},
              {113, {0, -76}}});
}

TEST_F(UstBerechnung, EineEinspaltigeZeileNimmtDenBetragInIhreSpalte) {
    // The input tax tied with the column preselected in the account window (column 1) to
    // line 62, which has column 2 only: the amount counts there, 64.00 - 9.50 to pay.
    konto(1, 0, "1200");
    konto(1, 1, "1776", 44, 1);
    konto(1, 3, "1576", 62, 0);
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("B1"), QStringLiteral("01.02"), QStringLiteral("1200"), QStringLiteral("1776"), 64));
    ASSERT_TRUE(
        buchen(QStringLiteral("B2"), QStringLiteral("02.02"), QStringLiteral("1576"), QStringLiteral("1200"), 9.5));
    ASSERT_TRUE(ust_erklaerung_berechnen());
    erwarten({{44, {0, 64}},
              {60, {0, 64}},
              {62, {0, 9.5}},
              {68, {0, 9.5}},
              {92, {0, 64}},
              {96, {0, 64}},
              {97, {0, 9.5}},
              {101, {0, 54.5}},
              {105, {0, 54.5}},
              {110, {0, 54.5}},
              {113, {0, 54.5}}});
}

TEST_F(UstBerechnung, OhneSaldendateiNurDieMeldungUndKeinTeilergebnis) {
    konto(1, 1, "1776", 32, 1);
    jahr_anlegen();
    buecherdatei_schliessen(5);
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("FSALDEN.DAT"))));
    UstErklaerung[32].Betrag2 = 19;
    EXPECT_FALSE(ust_erklaerung_berechnen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Fehler !")));
    erwarten({});
}

TEST_F(UstBerechnung, EinVonAnderemProgrammGesperrterSatzWirdGemeldet) {
    konto(1, 1, "1776", 32, 1);
    jahr_anlegen();
    Satzdatei fremd;
    fremd.oeffnen(pfad(QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE, false);
    const int nr = zellensatz(1, 1);
    const KurzeSperrwartezeit kurz;
    fremd.satz_sperren(nr, nr);
    EXPECT_FALSE(ust_erklaerung_berechnen());
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
    erwarten({});
}
