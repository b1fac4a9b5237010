// The month statement and the overall overview printed on the recording printer: the twelve
// month lines and their columns, the loss under "Verlust", the year's title; the account
// lines with their month amounts and the sum line, the same twice; the rules by Druck_Linie.
#include "abschlussjahr.h"
#include "listentest.h"

#include "closing/erfolgsauswertung.h"
#include "closing/monatsabschluss.h"
#include "closing/monatsabschluss_druck.h"
#include "foundation/formate.h"
#include "printing/listenrahmen.h"

#include "druckseiten.h"

namespace {

class Monatsdruck : public AbschlussJahrAuf<ListenTest> {
protected:
    void SetUp() override {
        AbschlussJahrAuf<ListenTest>::SetUp();
        monatsnamen_vorbelegen();
        Monatstabelle = {};
        Monatstabelle_Jahr.clear();
    }
    void TearDown() override {
        Monatstabelle = {};
        Monatstabelle_Jahr.clear();
        for (auto& m : Erfolgsuebersicht) m.fill(0);
        AbschlussJahrAuf<ListenTest>::TearDown();
    }
    QStringList alle_texte() const { return texte(drucker_.operationen); }
    // The column ends the lists measure: eleven "N", then `stellen` "0" per column.
    double spaltenende(int k, int stellen) const {
        const Druckschrift tab = schrift("Arial", 8);
        return DruckLayout.Rand_links * 567 + schriftmetrik().textbreite(tab, QStringLiteral("NNNNNNNNNNN")) +
               k * schriftmetrik().textbreite(tab, QString(stellen, QLatin1Char('0')));
    }
    int linien() const { return alle(Druckoperationsart::Linie).size() + alle(Druckoperationsart::Rechteck).size(); }
};

TEST_F(Monatsdruck, MonatsaufstellungZwoelfZeilenOhneJahreszeile) {
    Monatstabelle[0] = monatszeile_bilden(Geld::aus_wert(999999), Geld::aus_wert(1), QStringLiteral("01.01.2025"));
    Monatstabelle[3] = monatszeile_bilden(Geld::aus_wert(100), Geld::aus_wert(5000), QStringLiteral("01.04.2024"));
    Monatstabelle[4] = monatszeile_bilden(Geld::aus_wert(2500), Geld::aus_wert(0), QStringLiteral("01.05.2024"));
    Monatstabelle_Jahr = QStringLiteral("2023");
    monatsaufstellung_drucken(ZIEL_DRUCKER);
    const QStringList t = alle_texte();
    // The title names the year the rows belong to.
    EXPECT_TRUE(t.contains(QStringLiteral("Monatsabschluß: Monatsaufstellung: 2023, Stand: ") + heute()));
    for (const char* kopf : {"Monat", "Aufwand", "Ertrag", "Verlust", "Gewinn"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(kopf)));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(t.count(Monatsnamen[m]), 1) << m;
    EXPECT_FALSE(t.contains(QStringLiteral("999999,00")));
    // March: profit under "Gewinn"; April: the loss under "Verlust" and nothing under "Gewinn".
    QStringList maerz = zeile(drucker_.operationen, QStringLiteral("März"));
    maerz.removeAll(QString());
    EXPECT_EQ(maerz, QStringList({QStringLiteral("März"), QStringLiteral("100,00"), QStringLiteral("5000,00"),
                                  QStringLiteral("4900,00")}));
    const Druckoperation* gewinn = auf_zeile(drucker_.operationen, QStringLiteral("März"), QStringLiteral("4900,00"));
    ASSERT_NE(gewinn, nullptr);
    EXPECT_NEAR(ende(*gewinn), spaltenende(4, 14), 1);
    const Druckoperation* verlust = auf_zeile(drucker_.operationen, QStringLiteral("April"), QStringLiteral("2500,00"));
    ASSERT_NE(verlust, nullptr);
    QList<double> enden;
    for (const Druckoperation& op : drucker_.operationen)
        if (op.art == Druckoperationsart::Text && op.text == QStringLiteral("2500,00")) enden << ende(op);
    ASSERT_EQ(enden.size(), 2);  // Aufwand and Verlust of April
    EXPECT_NEAR(enden[0], spaltenende(1, 14), 1);
    EXPECT_NEAR(enden[1], spaltenende(3, 14), 1);
    // An empty month prints its name and empty amounts.
    EXPECT_EQ(zeile(drucker_.operationen, QStringLiteral("Juli")).first(), QStringLiteral("Juli"));
    EXPECT_FALSE(zeile(drucker_.operationen, QStringLiteral("Juli")).mid(1).join(QString()).contains(QLatin1Char(',')));
    // Without help rules only the rule under the column heads.
    EXPECT_EQ(linien(), 1);
    drucker_.operationen.clear();
    Druck_Linie = -1;
    monatsaufstellung_drucken(ZIEL_DRUCKER);
    EXPECT_GT(linien(), 1);
}

TEST_F(Monatsdruck, GesamtuebersichtKontenzeilenUndSummeZweimalGleich) {
    jahr_buchen();
    ASSERT_TRUE(buchen("10", "20.03", "4000", "1200", 100));
    const int n = erfolgsuebersicht_fuellen();
    ASSERT_EQ(n, 3);
    gesamtuebersicht_drucken(ZIEL_DRUCKER);
    const auto erster = drucker_.operationen;
    const QStringList t = alle_texte();
    EXPECT_TRUE(t.contains(QStringLiteral("Monatsabschluß: Gesamtübersicht : 2024, Stand: ") + heute()));
    EXPECT_TRUE(t.contains(QStringLiteral("Dezember")));
    QStringList konto = zeile(erster, QStringLiteral("4000  WE"));
    konto.removeAll(QString());
    EXPECT_EQ(konto, QStringList({QStringLiteral("4000  WE"), QStringLiteral("-100,00"), QStringLiteral("-2500,00")}));
    QStringList summe = zeile(erster, QStringLiteral("Summe"));
    summe.removeAll(QString());
    EXPECT_EQ(summe, QStringList({QStringLiteral("Summe"), QStringLiteral("4900,00"), QStringLiteral("-2500,00")}));
    // April's amount ends at the end of the fourth month column.
    const Druckoperation* april = auf_zeile(erster, QStringLiteral("4000  WE"), QStringLiteral("-2500,00"));
    ASSERT_NE(april, nullptr);
    EXPECT_NEAR(ende(*april), spaltenende(4, 13), 1);
    // The rules under the head row and above the sum stay without help rules.
    EXPECT_EQ(linien(), 2);

    drucker_.operationen.clear();
    gesamtuebersicht_drucken(ZIEL_DRUCKER);
    EXPECT_EQ(texte(drucker_.operationen), texte(erster));
}

// The month statement and the overall overview print every amount whole with its sign into
// the PDF: an amount column whose widest amount needs more than its digits widens, the heads
// after it move, and no word stands over another; the month statement stays on its portrait
// page. The overview is the wide printout the program announces for A3 or landscape paper: on
// landscape A4 it stays within the printable area with the amount in every month, up to the
// booking box's bound.
class MonatsdruckBetraege : public Monatsdruck, public ::testing::WithParamInterface<double> {
protected:
    static QStringList gedruckte(std::initializer_list<double> werte) {
        QStringList r;
        for (const double w : werte)
            if (!listenbetrag(w).isEmpty()) r << listenbetrag(w);
        return r;
    }
};

TEST_P(MonatsdruckBetraege, JederBetragGanzImPdf) {
    const double a = GetParam();
    Monatstabelle[1] = monatszeile_bilden(Geld::aus_wert(a), Geld::aus_wert(0), QStringLiteral("31.01.2024"));
    Monatstabelle[2] = monatszeile_bilden(Geld::aus_wert(0), Geld::aus_wert(a), QStringLiteral("29.02.2024"));
    Monatstabelle[3] = monatszeile_bilden(Geld::aus_wert(a), Geld::aus_wert(a), QStringLiteral("31.03.2024"));
    Monatstabelle[4] = monatszeile_bilden(Geld::aus_wert(a), Geld::aus_wert(1), QStringLiteral("30.04.2024"));
    QStringList erwartet;
    for (int m = 1; m <= 12; ++m) {
        const MonatsabschlussSatz& z = Monatstabelle[size_t(m)];
        erwartet << gedruckte({z.SummeSoll, z.SummeHaben, z.SaldoSoll, z.SaldoHaben});
    }
    erwartet.sort();
    {
        SCOPED_TRACE("Monatsaufstellung");
        const QString pdf = pdf_drucken_nach(QStringLiteral("monat.pdf"));
        monatsaufstellung_drucken(ZIEL_DRUCKER);
        const PdfDokument d = pdf_seiten_pruefen(pdf);
        EXPECT_EQ(pdf_betraege(d), erwartet);
        pdf_fuer_druckbilder(pdf, QStringLiteral("monatsaufstellung-betraege"));
    }

    jahr_buchen();
    // The amount in every month, December's column the last on the sheet: 4000 in the first
    // half year, 8400 in the second, on the debit and the credit side by turns and against
    // four balance accounts, so that no side of an account passes what the balance file keeps.
    for (int m = 1; m <= 12; ++m) {
        const char* konto = m <= 6 ? "4000" : "8400";
        const char* gegen = m % 2 ? (m <= 6 ? "1200" : "1000") : (m <= 6 ? "1400" : "1600");
        const QByteArray datum = QStringLiteral("20.%1").arg(m, 2, 10, QLatin1Char('0')).toLatin1();
        ASSERT_TRUE(buchen(QByteArray::number(9 + m).constData(), datum.constData(), m % 2 ? konto : gegen,
                           m % 2 ? gegen : konto, a));
    }
    const int n = erfolgsuebersicht_fuellen();
    ASSERT_GT(n, 0);
    erwartet.clear();
    for (int m = 1; m <= 12; ++m) {
        for (int r = 1; r <= n; ++r) erwartet << gedruckte({Erfolgsuebersicht[size_t(m)][size_t(r)]});
        erwartet << gedruckte({erfolgsuebersicht_summe(m, n)});
    }
    erwartet.sort();
    {
        SCOPED_TRACE("Gesamtuebersicht");
        const QString pdf = pdf_drucken_nach(QStringLiteral("gesamt.pdf"));
        aktueller_drucker().Ausrichtung = 2;
        gesamtuebersicht_drucken(ZIEL_DRUCKER);
        const PdfDokument d = pdf_lesen(pdf);
        ASSERT_TRUE(d.gelesen());
        for (const PdfSeite& s : d.seiten) {
            EXPECT_TRUE(ueberlappungen(s).isEmpty()) << ueberlappungen(s).join(QLatin1Char('\n')).toStdString();
            const QStringList draussen = ausserhalb(s, bedruckbarer_bereich(s, PDF_RAND_PT));
            EXPECT_TRUE(draussen.isEmpty()) << draussen.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_EQ(pdf_betraege(d), erwartet);
        pdf_fuer_druckbilder(pdf, QStringLiteral("gesamtuebersicht-betraege"));
    }
}

INSTANTIATE_TEST_SUITE_P(Betraege, MonatsdruckBetraege,
                         ::testing::Values(1234.56, 999999999.99, 9999999999999.99, -9999999999999.99));

}  // namespace
