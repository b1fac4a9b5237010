// The prints of the depreciation list and of a month's budget.
#include "listentest.h"

#include "druckseiten.h"

#include "books/afaplan.h"
#include "books/nebendateien.h"
#include "foundation/formate.h"
#include "lists/afaliste_druck.h"
#include "lists/budgetliste_druck.h"
#include "printing/listenrahmen.h"
#include "books/budgetsummen.h"
#include "platform/geld.h"

#include <cstdint>
#include <random>

namespace {

AfaSatz anlage(const QString& name, double wert, int jahre, int methode, double prozent, double dm) {
    AfaSatz s;
    s.Objekt = text_fest(name, 40);
    s.Anschaffungstag = double(tagnummer(QDate(2023, 7, 1)));
    s.Anschaffungswert = wert;
    s.Laufzeit = int16_t(jahre);
    s.Methode = int16_t(methode);
    s.SatzProzent = prozent;
    s.SatzDM = dm;
    return s;
}

BudgetSatz budgetzeile(const QString& konto, const QString& kurz, double soll, double ist, const QString& t1,
                       const QString& t2 = {}, const QString& t3 = {}) {
    BudgetSatz s;
    s.Konto = text_fest(konto, 5);
    s.Kurzzeichen = text_fest(kurz, 5);
    s.BetragSoll = soll;
    s.BetragIst = ist;
    s.Text1 = text_fest(t1, 40);
    s.Text2 = text_fest(t2, 40);
    s.Text3 = text_fest(t3, 40);
    return s;
}

}  // namespace

class AfalisteDruck : public ListenTest {
protected:
    void TearDown() override {
        Afaliste.fill(AfaSatz{});
        Afa_Letzter = 0;
        ListenTest::TearDown();
    }
    QStringList zeilen() const {
        QStringList r;
        for (const QString& t : texte(drucker_.operationen)) r << rechts_trimmen(t);
        return r;
    }
};

TEST_F(AfalisteDruck, ZweiZeilenJeAnlageOhneFolgezeilen) {
    Afaliste[1] = anlage(QStringLiteral("Bagger"), 1000, 2, 1, 10, 0);
    Afaliste[2] = anlage(QStringLiteral("PKW"), 600, 3, 0, 0, 250);
    Afa_Letzter = 2;
    afaliste_drucken(ZIEL_DRUCKER);
    const QStringList z = zeilen();
    EXPECT_TRUE(z.contains(QStringLiteral("Abschreibungsliste 2024, Stand: ") + heute()));
    EXPECT_TRUE(z.contains(QStringLiteral("Bez.")));
    const qsizetype b = z.indexOf(QStringLiteral("Bagger"));
    ASSERT_GE(b, 0);
    EXPECT_EQ(z[b + 1], QStringLiteral("          Anschaffungsdatum: 01.07.2023 AFA-Satz:10,00 %"));
    EXPECT_EQ(z[b + 2], QStringLiteral("PKW"));
    EXPECT_EQ(z[b + 3], QStringLiteral("          Anschaffungsdatum: 01.07.2023 AFA-Satz:      %"));
    EXPECT_FALSE(z.join('|').contains(QStringLiteral("Jahr")));
    // Printed at the left margin.
    EXPECT_NEAR(text_suchen(drucker_.operationen, text_fest(QStringLiteral("PKW"), 40))->x1,
                DruckLayout.Rand_links * 567, 1e-6);
}

TEST_F(AfalisteDruck, PlanJahrFuerJahrMitFolgezeilen) {
    Druck_Zeile = 1;
    Afaliste[1] = anlage(QStringLiteral("Bagger"), 1000, 2, 1, 10, 0);
    Afaliste[2] = anlage(QStringLiteral("PKW"), 600, 3, 0, 0, 250);
    Afaliste[3] = anlage(QStringLiteral("Zelt"), 100, 0, 0, 0, 50);
    Afaliste[4] = anlage(QStringLiteral("Fremd"), 100, 2, 7, 0, 50);
    Afa_Letzter = 4;
    afaliste_drucken(ZIEL_DRUCKER);
    const QStringList z = zeilen();
    const QString kopf = QStringLiteral("          Jahr        AB          AFA          EB");
    const QString striche = QString(10, ' ') + QString(45, '-');
    const qsizetype b = z.indexOf(QStringLiteral("Bagger"));
    ASSERT_GE(b, 0);
    EXPECT_EQ(z.mid(b + 2, 4),
              QStringList({kopf, striche, QStringLiteral("             1        1000,00       100,00       900,00"),
                           QStringLiteral("             2         900,00        90,00       810,00")}));
    // A fixed amount beyond the value: negative closing values; a closing value of 0 is empty.
    const qsizetype p = z.indexOf(QStringLiteral("PKW"));
    EXPECT_EQ(z.mid(p + 4, 3),
              QStringList({QStringLiteral("             1         600,00       250,00       350,00"),
                           QStringLiteral("             2         350,00       250,00       100,00"),
                           QStringLiteral("             3         100,00       250,00      -150,00")}));
    // No useful life: the head and the dashes, no year.
    const qsizetype t = z.indexOf(QStringLiteral("Zelt"));
    EXPECT_EQ(z.mid(t + 2, 3), QStringList({kopf, striche, QStringLiteral("Fremd")}));
    // An unknown kind: linear, as the list window takes it.
    const qsizetype f = z.indexOf(QStringLiteral("Fremd"));
    EXPECT_EQ(z.mid(f + 4, 2), QStringList({QStringLiteral("             1         100,00        50,00        50,00"),
                                            QStringLiteral("             2          50,00        50,00")}));
}

TEST_F(AfalisteDruck, SeitenumbruchMitKopf) {
    Druck_Zeile = 1;
    Druck_Linie = -1;
    for (int i = 1; i <= 20; ++i) Afaliste[size_t(i)] = anlage(QStringLiteral("Anlage %1").arg(i), 1000, 4, 0, 0, 250);
    Afa_Letzter = 20;
    afaliste_drucken(ZIEL_DRUCKER);
    const auto s = seiten();
    ASSERT_GE(s.size(), 2);
    for (const auto& seite : s) EXPECT_TRUE(texte(seite).contains(QStringLiteral("Bez.")));
    // Each full page closed by its frame.
    EXPECT_GE(alle(Druckoperationsart::Rechteck).size(), s.size() - 1);
}

// The list prints every amount whole, with its sign, also into its PDF: a schedule's column
// whose widest amount needs more than its 13 characters widens on every line of the asset, its
// head and its rule with it; a rate wider than its 5 characters widens its line. No word stands
// over another or outside the printable area.
TEST_F(AfalisteDruck, JederBetragGanzAuchImPdf) {
    Druck_Zeile = 1;
    Afaliste[1] = anlage(QStringLiteral("Minus"), -1000000000, 1, 0, 0, 0);
    Afaliste[2] = anlage(QStringLiteral("Prozent"), 1000, 1, 1, 100, 0);
    Afaliste[3] = anlage(QStringLiteral("Riese"), 9999999999999.99, 2, 0, 0, 9999999999999.99);
    Afa_Letzter = 3;
    afaliste_drucken(ZIEL_DRUCKER);
    const QString einzug(10, ' ');
    const QString leer(13, ' ');
    const struct {
        const char* name;
        QStringList zeilen;  // from the head of the schedule on
    } faelle[] = {
        {"Minus",
         {einzug + QStringLiteral("Jahr") + QString(10, ' ') + QStringLiteral("AB") + QString(10, ' ') +
              QStringLiteral("AFA") + QString(12, ' ') + QStringLiteral("EB"),
          einzug + QString(49, '-'),
          einzug + QStringLiteral("   1   -1000000000,00") + leer + QStringLiteral(" -1000000000,00")}},
        {"Riese",
         {einzug + QStringLiteral("Jahr") + QString(12, ' ') + QStringLiteral("AB") + QString(14, ' ') +
              QStringLiteral("AFA") + QString(15, ' ') + QStringLiteral("EB"),
          einzug + QString(58, '-'), einzug + QStringLiteral("   1   9999999999999,99 9999999999999,99"),
          einzug + QStringLiteral("   2  ") + QString(17, ' ') +
              QStringLiteral(" 9999999999999,99 -9999999999999,99")}},
    };
    const QStringList z = zeilen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const qsizetype b = z.indexOf(QLatin1String(f.name));
        ASSERT_GE(b, 0);
        EXPECT_EQ(z.mid(b + 2, f.zeilen.size()), f.zeilen);
    }
    EXPECT_TRUE(z.contains(QStringLiteral("          Anschaffungsdatum: 01.07.2023 AFA-Satz: 100,00 %")));

    const QString pdf = pdf_drucken_nach(QStringLiteral("afaliste.pdf"));
    afaliste_drucken(ZIEL_DRUCKER);
    const PdfDokument d = pdf_seiten_pruefen(pdf);
    QStringList erwartet{
        QStringLiteral("-1000000000,00"),   QStringLiteral("-1000000000,00"),   QStringLiteral("100,00"),
        QStringLiteral("1000,00"),          QStringLiteral("1000,00"),          QStringLiteral("9999999999999,99"),
        QStringLiteral("9999999999999,99"), QStringLiteral("9999999999999,99"), QStringLiteral("-9999999999999,99")};
    erwartet.sort();
    EXPECT_EQ(pdf_betraege(d), erwartet);
}

// The list prints the schedule the list window shows: the same rows of afa_tabelle_berechnen,
// in cents, with the half-year rule's halved first and last years and its added year, each
// row as afa_tabellenzeilen makes it, and its PDF holds exactly these amounts (a rate of 20 %
// stands joined to its label, no amount word of its own).
TEST_F(AfalisteDruck, PlanWieImFensterAuchImPdf) {
    Druck_Zeile = 1;
    const struct {
        const char* name;
        double wert;
        int jahre, methode;
        double prozent, dm;
        bool halbjahr;
    } faelle[] = {
        {"Halbjahr linear", 1000, 4, 0, 0, 250, true},
        {"Halbjahr degressiv", 1000, 3, 1, 20, 0, true},
        {"Cent linear", 1000, 3, 0, 0, 333.335, false},
    };
    QStringList erwartet;
    int n = 0;
    for (const auto& f : faelle) {
        AfaSatz& s = Afaliste[size_t(++n)];
        s = anlage(QLatin1String(f.name), f.wert, f.jahre, f.methode, f.prozent, f.dm);
        s.Halbjahresregel = f.halbjahr ? -1 : 0;
        for (const QString& zeile : afa_tabellenzeilen(afa_tabelle_berechnen(s)))
            erwartet << zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(1);
    }
    Afa_Letzter = n;
    erwartet.sort();
    afaliste_drucken(ZIEL_DRUCKER);
    const QStringList z = zeilen();
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(faelle[i - 1].name);
        const QList<AfaJahr> tabelle = afa_tabelle_berechnen(Afaliste[size_t(i)]);
        ASSERT_EQ(tabelle.size(), faelle[i - 1].jahre + (faelle[i - 1].halbjahr ? 1 : 0));
        QStringList plan;
        for (const QString& zeile : afa_tabellenzeilen(tabelle)) plan << rechts_trimmen(QString(11, ' ') + zeile);
        const qsizetype b = z.indexOf(QLatin1String(faelle[i - 1].name));
        ASSERT_GE(b, 0);
        EXPECT_EQ(z.mid(b + 4, plan.size()), plan);
        if (i < n) EXPECT_EQ(z.value(b + 4 + plan.size()), QLatin1String(faelle[i].name));
    }
    // The first year of the half-year rule writes off half the year's amount.
    EXPECT_TRUE(z.contains(QStringLiteral("             1        1000,00       125,00       875,00")));

    const QString pdf = pdf_drucken_nach(QStringLiteral("afaplan.pdf"));
    afaliste_drucken(ZIEL_DRUCKER);
    const PdfDokument d = pdf_seiten_pruefen(pdf);
    EXPECT_EQ(pdf_betraege(d), erwartet);
    pdf_fuer_druckbilder(pdf, QStringLiteral("afaliste-plan"));
}

class BudgetlisteDruck : public ListenTest {
protected:
    void TearDown() override {
        Budgetliste.clear();
        Budget_Letzter = 0;
        ListenTest::TearDown();
    }
};

TEST_F(BudgetlisteDruck, ZeilenUndSummen) {
    Druck_Zeile = 1;
    Budgetliste = {budgetzeile({}, {}, 0, 0, {}),
                   budgetzeile(QStringLiteral("1200"), QStringLiteral("BANK"), 100, 80.5, QStringLiteral("Zinsen"),
                               QStringLiteral("zweite"), QStringLiteral("dritte")),
                   budgetzeile(QStringLiteral("8400"), {}, 0, 20, QStringLiteral("Erlöse"))};
    Budget_Letzter = 2;
    budgetliste_drucken(ZIEL_DRUCKER, QStringLiteral("Mai 2024"));
    const auto& ops = drucker_.operationen;
    EXPECT_NE(text_suchen(ops, QStringLiteral("Budget-Liste Mai 2024, Stand: ") + heute()), nullptr);
    EXPECT_EQ(zeile(ops, QStringLiteral("1200")), QStringList({"1200", "BANK", "100,00", "80,50", "Zinsen"}));
    // A planned amount of 0 is empty.
    EXPECT_EQ(zeile(ops, QStringLiteral("8400")), QStringList({"8400", "20,00", QStringLiteral("Erlöse")}));
    const Druckoperation* zinsen = text_suchen(ops, QStringLiteral("Zinsen"));
    const Druckoperation* zweite = text_suchen(ops, QStringLiteral("zweite"));
    const Druckoperation* dritte = text_suchen(ops, QStringLiteral("dritte"));
    ASSERT_TRUE(zinsen && zweite && dritte);
    EXPECT_NEAR(zweite->x1, zinsen->x1, 1e-6);
    EXPECT_GT(dritte->y1, zweite->y1);
    // Columns measured in the table font: Soll ends at p2, Ist at p3, the text at p3 + 100.
    const Druckschrift tab = text_suchen(ops, QStringLiteral("1200"))->schrift;
    const double w6 = schriftmetrik().textbreite(tab, QString(6, 'W'));
    const double n14 = schriftmetrik().textbreite(tab, QString(14, '0'));
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("BANK"))->x1, w6, 0.01);
    EXPECT_NEAR(ende(*text_suchen(ops, QStringLiteral("100,00"))), 2 * w6 + n14, 0.01);
    EXPECT_NEAR(ende(*text_suchen(ops, QStringLiteral("80,50"))), 2 * w6 + 2 * n14, 0.01);
    EXPECT_NEAR(zinsen->x1, 2 * w6 + 2 * n14 + 100, 0.01);
    // The sums of all lines below a rule.
    const QStringList summen = zeile(ops, QStringLiteral("100,50"));
    EXPECT_EQ(summen, QStringList({"100,00", "100,50"}));
    EXPECT_GT(text_suchen(ops, QStringLiteral("100,50"))->y1, dritte->y1);
    EXPECT_FALSE(alle(Druckoperationsart::Linie).isEmpty());
}

TEST_F(BudgetlisteDruck, OhneZeilenKopfUndNullsummen) {
    Budgetliste = {budgetzeile({}, {}, 0, 0, {})};
    Budget_Letzter = 0;
    budgetliste_drucken(ZIEL_DRUCKER, QStringLiteral("Januar 2024"));
    const QStringList t = texte(drucker_.operationen);
    for (const char* k : {"Konto", "Kurzz.", "Soll", "Ist", "Text"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(k))) << k;
    // Zero sums are shown (as the display form writes a zero).
    EXPECT_EQ(t.count(betrag_formatieren(0.0, 0, -1, -1, 2)), 2);
}

// The budget list prints every amount a box takes whole with its sign into the PDF, the sums
// too: an amount column whose widest amount needs more than its 14 digits widens, and the
// heads and the text after it move with it. No word over another or outside the page; the
// page number above the heads.
class BudgetlisteBetraege : public BudgetlisteDruck, public ::testing::WithParamInterface<double> {};

TEST_P(BudgetlisteBetraege, JederBetragGanzImPdf) {
    const double a = GetParam();
    Budgetliste = {budgetzeile({}, {}, 0, 0, {}),
                   budgetzeile(QStringLiteral("1200"), QStringLiteral("BANK"), a, -a, QStringLiteral("Zinsen")),
                   budgetzeile(QStringLiteral("8400"), {}, -1, 1, QStringLiteral("Erlöse"))};
    Budget_Letzter = 2;
    const QString pdf = pdf_drucken_nach(QStringLiteral("budget.pdf"));
    budgetliste_drucken(ZIEL_DRUCKER, QStringLiteral("Mai 2024"));
    const PdfDokument d = pdf_seiten_pruefen(pdf);
    ASSERT_EQ(d.seiten.size(), 1);
    // The lines, then the sums a - 1 and 1 - a.
    QStringList erwartet{listenbetrag(a), listenbetrag(-a),    listenbetrag(-1),
                         listenbetrag(1), listenbetrag(a - 1), listenbetrag(1 - a)};
    erwartet.sort();
    EXPECT_EQ(pdf_betraege(d), erwartet);
    // Each head begins right of the amounts of the column before it.
    const PdfSeite& seite = d.seiten.first();
    const PdfWort* ist = seite.wort(QStringLiteral("Ist"));
    const PdfWort* text = seite.wort(QStringLiteral("Text"));
    const PdfWort* zinsen = seite.wort(QStringLiteral("Zinsen"));
    ASSERT_TRUE(ist && text && zinsen);
    const PdfWort* soll_betrag = nullptr;
    const PdfWort* ist_betrag = nullptr;
    for (const PdfWort& w : seite.woerter)
        if (std::abs(w.box.top() - zinsen->box.top()) < 0.5 && w.text.contains(QLatin1Char(',')))
            (soll_betrag ? ist_betrag : soll_betrag) = &w;
    ASSERT_TRUE(soll_betrag && ist_betrag);
    EXPECT_GE(ist->box.left(), soll_betrag->box.right() - 0.5);
    EXPECT_GE(text->box.left(), ist_betrag->box.right());
    EXPECT_GE(zinsen->box.left(), ist_betrag->box.right());
    // The page number stands wholly above the heads, clear of the rule beneath them.
    const PdfWort* seitenzahl = seite.wort(QStringLiteral("Seite:"));
    const PdfWort* konto = seite.wort(QStringLiteral("Konto"));
    ASSERT_TRUE(seitenzahl && konto);
    EXPECT_LE(seitenzahl->box.bottom(), konto->box.top());
    pdf_fuer_druckbilder(pdf, QStringLiteral("budgetliste-betraege"));
}

INSTANTIATE_TEST_SUITE_P(Betraege, BudgetlisteBetraege,
                         ::testing::Values(1234.56, 999999999.99, 9999999999999.99, -9999999999999.99));

// The sums of the budget list are added in whole cents: 999.999.999.999,99 and 3.000 entries of
// 0,01 sum to 1.000.000.000.029,99, and seeded amounts up to the limit, read back from the PDF,
// give the sums of their cents.
TEST_F(BudgetlisteDruck, SummenAufDenCent) {
    Budgetliste = {budgetzeile({}, {}, 0, 0, {}),
                   budgetzeile(QStringLiteral("1200"), {}, 999999999999.99, -999999999999.99, {})};
    for (int i = 0; i < 3000; ++i) Budgetliste << budgetzeile(QStringLiteral("1200"), {}, 0.01, 0.02, {});
    Budget_Letzter = int16_t(Budgetliste.size() - 1);
    budgetliste_drucken(ZIEL_DRUCKER, QStringLiteral("Mai 2024"));
    const QStringList t = texte(drucker_.operationen);
    EXPECT_TRUE(t.contains(listenform_aus_cent(100000000002999))) << t.mid(t.size() - 8).join(u'|').toStdString();
    EXPECT_TRUE(t.contains(listenform_aus_cent(-99999999993999)));
    EXPECT_EQ(budget_summen().Soll.cent(), 100000000002999);

    std::mt19937_64 zufall(13801);
    std::uniform_int_distribution<int64_t> cent(-GELD_HOECHSTENS_CENT / 12, GELD_HOECHSTENS_CENT / 12);
    for (int lauf = 0; lauf < 3; ++lauf) {
        SCOPED_TRACE(lauf);
        Budgetliste = {budgetzeile({}, {}, 0, 0, {})};
        QStringList erwartet;
        int64_t soll = 0, ist = 0;
        for (int i = 0; i < 12; ++i) {
            const int64_t s = cent(zufall), j = cent(zufall);
            Budgetliste << budgetzeile(QStringLiteral("1200"), {}, Geld::aus_cent(s).wert(), Geld::aus_cent(j).wert(),
                                       {});
            soll += s;
            ist += j;
            erwartet << listenform_aus_cent(s) << listenform_aus_cent(j);
        }
        erwartet << listenform_aus_cent(soll) << listenform_aus_cent(ist);
        erwartet.sort();
        Budget_Letzter = int16_t(Budgetliste.size() - 1);
        const QString pdf = pdf_drucken_nach(QStringLiteral("budget%1.pdf").arg(lauf));
        budgetliste_drucken(ZIEL_DRUCKER, QStringLiteral("Mai 2024"));
        EXPECT_EQ(pdf_betraege(pdf_seiten_pruefen(pdf)), erwartet);
    }
}
