// The trial balance printed from a small year: head, columns, amounts, page breaks.
#include "listentest.h"

#include "druckseiten.h"
#include "pdfseite.h"
#include "booking/saldenliste_druck.h"
#include "printing/listenrahmen.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {
const double SALDENLISTE_DRUCK_EPS = 1e-6;

class SaldenlisteTest : public ListenTest {
protected:
    // The whole list printed into the PDF file of that name, its pages checked (no word over
    // another or outside the page) and read back.
    PdfDokument als_pdf(const QString& name) {
        const QString pdf = pdf_drucken_nach(name);
        saldenliste_drucken(ZIEL_DRUCKER, 0, 9);
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        return pdf_seiten_pruefen(pdf);
    }
    void jahr_mit_buchungen() {
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        konto_eintragen(1, 1, QStringLiteral("1200"), QStringLiteral("BK"));
        konto_eintragen(1, 2, QStringLiteral("1300"));
        konto_eintragen(8, 0, QStringLiteral("8400"), QStringLiteral("ERL"));
        jahr_anlegen();
        ASSERT_TRUE(
            buchen(QStringLiteral("1"), QStringLiteral("05.01"), QStringLiteral("1000"), QStringLiteral("8400"), 100));
        ASSERT_TRUE(
            buchen(QStringLiteral("2"), QStringLiteral("10.02"), QStringLiteral("1200"), QStringLiteral("1000"), 30.5));
        ASSERT_TRUE(
            buchen(QStringLiteral("3"), QStringLiteral("11.02"), QStringLiteral("1300"), QStringLiteral("1200"), 30.5));
        ASSERT_TRUE(
            buchen(QStringLiteral("4"), QStringLiteral("12.03"), QStringLiteral("1000"), QStringLiteral("8400"), 0.25));
    }
};

TEST_F(SaldenlisteTest, HeadColumnsAndAmountsStandWhereTheLayoutPutsThem) {
    jahr_mit_buchungen();
    DruckLayout.Von_Tag = 1;
    DruckLayout.Von_Monat = 2;
    saldenliste_drucken(ZIEL_DRUCKER, 0, 9);
    const auto& ops = drucker_.operationen;
    ASSERT_EQ(seiten().size(), 1);

    // Title two table lines above the caption line, in the second head font.
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("Saldenliste 2024, Stand: ") + heute());
    ASSERT_NE(titel, nullptr);
    const double h = zeilenhoehe_tab();
    EXPECT_NEAR(titel->x1, 2 * 567, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(titel->y1, 5 * 567 - 2 * h, SALDENLISTE_DRUCK_EPS);
    EXPECT_EQ(titel->schrift, schrift("Arial", 8));

    // Caption line at FO_SA_KONTO_OBEN, right-aligned; numbers with their leading blank.
    const Druckoperation* jahr = text_suchen(ops, QStringLiteral("Jahressummen"));
    const Druckoperation* zeitraum = text_suchen(ops, QStringLiteral("Summen:  1. 2 -  31. 12"));
    ASSERT_TRUE(jahr && zeitraum);
    EXPECT_NEAR(jahr->y1, 5 * 567, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(ende(*jahr), 6.5 * 567, 0.01);
    EXPECT_NEAR(zeitraum->y1, 5 * 567, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(ende(*zeitraum), 11.5 * 567, 0.01);

    // Column heads on the next line; amount heads end at their columns.
    EXPECT_EQ(zeile(ops, QStringLiteral("Konto")),
              QStringList({"Konto", "Kurzz.", "Soll", "Haben", "Saldo S", "Saldo H", "Saldo S", "Saldo H"}));
    const Druckoperation* konto = text_suchen(ops, QStringLiteral("Konto"));
    EXPECT_NEAR(konto->y1, 5 * 567 + h, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("Konto"), QStringLiteral("Haben"))), 6.5 * 567, 0.01);
    // The rule under the heads spans the margins.
    const auto linien = alle(Druckoperationsart::Linie);
    ASSERT_FALSE(linien.isEmpty());
    EXPECT_NEAR(linien[0].y1, konto->y1 + h, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(linien[0].x1, 2 * 567, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(linien[0].x2, 11906 - 2 * 567, SALDENLISTE_DRUCK_EPS);

    // 1000: S 100.25, H 30.50, year balance S 69.75; period (from 1.2.) S 0.25 H 30.50 -> H 30.25.
    EXPECT_EQ(zeile(ops, QStringLiteral("1000")), QStringList({"1000", "KA", "100,25", "30,50", "69,75", "30,25"}));
    const Druckoperation* saldo = auf_zeile(ops, QStringLiteral("1000"), QStringLiteral("69,75"));
    EXPECT_NEAR(ende(*saldo), 9.5 * 567, 0.01);
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("1000"), QStringLiteral("30,25"))), 16.5 * 567, 0.01);
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("1000"), QStringLiteral("100,25"))), 4.5 * 567, 0.01);
    // 1200: equal totals -> both balances zero on the H side, printed as empty fields.
    EXPECT_EQ(zeile(ops, QStringLiteral("1200")), QStringList({"1200", "BK", "30,50", "30,50"}));
    // 8400: Haben only; a balance below one unit keeps its form ",25" nowhere here.
    EXPECT_EQ(zeile(ops, QStringLiteral("8400")), QStringList({"8400", "ERL", "100,25", "100,25", ",25"}));
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("8400"), QStringLiteral(",25"))), 16.5 * 567, 0.01);
    // Lines follow each other one table line apart, in class and slot order.
    const double y1000 = text_suchen(ops, QStringLiteral("1000"))->y1;
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("1200"))->y1, y1000 + h, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("1300"))->y1, y1000 + 2 * h, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("8400"))->y1, y1000 + 3 * h, SALDENLISTE_DRUCK_EPS);
    // The first line follows the head rule after one empty line.
    EXPECT_NEAR(y1000, linien[0].y1 + h, SALDENLISTE_DRUCK_EPS);
    // The closing plain rule from margin to margin under the last line; no total line.
    const Druckoperation& schluss = linien.last();
    EXPECT_NEAR(schluss.y1, y1000 + 4 * h, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(schluss.x1, 2 * 567, SALDENLISTE_DRUCK_EPS);
    // Help rules stay off while Druck_Linie is 0.
    EXPECT_TRUE(alle(Druckoperationsart::Rechteck).isEmpty());
    EXPECT_EQ(linien.size(), 2);
    EXPECT_EQ(drucker_.begonnen, 1);
    EXPECT_EQ(drucker_.beendet, 1);
}

TEST_F(SaldenlisteTest, ClassRangeNamesAndHelpRules) {
    jahr_mit_buchungen();
    KontoSatz& k = Kontentabelle[1][0];
    k.Namen2 = text_fest(QStringLiteral("Hauptkasse"), 40);
    k.Namen3 = QString(40, QLatin1Char(' '));
    // A free slot prints nothing, whatever its account file holds.
    Kontentabelle[1][2].Frei = 0;
    Druck_Zeile = -1;
    Druck_Linie = -1;
    saldenliste_drucken(ZIEL_DRUCKER, 1, 1);
    const auto& ops = drucker_.operationen;
    EXPECT_EQ(text_suchen(ops, QStringLiteral("8400")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("1300")), nullptr);
    const double h = zeilenhoehe_tab();
    // Names on lines of their own at the short-code column; the blank third name leaves no line.
    const Druckoperation* name1 = text_suchen(ops, QStringLiteral("Konto 1000"));
    const Druckoperation* name2 = text_suchen(ops, QStringLiteral("Hauptkasse"));
    ASSERT_TRUE(name1 && name2);
    EXPECT_NEAR(name1->x1, 1.5 * 567, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(name1->y1, text_suchen(ops, QStringLiteral("1000"))->y1 + h, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(name2->y1, name1->y1 + h, SALDENLISTE_DRUCK_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("1200"))->y1, name2->y1 + h, SALDENLISTE_DRUCK_EPS);
    // Title rule across the page, frame and six column rules at the end.
    const auto rahmen = alle(Druckoperationsart::Rechteck);
    ASSERT_EQ(rahmen.size(), 1);
    EXPECT_EQ(rahmen[0].x1, 0);
    EXPECT_EQ(rahmen[0].y1, 0);
    EXPECT_NEAR(rahmen[0].x2, 11906, SALDENLISTE_DRUCK_EPS);
    int senkrecht = 0;
    for (const Druckoperation& op : alle(Druckoperationsart::Linie)) {
        if (op.x1 != op.x2) continue;
        ++senkrecht;
        EXPECT_NEAR(op.y2, rahmen[0].y2, SALDENLISTE_DRUCK_EPS);
        EXPECT_NE(op.x1, 0.0);         // none at FO_SA_KONTO
        EXPECT_NE(op.x1, 16.5 * 567);  // none at FO_SA_SALDO2H
    }
    EXPECT_EQ(senkrecht, 6);
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("Saldenliste 2024, Stand: ") + heute());
    const auto linien = alle(Druckoperationsart::Linie);
    EXPECT_TRUE(std::any_of(linien.begin(), linien.end(), [&](const Druckoperation& l) {
        return l.x1 == 0 && std::abs(l.x2 - 11906) < SALDENLISTE_DRUCK_EPS &&
               std::abs(l.y1 - (titel->y1 + zeilenhoehe_tab())) < SALDENLISTE_DRUCK_EPS;
    }));
}

TEST_F(SaldenlisteTest, FromClassAboveToClassPrintsHeadClosingRuleAndFooter) {
    jahr_mit_buchungen();
    DruckLayout.Fusszeile = QStringLiteral("Ende der Liste");
    DruckLayout.Fusszeile_drucken = 1;
    saldenliste_drucken(ZIEL_DRUCKER, 8, 1);
    const auto& ops = drucker_.operationen;
    EXPECT_NE(text_suchen(ops, QStringLiteral("Konto")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("1000")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("8400")), nullptr);
    const Druckoperation* fuss = text_suchen(ops, QStringLiteral("Ende der Liste"));
    ASSERT_NE(fuss, nullptr);
    EXPECT_NEAR(fuss->y1, 20 * 567, SALDENLISTE_DRUCK_EPS);
    // Head rule, closing rule, footer rule.
    EXPECT_EQ(alle(Druckoperationsart::Linie).size(), 3);
}

TEST_F(SaldenlisteTest, PageBreakBeforeTheLineThatPassesTheBottomMargin) {
    for (int slot = 0; slot < 160; ++slot) konto_eintragen(2, slot, QString::number(2000 + slot));
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("01.03"), QStringLiteral("2000"), QStringLiteral("2159"), 12));
    Druck_Linie = -1;
    DruckLayout.Fusszeile = QStringLiteral("Ende der Liste");
    DruckLayout.Fusszeile_drucken = 1;
    saldenliste_drucken(ZIEL_DRUCKER, 0, 9);
    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    const double grenze = 16838 - 2 * 567;
    int konten = 0;
    for (int i = 0; i < s.size(); ++i) {
        const auto& seite = s[i];
        // Each page has its page number and its head.
        EXPECT_NE(text_suchen(seite, QStringLiteral("Seite: ") + zahl_text(i + 1)), nullptr) << i;
        EXPECT_NE(text_suchen(seite, QStringLiteral("Saldenliste 2024, Stand: ") + heute()), nullptr) << i;
        EXPECT_NE(text_suchen(seite, QStringLiteral("Jahressummen")), nullptr) << i;
        double letzte = 0;
        for (const Druckoperation& op : seite) {
            if (op.art != Druckoperationsart::Text || op.x1 != 0 || !op.text.startsWith(QLatin1Char('2'))) continue;
            ++konten;
            EXPECT_LE(op.y1, grenze + zeilenhoehe_tab());
            letzte = std::max(letzte, op.y1);
        }
        // Every page but the last is closed by its frame down to the current y and its rules.
        const auto rahmen = nur(seite, Druckoperationsart::Rechteck);
        ASSERT_EQ(rahmen.size(), 1) << i;
        EXPECT_NEAR(rahmen[0].y2, letzte + zeilenhoehe_tab(), SALDENLISTE_DRUCK_EPS) << i;
        if (i + 1 < s.size()) {
            EXPECT_GT(rahmen[0].y2, grenze) << i;
            EXPECT_EQ(text_suchen(seite, QStringLiteral("Ende der Liste")), nullptr) << i;
        }
    }
    EXPECT_EQ(konten, 160);
    EXPECT_NE(text_suchen(s.last(), QStringLiteral("Ende der Liste")), nullptr);
    EXPECT_EQ(zeile(s.last(), QStringLiteral("2159")), QStringList({"2159", "12,00", "12,00", "12,00"}));
}

// Three pages on the PDF printer, read back: heads on every page, amounts ending at their
// columns, the lines of the last page, the footer on the last page only.
TEST_F(SaldenlisteTest, ThreePagesAsPdf) {
    for (int slot = 0; slot < 160; ++slot) konto_eintragen(2, slot, QString::number(2000 + slot));
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("01.03"), QStringLiteral("2000"), QStringLiteral("2159"), 1234.56));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("02.03"), QStringLiteral("2080"), QStringLiteral("2000"), 34.56));
    DruckLayout.Fusszeile = QStringLiteral("Listenende");
    DruckLayout.Fusszeile_drucken = 1;
    const QString pdf = pdf_drucken_nach(QStringLiteral("saldenliste.pdf"));
    saldenliste_drucken(ZIEL_DRUCKER, 0, 9);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    const QString angaben = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(angaben.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << angaben.toStdString();

    const PdfDokument woerter = pdf_lesen(pdf);
    const double pt = 1.0 / 20;                   // twips to points
    const double rand = PDF_RAND_MM / 25.4 * 72;  // the PDF sheet's free edge, points
    const double h = zeilenhoehe_tab();
    for (int seite = 1; seite <= 3; ++seite) {
        SCOPED_TRACE(seite);
        const PdfWort* titel = woerter.wort(seite, QStringLiteral("Saldenliste"));
        ASSERT_NE(titel, nullptr);
        EXPECT_NEAR(titel->box.left(), 2 * 567 * pt + rand, 0.1);
        EXPECT_NEAR(titel->box.top(), (5 * 567 - 2 * h) * pt + rand, 0.1);
        const PdfWort* jahr = woerter.wort(seite, QStringLiteral("Jahressummen"));
        ASSERT_NE(jahr, nullptr);
        EXPECT_NEAR(jahr->box.right(), 6.5 * 567 * pt + rand, 0.3);
        EXPECT_NEAR(jahr->box.top(), 5 * 567 * pt + rand, 0.1);
        const PdfWort* konto = woerter.wort(seite, QStringLiteral("Konto"));
        ASSERT_NE(konto, nullptr);
        EXPECT_NEAR(konto->box.top(), (5 * 567 + h) * pt + rand, 0.1);
        EXPECT_NE(woerter.wort(seite, QString::number(seite)), nullptr);
        EXPECT_EQ(woerter.wort(seite, QStringLiteral("Listenende")) != nullptr, seite == 3);
    }
    // Account 2000 on page 1: S 1234.56, H 34.56, balance S 1200.00 at both balance pairs.
    const PdfWort* soll = woerter.wort(1, QStringLiteral("1234,56"));
    const PdfWort* haben = woerter.wort(1, QStringLiteral("34,56"));
    ASSERT_TRUE(soll && haben);
    EXPECT_NEAR(soll->box.right(), 4.5 * 567 * pt + rand, 0.3);
    EXPECT_NEAR(haben->box.right(), 6.5 * 567 * pt + rand, 0.3);
    int salden = 0;
    for (const PdfWort& w : woerter.woerter()) {
        if (w.seite != 1 || w.text != QStringLiteral("1200,00")) continue;
        ++salden;
        EXPECT_TRUE(std::abs(w.box.right() - 9.5 * 567 * pt - rand) < 0.3 ||
                    std::abs(w.box.right() - 14.5 * 567 * pt - rand) < 0.3)
            << w.box.right();
    }
    EXPECT_EQ(salden, 2);
    // The last account on the last page, its Haben total and balance at their columns.
    const PdfWort* letztes = woerter.wort(3, QStringLiteral("2159"));
    ASSERT_NE(letztes, nullptr);
    EXPECT_NEAR(letztes->box.left(), rand, 0.1);
    int auf_der_zeile = 0;
    for (const PdfWort& w : woerter.woerter())
        if (w.seite == 3 && w.text == QStringLiteral("1234,56") && std::abs(w.box.top() - letztes->box.top()) < 0.1)
            ++auf_der_zeile;
    EXPECT_EQ(auf_der_zeile, 3);
}

// With the head line and the foot line of the settings printed, the title stands below the head
// line on every page, and on the last page the closing rule and the foot line stay below the last
// account row: no word over another, the foot line's below every other word of its page.
TEST_F(SaldenlisteTest, KopfzeileUndFusszeileBleibenVonDenZeilenGetrennt) {
    for (int slot = 0; slot < 130; ++slot) konto_eintragen(2, slot, QString::number(2000 + slot));
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("01.03"), QStringLiteral("2000"), QStringLiteral("2129"), 1234.56));
    // Both lines at the places the settings give them by default.
    DruckLayoutSatz& l = DruckLayout;
    l.Kopfzeile_drucken = l.Fusszeile_drucken = 1;
    l.Kopfzeile_oben = 4;
    l.Fusszeile_oben = 20;
    l.Kopfzeile = QStringLiteral("ZELVO Buchhaltung");
    l.Fusszeile = QStringLiteral("Listenende");
    const PdfDokument d = als_pdf(QStringLiteral("saldenliste-kopf.pdf"));
    ASSERT_GE(d.seiten.size(), 2);
    for (const PdfSeite& s : d.seiten) {
        SCOPED_TRACE(s.nummer);
        const PdfWort* kopf = s.wort(QStringLiteral("Buchhaltung"));
        const PdfWort* titel = s.wort(QStringLiteral("Saldenliste"));
        ASSERT_TRUE(kopf && titel);
        EXPECT_LE(kopf->box.bottom(), titel->box.top());
    }
    const PdfSeite& letzte = d.seiten.last();
    const PdfWort* fuss = letzte.wort(QStringLiteral("Listenende"));
    ASSERT_NE(fuss, nullptr);
    for (const PdfWort& w : letzte.woerter)
        if (&w != fuss) EXPECT_LT(w.box.bottom(), fuss->box.top()) << w.text.toStdString();
    // Every account is printed, the last one too.
    bool letztes = false;
    for (const PdfSeite& s : d.seiten) letztes = letztes || s.wort(QStringLiteral("2129")) != nullptr;
    EXPECT_TRUE(letztes);
}

// The same list on the preview: each page in its own page box, framed and cleared first,
// and no printer document.
TEST_F(SaldenlisteTest, PreviewPagesGoToTheirBoxes) {
    for (int slot = 0; slot < 160; ++slot) konto_eintragen(2, slot, QString::number(2000 + slot));
    jahr_anlegen();
    Aufzeichnungsausgabe vorschau(11906, 16838);
    vorschauausgabe_setzen(&vorschau);
    saldenliste_drucken(ZIEL_BILDSCHIRM, 0, 9);
    EXPECT_EQ(drucker_.begonnen, 0);
    EXPECT_EQ(Druckzustand.Seitenzaehler, 2);
    for (int16_t box = 0; box <= 2; ++box) {
        QVector<Druckoperation> ops;
        for (const Druckoperation& op : vorschau.operationen)
            if (op.seitenbild == box) ops << op;
        ASSERT_FALSE(ops.isEmpty()) << box;
        EXPECT_EQ(ops.first().art, Druckoperationsart::SeiteLeeren) << box;
        EXPECT_NE(text_suchen(ops, QStringLiteral("Seite: ") + zahl_text(box + 1)), nullptr) << box;
        EXPECT_NE(text_suchen(ops, QStringLiteral("Saldenliste 2024, Stand: ") + heute()), nullptr) << box;
        const auto rahmen = nur(ops, Druckoperationsart::Rechteck);
        ASSERT_FALSE(rahmen.isEmpty()) << box;
        EXPECT_NEAR(rahmen.first().y2, 16838, SALDENLISTE_DRUCK_EPS) << box;  // the outline of the sheet
    }
    bool letzte = false;
    for (const Druckoperation& op : vorschau.operationen)
        if (op.text == QStringLiteral("2159")) letzte = op.seitenbild == 2;
    EXPECT_TRUE(letzte);
    vorschauausgabe_setzen(nullptr);
}

// Every amount a booking takes is printed whole with its sign into the PDF: where two
// neighbouring amounts would meet, the later columns move right with their heads and rules;
// with ordinary amounts every column stays where the layout puts it. No word stands over
// another or outside the printable area.
class SaldenlisteBetraege : public SaldenlisteTest, public ::testing::WithParamInterface<double> {};

TEST_P(SaldenlisteBetraege, JederBetragGanzUnterSeinemKopfImPdf) {
    const double a = GetParam();
    konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
    konto_eintragen(1, 1, QStringLiteral("1200"), QStringLiteral("BK"));
    konto_eintragen(1, 2, QStringLiteral("1300"));
    konto_eintragen(8, 0, QStringLiteral("8400"), QStringLiteral("ERL"));
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("1"), QStringLiteral("05.01"), QStringLiteral("1000"), QStringLiteral("8400"), a));
    ASSERT_TRUE(
        buchen(QStringLiteral("2"), QStringLiteral("10.02"), QStringLiteral("8400"), QStringLiteral("1000"), a));
    ASSERT_TRUE(
        buchen(QStringLiteral("3"), QStringLiteral("11.02"), QStringLiteral("1200"), QStringLiteral("1300"), a));
    DruckLayout.Von_Tag = 1;
    DruckLayout.Von_Monat = 2;
    const PdfDokument d = als_pdf(QStringLiteral("saldenliste.pdf"));
    ASSERT_EQ(d.seiten.size(), 1);

    // 1000 and 8400: a on both sides, the year balanced, the period's balance a on one side;
    // 1200 and 1300: a on one side and both balances. Totals keep their sign, balances are
    // printed without it on the side they fall to.
    const QString summe = listenbetrag(a), saldo = listenbetrag(std::abs(a));
    QStringList erwartet;
    for (int i = 0; i < 6; ++i) erwartet << summe << saldo;
    erwartet.sort();
    EXPECT_EQ(pdf_betraege(d), erwartet);

    // Each total ends where its head ends; with ordinary amounts that is the layout's place.
    const PdfSeite& seite = d.seiten.first();
    const PdfWort* konto = seite.wort(QStringLiteral("1000"));
    ASSERT_NE(konto, nullptr);
    QList<PdfWort> zeile;
    for (const PdfWort& w : seite.woerter)
        if (std::abs(w.box.top() - konto->box.top()) < 0.5 && w.text != konto->text && w.text != QStringLiteral("KA"))
            zeile << w;
    std::sort(zeile.begin(), zeile.end(),
              [](const PdfWort& x, const PdfWort& y) { return x.box.left() < y.box.left(); });
    ASSERT_EQ(zeile.size(), 3);
    const double rand = PDF_RAND_MM / 25.4 * 72;
    const auto kopf_ende = [&seite](const QString& kopf) {
        const PdfWort* w = seite.wort(kopf);
        return w ? w->box.right() : -1.0;
    };
    EXPECT_NEAR(zeile[0].box.right(), kopf_ende(QStringLiteral("Soll")), 0.3);
    EXPECT_NEAR(zeile[1].box.right(), kopf_ende(QStringLiteral("Haben")), 0.3);
    if (std::abs(a) < 1e6) {
        EXPECT_NEAR(zeile[0].box.right(), 4.5 * 567 / 20.0 + rand, 0.3);
        EXPECT_NEAR(zeile[1].box.right(), 6.5 * 567 / 20.0 + rand, 0.3);
        EXPECT_NEAR(zeile[2].box.right(), 16.5 * 567 / 20.0 + rand, 0.3);
    }
    pdf_fuer_druckbilder(programmordner() + QStringLiteral("saldenliste.pdf"), QStringLiteral("saldenliste-betraege"));
}

INSTANTIATE_TEST_SUITE_P(Betraege, SaldenlisteBetraege,
                         ::testing::Values(1234.56, 999999999.99, 9999999999999.99, -9999999999999.99));

}  // namespace
