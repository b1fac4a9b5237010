// Page number, page set-up, header and footer line, as the layout settings place them.
#include "druckhilfe.h"

#include "printing/seitenkopf.h"

namespace {
// Tolerance for positions computed as a layout value times 567, such as 5.5 * 567 = 3118.5.
const double SEITENKOPF_EPS = 1e-6;

class SeitenkopfTest : public DruckTest {
protected:
    // The left margin goes in by reference, and a last argument of -1 would set
    // DruckLayout.Rand_links itself to 0. Passing 0 keeps it at its value for later checks; the
    // leading 0 keeps the print setup from being shown.
    void seite_einrichten(int16_t ziel, int16_t briefkopf, int16_t listenart = 1) {
        druck_seite_einrichten(0, briefkopf, ziel, listenart, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
    }
    // Filters only what the printer recorded, in drawing order. A preview output has its own list
    // and must be read directly. The result is a copy, so it survives clearing the recorder.
    QVector<Druckoperation> arten(Druckoperationsart art) const {
        QVector<Druckoperation> r;
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == art) r << op;
        return r;
    }
};

TEST_F(SeitenkopfTest, PageNumberAtItsPlaceInItsFont) {
    for (int i = 0; i < 2; ++i) {
        // The page change comes only before the second pass, so the two numbers land on pages 1
        // and 2.
        if (i > 0) druck_seite_neu(ZIEL_DRUCKER, 0);
        druck_seitenzahl_ausgeben(ZIEL_DRUCKER, -1);
    }
    const auto texte = arten(Druckoperationsart::Text);
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(texte[0].text, "Seite:  1");
    EXPECT_EQ(texte[1].text, "Seite:  2");
    EXPECT_NEAR(texte[1].x1, 15 * 567, SEITENKOPF_EPS);
    EXPECT_NEAR(texte[1].y1, 5.5 * 567, SEITENKOPF_EPS);
    EXPECT_EQ(texte[1].schrift, schrift("Arial", 8));
    EXPECT_EQ(status_.last(), "Ausgabe auf Drucker. Seite : 2|");

    // Without the page-number flag only the status line and the font change.
    drucker_.operationen.clear();
    druck_seitenzahl_ausgeben(ZIEL_DRUCKER, 0);
    EXPECT_TRUE(drucker_.operationen.isEmpty());
}

TEST_F(SeitenkopfTest, SetUpFramesThePreviewSheetButNotThePaper) {
    Aufzeichnungsausgabe vorschau(11906, 16838);
    vorschauausgabe_setzen(&vorschau);
    seite_einrichten(ZIEL_BILDSCHIRM, 0);
    // The frame must be the very first operation, so the list is checked for content before index
    // 0 is read.
    ASSERT_FALSE(vorschau.operationen.isEmpty());
    const Druckoperation& rahmen = vorschau.operationen[0];
    EXPECT_EQ(rahmen.art, Druckoperationsart::Rechteck);
    EXPECT_EQ(rahmen.x1, 0);
    EXPECT_EQ(rahmen.y1, 0);
    EXPECT_EQ(rahmen.x2, 11906);
    EXPECT_EQ(rahmen.y2, 16838);
    EXPECT_EQ(Druckzustand.Seitenbreite, 11906);
    EXPECT_EQ(Druckzustand.Seitenhoehe, 16838);

    seite_einrichten(ZIEL_DRUCKER, 0);
    EXPECT_TRUE(arten(Druckoperationsart::Rechteck).isEmpty());
    // Body font ZEICHEN_FIRMA1 and one empty line from the top.
    EXPECT_EQ(druck_schrift_lesen(ZIEL_DRUCKER), schrift("Arial", 10, true));
    EXPECT_NEAR(druck_y_lesen(ZIEL_DRUCKER), schriftmetrik().zeilenhoehe(schrift("Arial", 10, true)), SEITENKOPF_EPS);
    EXPECT_NEAR(Druckzustand.Block_y, druck_y_lesen(ZIEL_DRUCKER), SEITENKOPF_EPS);
    // List kind 14 takes the letterhead's first font.
    seite_einrichten(ZIEL_DRUCKER, 0, 14);
    EXPECT_EQ(druck_schrift_lesen(ZIEL_DRUCKER), schrift("Arial", 22, true));
}

TEST_F(SeitenkopfTest, ControlLineFramesEveryPaperPageWhileItIsOn) {
    // The destructor resets the global even when a failed ASSERT leaves the test early; otherwise
    // later tests would draw frames too.
    struct Zuruecksetzen {
        ~Zuruecksetzen() { Kontroll_Linie = 0; }
    } zuruecksetzen;
    Kontroll_Linie = -1;
    seite_einrichten(ZIEL_DRUCKER, 0, 13);
    // Two set-ups with one page change between them must give exactly two frames, one for each
    // page.
    druck_seite_neu(ZIEL_DRUCKER, 0);
    seite_einrichten(ZIEL_DRUCKER, 0, 13);
    const auto rahmen = arten(Druckoperationsart::Rechteck);
    ASSERT_EQ(rahmen.size(), 2);
    for (const Druckoperation& r : rahmen) {
        EXPECT_EQ(r.x1, 0);
        EXPECT_EQ(r.y1, 0);
        EXPECT_EQ(r.x2, Druckzustand.Seitenbreite);
        EXPECT_EQ(r.y2, Druckzustand.Seitenhoehe);
    }
    // Switched off, the next page has none.
    Kontroll_Linie = 0;
    // The recorder keeps operations across pages, so the earlier frames have to go before the
    // absence of a new one can be checked.
    drucker_.operationen.clear();
    druck_seite_neu(ZIEL_DRUCKER, 0);
    seite_einrichten(ZIEL_DRUCKER, 0, 13);
    EXPECT_TRUE(arten(Druckoperationsart::Rechteck).isEmpty());
}

TEST_F(SeitenkopfTest, SetUpFlagShowsThePrintSetupAndZeroMarginClearsTheLeftMargin) {
    int gezeigt = 0;
    // The callback counts its calls and checks that ModalerDialog is -1 while the setup is being
    // shown. It captures the local counter by reference.
    druckbeobachter().druckeinrichtung_zeigen = [&] {
        ++gezeigt;
        EXPECT_EQ(ModalerDialog, -1);
    };
    double rand = 2.5;
    // The first -1 asks for the print setup, the last -1 clears the margin: rand goes from 2.5 to
    // 0.
    druck_seite_einrichten(-1, 0, ZIEL_DRUCKER, 1, rand, 2, -1);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(rand, 0);
    // With both flags 0 the callback must stay silent, so the count remains 1.
    druck_seite_einrichten(0, 0, ZIEL_DRUCKER, 1, rand, 2, 0);
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(SeitenkopfTest, HeaderLineByLengthSwitchAndLetterheadFlag) {
    alle_schalter_aus();
    // Set after alle_schalter_aus so that this value holds whatever that call does to the
    // switches. The rule under the header depends on it.
    Druck_Linie = -1;
    DruckLayout.Kopfzeile_drucken = 1;
    struct Fall {
        QString kopfzeile;
        int16_t drucken;
        int16_t briefkopf;
        int16_t listenart;
        bool gedruckt;
    };
    // The first row prints with the longest header accepted here, 80 characters. Each other row
    // breaks one condition: 81 characters, print switch -1 instead of 1, letterhead flag 0, list
    // kind 13, empty text.
    const Fall faelle[] = {
        {QString(80, 'K'), 1, -1, 1, true},
        {QString(81, 'K'), 1, -1, 1, false},
        {QStringLiteral("ZELVO NT"), -1, -1, 1, false},
        {QStringLiteral("ZELVO NT"), 1, 0, 1, false},
        {QStringLiteral("ZELVO NT"), 1, -1, 13, false},
        {QString(), 1, -1, 1, false},
    };
    for (const Fall& f : faelle) {
        drucker_.operationen.clear();
        DruckLayout.Kopfzeile = f.kopfzeile;
        DruckLayout.Kopfzeile_drucken = f.drucken;
        seite_einrichten(ZIEL_DRUCKER, f.briefkopf, f.listenart);
        const auto texte = arten(Druckoperationsart::Text);
        const auto linien = arten(Druckoperationsart::Linie);
        // A failure inside the loop then reports the header length, which helps to tell the rows
        // apart.
        SCOPED_TRACE(f.kopfzeile.size());
        if (!f.gedruckt) {
            EXPECT_TRUE(texte.isEmpty());
            EXPECT_TRUE(linien.isEmpty());
            continue;
        }
        ASSERT_EQ(texte.size(), 1);
        EXPECT_NEAR(texte[0].x1, 2 * 567, SEITENKOPF_EPS);
        EXPECT_NEAR(texte[0].y1, 4 * 567, SEITENKOPF_EPS);
        EXPECT_EQ(texte[0].schrift, schrift("Arial", 12, true));
        ASSERT_EQ(linien.size(), 1);
        // The header's top is 4 * 567 = 2268; adding the line height of its font gives the lower
        // edge of the text. The rule lies there, and Block_y moves to the same place.
        const double unter = 4 * 567 + schriftmetrik().zeilenhoehe(schrift("Arial", 12, true));
        EXPECT_NEAR(linien[0].y1, unter, SEITENKOPF_EPS);
        EXPECT_NEAR(linien[0].x1, 2 * 567, SEITENKOPF_EPS);
        // The rule keeps the left margin free on the right side as well: 11906 - 1134 = 10772.
        EXPECT_NEAR(linien[0].x2, 11906 - 2 * 567, SEITENKOPF_EPS);
        EXPECT_NEAR(Druckzustand.Block_y, unter, SEITENKOPF_EPS);
    }
    // Letterhead flag 0: the header font is not set either.
    seite_einrichten(ZIEL_DRUCKER, 0);
    EXPECT_EQ(druck_schrift_lesen(ZIEL_DRUCKER), schrift("Arial", 10, true));
    // The default header text is the program's display name.
    EXPECT_EQ(DruckLayout.Rand_links, 2);
}

TEST_F(SeitenkopfTest, HeaderRuleFollowsHelpRulesFooterRuleDoesNot) {
    DruckLayout.Kopfzeile = QStringLiteral("ZELVO NT");
    DruckLayout.Kopfzeile_drucken = 1;
    DruckLayout.Fusszeile = QStringLiteral("Fußzeile des Ausdrucks");
    DruckLayout.Fusszeile_drucken = 1;
    alle_schalter_aus();
    Druck_Linie = 0;
    // Text, print switch and letterhead flag all meet the conditions for a header, so the missing
    // rule can only come from Druck_Linie being 0.
    seite_einrichten(ZIEL_DRUCKER, -1);
    EXPECT_TRUE(arten(Druckoperationsart::Linie).isEmpty());
    // The margin passed in is 3 while the layout's is 2, which separates the two: the text starts
    // at 3 * 567 = 1701, the rule at 2 * 567 = 1134.
    druck_fusszeile_ausgeben(ZIEL_DRUCKER, 3);
    const auto linien = arten(Druckoperationsart::Linie);
    ASSERT_EQ(linien.size(), 1);
    EXPECT_NEAR(linien[0].y1, 20 * 567, SEITENKOPF_EPS);
    EXPECT_NEAR(linien[0].x1, 2 * 567, SEITENKOPF_EPS);
    EXPECT_NEAR(linien[0].x2, 11906 - 2 * 567, SEITENKOPF_EPS);
    const Druckoperation* fuss = text_suchen(drucker_.operationen, "Fußzeile des Ausdrucks");
    ASSERT_NE(fuss, nullptr);
    EXPECT_NEAR(fuss->x1, 3 * 567, SEITENKOPF_EPS);   // the left margin passed in
    EXPECT_NEAR(fuss->y1, 20 * 567, SEITENKOPF_EPS);  // its top on the rule
    EXPECT_EQ(fuss->schrift, schrift("Arial", 8));
    // After the footer Block_y stands one line of the footer font below the rule.
    EXPECT_NEAR(Druckzustand.Block_y, 20 * 567 + schriftmetrik().zeilenhoehe(schrift("Arial", 8)), SEITENKOPF_EPS);

    // Switched off or too long: neither rule nor text.
    drucker_.operationen.clear();
    DruckLayout.Fusszeile_drucken = 0;
    druck_fusszeile_ausgeben(ZIEL_DRUCKER, 2);
    // Switched on again so that in the second call the length of 81 is the only reason to print
    // nothing. The recorder is not cleared in between, so the final check covers both calls.
    DruckLayout.Fusszeile_drucken = 1;
    DruckLayout.Fusszeile = QString(81, 'F');
    druck_fusszeile_ausgeben(ZIEL_DRUCKER, 2);
    EXPECT_TRUE(drucker_.operationen.isEmpty());
}
}  // namespace
