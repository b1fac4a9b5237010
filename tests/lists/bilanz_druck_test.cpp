// The balance-sheet print of a closed year: the three sides on pages of their own with
// heads, rows, subtotals, "Summen" and "Saldo"; the word under the profit-and-loss result,
// the short form with its totals, and the print as a PDF read back.
#include "abschlussjahr.h"
#include "druckseiten.h"
#include "pdfseite.h"
#include "listentest.h"

#include "closing/bilanz_druck.h"
#include "closing/jahresabschluss.h"
#include "closing/zwischenbilanz.h"
#include "foundation/zugriffscodes.h"
#include "lists/windows/Form4a.h"
#include "printing/listenrahmen.h"

#include "platform/geld.h"

#include <QFile>
#include <QPushButton>

#include <cstdint>
#include <random>

namespace {

class Bilanzdruck : public AbschlussJahrAuf<ListenTest> {
protected:
    // Closes the fixture year; with a loss when verlust.
    void abschliessen(bool verlust) {
        jahr_buchen();
        if (verlust) {
            ASSERT_TRUE(buchen("10", "30.06", "4000", "1200", 6000));
        }
        ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
        Schlusssalden = {};  // the print reads the file
        meldungen_.leeren();
    }
    static const Druckoperation* auf(const QVector<Druckoperation>& seite, const char* zeilentext, const char* text) {
        return auf_zeile(seite, QString::fromUtf8(zeilentext), QString::fromUtf8(text));
    }
};

TEST_F(Bilanzdruck, JahresabschlussDreiSeiten) {
    abschliessen(false);
    bilanz_drucken(ZIEL_DRUCKER, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    const char* titel[] = {"AKTIV-Seite", "PASSIV-Seite", "Gewinn- und Verlustrechnung"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString t = QStringLiteral("Jahresabschluß 2024: ") + QString::fromLatin1(titel[i]) +
                          QStringLiteral(", Stand: ") + heute();
        EXPECT_NE(text_suchen(s[i], t), nullptr);
        EXPECT_NE(text_suchen(s[i], QStringLiteral("Zwi-Sum.")), nullptr);
        EXPECT_NE(text_suchen(s[i], QStringLiteral("Summen")), nullptr);
        EXPECT_NE(text_suchen(s[i], QStringLiteral("Saldo")), nullptr);
    }
    // AKTIV: the account rows with short code, amount and name; the group subtotal 2 cm right
    // of its edge for an outer title; the totals.
    EXPECT_NE(auf(s[0], "        1200", "9720,00"), nullptr);
    EXPECT_NE(auf(s[0], "        1200", "BK"), nullptr);
    EXPECT_NE(auf(s[0], "        1200", "Bank"), nullptr);
    const Druckoperation* gruppe = auf(s[0], "AKTIVA", "14069,75");
    ASSERT_NE(gruppe, nullptr);
    EXPECT_NEAR(ende(*gruppe), 16 * 567 + 2 * 567, 1);
    EXPECT_EQ(zeile(s[0], QStringLiteral("Summen")), QStringList({"Summen", "14069,75", "00"}));
    EXPECT_EQ(zeile(s[0], QStringLiteral("Saldo")), QStringList({"Saldo", "14069,75"}));
    // PASSIV: credit balances in the Haben column as positive amounts.
    EXPECT_NE(auf(s[1], "        3000", "11569,75"), nullptr);
    // GuV: a profit.
    EXPECT_EQ(zeile(s[2], QStringLiteral("Summen")), QStringList({"Summen", "3430,25", "5000,00"}));
    EXPECT_EQ(zeile(s[2], QStringLiteral("Saldo")), QStringList({"Saldo", "Gewinn", "1569,75"}));
    const Druckoperation* wort = auf(s[2], "Saldo", "Gewinn");
    ASSERT_NE(wort, nullptr);
    EXPECT_NEAR(wort->x1, 3 * 567, 1);
}

TEST_F(Bilanzdruck, DasDruckmenueDrucktDenJahresabschlussNachDerZielwahl) {
    abschliessen(false);
    Zugriffsrechte.Benutzerindex = 0;
    Zugriffsrechte.Benutzer[0].Rechte.fill(-1);
    QStringList titel;
    Druckbeobachter b;
    b.druckerauswahl_zeigen = [&titel](const QString& t) {
        titel << t;
        Druckzustand.Druckwahl = 1;  // the printer
    };
    druckbeobachter_setzen(b);
    {
        listen::Form4a menue;
        QPushButton* knopf = menue.findChild<QPushButton*>(QStringLiteral("command2"));
        ASSERT_NE(knopf, nullptr);
        EXPECT_FALSE(knopf->isHidden());  // the year is closed
        knopf->click();
    }
    druckbeobachter_setzen({});
    EXPECT_EQ(titel, QStringList{QStringLiteral("Ausdruck des Jahresabschlusses ...")});
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // The sheet as the closing left it in ABSCHLUS.SBK, read anew for the print.
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    EXPECT_NE(text_suchen(s[0], QStringLiteral("Jahresabschluß 2024: AKTIV-Seite, Stand: ") + heute()), nullptr);
    EXPECT_NE(auf(s[0], "        1200", "9720,00"), nullptr);
    EXPECT_EQ(zeile(s[2], QStringLiteral("Saldo")), QStringList({"Saldo", "Gewinn", "1569,75"}));
}

TEST_F(Bilanzdruck, VerlustWirdAlsVerlustGedruckt) {
    abschliessen(true);
    bilanz_drucken(ZIEL_DRUCKER, 0);
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    EXPECT_EQ(zeile(s[2], QStringLiteral("Saldo")), QStringList({"Saldo", "Verlust", "4430,25"}));
    EXPECT_EQ(text_suchen(s[2], QStringLiteral("Gewinn")), nullptr);
    // The interim sheet has the revenues in the left column.
    EXPECT_STREQ(bilanz_ergebniswort(0, Geld::aus_cent(943025), Geld::aus_cent(500000)), "Verlust");
    EXPECT_STREQ(bilanz_ergebniswort(1, Geld::aus_cent(943025), Geld::aus_cent(500000)), "Gewinn");
    EXPECT_STREQ(bilanz_ergebniswort(0, Geld::aus_cent(500), Geld::aus_cent(500)), "");
}

TEST_F(Bilanzdruck, ZwischenbilanzAusDerZwischentabelle) {
    jahr_buchen();
    zwischenbilanz_rechnen();
    meldungen_.leeren();
    bilanz_drucken(ZIEL_DRUCKER, 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    EXPECT_NE(text_suchen(s[0], QStringLiteral("Zwischenbilanz 2024: AKTIV-Seite, Stand: ") + heute()), nullptr);
    // Debit balances in the Haben column, short code and name on every row, the interim's own result row.
    EXPECT_EQ(zeile(s[0], QStringLiteral("        1200")), QStringList({"        1200", "Bank", "9720,00", "BK"}));
    EXPECT_EQ(zeile(s[0], QStringLiteral("Summen")), QStringList({"Summen", "00", "14069,75"}));
    EXPECT_NE(auf(s[2], "Gewinn", "1569,75"), nullptr);
    EXPECT_EQ(zeile(s[2], QStringLiteral("Summen")), QStringList({"Summen", "5000,00", "5000,00"}));
    Zwischenbilanztabelle = ZwischenbilanztabelleSatz();
}

TEST_F(Bilanzdruck, KurzformDrucktTitelUndSummen) {
    abschliessen(false);
    DruckLayout.FO_BI_KURZ = -1;
    bilanz_drucken(ZIEL_DRUCKER, 0);
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    EXPECT_EQ(text_suchen(s[0], QStringLiteral("        1200")), nullptr);
    EXPECT_EQ(text_suchen(s[0], QStringLiteral("Bank")), nullptr);
    EXPECT_NE(text_suchen(s[0], QStringLiteral("  Umlaufvermögen")), nullptr);
    EXPECT_EQ(zeile(s[0], QStringLiteral("Summen")), QStringList({"Summen", "14069,75", "00"}));
    EXPECT_EQ(zeile(s[1], QStringLiteral("Summen")), QStringList({"Summen", "00", "14069,75"}));
    EXPECT_EQ(zeile(s[2], QStringLiteral("Saldo")), QStringList({"Saldo", "Gewinn", "1569,75"}));
}

TEST_F(Bilanzdruck, OhneAbschlussMeldungUndDieWerteDerTabelle) {
    Schlusssalden[1][20] = 12.5;
    bilanz_drucken(ZIEL_DRUCKER, 0);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen().first().text.contains(QStringLiteral("nicht finden")));
    // The table is cleared before it is read, so no stale balance is printed.
    EXPECT_EQ(text_suchen(seiten()[0], QStringLiteral("12,50")), nullptr);
}

TEST_F(Bilanzdruck, AlsPdf) {
    abschliessen(true);
    const QString pdf = pdf_drucken_nach(QStringLiteral("bilanz.pdf"));
    bilanz_drucken(ZIEL_DRUCKER, 0);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const PdfDokument woerter = pdf_lesen(pdf);
    const double rand = PDF_RAND_MM / 25.4 * 72;  // the PDF sheet's free edge, points
    ASSERT_NE(woerter.wort(1, QStringLiteral("AKTIV-Seite,")), nullptr);
    ASSERT_NE(woerter.wort(2, QStringLiteral("PASSIV-Seite,")), nullptr);
    const PdfWort* verlust = woerter.wort(3, QStringLiteral("Verlust"));
    ASSERT_NE(verlust, nullptr);
    EXPECT_NEAR(verlust->box.left(), 3 * 567 / 20.0 + rand, 0.5);
    const PdfWort* betrag = woerter.wort(3, QStringLiteral("4430,25"));
    ASSERT_NE(betrag, nullptr);
    EXPECT_NEAR(betrag->box.right(), 11 * 567 / 20.0 + rand, 0.5);  // the expenses are larger: the Soll column
    EXPECT_NEAR(betrag->box.top(), verlust->box.top(), 0.5);
    EXPECT_EQ(woerter.wort(3, QStringLiteral("Gewinn")), nullptr);
}

// The group sums and "Summen" of a side are added in whole cents, in the closing (read back
// from ABSCHLUS.SBK, which keeps every balance whole) and in the interim sheet: three accounts of
// seeded amounts up to the limit print their sum to the cent on the PDF's first page.
TEST_F(Bilanzdruck, GruppensummenAufDenCent) {
    std::mt19937_64 zufall(13803);
    std::uniform_int_distribution<int64_t> drittel(GELD_HOECHSTENS_CENT / 4, GELD_HOECHSTENS_CENT / 3);
    for (int lauf = 0; lauf < 4; ++lauf) {
        const int16_t modus = int16_t(lauf % 2);
        SCOPED_TRACE(testing::Message() << "Lauf " << lauf << ", Modus " << modus);
        const int64_t cent[3] = {drittel(zufall), drittel(zufall), drittel(zufall)};
        Schlusssalden = {};
        const int spalten_slot[3] = {0, 20, 40};  // 1000, 1200, 1400: the current assets
        for (int i = 0; i < 3; ++i) Schlusssalden[1][size_t(spalten_slot[i])] = Geld::aus_cent(cent[i]).wert();
        if (modus == 0) {
            ASSERT_TRUE(schlusssalden_schreiben());
            Schlusssalden = {};
        } else {
            zwischenbilanz_leeren();
            zwischenbilanz_berechnen();
        }
        const QString pdf = pdf_drucken_nach(QStringLiteral("bilanz%1.pdf").arg(lauf));
        bilanz_drucken(ZIEL_DRUCKER, modus);
        ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
        if (modus == 0) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Geld::aus_wert(Schlusssalden[1][size_t(spalten_slot[i])]).cent(), cent[i]) << i;
        }
        const PdfDokument d = pdf_seiten_pruefen(pdf);
        ASSERT_GE(d.seiten.size(), 3);
        PdfDokument aktiv;
        aktiv.seiten << d.seiten.first();
        const QString summe = listenform_aus_cent(cent[0] + cent[1] + cent[2]);
        const QStringList erlaubt{listenform_aus_cent(cent[0]), listenform_aus_cent(cent[1]),
                                  listenform_aus_cent(cent[2]), summe};
        const QStringList betraege = pdf_betraege(aktiv);
        for (const QString& b : erlaubt) EXPECT_TRUE(betraege.contains(b)) << b.toStdString();
        for (const QString& b : betraege) EXPECT_TRUE(erlaubt.contains(b)) << b.toStdString();
        // A group subtotal, "Summen" and "Saldo".
        EXPECT_GE(betraege.count(summe), 3) << betraege.join(u'|').toStdString();
    }
    Zwischenbilanztabelle = ZwischenbilanztabelleSatz();
}

// The interim balance sheet prints every amount a box takes whole with its sign into the PDF,
// its sums too: where the amounts of a side would meet, its later columns move right with their
// heads. No word over another or outside the printable area.
class BilanzdruckBetraege : public Bilanzdruck, public ::testing::WithParamInterface<double> {
protected:
    void TearDown() override {
        Zwischenbilanztabelle = ZwischenbilanztabelleSatz();
        Bilanzdruck::TearDown();
    }
};

TEST_P(BilanzdruckBetraege, JederBetragGanzImPdf) {
    const double a = GetParam();
    Zwischenbilanzseite& aktiv = Zwischenbilanztabelle.seiten[BILANZ_AKTIV];
    aktiv.zeilen.assign(aktiv.zeilen.size(), Bilanzzeile());
    QStringList erwartet;
    for (int r = 1; r <= 4; ++r) {
        Bilanzzeile& z = aktiv.zeilen[size_t(r)];
        z.Text = text_fest(QString(8, QLatin1Char(' ')) + QString::number(1000 + r), 45);
        z.Name = text_fest(QStringLiteral("Konto %1").arg(r), 40);
        (r % 2 ? z.Links : z.Rechts) = a;
        erwartet << listenbetrag(a);
    }
    aktiv.anzahl = 4;
    // The sums: the debit side adds the balances without their sign, the credit side with it;
    // the balance on the larger side.
    const double links = 2 * std::abs(a), rechts = 2 * a;
    erwartet << listenbetrag(links) << listenbetrag(rechts);
    if (links > rechts) erwartet << listenbetrag(links - rechts);
    erwartet.sort();
    const QString pdf = pdf_drucken_nach(QStringLiteral("zwischenbilanz.pdf"));
    bilanz_drucken(ZIEL_DRUCKER, 1);
    const PdfDokument d = pdf_seiten_pruefen(pdf);
    ASSERT_GE(d.seiten.size(), 1);
    PdfDokument erste;
    erste.seiten << d.seiten.first();
    EXPECT_EQ(pdf_betraege(erste), erwartet);
    // The Haben amounts end where their head ends.
    const PdfSeite& s = d.seiten.first();
    const PdfWort* haben = s.wort(QStringLiteral("Haben"));
    const PdfWort* konto = s.wort(QStringLiteral("1002"));
    ASSERT_TRUE(haben && konto);
    bool gefunden = false;
    for (const PdfWort& w : s.woerter)
        if (std::abs(w.box.top() - konto->box.top()) < 0.5 && w.text == listenbetrag(a)) {
            gefunden = true;
            EXPECT_NEAR(w.box.right(), haben->box.right(), 0.3);
        }
    EXPECT_TRUE(gefunden);
    pdf_fuer_druckbilder(pdf, QStringLiteral("zwischenbilanz-betraege"));
}

INSTANTIATE_TEST_SUITE_P(Betraege, BilanzdruckBetraege,
                         ::testing::Values(1234.56, 999999999.99, 9999999999999.99, -9999999999999.99));

}  // namespace
