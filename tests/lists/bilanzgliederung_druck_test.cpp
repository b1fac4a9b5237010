// The balance-sheet structure list: both default structures on the printer's recording
// and in a PDF, its columns measured from the table font, the level crosses, the rules.
#include "druckhilfe.h"
#include "pdfseite.h"

#include "accounts/bilanzgliederung_druck.h"
#include "accounts/kontenarten.h"
#include "platform/laufzeit.h"
#include "printing/druckerausgabe.h"

#include <QFile>

namespace {

// Prints account structures through bilanzgliederung_drucken and compares the recorded text and
// line operations, or the words of a PDF, with positions worked out here. The structures, the
// account codes and the rule switch are globals, so SetUp fills them after the base set-up and
// TearDown clears them again. The helpers find a cell by position: a known text on a row gives its
// y, and spalten gives the x of the column. The recording grows with each print, so a test that
// prints twice clears it in between.
class GliederungslisteTest : public DruckTest {
protected:
    void SetUp() override {
        DruckTest::SetUp();
        Gliederungen = {};
        Kontenkennungen = {};
        standardgliederung_anlegen();
        // Guide lines are off unless a test turns them on, so the rule counts start from a known
        // state.
        Druck_Linie = 0;
    }
    void TearDown() override {
        Gliederungen = {};
        Kontenkennungen = {};
        Druck_Linie = 0;
        DruckTest::TearDown();
    }

    // Column positions 0 to 4 (twips) in the table font: 35, 8, 12, 12 and 3 letters "N".
    static std::array<double, 5> spalten(double groesse = 8) {
        // The default of 8 has to match the size of the layout's table font, otherwise every
        // column comparison fails. A test that changes that size passes the same one here.
        const Druckschrift s = schrift(QStringLiteral("Arial"), groesse);
        std::array<double, 5> p{};
        const int n[] = {35, 8, 12, 12, 3};
        double x = 0;
        // The positions are running sums, not widths: 35, 43, 55, 67 and 70 times the width of
        // "N". The text column starts at 0, so p[0] is the left edge of the second column, p[3]
        // that of the level column and p[4] its right edge.
        for (int i = 0; i < 5; ++i) p[size_t(i)] = x += schriftmetrik().textbreite(s, QString(n[i], QLatin1Char('N')));
        return p;
    }
    // Compares the whole text of an operation, so an "X" inside a longer text is not counted as a
    // level cross.
    static int anzahl(const QVector<Druckoperation>& ops, const QString& text) {
        int n = 0;
        for (const Druckoperation& op : ops) n += op.art == Druckoperationsart::Text && op.text == text;
        return n;
    }
    // The text printed at x on the line of another text; "-" when there is none.
    static QString text_bei(const QVector<Druckoperation>& ops, const Druckoperation& zeile, double x) {
        // The "-" keeps a cell without any operation apart from one printed with an empty text,
        // and makes a failed comparison readable.
        const Druckoperation* op = auf_zeile(ops, zeile, x);
        return op ? op->text : QStringLiteral("-");
    }
    // Matches the start of the text to within 1e-6 twips and returns the first hit. The pointer
    // leads into ops and is valid only while that vector is unchanged. Rows on different pages can
    // share a y, so over a recording of several pages the earliest page wins.
    static const Druckoperation* auf_zeile(const QVector<Druckoperation>& ops, const Druckoperation& zeile, double x) {
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && std::abs(op.y1 - zeile.y1) < 1e-6 && std::abs(op.x1 - x) < 1e-6)
                return &op;
        return nullptr;
    }
};

TEST_F(GliederungslisteTest, BeideStrukturenMitKopfSpaltenUndEinerZeileJeGliederungszeile) {
    const auto p = spalten();
    struct Fall {
        int nummer;
        const char* titel;
    };
    for (const Fall f : {Fall{GLIEDERUNG_EINFACH, "einfache Bilanzgliederung"},
                         Fall{GLIEDERUNG_KOMPLEX, "komplexe Bilanzgliederung"}}) {
        SCOPED_TRACE(f.titel);
        // Recording and job counters start anew for each structure; otherwise the crosses of the
        // first would be counted with the second, and the check for exactly one begun and one
        // ended job would fail.
        drucker_.operationen.clear();
        drucker_.begonnen = drucker_.beendet = 0;
        Gliederungen.aktive_gliederung = static_cast<int16_t>(f.nummer);
        const Gliederung& g = Gliederungen.gliederung[size_t(f.nummer)];
        bilanzgliederung_drucken(ZIEL_DRUCKER);

        const auto s = seiten();
        int kreuze = 0;
        for (int i = 0; i < s.size(); ++i) {
            SCOPED_TRACE(i);
            const Druckoperation* titel = text_suchen(s[i], QString::fromUtf8(f.titel));
            ASSERT_NE(titel, nullptr);
            // Layout margins are in centimetres and operations in twips, 567 to the centimetre.
            EXPECT_NEAR(titel->x1, DruckLayout.Rand_links * 567, 1e-6);
            EXPECT_NEAR(titel->y1, DruckLayout.Zeichen_oben * 567, 1e-6);
            const Druckoperation* kopf = text_suchen(s[i], QStringLiteral("Bezeichnung"));
            ASSERT_NE(kopf, nullptr);
            EXPECT_DOUBLE_EQ(kopf->x1, 0);
            EXPECT_EQ(text_bei(s[i], *kopf, p[0]), QStringLiteral("Glied."));
            EXPECT_EQ(text_bei(s[i], *kopf, p[1]), QString::fromUtf8("Abschluß auf"));
            EXPECT_EQ(text_bei(s[i], *kopf, p[2]), QStringLiteral("offene Posten"));
            EXPECT_EQ(text_bei(s[i], *kopf, p[3]), QStringLiteral("Ebene"));
            kreuze += anzahl(s[i], QStringLiteral("X"));
        }
        // letzte_zeile is the index of the last line, not a count, hence the + 1. Each structure
        // line prints exactly one cross, so the crosses summed over the pages count the printed
        // lines.
        EXPECT_EQ(kreuze, g.letzte_zeile + 1);
        EXPECT_EQ(drucker_.begonnen, 1);
        EXPECT_EQ(drucker_.beendet, 1);

        // Every structure line in its order: the indented text at x 0, side, closing and
        // designation at their columns, the cross at the level's offset.
        QVector<const Druckoperation*> zeilen;
        // The recording keeps the print order, so the i-th cross belongs to the i-th structure
        // line even across page breaks. The pointers lead into the recording, so nothing may be
        // printed or cleared while they are in use.
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && op.text == QLatin1String("X")) zeilen << &op;
        ASSERT_EQ(zeilen.size(), g.letzte_zeile + 1);
        for (int i = 0; i <= g.letzte_zeile; ++i) {
            const KontenartSatz& z = g.zeilen[size_t(i)];
            // KOMMENTAR holds the level. Each level below 4 moves the cross half a centimetre
            // right: level 4 gives 0, level 3 gives 0.5 and level 0 gives 2. A value outside 0 to
            // 4 lands one step further, at 2.5.
            const double versatz = z.KOMMENTAR >= 0 && z.KOMMENTAR <= 4 ? (4 - z.KOMMENTAR) * 0.5 : 2.5;
            EXPECT_NEAR(zeilen[i]->x1, p[3] + versatz * 567, 1e-6) << i;
        }
        // The first line of the simple structure is a level-4 line on the AKTIV side.
        const KontenartSatz& erste = g.zeilen[0];
        const Druckoperation* text = nullptr;
        // Searches from the start of the recording, so the hit is on the first page although later
        // pages reuse the same y. The text column is the one that starts at exactly 0.
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && std::abs(op.y1 - zeilen[0]->y1) < 1e-6 && op.x1 == 0) {
                text = &op;
                break;
            }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, rechts_trimmen(kontenart_zeilentext(erste)));
    }
    // The complex structure does not fit one page: the head is repeated on each page.
    EXPECT_GT(seiten().size(), 1);
}

TEST_F(GliederungslisteTest, SpaltenTexteUndEbenenVersatzJeZeile) {
    // A structure built by hand goes straight to the overload that takes one, so the values of
    // each row are known and the default structures play no part.
    Gliederung g;
    g.letzte_zeile = 2;
    g.zeilen[0].TEXT = kontenart_text(QStringLiteral("Anlagen"));
    g.zeilen[0].KOMMENTAR = 4;
    g.zeilen[0].ART3 = 1;
    g.zeilen[0].ART = 2;
    g.zeilen[0].ART2 = KENNUNG_KASSE;
    g.zeilen[1].TEXT = kontenart_text(QStringLiteral("Kasse"));
    g.zeilen[1].KOMMENTAR = 0;
    g.zeilen[1].ART3 = 2;
    g.zeilen[1].ART = 3;
    g.zeilen[1].ART2 = kontenart_kennung(QStringLiteral("77777"));  // a code of no row
    g.zeilen[2].TEXT = kontenart_text(QStringLiteral("Rest"));
    // A level outside 0 to 4, to reach the fallback for indent and cross.
    g.zeilen[2].KOMMENTAR = 9;
    g.zeilen[2].ART3 = 3;
    bilanzgliederung_drucken(ZIEL_DRUCKER, g, GLIEDERUNG_EINFACH);

    const auto p = spalten();
    const auto& ops = drucker_.operationen;
    const Druckoperation* anlagen = text_suchen(ops, QStringLiteral("Anlagen"));
    // The indent is two blanks per level below 4: level 0 gives 8. The out-of-range level 9 gets
    // 10, matching its cross one step beyond level 0.
    const Druckoperation* kasse = text_suchen(ops, QStringLiteral("        Kasse"));
    const Druckoperation* rest = text_suchen(ops, QStringLiteral("          Rest"));
    ASSERT_TRUE(anlagen && kasse && rest);
    EXPECT_EQ(text_bei(ops, *anlagen, p[0]), QStringLiteral("PASSIV"));
    EXPECT_EQ(text_bei(ops, *anlagen, p[1]), QStringLiteral("UNTERKONTO"));
    EXPECT_EQ(text_bei(ops, *anlagen, p[2]), rechts_trimmen(kontenkennung_name(KENNUNG_KASSE)));
    // Makes sure the comparison above was made with a real designation, since an empty name would
    // prove nothing about the column.
    EXPECT_FALSE(rechts_trimmen(kontenkennung_name(KENNUNG_KASSE)).isEmpty());
    EXPECT_EQ(text_bei(ops, *kasse, p[0]), QStringLiteral("GUV"));
    EXPECT_EQ(text_bei(ops, *kasse, p[1]), QStringLiteral("SYSTEM"));
    // A code that names no row prints no designation (not the one of the line before).
    const QString kennung = text_bei(ops, *kasse, p[2]);
    // Either form of an empty cell is accepted: no operation at all, or one with an empty text.
    EXPECT_TRUE(kennung == QLatin1String("-") || kennung.isEmpty()) << kennung.toStdString();
    EXPECT_EQ(text_bei(ops, *rest, p[0]), QStringLiteral("ohne"));
    // Levels 4 and 0 put their crosses 2 cm apart; any other level 2.5 cm from level 4.
    const Druckoperation* x4 = auf_zeile(ops, *anlagen, p[3]);
    const Druckoperation* x0 = auf_zeile(ops, *kasse, p[3] + 2 * 567);
    const Druckoperation* x9 = auf_zeile(ops, *rest, p[3] + 2.5 * 567);
    ASSERT_TRUE(x4 && x0 && x9);
    EXPECT_EQ(x0->text, QStringLiteral("X"));
    EXPECT_EQ(x9->text, QStringLiteral("X"));
    // No footer and no page number beyond the first page.
    EXPECT_EQ(text_suchen(ops, DruckLayout.Fusszeile), nullptr);
}

TEST_F(GliederungslisteTest, EineZeileUndGroessereTabellenschriftRueckenDieSpaltenNachRechts) {
    Gliederung g;
    g.letzte_zeile = 0;
    g.zeilen[0].TEXT = kontenart_text(QStringLiteral("Einzige"));
    g.zeilen[0].KOMMENTAR = 4;
    // The columns are measured in the table font, so a larger size must widen them all. The
    // expected positions below are computed with the same 12 points.
    DruckLayout.ZEICHEN_TAB.Groesse = 12;
    bilanzgliederung_drucken(ZIEL_DRUCKER, g, GLIEDERUNG_KOMPLEX);
    EXPECT_EQ(anzahl(drucker_.operationen, QStringLiteral("X")), 1);
    const auto p12 = spalten(12);
    EXPECT_GT(p12[0], spalten(8)[0]);
    const Druckoperation* kopf = text_suchen(drucker_.operationen, QStringLiteral("Bezeichnung"));
    ASSERT_NE(kopf, nullptr);
    EXPECT_NE(auf_zeile(drucker_.operationen, *kopf, p12[0]), nullptr);
    // The only line has level 4, whose offset is 0, so its cross stands exactly at the start of
    // the level column.
    EXPECT_NEAR(text_suchen(drucker_.operationen, QStringLiteral("X"))->x1, p12[3], 1e-6);
}

// Uses the complex structure because it runs over more than one page: the vertical rules and the
// frame are expected on a page that is followed by another, and not on the last.
TEST_F(GliederungslisteTest, RegelnNurMitHilfslinienAmSeitenumbruch) {
    Gliederungen.aktive_gliederung = GLIEDERUNG_KOMPLEX;
    // Reads the recording anew at each call and returns copies, so the result of the first print
    // survives the clearing before the second. Only the first page is looked at.
    const auto linien = [this] {
        QVector<Druckoperation> l;
        const auto s = seiten();
        for (const Druckoperation& op : s[0])
            if (op.art == Druckoperationsart::Linie || op.art == Druckoperationsart::Rechteck) l << op;
        return l;
    };
    Druck_Linie = 0;
    bilanzgliederung_drucken(ZIEL_DRUCKER);
    ASSERT_GT(seiten().size(), 1);
    // Only the rule under the column heads.
    const auto ohne = linien();
    ASSERT_EQ(ohne.size(), 1);
    EXPECT_EQ(ohne[0].art, Druckoperationsart::Linie);

    // Without this the first page would still be that of the print without guide lines.
    drucker_.operationen.clear();
    Druck_Linie = -1;
    bilanzgliederung_drucken(ZIEL_DRUCKER);
    const auto mit = linien();
    int senkrecht = 0, rahmen = 0;
    const auto p = spalten();
    for (const Druckoperation& op : mit) {
        if (op.art == Druckoperationsart::Rechteck) {
            ++rahmen;
            EXPECT_DOUBLE_EQ(op.x1, 0);
            EXPECT_DOUBLE_EQ(op.y1, 0);
        } else if (op.x1 == op.x2) {
            ++senkrecht;
            // One rule is expected at the right edge of each of the five columns, p[4] closing the
            // level column. Horizontal rules match neither branch and are not counted.
            EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&op](double x) { return std::abs(op.x1 - x) < 1e-6; }));
        }
    }
    EXPECT_EQ(senkrecht, 5);
    EXPECT_EQ(rahmen, 1);
    // The last page gets no closing rules.
    int letzte_senkrecht = 0;
    const auto s = seiten();
    for (const Druckoperation& op : s.last())
        letzte_senkrecht += op.art == Druckoperationsart::Linie && op.x1 == op.x2 && op.y1 != op.y2;
    EXPECT_EQ(letzte_senkrecht, 0);
}

TEST_F(GliederungslisteTest, AlsPdfMitTitelSpaltenUndAllenZeilen) {
    Gliederungen.aktive_gliederung = GLIEDERUNG_EINFACH;
    // The PDF target has to be set before the print starts.
    const QString pdf = pdf_drucken_nach(QStringLiteral("gliederung.pdf"));
    bilanzgliederung_drucken(ZIEL_DRUCKER);
    ASSERT_TRUE(QFile::exists(pdf));

    const PdfDokument woerter = pdf_lesen(pdf);
    // A point is 20 twips. PDF positions are therefore the twips divided by 20 plus the free edge,
    // for example 567 twips, one centimetre, at 28.35 points plus the edge.
    const double pt = 1.0 / 20;
    const double rand = PDF_RAND_MM / 25.4 * 72;  // the PDF sheet's free edge, points
    const auto p = spalten();
    // The PDF is read back word by word, so the title is found by its first word, whose left edge
    // is that of the whole title.
    const PdfWort* titel = woerter.wort(1, QStringLiteral("einfache"));
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(titel->box.left(), DruckLayout.Rand_links * 567 * pt + rand, 0.1);
    EXPECT_NEAR(titel->box.top(), DruckLayout.Zeichen_oben * 567 * pt + rand, 0.1);
    const PdfWort* bezeichnung = woerter.wort(1, QStringLiteral("Bezeichnung"));
    const PdfWort* glied = woerter.wort(1, QStringLiteral("Glied."));
    const PdfWort* ebene = woerter.wort(1, QStringLiteral("Ebene"));
    ASSERT_TRUE(bezeichnung && glied && ebene);
    EXPECT_NEAR(bezeichnung->box.left(), rand, 0.5);
    EXPECT_NEAR(glied->box.left(), p[0] * pt + rand, 0.3);
    EXPECT_NEAR(ebene->box.left(), p[3] * pt + rand, 0.3);
    EXPECT_NEAR(glied->box.top(), bezeichnung->box.top(), 0.1);
    int kreuze = 0;
    for (const PdfWort& w : woerter.woerter()) kreuze += w.text == QLatin1String("X");
    // Slot 0 is the simple structure chosen above. The crosses are counted over the whole
    // document, so a line lost at a page break would show.
    EXPECT_EQ(kreuze, Gliederungen.gliederung[0].letzte_zeile + 1);
    EXPECT_NE(woerter.wort(1, QStringLiteral("AKTIV")), nullptr);
    EXPECT_NE(woerter.wort(1, QStringLiteral("SBK")), nullptr);
}

}  // namespace
