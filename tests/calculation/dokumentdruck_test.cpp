// The printout of calculation documents: the first-page head with the kind's name, the
// column headings and their frame, the columns of each line kind and document kind, the
// closing sum block, page breaks under the following-page head, the calculation printout
// with its cost sums, copies, a preview longer than eleven pages, and the PDF read back: an
// offer's printed line totals add up to its printed net, and a quantity read with more
// decimals than its column holds prints rounded inside it.
#include "kalkulationstest.h"

#include "druckhilfe.h"
#include "pdfseite.h"
#include "steuerelemente.h"

#include "articles/artikelbefehle.h"
#include "articles/artikeluebergabe.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/dokumentdruck.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "calculation/windows/Form73.h"
#include "calculation/windows/dokumentablauf.h"
#include "calculation/worksheet/summenzeilen.h"
#include "foundation/dokumentarten.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QSet>
#include <QTableView>

#include <cmath>
#include <utility>

namespace {

constexpr double DRUCKTEST_CM = 567;

class DokumentdruckTest : public DruckTestAuf<KalkulationsTest> {
protected:
    void SetUp() override {
        DruckTestAuf<KalkulationsTest>::SetUp();
        DruckLayout.Rand_links = 2;
        DruckLayout.Rand_rechts = 1;
        DruckLayout.Rand_oben = 1;
        DruckLayout.RE_RAND_UNTEN = 2;
        DruckLayout.RE_MENGE_OBEN = 10;
        DruckLayout.RE_ME2_OBEN = 3;
        DruckLayout.RE_AB_DRUCKEN = 0;
        DruckLayout.RE_ab_Seite2_drucken = 0;
        DruckLayout.RE_AR_DRUCKEN = 0;
        DruckLayout.RE_RE_LINKS = 2;
        DruckLayout.RE_RE_OBEN = 8;
        DruckLayout.RE_OBJEKT_LINKS = 2;
        DruckLayout.RE_OBJEKT_OBEN = 7;
        DruckLayout.RE_PROJEKT_LINKS = 10;
        DruckLayout.RE_PROJEKT_OBEN = 7;
        DruckLayout.RE_TIT_LINKS = 1.5;
        DruckLayout.RE_POS_LINKS = 2;
        DruckLayout.RE_AR_LINKS = 2;
        DruckLayout.RE_MENGE_LINKS = 5;
        DruckLayout.RE_MEEINH_LINKS = 5.2;
        DruckLayout.RE_BE_LINKS = 6.5;
        DruckLayout.RE_EP_LINKS = 16;
        DruckLayout.RE_GP_LINKS = 19;
        DruckLayout.RE_TAB = {QStringLiteral("Arial"), 10, 0, 0};
        DruckLayout.RE_Objekt = {QStringLiteral("Arial"), 9, 0, 0};
        DruckLayout.RE_Dokument_Art = {QStringLiteral("Arial"), 14, -1, 0};
        Kalk_Bez_Anzeige = -1;
        VInt_Leerzeile_nach_Pos = 0;
        Summe_als_Einzeiler = 0;
        Kalk_KommaStellen = 2;
        Menge_unterdruecken = Einzelpreise_unterdruecken = Gesamtpreise_unterdruecken = 0;
        Kostenarten = {QStringLiteral("Material"), QStringLiteral("Lager"), QStringLiteral("Fremd"),
                       QStringLiteral("Maschinen"), QStringLiteral("Lohn")};
        dokumentarten_vorbelegen();
    }
    void TearDown() override {
        EURO_WAEHRUNG = 0;
        Menge_unterdruecken = Einzelpreise_unterdruecken = Gesamtpreise_unterdruecken = 0;
        DruckTestAuf<KalkulationsTest>::TearDown();
    }

    // An invoice: a title head, a position over two text lines, an alternative, a text,
    // and the closing rule, net sum, VAT, rule, gross sum and double rule.
    static void rechnung_fuellen() {
        Dokument.Dokumentart_Index = DA_RECHNUNG;
        Dokument.Kopf.Name = QStringLiteral("Jürgen Müller");
        Dokument.Kopf.Strasse = QStringLiteral("Hauptstraße 5");
        Dokument.Kopf.Objekt = QStringLiteral("  Neubau Halle  ");
        Dokument.Kopf.Dokumentnummer = QStringLiteral("R-17");
        Dokument.Kopf.Datum = static_cast<double>(tagnummer(QDate(2026, 12, 14)));
        Dokumentzeile titel = zeile_der_art(ZA_TITELKOPF, QStringLiteral("Rohbau"));
        titel.Titel = 3;
        Dokumentzeile pos = position(2, 4, 1.25);
        pos.Position = QStringLiteral("1.1");
        pos.Mengeneinheit = QStringLiteral("Stk");
        pos.Artikelnummer = QStringLiteral("A-100");
        pos.Langtext = QStringLiteral("Mauerwerk\r\nzweite Zeile");
        pos.EP = 10;
        pos.GP = 20;
        Dokumentzeile alt = position(1, 5, 1);
        alt.Zeilenart = ZA_ALTERNATIV;
        alt.Langtext = QStringLiteral("Alternativ");
        alt.EP = 5;
        alt.GP = 5;
        Dokumentzeile netto = zeile_der_art(ZA_SUMME, QStringLiteral("Summe"));
        netto.GP = 20;
        Dokumentzeile mwst = zeile_der_art(ZA_MWST, QStringLiteral("MwSt. 19 %"));
        mwst.GP = 3.8;
        Dokumentzeile brutto = zeile_der_art(ZA_SUMME, QStringLiteral("Gesamtsumme"));
        brutto.GP = 23.8;
        dokument_fuellen({titel, pos, alt, zeile_der_art(ZA_TEXT, QStringLiteral("Hinweistext")),
                          zeile_der_art(ZA_STRICH), netto, mwst, zeile_der_art(ZA_STRICH), brutto,
                          zeile_der_art(ZA_DOPPELSTRICH)});
    }
    // One position with every value a kind may print: 2 x material 4, 30 wage minutes, unit
    // price 10, total 20, purchase sum 8, our and the supplier's article number.
    static Dokumentzeile ware() {
        Dokumentzeile p = position(2, 4, 1);
        p.Lohn = 30;
        p.EP = 10;
        p.GP = 20;
        p.EK_Summe = 8;
        p.Artikelnummer = QStringLiteral("A-1");
        p.Lieferantenartikelnummer = QStringLiteral("L-77");
        p.Langtext = QStringLiteral("Ware");
        return p;
    }
    // n positions "Position 1" .. with one text line each.
    static std::vector<Dokumentzeile> positionen(int n) {
        std::vector<Dokumentzeile> z;
        for (int i = 1; i <= n; ++i) {
            Dokumentzeile p = position(1, 2, 1);
            p.Langtext = QStringLiteral("Position %1").arg(i);
            p.EP = p.GP = 2;
            z.push_back(p);
        }
        return z;
    }
    // The right edge of a text, twips.
    static double rechter_rand(const Druckoperation& op) {
        return op.x1 + schriftmetrik().textbreite(op.schrift, op.text);
    }
    static QVector<Druckoperation> der_art(const QVector<Druckoperation>& ops, Druckoperationsart art) {
        QVector<Druckoperation> r;
        for (const Druckoperation& op : ops)
            if (op.art == art) r.append(op);
        return r;
    }
    static int anzahl_texte(const QVector<Druckoperation>& ops, const QString& text) {
        int n = 0;
        for (const Druckoperation& op : ops) n += op.art == Druckoperationsart::Text && op.text == text;
        return n;
    }
    static double zeilenhoehe(const SchriftSatz& s) {
        Druckschrift d;
        d.Name = s.Name;
        d.Groesse = s.Groesse;
        d.Fett = s.Fett != 0;
        d.Kursiv = s.Kursiv != 0;
        return schriftmetrik().zeilenhoehe(d);
    }
};

TEST_F(DokumentdruckTest, RechnungMitKopfSpaltenUndSummenzeilen) {
    rechnung_fuellen();
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 1);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1);
    const auto& ops = s[0];

    // Head: the kind's name as the title in its font, the object without its blanks, the address.
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("RECHNUNG"));
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->schrift, schrift(QStringLiteral("Arial"), 14, true));
    EXPECT_DOUBLE_EQ(titel->x1, 2 * DRUCKTEST_CM);
    EXPECT_DOUBLE_EQ(titel->y1, 8 * DRUCKTEST_CM);
    const Druckoperation* objekt = text_suchen(ops, QStringLiteral("Neubau Halle"));
    ASSERT_NE(objekt, nullptr);
    EXPECT_DOUBLE_EQ(objekt->y1, 7 * DRUCKTEST_CM);
    EXPECT_NE(text_suchen(ops, QStringLiteral("Jürgen Müller")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("Datum :14.12.26")), nullptr);

    // Headings 0.2 cm below RE_MENGE_OBEN, right-aligned where their columns end, in a frame.
    const double kopf_y = 10.2 * DRUCKTEST_CM;
    for (const auto& [text, rechts] : std::vector<std::pair<QString, double>>{{QStringLiteral("Menge"), 5},
                                                                              {QStringLiteral("EP"), 16},
                                                                              {QStringLiteral("GP"), 19}}) {
        const Druckoperation* k = text_suchen(ops, text);
        ASSERT_NE(k, nullptr) << text.toStdString();
        EXPECT_NEAR(k->y1, kopf_y, 0.01);
        EXPECT_NEAR(rechter_rand(*k), rechts * DRUCKTEST_CM, 0.01) << text.toStdString();
        EXPECT_EQ(k->schrift, schrift(QStringLiteral("Arial"), 10));
    }
    const Druckoperation* bezeichnung = text_suchen(ops, QStringLiteral("Bezeichnung"));
    ASSERT_NE(bezeichnung, nullptr);
    EXPECT_DOUBLE_EQ(bezeichnung->x1, 6.5 * DRUCKTEST_CM);
    const auto rahmen = der_art(ops, Druckoperationsart::Rechteck);
    const double zeile = zeilenhoehe(DruckLayout.RE_TAB);
    bool kopfrahmen = false;
    for (const Druckoperation& r : rahmen)
        kopfrahmen |= r.x1 == 2 * DRUCKTEST_CM && r.y1 == 10 * DRUCKTEST_CM &&
                      r.x2 == drucker_.seitenbreite() - DRUCKTEST_CM && std::abs(r.y2 - (kopf_y + zeile)) < 0.01;
    EXPECT_TRUE(kopfrahmen);

    // The position: quantity and prices end at their columns, all on the line of the text.
    const Druckoperation* text1 = text_suchen(ops, QStringLiteral("Mauerwerk"));
    ASSERT_NE(text1, nullptr);
    EXPECT_DOUBLE_EQ(text1->x1, 6.5 * DRUCKTEST_CM);
    for (const auto& [text, rechts] : std::vector<std::pair<QString, double>>{{QStringLiteral("2,00"), 5},
                                                                              {QStringLiteral("10,00"), 16},
                                                                              {QStringLiteral("20,00"), 19}}) {
        const Druckoperation* op = text_suchen(ops, text);
        ASSERT_NE(op, nullptr) << text.toStdString();
        EXPECT_NEAR(rechter_rand(*op), rechts * DRUCKTEST_CM, 0.01) << text.toStdString();
        EXPECT_DOUBLE_EQ(op->y1, text1->y1) << text.toStdString();
    }
    for (const auto& [text, links] : std::vector<std::pair<QString, double>>{{QStringLiteral("Stk"), 5.2},
                                                                             {QStringLiteral("1.1"), 2},
                                                                             {QStringLiteral("A-100"), 2}}) {
        const Druckoperation* op = text_suchen(ops, text);
        ASSERT_NE(op, nullptr) << text.toStdString();
        EXPECT_DOUBLE_EQ(op->x1, links * DRUCKTEST_CM);
        EXPECT_DOUBLE_EQ(op->y1, text1->y1);
    }
    const Druckoperation* text2 = text_suchen(ops, QStringLiteral("zweite Zeile"));
    ASSERT_NE(text2, nullptr);
    EXPECT_NEAR(text2->y1 - text1->y1, zeile, 0.01);
    // The title head's number with its leading blank; the alternative's "NEP".
    const Druckoperation* nummer = text_suchen(ops, QStringLiteral(" 3"));
    ASSERT_NE(nummer, nullptr);
    EXPECT_DOUBLE_EQ(nummer->x1, 1.5 * DRUCKTEST_CM);
    const Druckoperation* nep = text_suchen(ops, QStringLiteral("NEP"));
    ASSERT_NE(nep, nullptr);
    EXPECT_NEAR(rechter_rand(*nep), 19 * DRUCKTEST_CM, 0.01);
    EXPECT_EQ(anzahl_texte(ops, QStringLiteral("5,00")), 1);  // its unit price, no total

    // Six separate closing lines: the sums in bold, rules from EP to GP, the double one twice.
    for (const QString& t : {QStringLiteral("3,80"), QStringLiteral("23,80")}) {
        const Druckoperation* op = text_suchen(ops, t);
        ASSERT_NE(op, nullptr);
        EXPECT_TRUE(op->schrift.Fett) << t.toStdString();
    }
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Gesamtsumme"))->schrift, schrift(QStringLiteral("Arial"), 10));
    const auto linien = der_art(ops, Druckoperationsart::Linie);
    ASSERT_EQ(linien.size(), 4);
    for (const Druckoperation& l : linien) {
        EXPECT_DOUBLE_EQ(l.x1, 16 * DRUCKTEST_CM);
        EXPECT_DOUBLE_EQ(l.x2, 19 * DRUCKTEST_CM);
    }
    EXPECT_NEAR(linien[3].y1 - linien[2].y1, 0.1 * DRUCKTEST_CM, 0.01);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Summe netto:")), nullptr);
}

TEST_F(DokumentdruckTest, SchlusssummenAlsEinzeilerNurBeiDerGanzenFolge) {
    Summe_als_Einzeiler = -1;
    rechnung_fuellen();
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 1);
    auto ops = seiten()[0];
    const Druckoperation* netto = text_suchen(ops, QStringLiteral("Summe netto:"));
    ASSERT_NE(netto, nullptr);
    EXPECT_TRUE(netto->schrift.Fett);
    const double zeile = zeilenhoehe(DruckLayout.RE_TAB);
    for (const auto& [label, betrag, x] : std::vector<std::tuple<QString, QString, double>>{
             {QStringLiteral("Summe netto:"), QStringLiteral("20.00"), 2},  // the point form
             {QStringLiteral("MwSt.:"), QStringLiteral("3.80"), 9},
             {QStringLiteral("Summe brutto:"), QStringLiteral("23.80"), 14}}) {
        const Druckoperation* l = text_suchen(ops, label);
        ASSERT_NE(l, nullptr) << label.toStdString();
        EXPECT_DOUBLE_EQ(l->x1, x * DRUCKTEST_CM);
        EXPECT_DOUBLE_EQ(l->y1, netto->y1);
        // The amount starts at the label's x on the next line.
        const Druckoperation* b = nullptr;
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && op.text == betrag) b = &op;
        ASSERT_NE(b, nullptr) << betrag.toStdString();
        EXPECT_DOUBLE_EQ(b->x1, x * DRUCKTEST_CM);
        EXPECT_NEAR(b->y1, netto->y1 + zeile, 0.01);
    }
    // The block's frame from the left to the right margin; no rules of their own; the
    // texts of the six lines are not printed.
    const auto rahmen = der_art(ops, Druckoperationsart::Rechteck);
    ASSERT_FALSE(rahmen.isEmpty());
    EXPECT_DOUBLE_EQ(rahmen.last().x1, 2 * DRUCKTEST_CM);
    EXPECT_NEAR(rahmen.last().y1, netto->y1, 0.01);
    EXPECT_NEAR(rahmen.last().y2, netto->y1 + 2 * zeile, 0.01);
    EXPECT_DOUBLE_EQ(rahmen.last().x2, drucker_.seitenbreite() - DRUCKTEST_CM);
    EXPECT_TRUE(der_art(ops, Druckoperationsart::Linie).isEmpty());
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Gesamtsumme")), nullptr);

    // Without the closing double rule the five lines print one by one.
    Dokument.Zeilenanzahl -= 1;
    drucker_.operationen.clear();
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 1);
    ops = seiten()[0];
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Summe netto:")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("Gesamtsumme")), nullptr);
    EXPECT_EQ(der_art(ops, Druckoperationsart::Linie).size(), 2);
}

TEST_F(DokumentdruckTest, FolgeseitenUnterIhremKopfUndSeitenvorschub) {
    auto zeilen = positionen(150);
    // A page feed line, and a long text that runs over the bottom margin at the end.
    zeilen.insert(zeilen.begin() + 20, zeile_der_art(ZA_SEITENVORSCHUB, QStringLiteral("Nach Vorschub")));
    QStringList lang;
    for (int i = 1; i <= 60; ++i) lang << QStringLiteral("Langzeile %1").arg(i);
    Dokumentzeile letzte = position(1, 1, 1);
    letzte.Langtext = lang.join(QStringLiteral("\r\n"));
    letzte.EP = letzte.GP = 1;
    zeilen.push_back(letzte);
    dokument_fuellen(zeilen);
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 1);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());

    const auto s = seiten();
    ASSERT_GE(s.size(), 5);
    const double grenze = drucker_.seitenhoehe() - 2 * DRUCKTEST_CM;
    QStringList gedruckt;
    for (int p = 0; p < s.size(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(text_suchen(s[p], QStringLiteral("Seite: ") + zahl_text(p + 1)), nullptr);
        const Druckoperation* kopf = text_suchen(s[p], QStringLiteral("Bezeichnung"));
        ASSERT_NE(kopf, nullptr);
        // On following pages the headings begin at their top (3 cm) but below the page
        // number (at 5.5 cm).
        const Druckoperation* nummer = text_suchen(s[p], QStringLiteral("Seite: ") + zahl_text(p + 1));
        ASSERT_NE(nummer, nullptr);
        const double folgekopf = std::max(3 * DRUCKTEST_CM, nummer->y1 + schriftmetrik().zeilenhoehe(nummer->schrift));
        EXPECT_NEAR(kopf->y1, p == 0 ? 10.2 * DRUCKTEST_CM : folgekopf + 0.2 * DRUCKTEST_CM, 0.01);
        EXPECT_EQ(text_suchen(s[p], QStringLiteral("RECHNUNG")) != nullptr, p == 0);
        for (const Druckoperation& op : s[p]) {
            if (op.art != Druckoperationsart::Text || op.schrift.Name != QStringLiteral("Arial") ||
                !(op.text.startsWith(QStringLiteral("Position")) || op.text.startsWith(QStringLiteral("Lang")) ||
                  op.text == QStringLiteral("Nach Vorschub")))
                continue;
            EXPECT_GT(op.y1, kopf->y1) << op.text.toStdString();
            EXPECT_LE(op.y1, grenze + 0.01) << op.text.toStdString();
            gedruckt << op.text;
        }
    }
    // Every line once and in order; the page feed's own text opens its page.
    QStringList erwartet;
    for (int i = 1; i <= 150; ++i) {
        if (i == 21) erwartet << QStringLiteral("Nach Vorschub");
        erwartet << QStringLiteral("Position %1").arg(i);
    }
    erwartet += lang;
    EXPECT_EQ(gedruckt, erwartet);
    for (int p = 0; p < s.size(); ++p)
        if (const Druckoperation* v = text_suchen(s[p], QStringLiteral("Nach Vorschub"))) {
            EXPECT_EQ(text_suchen(s[p], QStringLiteral("Position 20")), nullptr);
            EXPECT_NE(text_suchen(s[p], QStringLiteral("Position 21")), nullptr);
            const Druckoperation* kopf = text_suchen(s[p], QStringLiteral("Bezeichnung"));
            ASSERT_NE(kopf, nullptr);
            EXPECT_NEAR(v->y1, kopf->y1 + zeilenhoehe(DruckLayout.RE_TAB), 0.01);
        }
    // The long text's last lines stand on the last page, under its head.
    EXPECT_NE(text_suchen(s.last(), QStringLiteral("Langzeile 60")), nullptr);
}

TEST_F(DokumentdruckTest, SpaeteSpaltenFolgenDemTextAufDieNeueSeite) {
    // A text hand-over waiting in the pick windows' file is not touched by a print.
    const QString uebergabe = QDir(warenuebergabe_ordner()).filePath(QStringLiteral("langtext.txt"));
    QDir().mkpath(warenuebergabe_ordner());
    {
        QFile f(uebergabe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Artikeltext\r\n");
    }
    // An order confirmation (pattern 4) prints its prices on the line after the text.
    Dokumentzeile p = ware();
    QStringList lang;
    for (int i = 1; i <= 70; ++i) lang << QStringLiteral("Textzeile %1").arg(i);
    p.Langtext = lang.join(QStringLiteral("\r\n"));
    dokument_fuellen({p});
    Dokument.Dokumentart_Index = 8;
    dokument_drucken(ZIEL_DRUCKER, 8, 1);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 2);
    const Druckoperation* letzte = text_suchen(s[1], QStringLiteral("Textzeile 70"));
    const Druckoperation* gp = text_suchen(s[1], QStringLiteral("20,00"));
    ASSERT_TRUE(letzte && gp);
    EXPECT_NEAR(gp->y1, letzte->y1 + zeilenhoehe(DruckLayout.RE_TAB), 0.01);
    EXPECT_NE(text_suchen(s[1], QStringLiteral("10,00")), nullptr);
    EXPECT_EQ(text_suchen(s[0], QStringLiteral("20,00")), nullptr);
    EXPECT_EQ(datei_lesen(uebergabe), QByteArray("Artikeltext\r\n"));
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("langtext.txt")));
}

// What one position and its sum print in each document kind with the kinds' defaults.
struct DruckartFall {
    int16_t art;
    const char* einzelpreis;  // nullptr: none
    const char* gesamtpreis;
    bool preise_unter_text;  // the pattern prints the prices on the line below the text
};

class DruckartTest : public DokumentdruckTest, public ::testing::WithParamInterface<DruckartFall> {};

TEST_P(DruckartTest, KopfUndPreisspaltenDerArt) {
    const DruckartFall& f = GetParam();
    dokument_fuellen({ware()});
    Dokument.Dokumentart_Index = f.art;
    dokument_drucken(ZIEL_DRUCKER, f.art, 1);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1);
    const auto& ops = s[0];
    const DokumentartSatz& a = Dokumentarten[static_cast<size_t>(f.art)];
    EXPECT_NE(text_suchen(ops, a.Name), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("EP")) != nullptr, a.Druckoption[EP_drucken] == -1);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("GP")) != nullptr, a.Druckoption[GP_drucken] == -1);
    const Druckoperation* text = text_suchen(ops, QStringLiteral("Ware"));
    ASSERT_NE(text, nullptr);
    const bool kalk = a.Druckoption[Kalk_drucken] == -1;
    const double ep_rand = kalk ? Kalkulationsdruck.re_kalk_ep : 16;
    if (f.einzelpreis) {
        const Druckoperation* ep = text_suchen(ops, QString::fromUtf8(f.einzelpreis));
        ASSERT_NE(ep, nullptr);
        EXPECT_NEAR(rechter_rand(*ep), ep_rand * DRUCKTEST_CM, 0.01);
        EXPECT_EQ(ep->y1 > text->y1, f.preise_unter_text);
    } else {
        EXPECT_EQ(text_suchen(ops, QStringLiteral("10,00")), nullptr);
        EXPECT_EQ(text_suchen(ops, QStringLiteral("4,00")), nullptr);
    }
    if (f.gesamtpreis) {
        const Druckoperation* gp = text_suchen(ops, QString::fromUtf8(f.gesamtpreis));
        ASSERT_NE(gp, nullptr);
        EXPECT_NEAR(rechter_rand(*gp), 19 * DRUCKTEST_CM, 0.01);
        EXPECT_EQ(gp->y1 > text->y1, f.preise_unter_text);
    } else {
        EXPECT_EQ(text_suchen(ops, QStringLiteral("20,00")), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alle, DruckartTest,
    ::testing::Values(DruckartFall{0, "10,00", "20,00", false}, DruckartFall{1, nullptr, nullptr, false},
                      DruckartFall{2, "4,00", nullptr, false}, DruckartFall{3, nullptr, nullptr, false},
                      DruckartFall{4, nullptr, nullptr, false}, DruckartFall{5, "10,00", "20,00", false},
                      DruckartFall{6, nullptr, nullptr, false}, DruckartFall{7, "10,00", "20,00", true},
                      DruckartFall{8, "10,00", "20,00", true}, DruckartFall{9, "10,00", "20,00", false}),
    [](const ::testing::TestParamInfo<DruckartFall>& i) { return "Art" + std::to_string(i.param.art); });

TEST_F(DokumentdruckTest, BestellungUndZeitvorgabeDruckenIhreEigenenWerte) {
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    dokument_fuellen({ware()});

    // The order: material cost (converted) as unit price, the purchase sum as total, and
    // the supplier's number below the text at the description column.
    Dokumentarten[DA_BESTELLUNG].Druckoption[GP_drucken] = -1;
    Dokument.Dokumentart_Index = DA_BESTELLUNG;
    dokument_drucken(ZIEL_DRUCKER, DA_BESTELLUNG, 1);
    auto ops = seiten()[0];
    const Druckoperation* text = text_suchen(ops, QStringLiteral("Ware"));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("2,00")), nullptr);  // EP 4 and EK 8 at half
    EXPECT_NE(text_suchen(ops, QStringLiteral("4,00")), nullptr);
    const Druckoperation* nr = text_suchen(ops, QStringLiteral("Artikel-Nr.:L-77"));
    ASSERT_NE(nr, nullptr);
    EXPECT_DOUBLE_EQ(nr->x1, 6.5 * DRUCKTEST_CM);
    EXPECT_GT(nr->y1, text->y1);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("A-1")), nullptr);

    // The time allowance: minutes and minutes x quantity, never converted.
    drucker_.operationen.clear();
    Dokumentarten[DA_ZEITVORGABE].Druckoption[EP_drucken] = -1;
    Dokumentarten[DA_ZEITVORGABE].Druckoption[GP_drucken] = -1;
    Dokument.Dokumentart_Index = DA_ZEITVORGABE;
    dokument_drucken(ZIEL_DRUCKER, DA_ZEITVORGABE, 1);
    ops = seiten()[0];
    EXPECT_NE(text_suchen(ops, QStringLiteral("min.")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("Summe/min")), nullptr);
    const Druckoperation* minuten = text_suchen(ops, QStringLiteral("30,00"));
    const Druckoperation* summe = text_suchen(ops, QStringLiteral("60,00"));
    ASSERT_TRUE(minuten && summe);
    EXPECT_NEAR(rechter_rand(*minuten), 16 * DRUCKTEST_CM, 0.01);
    EXPECT_NEAR(rechter_rand(*summe), 19 * DRUCKTEST_CM, 0.01);
}

TEST_F(DokumentdruckTest, KalkulationsdruckMitKostenspaltenUndLaufendenSummen) {
    Dokumentzeile a = position(2, 4, 1.5);
    a.Lohn = 10;
    Dokumentzeile b = position(3, 4, 1.5);
    Dokumentzeile c = position(1, 5, 1.5);
    Dokumentzeile summe1 = zeile_der_art(ZA_SUMME, QStringLiteral("Summe"));
    Dokumentzeile summe2 = zeile_der_art(ZA_SUMME, QStringLiteral("Summe"));
    dokument_fuellen({a, b, summe1, c, summe2});
    Dokument.Dokumentart_Index = DA_KALKULATION;
    // A stored layout: the cost and factor columns 1,25 cm apart from 7 cm on (room for a factor's
    // four decimals).
    Kalkulationsdrucklayout& k = Kalkulationsdruck;
    k.re_kalk_ep = 6;
    k.re_kalk_gp = 7;
    for (auto [spalte, x] : std::vector<std::pair<double*, double>>{{&k.re_kalk_mat, 7},
                                                                    {&k.re_kalk_f_mat, 8.25},
                                                                    {&k.re_kalk_lager, 9.5},
                                                                    {&k.re_kalk_f_lager, 10.75},
                                                                    {&k.re_kalk_fremd, 12},
                                                                    {&k.re_kalk_f_fremd, 13.25},
                                                                    {&k.re_kalk_masch, 14.5},
                                                                    {&k.re_kalk_f_masch, 15.75},
                                                                    {&k.re_kalk_lohn, 17},
                                                                    {&k.re_kalk_f_lohn, 18.25}})
        *spalte = x;
    dokument_drucken(ZIEL_DRUCKER, DA_KALKULATION, 1);
    Kalkulationsdruck = {};
    const auto ops = seiten()[0];
    const Druckschrift kopf = schrift(QStringLiteral("Courier New"), 8, true, true);

    // Headings on three lines: the cost kinds' names, then the factors' names, each ending
    // at its column.
    const Druckoperation* bez = text_suchen(ops, QStringLiteral("Bezeichnung"));
    const Druckoperation* mat = text_suchen(ops, QStringLiteral("Material"));
    const Druckoperation* matgk = text_suchen(ops, QStringLiteral("MaterialGK"));
    ASSERT_TRUE(bez && mat && matgk);
    EXPECT_EQ(mat->schrift, kopf);
    EXPECT_GT(mat->y1, bez->y1);
    EXPECT_NEAR(mat->x1, 7 * DRUCKTEST_CM - schriftmetrik().textbreite(kopf, QStringLiteral("Material")), 0.01);
    EXPECT_NEAR(matgk->x1, 8.25 * DRUCKTEST_CM - schriftmetrik().textbreite(kopf, QStringLiteral("MaterialGK")), 0.01);
    EXPECT_GT(matgk->y1, mat->y1);
    EXPECT_NE(text_suchen(ops, QStringLiteral("LohnGK")), nullptr);
    // A rule under them from the left edge (no margin) to the total column, no frame.
    const auto linien = der_art(ops, Druckoperationsart::Linie);
    ASSERT_EQ(linien.size(), 1);
    EXPECT_DOUBLE_EQ(linien[0].x1, 0);
    EXPECT_DOUBLE_EQ(linien[0].x2, 7 * DRUCKTEST_CM);
    EXPECT_GT(linien[0].y1, mat->y1);
    EXPECT_TRUE(der_art(ops, Druckoperationsart::Rechteck).isEmpty());

    // A position's cost and factor columns on the line below its text.
    const Druckoperation* faktor = text_suchen(ops, QStringLiteral("1,5000"));
    ASSERT_NE(faktor, nullptr);
    EXPECT_NEAR(rechter_rand(*faktor), 8.25 * DRUCKTEST_CM, 0.01);
    EXPECT_EQ(faktor->schrift, schrift(QStringLiteral("Courier New"), 8));

    // The sums of the material column run from the top: 2 x 4 + 3 x 4, then + 1 x 5.
    const Druckoperation* erste = text_suchen(ops, QStringLiteral("20,00"));
    const Druckoperation* zweite = text_suchen(ops, QStringLiteral("25,00"));
    ASSERT_TRUE(erste && zweite);
    EXPECT_NEAR(rechter_rand(*erste), 7 * DRUCKTEST_CM, 0.01);
    EXPECT_NEAR(rechter_rand(*zweite), 7 * DRUCKTEST_CM, 0.01);
    EXPECT_GT(zweite->y1, erste->y1);
    // The wage minutes add up too (2 x 10), under both sums at the wage column.
    int lohnsummen = 0;
    for (const Druckoperation& op : ops)
        lohnsummen += op.art == Druckoperationsart::Text && op.text == QStringLiteral("20,00") &&
                      std::abs(rechter_rand(op) - 17 * DRUCKTEST_CM) < 0.01;
    EXPECT_EQ(lohnsummen, 2);
}

TEST_F(DokumentdruckTest, DruckoptionenMengenUndKopfzeileAus) {
    Dokumentzeile halb = position(0.5, 2, 1);
    halb.Mengeneinheit = QStringLiteral("m");
    halb.Langtext = QStringLiteral("Halbe");
    halb.EP = 2;
    halb.GP = 1;
    Dokumentzeile null = position(0, 2, 1);
    null.Mengeneinheit = QStringLiteral("kg");
    null.Langtext = QStringLiteral("Ohne Menge");
    Dokumentzeile summe = zeile_der_art(ZA_SUMME, QStringLiteral("Summe"));
    summe.GP = 7;
    dokument_fuellen({halb, null, summe});
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 1);
    auto ops = seiten()[0];
    EXPECT_NE(text_suchen(ops, QStringLiteral("0,50")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("m")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("kg")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("1,00")), nullptr);

    // Totals of positions left out, sums kept; no headings and no frame; the first line one
    // text line below the heading row.
    Gesamtpreise_unterdruecken = -1;
    Kalk_Bez_Anzeige = 0;
    drucker_.operationen.clear();
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 1);
    ops = seiten()[0];
    EXPECT_EQ(text_suchen(ops, QStringLiteral("1,00")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("7,00")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("2,00")), nullptr);  // the unit price stays
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Bezeichnung")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Menge")), nullptr);
    EXPECT_TRUE(der_art(ops, Druckoperationsart::Rechteck).isEmpty());
    const Druckoperation* erste = text_suchen(ops, QStringLiteral("Halbe"));
    ASSERT_NE(erste, nullptr);
    EXPECT_NEAR(erste->y1, 10.2 * DRUCKTEST_CM + zeilenhoehe(DruckLayout.RE_TAB), 0.01);
}

// A quantity stored with more decimals than the setting shows (a file written elsewhere)
// prints with all of them: the printed quantity times the printed unit price is the printed
// total, to the cent.
TEST_F(DokumentdruckTest, MengeMitAllenGespeichertenStellen) {
    Dokumentzeile z = position(1.004, 2.6, 1.2);
    z.Langtext = QStringLiteral("Rahmen");
    z.EP = 3.12;
    z.GP = z.Menge * z.EP;
    dokument_fuellen({z});
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 1);
    const auto ops = seiten()[0];
    EXPECT_NE(text_suchen(ops, QStringLiteral("1,004")), nullptr);
    EXPECT_EQ(text_suchen(ops, QStringLiteral("1,00")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("3,12")), nullptr);
    EXPECT_NE(text_suchen(ops, QStringLiteral("3,13")), nullptr);
}

TEST_F(DokumentdruckTest, KopienAufDemDruckerUndVorschauMitAllenSeiten) {
    rechnung_fuellen();
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 3);
    EXPECT_EQ(drucker_.begonnen, 3);
    EXPECT_EQ(drucker_.beendet, 3);
    EXPECT_EQ(anzahl_texte(drucker_.operationen, QStringLiteral("RECHNUNG")), 3);
    drucker_.operationen.clear();
    dokument_drucken(ZIEL_DRUCKER, DA_RECHNUNG, 0);
    EXPECT_TRUE(drucker_.operationen.isEmpty());
    EXPECT_EQ(drucker_.begonnen, 3);

    // A preview of far more than eleven pages keeps every page with its own lines.
    dokument_fuellen(positionen(700));
    Druckzustand.Druckziel_gemerkt = ZIEL_BILDSCHIRM;
    dokument_drucken(ZIEL_BILDSCHIRM, DA_RECHNUNG, 1);
    const int seiten_gesamt = Druckzustand.Seitenbild + 1;
    ASSERT_GT(seiten_gesamt, 11);
    EXPECT_EQ(vorschauseiten().anzahl(), seiten_gesamt);
    QStringList gedruckt;
    for (int p = 0; p < seiten_gesamt; ++p) {
        const QStringList t = texte(vorschauseiten().seite(p));
        EXPECT_EQ(t.count(QStringLiteral("Seite: ") + zahl_text(p + 1)), 1) << p;
        EXPECT_EQ(t.count(QStringLiteral("Bezeichnung")), 1) << p;
        const QStringList zeilen = t.filter(QStringLiteral("Position "));
        EXPECT_FALSE(zeilen.isEmpty()) << p;
        gedruckt += zeilen;
    }
    ASSERT_EQ(gedruckt.size(), 700);
    EXPECT_EQ(gedruckt.first(), QStringLiteral("Position 1"));
    EXPECT_EQ(gedruckt.last(), QStringLiteral("Position 700"));
    EXPECT_EQ(QSet<QString>(gedruckt.begin(), gedruckt.end()).size(), 700);
}

TEST_F(DokumentdruckTest, RechnungAlsPdfGelesen) {
    pdf_drucken_nach(QStringLiteral("gewaehlt.pdf"));
    auto zeilen = positionen(80);
    Dokumentzeile netto = zeile_der_art(ZA_SUMME, QStringLiteral("Nettosumme"));
    netto.GP = 160;
    zeilen.push_back(netto);
    dokument_fuellen(zeilen);
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    Dokument.Kopf.Name = QStringLiteral("Jürgen Müller");
    const QString vorher = aktueller_drucker().Pdfdatei;
    const QString pdf = programmordner() + QStringLiteral("rechnung.pdf");
    ASSERT_TRUE(dokument_in_pdf_drucken(pdf));
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(aktueller_drucker().Pdfdatei, vorher);  // the program's printer choice stays

    const PdfDokument w = pdf_lesen(pdf);
    ASSERT_NE(w.wort(1, QStringLiteral("RECHNUNG")), nullptr);
    EXPECT_NE(w.wort(1, QStringLiteral("Müller")), nullptr);
    const PdfWort* gp = w.wort(1, QStringLiteral("GP"));
    ASSERT_NE(gp, nullptr);
    // The total column ends at 19 cm from the printable corner (4.2 mm in on a PDF page).
    const double rand = PDF_RAND_MM / 25.4 * 72;
    EXPECT_NEAR(gp->box.right(), 19 * DRUCKTEST_CM / 20.0 + rand, 0.6);
    int letzte_seite = 0;
    bool summe = false;
    for (const PdfWort& x : w.woerter()) {
        letzte_seite = std::max(letzte_seite, x.seite);
        summe |= x.text == QStringLiteral("160,00");
    }
    EXPECT_GE(letzte_seite, 2);
    EXPECT_TRUE(summe);
    EXPECT_NE(w.wort(2, QStringLiteral("Bezeichnung")), nullptr);
    EXPECT_NE(w.wort(letzte_seite, QStringLiteral("Nettosumme")), nullptr);
}

// A printed or shown amount in cents: every amount has two decimals ("4,63", "1.234,56",
// the closing block's "14.63").
qint64 cent_gedruckt(const QString& text) {
    QString ziffern;
    for (QChar c : text)
        if (c.isDigit()) ziffern += c;
    return (text.trimmed().startsWith(QLatin1Char('-')) ? -1 : 1) * ziffern.toLongLong();
}

// Documents whose lines come to half cents: an offer (12,5 × 0,37 = 4,625), and an invoice of
// products whose doubles lie a little below the half cent (0,75 × 12,34 = 9,255, 1,5 × 0,37,
// 0,50 × 2,05, 2,5 × 1,01), each rounded up by the cent rule; the credit note that mirrors the
// invoice (its quantities negative) gives the invoice's amounts with their sign turned. The
// line totals printed add up to the printed "Summe netto", and net and VAT to the gross sum;
// the worksheet shows the same totals in its rows, its sum lines and its net and gross labels.
TEST_F(DokumentdruckTest, GedruckteZeilensummenErgebenDieGedruckteNettosumme) {
    struct Posten {
        double menge, preis;
        const char* text;
        const char* gedruckt;
    };
    const struct {
        int16_t art;
        std::vector<Posten> posten;
        const char *netto, *mwst, *brutto;
    } faelle[] = {
        {DA_ANGEBOT,
         {{12.5, 0.37, "Dübel", "4,63"},
          {12.5, 0.37, "Haken", "4,63"},
          {12.5, 0.37, "Winkel", "4,63"},
          {0.5, 0.37, "Schelle", "0,19"}},
         "14.08",
         "2.11",  // 15 % of 14,08 = 2,112
         "16.19"},
        {DA_RECHNUNG,
         {{0.75, 12.34, "Kabel", "9,26"},
          {1.5, 0.37, "Dübel", "0,56"},
          {0.50, 2.05, "Schelle", "1,03"},
          {2.5, 1.01, "Haken", "2,53"}},
         "13.38",
         "2.01",  // 15 % of 13,38 = 2,007
         "15.39"},
        {DA_GUTSCHRIFT,
         {{-0.75, 12.34, "Kabel", "-9,26"},
          {-1.5, 0.37, "Dübel", "-0,56"},
          {-0.50, 2.05, "Schelle", "-1,03"},
          {-2.5, 1.01, "Haken", "-2,53"}},
         "-13.38",
         "-2.01",
         "-15.39"},
    };
    Summe_als_Einzeiler = -1;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.art);
        const QString pdf = pdf_drucken_nach(QStringLiteral("dokument%1.pdf").arg(fall.art));
        std::vector<Dokumentzeile> zeilen;
        for (const Posten& p : fall.posten) {
            Dokumentzeile z = position(p.menge, p.preis, 1);  // the unit price from its costs
            z.Langtext = QString::fromUtf8(p.text);
            z.Mengeneinheit = QStringLiteral("Stück");
            zeilen.push_back(z);
        }
        dokument_fuellen(zeilen);
        Dokument.Dokumentart_Index = fall.art;
        dokument_berechnen();
        makro_summe_mwst_summe();  // rule, net sum, VAT, rule, gross sum, double rule
        dokument_berechnen();      // as the print command prices the document first
        ASSERT_EQ(Dokument.Zeilenanzahl, 10);
        ASSERT_TRUE(dokument_in_pdf_drucken(pdf));
        const PdfDokument w = pdf_lesen(pdf);
        ASSERT_TRUE(w.gelesen()) << w.fehler.toStdString();
        ASSERT_EQ(w.seiten.size(), 1);

        // Each position's total is the last word of its printed line.
        QStringList gesamtpreise, erwartet;
        qint64 zeilensumme = 0;
        for (const Posten& p : fall.posten) {
            const QString gesamtpreis = w.druckzeile(QString::fromUtf8(p.text)).split(QLatin1Char(' ')).last();
            gesamtpreise << gesamtpreis;
            erwartet << QString::fromLatin1(p.gedruckt);
            zeilensumme += cent_gedruckt(gesamtpreis);
        }
        EXPECT_EQ(gesamtpreise, erwartet);
        // The closing block: net, VAT and gross on the line below their labels.
        const PdfWort* netto = w.wort(1, QStringLiteral("netto:"));
        ASSERT_NE(netto, nullptr);
        QList<PdfWort> betraege;
        for (const PdfWort& x : w.seiten[0].woerter)
            if (x.box.top() >= netto->box.bottom() - 1 && x.box.top() < netto->box.bottom() + netto->box.height())
                betraege << x;
        std::sort(betraege.begin(), betraege.end(),
                  [](const PdfWort& a, const PdfWort& b) { return a.box.left() < b.box.left(); });
        ASSERT_EQ(betraege.size(), 3);
        EXPECT_EQ(betraege[0].text, QString::fromLatin1(fall.netto));
        EXPECT_EQ(betraege[1].text, QString::fromLatin1(fall.mwst));
        EXPECT_EQ(betraege[2].text, QString::fromLatin1(fall.brutto));
        EXPECT_EQ(zeilensumme, cent_gedruckt(betraege[0].text));
        EXPECT_EQ(cent_gedruckt(betraege[0].text) + cent_gedruckt(betraege[1].text), cent_gedruckt(betraege[2].text));

        // The worksheet: its rows add up to its sum line and to the net total it shows.
        kalkulation::Form73 blatt;
        const auto zelle = [&blatt](int n) {
            return kind<QTableView>(blatt, "Gitter(0)")->model()->index(n - 1, 8).data().toString();
        };
        const auto komma = [](const char* t) {
            return QString::fromLatin1(t).replace(QLatin1Char('.'), QLatin1Char(','));
        };
        qint64 reihen = 0;
        for (int n = 1; n <= 4; ++n) reihen += cent_gedruckt(zelle(n));
        EXPECT_EQ(reihen, cent_gedruckt(zelle(6)));
        EXPECT_EQ(zelle(6), komma(fall.netto));
        EXPECT_EQ(zelle(7), komma(fall.mwst));
        EXPECT_EQ(zelle(9), komma(fall.brutto));
        EXPECT_EQ(kind<QLabel>(blatt, "Label14")->text(), komma(fall.netto));
        EXPECT_EQ(kind<QLabel>(blatt, "Label17")->text(), komma(fall.brutto));
    }
}

// A quantity that a file of another program holds with every decimal of a third
// (0,333333333333333) is read rounded half up to the 4 decimals the quantity column holds,
// with a note, and the line's total follows it (0,3333 × 300,00 = 99,99); everything else
// stays as stored. It prints inside its column, clear of the position number.
TEST_F(DokumentdruckTest, MengeMitMehrStellenAlsDieSpalteWirdBeimLesenGerundet) {
    const QString pdf = pdf_drucken_nach(QStringLiteral("drittel.pdf"));
    Dokumentzeile z = position(1.0 / 3, 250, 1.2);
    z.Position = QStringLiteral("1.)");
    z.Langtext = QStringLiteral("Drittelanteil");
    z.Mengeneinheit = QStringLiteral("Psch");
    z.EP = 300;
    z.GP = z.Menge * z.EP;  // as the other program stored it: 100
    dokument_fuellen({z, zeile_der_art(ZA_TEXT, QStringLiteral("Hinweis"))});
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    const QString datei = datei_anlegen(QStringLiteral("FIRMA/DRITTEL.REC"), dokumentdatei_inhalt(Dokument));
    ASSERT_TRUE(datei_lesen(datei).contains("\r\n .333333333333333\r\n"));
    const Kalkulationsdokument gespeichert = Dokument;
    dokument_leeren(Dokument);
    QString name = mandantenordner() + QStringLiteral("DRITTEL");
    ASSERT_TRUE(dokumentdatei_lesen(name));
    const Dokumentzeile& gelesen = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(gelesen.Menge, 0.3333);
    EXPECT_DOUBLE_EQ(gelesen.GP, 99.99);
    Dokumentzeile sonst = gelesen;
    sonst.Menge = z.Menge;
    sonst.GP = z.GP;
    EXPECT_EQ(sonst, gespeichert.zeile(1));
    EXPECT_EQ(Dokument.zeile(2), gespeichert.zeile(2));
    EXPECT_EQ(Dokument_gespeichert, 0);  // it differs from its file now
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Menge"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_INFORMATION);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Die Datei DRITTEL.REC hält Mengen mit mehr als 4 Nachkommastellen. Sie werden auf 4 "
                             "Stellen gerundet, wie die Mengenspalte sie zeigt und druckt, und die Gesamtpreise "
                             "dieser Zeilen mit den gerundeten Mengen berechnet:\rZeile 1: 0,333333333333333 wird "
                             "0,3333\rIn der Datei bleiben die Mengen, bis das Dokument gespeichert wird."));

    ASSERT_TRUE(dokument_in_pdf_drucken(pdf));
    const PdfDokument w = pdf_lesen(pdf);
    ASSERT_TRUE(w.gelesen()) << w.fehler.toStdString();
    EXPECT_EQ(ueberlappungen(w.seiten[0]), QStringList());
    EXPECT_EQ(w.druckzeile(QStringLiteral("Drittelanteil")),
              QStringLiteral("1.) 0,3333 Psch Drittelanteil 300,00 99,99"));
    const PdfWort* menge = w.wort(1, QStringLiteral("0,3333"));
    const PdfWort* nummer = w.wort(1, QStringLiteral("1.)"));
    ASSERT_NE(menge, nullptr);
    ASSERT_NE(nummer, nullptr);
    EXPECT_GT(menge->box.left(), nummer->box.right());
    // The quantity column ends at 5 cm from the printable corner.
    EXPECT_NEAR(menge->box.right(), twips_zu_pt(5 * DRUCKTEST_CM) + PDF_RAND_MM / 25.4 * 72, 0.6);
}

TEST(Druckzeilen, ZeilenumbruecheTeilenDenText) {
    const std::vector<std::pair<QString, QStringList>> faelle{
        {QString(), {QString()}},
        {QStringLiteral("eins"), {QStringLiteral("eins")}},
        {QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\n"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("a\rb\nc"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("a\r\n\r\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const auto& [text, zeilen] : faelle) EXPECT_EQ(druckzeilen_des_textes(text), zeilen) << text.toStdString();
}

}  // namespace

// The heading "RECHNUNG" in the font the client's settings give it (Arial 16, bold): the same
// on paper and on the worksheet in a new document and in the document stored and opened again,
// in the same run and in a program just started, which has read no print settings yet.
TEST_F(DokumentdruckTest, UeberschriftBehaeltIhreSchriftNachDemOeffnen) {
    const QString abschnitt = Abschnittsvorsatz() + QStringLiteral("Rechnungen");
    for (const auto& [schluessel, wert] : {std::pair{"RE_Dokument_Art_FONT", "Arial"},
                                           {"RE_Dokument_Art_SIZE", " 16"},
                                           {"RE_Dokument_Art_BOLD", "-1"},
                                           {"RE_Dokument_Art_ITALIC", " 0"}})
        ASSERT_TRUE(profil_schreiben(mandantendatei_pfad(), abschnitt, QString::fromLatin1(schluessel),
                                     QString::fromLatin1(wert)));
    struct Ueberschrift {
        Druckschrift gedruckt;
        QFont gezeigt;
    };
    // The heading as printed and as the worksheet shows it.
    const auto ueberschrift = [this](kalkulation::Form73& f) {
        drucker_.operationen.clear();
        dokument_drucken(ZIEL_DRUCKER, Dokument.Dokumentart_Index, 1);
        Ueberschrift u;
        int gefunden = 0;
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && op.text == QStringLiteral("RECHNUNG")) {
                u.gedruckt = op.schrift;
                ++gefunden;
            }
        EXPECT_EQ(gefunden, 1);
        EXPECT_EQ(f.Label2->text(), QStringLiteral("RECHNUNG"));
        u.gezeigt = f.Label2->font();
        return u;
    };
    kalkulation::Form73 f;
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});  // a new document; the same client
    f.menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger();
    meldungen_.antworten_verwerfen();
    Dokument.Dokumentart_Index = DA_RECHNUNG;
    Dokument.Kopf.Name = QStringLiteral("Jürgen Müller");
    Anzeige.dokumenttitel_anzeigen();
    const Ueberschrift neu = ueberschrift(f);
    EXPECT_EQ(neu.gedruckt.Name, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(neu.gedruckt.Groesse, 16);
    EXPECT_TRUE(neu.gedruckt.Fett);
    EXPECT_FALSE(neu.gedruckt.Kursiv);
    EXPECT_EQ(neu.gezeigt.family(), Schriftmetrik::familie(QStringLiteral("Arial")));
    EXPECT_DOUBLE_EQ(neu.gezeigt.pointSizeF(), 16);
    EXPECT_TRUE(neu.gezeigt.bold());
    EXPECT_FALSE(neu.gezeigt.italic());
    QString name = mandantenordner() + QStringLiteral("R-1");
    ASSERT_TRUE(dokumentdatei_schreiben(name, 0));
    Dokument_gespeichert = -1;

    for (const bool neu_gestartet : {false, true}) {
        SCOPED_TRACE(neu_gestartet ? "a program just started" : "the same run");
        meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
        f.menuepunkt(QStringLiteral("&Projekt/&Neu"))->trigger();
        meldungen_.antworten_verwerfen();
        if (neu_gestartet) DruckLayout = {};
        QString pfad = name + QStringLiteral(".REC");
        ASSERT_TRUE(kalkulation::dokument_laden(pfad, &f));
        ASSERT_EQ(Dokument.Kopf.Name, QStringLiteral("Jürgen Müller"));
        const Ueberschrift geoeffnet = ueberschrift(f);
        EXPECT_EQ(geoeffnet.gedruckt, neu.gedruckt);
        EXPECT_EQ(geoeffnet.gezeigt, neu.gezeigt);
        Dokument_gespeichert = -1;
    }
}
