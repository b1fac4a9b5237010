// The chart of accounts lists and the sum list, printed from a small year with two small
// balance-sheet structures.
#include "listentest.h"

#include "accounts/kontenarten.h"
#include "accounts/kontenplan_druck.h"
#include "accounts/kontenplan_export.h"
#include "booking/summenliste_druck.h"
#include "printing/listenrahmen.h"

#include "druckseiten.h"

namespace {
const double SUMMENLISTE_EPS = 1e-6;

class StrukturlistenTest : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        Gliederungen = {};
        Exportkontentabelle = {};
        const char* einfach[] = {"Vermoegen", "Kasse und Bank", "Erloese", "leer"};
        const char* komplex[] = {"AKTIVA", "Umlaufvermoegen", "Ertraege", "Sonstiges", "leer"};
        zeilen_setzen(Gliederungen.gliederung[0], einfach, 4);
        zeilen_setzen(Gliederungen.gliederung[1], komplex, 5);
        Gliederungen.gliederung[1].zeilen[1].KOMMENTAR = 1;
        Gliederungen.aktive_gliederung = GLIEDERUNG_EINFACH;

        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        konto_eintragen(1, 1, QStringLiteral("1200"), QStringLiteral("BK"));
        konto_eintragen(1, 2, QStringLiteral("1300"));
        konto_eintragen(8, 0, QStringLiteral("8400"), QStringLiteral("ERL"));
        auto art = [](int klasse, int slot, int16_t einfach, int16_t komplex) {
            Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].Art1 = einfach;
            Kontentabelle[static_cast<size_t>(klasse)][static_cast<size_t>(slot)].Art3 = komplex;
        };
        art(1, 0, 1, 1);
        art(1, 1, 1, 1);
        art(1, 2, 0, 7);  // line 7 is no line of the complex structure
        art(8, 0, 2, 2);
        jahr_anlegen();
    }
    void TearDown() override {
        Gliederungen = {};
        Exportkontentabelle = {};
        ListenTest::TearDown();
    }
    static void zeilen_setzen(Gliederung& g, const char* const* texte, int n) {
        for (int i = 0; i < n; ++i) g.zeilen[static_cast<size_t>(i)].TEXT = kontenart_text(QString::fromUtf8(texte[i]));
        g.letzte_zeile = static_cast<int16_t>(n - 1);
    }
};

TEST_F(StrukturlistenTest, LongChartOfOneClass) {
    KontoSatz& k = Kontentabelle[1][0];
    k.Art2 = -1;
    k.Namen2 = text_fest(QStringLiteral("Hauptkasse"), 40);
    Kontentabelle[1][1].Unterkonto = text_fest(QStringLiteral("1000"), 5);
    STEUER_TEXT = QStringLiteral("V");
    Druck_Zeile = 1;
    kontenplan_lang_drucken(ZIEL_DRUCKER, 1);
    const auto& ops = drucker_.operationen;
    const double h = zeilenhoehe_tab();
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("Kontenplan KLASSE: 1"));
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(titel->y1, 5 * 567 - 2 * h, SUMMENLISTE_EPS);
    EXPECT_NEAR(titel->x1, 2 * 567, SUMMENLISTE_EPS);
    // Heads after an empty line; the sub-account column at 54 cm lies beyond the paper.
    const Druckoperation* konto = text_suchen(ops, QStringLiteral("Konto"));
    EXPECT_NEAR(konto->y1, titel->y1 + 2 * h, SUMMENLISTE_EPS);
    EXPECT_EQ(zeile(ops, QStringLiteral("Konto")),
              QStringList({"Konto", "Kurzz.", "Kontenbezeichnung", "USt", "Art", "Unterk."}));
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("Unterk."))->x1, 54 * 567, SUMMENLISTE_EPS);
    // Lines in slot order: number, short code, name, VAT mark, the type text of structure 0.
    EXPECT_EQ(zeile(ops, QStringLiteral("1000")), QStringList({"1000", "KA", "Konto 1000", "V", "Kasse und Bank"}));
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("1000"), QStringLiteral("V"))->x1, 10.5 * 567, SUMMENLISTE_EPS);
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("1000"), QStringLiteral("Kasse und Bank"))->x1, 11 * 567,
                SUMMENLISTE_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("Hauptkasse"))->x1, 4 * 567, SUMMENLISTE_EPS);
    // A set sub-account is printed; no VAT mark without the flag.
    EXPECT_EQ(zeile(ops, QStringLiteral("1200")), QStringList({"1200", "BK", "Konto 1200", "Kasse und Bank", "1000"}));
    EXPECT_EQ(zeile(ops, QStringLiteral("1300")), QStringList({"1300", "Konto 1300", "Vermoegen"}));
    EXPECT_EQ(text_suchen(ops, QStringLiteral("8400")), nullptr);

    // The other structure changes only the type column.
    Gliederungen.aktive_gliederung = GLIEDERUNG_KOMPLEX;
    drucker_.operationen.clear();
    kontenplan_lang_drucken(ZIEL_DRUCKER, 1);
    EXPECT_EQ(zeile(drucker_.operationen, QStringLiteral("1000")),
              QStringList({"1000", "KA", "Konto 1000", "V", "Umlaufvermoegen"}));
    EXPECT_EQ(zeile(drucker_.operationen, QStringLiteral("1300")), QStringList({"1300", "Konto 1300"}));
    STEUER_TEXT.clear();
}

TEST_F(StrukturlistenTest, EmptyClassAndShortChartRanges) {
    Druck_Linie = -1;
    kontenplan_lang_drucken(ZIEL_DRUCKER, 5);
    const auto& ops = drucker_.operationen;
    EXPECT_NE(text_suchen(ops, QStringLiteral("Kontenplan KLASSE: 5")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("1000")), nullptr);
    EXPECT_EQ(alle(Druckoperationsart::Rechteck).size(), 1);
    int senkrecht = 0;
    for (const Druckoperation& op : alle(Druckoperationsart::Linie)) senkrecht += op.x1 == op.x2;
    EXPECT_EQ(senkrecht, 6);

    // Short chart over FO_KP_VON..FO_KP_BIS in one list.
    drucker_.operationen.clear();
    kontenplan_kurz_drucken(ZIEL_DRUCKER);
    EXPECT_NE(text_suchen(drucker_.operationen, QStringLiteral("Kontenplan (Kurzliste), Klasse :0 - 8")), nullptr);
    EXPECT_NE(text_suchen(drucker_.operationen, QStringLiteral("1000")), nullptr);
    EXPECT_NE(text_suchen(drucker_.operationen, QStringLiteral("8400")), nullptr);
    EXPECT_LT(text_suchen(drucker_.operationen, QStringLiteral("1300"))->y1,
              text_suchen(drucker_.operationen, QStringLiteral("8400"))->y1);
    EXPECT_TRUE(alle(Druckoperationsart::Rechteck).isEmpty());

    DruckLayout.FO_KP_VON = 3;
    DruckLayout.FO_KP_BIS = 1;
    drucker_.operationen.clear();
    kontenplan_kurz_drucken(ZIEL_DRUCKER);
    EXPECT_NE(text_suchen(drucker_.operationen, QStringLiteral("Kontenplan (Kurzliste), Klasse :3 - 1")), nullptr);
    EXPECT_EQ(text_suchen(drucker_.operationen, QStringLiteral("1000")), nullptr);
}

TEST_F(StrukturlistenTest, LongChartBreaksWithItsLongHead) {
    for (int slot = 0; slot < 160; ++slot) konto_eintragen(3, slot, QString::number(3000 + slot));
    kontenplan_lang_drucken(ZIEL_DRUCKER, 3);
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    for (const auto& seite : s) EXPECT_NE(text_suchen(seite, QStringLiteral("Kontenplan KLASSE: 3")), nullptr);
    EXPECT_NE(text_suchen(s.last(), QStringLiteral("3159")), nullptr);

    // The export chart: the same list from its own table.
    Exportkontentabelle[4][0] = Kontentabelle[1][0];
    Exportkontentabelle[4][0].Nummer = text_fest(QStringLiteral("4711"), 5);
    drucker_.operationen.clear();
    exportkontenplan_lang_drucken(ZIEL_DRUCKER, 4);
    EXPECT_EQ(zeile(drucker_.operationen, QStringLiteral("4711")),
              QStringList({"4711", "KA", "Konto 1000", "Kasse und Bank"}));
}

TEST_F(StrukturlistenTest, SumListByStructureLine) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("05.01"), QStringLiteral("1000"), QStringLiteral("8400"), 100));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("06.01"), QStringLiteral("1200"), QStringLiteral("1000"), 40));
    ASSERT_TRUE(
        buchen(QStringLiteral("3"), QStringLiteral("07.01"), QStringLiteral("1300"), QStringLiteral("8400"), 60.5));
    summenliste_drucken(ZIEL_DRUCKER);
    const auto& ops = drucker_.operationen;
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("Summenliste 2024, Stand: ") + heute());
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(titel->x1, 2 * 567, SUMMENLISTE_EPS);
    EXPECT_NEAR(titel->y1, 5 * 567, SUMMENLISTE_EPS);
    EXPECT_EQ(titel->schrift, schrift("Arial", 8));

    // Columns measured from the table font: 35 "W", then 14 digits each.
    const Druckschrift tab = schrift("Arial", 8);
    const double p0 = schriftmetrik().textbreite(tab, QString(35, QLatin1Char('W')));
    const double z = schriftmetrik().textbreite(tab, QString(14, QLatin1Char('0')));
    EXPECT_EQ(zeile(ops, QStringLiteral("Bilanzgruppe")),
              QStringList({"Bilanzgruppe", "Summe S", "Summe H", "Saldo S", "Saldo H"}));
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("Bilanzgruppe"), QStringLiteral("Summe S"))->x1, 2 * 567 + p0, 1e-3);
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("Bilanzgruppe"), QStringLiteral("Saldo H"))->x1, 2 * 567 + p0 + 3 * z,
                1e-3);

    // Line 0 (1300): S 60.50; line 1 (1000, 1200): S 140 H 40 -> balance S 100; line 2: H 160.50;
    // line 3 without accounts: text and four empty fields.
    EXPECT_EQ(zeile(ops, QStringLiteral("Vermoegen")), QStringList({"Vermoegen", "60,50", "60,50"}));
    EXPECT_EQ(zeile(ops, QStringLiteral("Kasse und Bank")),
              QStringList({"Kasse und Bank", "140,00", "40,00", "100,00"}));
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("Kasse und Bank"), QStringLiteral("100,00"))), 2 * 567 + p0 + 3 * z,
                0.01);
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("Kasse und Bank"), QStringLiteral("40,00"))), 2 * 567 + p0 + 2 * z,
                0.01);
    const Druckoperation* erloese_h = auf_zeile(ops, QStringLiteral("Erloese"), QStringLiteral("160,50"));
    ASSERT_NE(erloese_h, nullptr);
    EXPECT_EQ(zeile(ops, QStringLiteral("Erloese")), QStringList({"Erloese", "160,50", "160,50"}));
    EXPECT_EQ(zeile(ops, QStringLiteral("leer")), QStringList({"leer"}));
    // No rules besides the title rule (help rule, off) and the rule under the heads.
    EXPECT_EQ(alle(Druckoperationsart::Linie).size(), 1);

    // The complex structure: an indented line, and 1300 on line 7 adds to no line.
    Gliederungen.aktive_gliederung = GLIEDERUNG_KOMPLEX;
    drucker_.operationen.clear();
    summenliste_drucken(ZIEL_DRUCKER);
    EXPECT_EQ(zeile(drucker_.operationen, QStringLiteral("   Umlaufvermoegen")),
              QStringList({"   Umlaufvermoegen", "140,00", "40,00", "100,00"}));
    EXPECT_EQ(zeile(drucker_.operationen, QStringLiteral("Ertraege")), QStringList({"Ertraege", "160,50", "160,50"}));
    EXPECT_EQ(zeile(drucker_.operationen, QStringLiteral("AKTIVA")), QStringList({"AKTIVA"}));

    // A larger table font moves every amount column to the right.
    DruckLayout.ZEICHEN_TAB.Groesse = 10;
    drucker_.operationen.clear();
    summenliste_drucken(ZIEL_DRUCKER);
    EXPECT_GT(auf_zeile(drucker_.operationen, QStringLiteral("Bilanzgruppe"), QStringLiteral("Summe S"))->x1,
              2 * 567 + p0 + 100);
}

TEST_F(StrukturlistenTest, SumListLinesEqualSumsAndPageBreak) {
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("05.01"), QStringLiteral("1000"), QStringLiteral("1200"), 25));
    Gliederung& g = Gliederungen.gliederung[0];
    for (int i = 4; i < 200; ++i)
        g.zeilen[static_cast<size_t>(i)].TEXT = kontenart_text(QStringLiteral("Zeile %1").arg(i));
    g.letzte_zeile = 199;
    summenliste_drucken(ZIEL_DRUCKER);
    // Equal sums: both printed, both balances empty.
    const auto s = seiten();
    EXPECT_EQ(zeile(s.first(), QStringLiteral("Kasse und Bank")), QStringList({"Kasse und Bank", "25,00", "25,00"}));
    ASSERT_GE(s.size(), 3);
    const double grenze = 16838 - 2 * 567;
    for (const auto& seite : s) {
        EXPECT_NE(text_suchen(seite, QStringLiteral("Bilanzgruppe")), nullptr);
        for (const Druckoperation& op : seite)
            if (op.art == Druckoperationsart::Text && op.text.startsWith(QStringLiteral("Zeile"))) {
                EXPECT_LE(op.y1, grenze + zeilenhoehe_tab());
            }
    }
    EXPECT_NE(text_suchen(s.last(), QStringLiteral("Zeile 199")), nullptr);
}

// The sum list prints every amount a booking takes whole with its sign into the PDF: a column
// whose widest amount needs more than its 14 digits widens, the heads after it move, and where
// the page would not hold the list the structure line's column takes only what its texts need.
// No word over another or outside the printable area; the page number clear of the heads.
class SummenlisteBetraege : public StrukturlistenTest, public ::testing::WithParamInterface<double> {};

TEST_P(SummenlisteBetraege, JederBetragGanzImPdf) {
    const double a = GetParam();
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("05.01"), QStringLiteral("1000"), QStringLiteral("8400"), a));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("06.01"), QStringLiteral("1200"), QStringLiteral("1000"), -a));
    const QString pdf = pdf_drucken_nach(QStringLiteral("summenliste.pdf"));
    summenliste_drucken(ZIEL_DRUCKER);
    const PdfDokument d = pdf_seiten_pruefen(pdf);
    ASSERT_EQ(d.seiten.size(), 1);
    // "Kasse und Bank": Soll a - a, Haben -a; "Erloese": Haben a; each balance |a|.
    QStringList erwartet{listenbetrag(-a), listenbetrag(a), listenbetrag(std::abs(a)), listenbetrag(std::abs(a))};
    erwartet.sort();
    EXPECT_EQ(pdf_betraege(d), erwartet);
    // Every amount ends left of the next head or at the last column.
    const PdfSeite& seite = d.seiten.first();
    const PdfWort* erloese = seite.wort(QStringLiteral("Erloese"));
    const PdfWort* saldo_s = seite.wort(QStringLiteral("Saldo"));
    ASSERT_TRUE(erloese && saldo_s);
    for (const PdfWort& w : seite.woerter)
        if (std::abs(w.box.top() - erloese->box.top()) < 0.5 && w.text.contains(QLatin1Char(',')) &&
            w.box.right() < saldo_s->box.right())
            EXPECT_LE(w.box.right(), saldo_s->box.left() + 0.5) << w.text.toStdString();
    pdf_fuer_druckbilder(pdf, QStringLiteral("summenliste-betraege"));
}

INSTANTIATE_TEST_SUITE_P(Betraege, SummenlisteBetraege,
                         ::testing::Values(1234.56, 999999999.99, 9999999999999.99, -9999999999999.99));

}  // namespace
