// The print run and the primitives, checked on the operations the engine emits.
#include "druckhilfe.h"

#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/seitenkopf.h"

namespace {
// Positions come out of double arithmetic in twips, so they are compared with this tolerance.
// EXPECT_EQ stays for values that must come back unchanged.
const double DRUCKMODUL_EPS = 1e-6;

TEST_F(DruckTest, TextAtCentimetresFeedsOneLineOfItsFont) {
    QString name = QStringLiteral("Arial");
    double groesse = 12;
    // Name and size go in as variables because the call writes repaired values back. The -1 asks
    // for bold, hence the true in the font expected below.
    druck_schrift_setzen(ZIEL_DRUCKER, -1, 0, name, groesse, 0);
    druck_text_ausgeben(ZIEL_DRUCKER, 2, 3.5, QStringLiteral("Saldenliste"));
    // Setting the font must emit nothing itself, so the text is the only operation. ASSERT stops
    // the test here, as the next line would otherwise index an empty list.
    ASSERT_EQ(drucker_.operationen.size(), 1);
    const Druckoperation& op = drucker_.operationen[0];
    EXPECT_EQ(op.art, Druckoperationsart::Text);
    // One centimetre is 567 twips: 2 * 567 = 1134 across and 3.5 * 567 = 1984.5 down.
    EXPECT_NEAR(op.x1, 1134, DRUCKMODUL_EPS);
    EXPECT_NEAR(op.y1, 1984.5, DRUCKMODUL_EPS);
    EXPECT_EQ(op.text, QStringLiteral("Saldenliste"));
    EXPECT_EQ(op.schrift, schrift("Arial", 12, true));
    // The height is copied out of op here. Later print calls append to the list op refers into and
    // may move its elements, so op must not be read after them.
    const double zeile = schriftmetrik().zeilenhoehe(op.schrift);
    EXPECT_GT(zeile, 12 * 20);  // a 12-point line is higher than 240 twips
    // With the line above this confines the height to between 240 and 312 twips, so a metric in
    // another unit fails at once.
    EXPECT_LT(zeile, 12 * 20 * 1.3);
    EXPECT_NEAR(druck_y_lesen(ZIEL_DRUCKER), 1984.5 + zeile, DRUCKMODUL_EPS);
    EXPECT_EQ(druck_x_lesen(ZIEL_DRUCKER), 0);

    // The next line continues at x 0 below it; twips are taken as they are.
    druck_zeile_ausgeben(ZIEL_DRUCKER, QStringLiteral("zwei"));
    EXPECT_NEAR(drucker_.operationen[1].x1, 0, DRUCKMODUL_EPS);
    EXPECT_NEAR(drucker_.operationen[1].y1, 1984.5 + zeile, DRUCKMODUL_EPS);
    druck_text_twips_ausgeben(ZIEL_DRUCKER, 100, 0, QStringLiteral("oben"));
    EXPECT_NEAR(drucker_.operationen[2].x1, 100, DRUCKMODUL_EPS);
    EXPECT_NEAR(drucker_.operationen[2].y1, 0, DRUCKMODUL_EPS);  // its top on the top edge
    // An empty line draws nothing and feeds a line.
    const double y = druck_y_lesen(ZIEL_DRUCKER);
    druck_leerzeile_ausgeben(ZIEL_DRUCKER);
    EXPECT_EQ(drucker_.operationen.size(), 3);
    // The 12-point bold font is still set, so the same line height applies to the blank line.
    EXPECT_NEAR(druck_y_lesen(ZIEL_DRUCKER), y + zeile, DRUCKMODUL_EPS);
}

TEST_F(DruckTest, FontNameAndSizeAreRepairedInTheCallersVariables) {
    struct Fall {
        QString name;
        double groesse;
        QString name_danach;
        double groesse_danach;
    };
    // The rows hold the limits of the repair: blanks around a name don't count, so "  ab  " is
    // replaced although it has six characters, while the three letters of "Tms" stay. Sizes 0 and
    // -3 become 9; 7 and 10.5 stay.
    const Fall faelle[] = {{"", 0, "Arial", 9},
                           {"  ab  ", -3, "Arial", 9},
                           {"Courier New", 10.5, "Courier New", 10.5},
                           {"Tms", 7, "Tms", 7}};
    for (const Fall& f : faelle) {
        // Each case works on fresh copies, since the call changes its arguments and f must keep
        // the input for the failure text.
        QString name = f.name;
        double groesse = f.groesse;
        // The style flags are numbers: 1 and -1 both switch a style on.
        druck_schrift_setzen(ZIEL_DRUCKER, 1, -1, name, groesse, 1);
        EXPECT_EQ(name, f.name_danach) << f.name.toStdString();
        EXPECT_EQ(groesse, f.groesse_danach);
        Druckschrift s = druck_schrift_lesen(ZIEL_DRUCKER);
        EXPECT_EQ(s.Name, f.name_danach);
        EXPECT_TRUE(s.Fett);
        EXPECT_TRUE(s.Kursiv);
        EXPECT_TRUE(s.Unterstrichen);
    }
    // Only the metrics use a substitute family. The font read back above still carries the name
    // that was asked for.
    EXPECT_EQ(Schriftmetrik::familie("Arial"), "Liberation Sans");
    EXPECT_EQ(Schriftmetrik::familie("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(Schriftmetrik::familie("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(Schriftmetrik::familie("Courier New"), "Liberation Mono");
}

TEST_F(DruckTest, LinesRectanglesAndHelpRules) {
    // The last argument picks the shape: 0 draws a line, 1 a rectangle with the two points as
    // opposite corners.
    druck_linie_ziehen(ZIEL_DRUCKER, 10, 20, 300, 40, 0);
    druck_linie_ziehen(ZIEL_DRUCKER, 1, 2, 3, 4, 1);
    druck_linie_ziehen(ZIEL_DRUCKER, 5, 6, 7, 8, 2);  // no such kind
    ASSERT_EQ(drucker_.operationen.size(), 2);
    EXPECT_EQ(drucker_.operationen[0].art, Druckoperationsart::Linie);
    EXPECT_EQ(drucker_.operationen[1].art, Druckoperationsart::Rechteck);
    EXPECT_EQ(drucker_.operationen[0].x2, 300);
    EXPECT_EQ(drucker_.operationen[0].y2, 40);
    EXPECT_EQ(druck_x_lesen(ZIEL_DRUCKER), 3);  // the end point of the last drawn line
    // The position is the end point 3, 4 of the rectangle. The call with kind 2 must not move it
    // to 7, 8.
    EXPECT_EQ(druck_y_lesen(ZIEL_DRUCKER), 4);

    // Druck_Linie switches the help lines: at 0 the call draws nothing, at -1 it draws and hands
    // its kind on, so the 1 below gives a rectangle.
    Druck_Linie = 0;
    druck_hilfslinie_ziehen(ZIEL_DRUCKER, 0, 0, 10, 10, 0);
    EXPECT_EQ(drucker_.operationen.size(), 2);
    Druck_Linie = -1;
    druck_hilfslinie_ziehen(ZIEL_DRUCKER, 0, 0, 10, 10, 1);
    ASSERT_EQ(drucker_.operationen.size(), 3);
    EXPECT_EQ(drucker_.operationen[2].art, Druckoperationsart::Rechteck);
}

TEST_F(DruckTest, RightAlignmentEndsTheTextAtX) {
    QString name = QStringLiteral("Arial");
    double groesse = 8;
    druck_schrift_setzen(ZIEL_DRUCKER, 0, 0, name, groesse, 0);
    const QString betrag = QStringLiteral("1234,50");
    // The call only works out where the text has to start, measured in the font now set for the
    // target. The font must therefore be set first, and nothing is printed.
    const double x = druck_rechtsbuendig_berechnen(ZIEL_DRUCKER, 9000, betrag);
    EXPECT_NEAR(x, 9000 - schriftmetrik().textbreite(schrift("Arial", 8), betrag), DRUCKMODUL_EPS);
    // This bound does not use the metrics: x must lie below 9000 - 420 = 8580 even if the function
    // and textbreite agreed on a wrong width.
    EXPECT_LT(x, 9000 - 7 * 60);  // seven digits of 8 points are wider than 420 twips
}

TEST_F(DruckTest, TableRowPrintsColumnsRuleAndEmptyLine) {
    druck_seite_einrichten(0, 0, ZIEL_DRUCKER, 1, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
    // Whatever the page set-up emitted is dropped, so that index 0 is the first operation of the
    // row.
    drucker_.operationen.clear();
    QString name = QStringLiteral("Arial");
    double groesse = 8;
    druck_schrift_setzen(ZIEL_DRUCKER, 0, 0, name, groesse, 0);
    const double zeile = schriftmetrik().zeilenhoehe(schrift("Arial", 8));

    // The first argument is the height of the row and the first number of each pair its column,
    // both in centimetres. The empty text at 12 emits no operation, which leaves two texts and the
    // rule.
    druck_tabellenzeile_ausgeben(ZIEL_DRUCKER, 6, {{1, "1000"}, {4.5, "Kasse"}, {12, ""}});
    ASSERT_EQ(drucker_.operationen.size(), 3);
    EXPECT_EQ(drucker_.operationen[0].text, "1000");
    // Columns count from the edge of the sheet, not from the margin: column 1 stands at 567, left
    // of the rule that starts at 1134.
    EXPECT_NEAR(drucker_.operationen[0].x1, 567, DRUCKMODUL_EPS);
    EXPECT_NEAR(drucker_.operationen[1].x1, 4.5 * 567, DRUCKMODUL_EPS);
    EXPECT_NEAR(drucker_.operationen[1].y1, 6 * 567, DRUCKMODUL_EPS);
    const Druckoperation& regel = drucker_.operationen[2];
    EXPECT_EQ(regel.art, Druckoperationsart::Linie);
    EXPECT_NEAR(regel.y1, 6 * 567 + zeile, DRUCKMODUL_EPS);
    EXPECT_NEAR(regel.x1, 2 * 567, DRUCKMODUL_EPS);
    // The rule ends at the right margin: sheet width 11906 less 2 cm, so 10772.
    EXPECT_NEAR(regel.x2, 11906 - 2 * 567, DRUCKMODUL_EPS);
    // Block_y is kept in centimetres and Zeile_y in twips. Mixing them up would put the next row
    // off by a factor of 567.
    EXPECT_NEAR(Druckzustand.Block_y, (6 * 567 + zeile) / 567, DRUCKMODUL_EPS);
    // From the top at 3402 the row takes one line and the empty line another, plus 15 twips.
    EXPECT_NEAR(Druckzustand.Zeile_y, 6 * 567 + 2 * zeile + 15, DRUCKMODUL_EPS);
    EXPECT_EQ(druck_x_lesen(ZIEL_DRUCKER), 0);

    // A row of nine empty texts still moves down, draws its rule and adds a line.
    drucker_.operationen.clear();
    druck_tabellenzeile_ausgeben(ZIEL_DRUCKER, 10, {});
    ASSERT_EQ(drucker_.operationen.size(), 1);
    EXPECT_NEAR(drucker_.operationen[0].y1, 10 * 567 + zeile, DRUCKMODUL_EPS);
    EXPECT_NEAR(Druckzustand.Zeile_y, 10 * 567 + 2 * zeile + 15, DRUCKMODUL_EPS);
}

TEST_F(DruckTest, FourteenPagePreviewKeepsEveryPage) {
    druck_ansicht_zuruecksetzen();
    druck_seite_leeren(Druckzustand.Seitenbild, ZIEL_BILDSCHIRM);
    for (int seite = 1; seite <= 14; ++seite) {
        // The first page exists from the start, so fourteen pages need thirteen feeds. That is why
        // the counter and the zero-based page index both end at 13 while the number of pages is
        // 14.
        if (seite > 1) druck_seite_neu(ZIEL_BILDSCHIRM, 0);
        druck_seitenzahl_ausgeben(ZIEL_BILDSCHIRM, -1);
        druck_text_ausgeben(ZIEL_BILDSCHIRM, 2, 8, QStringLiteral("Zeile der Seite ") + QString::number(seite));
    }
    // The footer must add no text to the last page, because the loop below expects exactly two
    // texts on every page.
    druck_fusszeile_ausgeben(ZIEL_BILDSCHIRM, DruckLayout.Rand_links);
    druck_beenden(ZIEL_BILDSCHIRM);
    druck_status_zuruecksetzen();

    EXPECT_EQ(Druckzustand.Seitenzaehler, 13);
    // No page is drawn over another: each of the fourteen keeps its own number and line.
    EXPECT_EQ(Druckzustand.Seitenbild, 13);
    EXPECT_EQ(vorschauseiten().anzahl(), 14);
    for (int seite = 0; seite < 14; ++seite)
        EXPECT_EQ(texte(vorschauseiten().seite(seite)),
                  QStringList({QStringLiteral("Seite: ") + zahl_text(seite + 1),
                               QStringLiteral("Zeile der Seite ") + QString::number(seite + 1)}));
    EXPECT_TRUE(druck_vorschau_geladen());  // a preview run leaves the window open
    // The panel ends on the counter's value with a leading blank, while the status text for the
    // same page counts from one and says 14.
    EXPECT_EQ(panel_, " 13");
    // Searched in the whole list, because the reset of the status has since added "|" as its last
    // entry.
    EXPECT_TRUE(status_.contains(QStringLiteral("Ausgabe Bildschirm. Seite : 14|")));
    EXPECT_EQ(status_.last(), "|");
}

TEST_F(DruckTest, NewPageAndClearingOfPreviewBoxes) {
    druck_ansicht_zuruecksetzen();
    // Output goes to the page Seitenbild names, so index 10 puts the text on the eleventh page
    // without ten feeds.
    Druckzustand.Seitenbild = 10;
    druck_text_ausgeben(ZIEL_BILDSCHIRM, 0, 0, QStringLiteral("alt"));
    druck_seite_neu(ZIEL_BILDSCHIRM, -1);
    EXPECT_EQ(Druckzustand.Seitenbild, 11);  // past the eleventh page too
    EXPECT_EQ(texte(vorschauseiten().seite(10)), QStringList{"alt"});
    EXPECT_TRUE(vorschauseiten().seite(11).isEmpty());

    druck_text_ausgeben(ZIEL_BILDSCHIRM, 0, 0, QStringLiteral("bleibt"));
    druck_seite_leeren(11, ZIEL_DRUCKER);  // the printer has no boxes
    EXPECT_EQ(texte(vorschauseiten().seite(11)), QStringList{"bleibt"});

    // Clearing sets CurrentY to 0 and keeps CurrentX.
    druck_position_setzen(ZIEL_BILDSCHIRM, 500, 900);
    druck_seite_leeren(11, ZIEL_BILDSCHIRM);
    EXPECT_EQ(druck_y_lesen(ZIEL_BILDSCHIRM), 0);
    EXPECT_EQ(druck_x_lesen(ZIEL_BILDSCHIRM), 500);

    // The printer feeds a page and counts it; the preview state stays.
    druck_text_ausgeben(ZIEL_DRUCKER, 0, 0, QStringLiteral("p1"));
    druck_seite_neu(ZIEL_DRUCKER, 0);
    EXPECT_EQ(drucker_.operationen.last().art, Druckoperationsart::NeueSeite);
    // The printer's pages count from 1, so one feed makes it 2, unlike the zero-based Seitenbild.
    EXPECT_EQ(druck_druckerseite(), 2);
    EXPECT_EQ(Druckzustand.Seitenbild, 11);
}

TEST_F(DruckTest, PrinterRunClosesThePreviewAndRememberedTargetKeepsIt) {
    druck_ansicht_zuruecksetzen();
    druck_seitenzahl_ausgeben(ZIEL_DRUCKER, -1);
    EXPECT_TRUE(druck_vorschau_geladen());  // the page number goes to the preview panel
    EXPECT_EQ(panel_, " 1");
    EXPECT_EQ(status_.last(), "Ausgabe auf Drucker. Seite : 1|");
    druck_beenden(ZIEL_DRUCKER);
    EXPECT_FALSE(druck_vorschau_geladen());
    // No step here opens the job explicitly: the first output to the printer does it, and
    // druck_beenden closes it once.
    EXPECT_EQ(drucker_.begonnen, 1);
    EXPECT_EQ(drucker_.beendet, 1);
    // One blank ends the label, the other is the leading blank of the number.
    EXPECT_EQ(drucker_.operationen[0].text, "Seite:  1");

    // A preview left open survives the next run's reset only with a remembered target.
    druck_text_ausgeben(ZIEL_BILDSCHIRM, 0, 0, QStringLiteral("offen"));
    Druckzustand.Druckziel_gemerkt = -1;
    druck_ansicht_zuruecksetzen();
    EXPECT_TRUE(druck_vorschau_geladen());
    EXPECT_EQ(texte(vorschauseiten().seite(0)), QStringList{"offen"});
    // Only this flag differs between the two resets, so it alone decides whether the window and
    // its pages are kept.
    Druckzustand.Druckziel_gemerkt = 0;
    druck_ansicht_zuruecksetzen();
    EXPECT_FALSE(druck_vorschau_geladen());
    EXPECT_TRUE(vorschauseiten().seite(0).isEmpty());
}

TEST_F(DruckTest, PrinterThatCannotBeOpenedGivesOneMessagePerRun) {
    drucker_.beginnen_ablehnen = true;
    // The second run shows that the note of a message already given does not outlast its run.
    // Otherwise the user would hear nothing about the next failure.
    for (int lauf = 0; lauf < 2; ++lauf) {
        meldungen_.leeren();
        druck_ansicht_zuruecksetzen();
        // Three pages make eight output calls to a printer that refuses to open, and together they
        // may give only one message.
        for (int seite = 0; seite < 3; ++seite) {
            if (seite > 0) druck_seite_neu(ZIEL_DRUCKER, 0);
            druck_seitenzahl_ausgeben(ZIEL_DRUCKER, -1);
            druck_text_ausgeben(ZIEL_DRUCKER, 2, 8, QStringLiteral("Zeile"));
        }
        druck_beenden(ZIEL_DRUCKER);
        ASSERT_EQ(meldungen_.meldungen().size(), 1) << lauf;
        EXPECT_EQ(meldungen_.meldungen()[0].titel, "Druck-Fehler !");
        EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_KRITISCH);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith("Der Drucker kann nicht angesprochen werden:"));
    }
    EXPECT_TRUE(drucker_.operationen.isEmpty());

    // A job the spooler refuses at the end is reported as well.
    drucker_.beginnen_ablehnen = false;
    drucker_.beenden_ablehnen = true;
    meldungen_.leeren();
    // No reset comes before this text, so the end of the refused run must itself have made the
    // module ready to open a job again.
    druck_text_ausgeben(ZIEL_DRUCKER, 2, 8, QStringLiteral("Zeile"));
    druck_beenden(ZIEL_DRUCKER);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith("Der Ausdruck wurde vom Drucker nicht angenommen:"));
}

TEST_F(DruckTest, TargetChoiceAndWidePrintNotice) {
    QString titel;
    int16_t modal_waehrenddessen = 0;
    druckbeobachter().druckerauswahl_zeigen = [&](const QString& t) {
        titel = t;
        // The flag is back at 0 once the call returns, so its value while the choice is open can
        // only be caught in here.
        modal_waehrenddessen = ModalerDialog;
    };
    // The replaced window leaves Druckwahl as it is, so the value set here stands for the user's
    // choice: 0 gives the screen, 1 the printer.
    Druckzustand.Druckwahl = 0;
    EXPECT_EQ(druckziel_waehlen(QStringLiteral("Ausdruck der Budget-Planung ...")), ZIEL_BILDSCHIRM);
    EXPECT_EQ(titel, "Ausdruck der Budget-Planung ...");
    EXPECT_EQ(modal_waehrenddessen, -1);
    EXPECT_EQ(ModalerDialog, 0);
    Druckzustand.Druckwahl = 1;
    EXPECT_EQ(druckziel_waehlen(QString()), ZIEL_DRUCKER);

    druck_breitdruck_hinweisen(0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    druck_breitdruck_hinweisen(1);
    druck_breitdruck_hinweisen(2);
    druck_breitdruck_hinweisen(3);
    // Only 0 stays silent. Numbers 2 and 3 also show a message, though with nothing but two line
    // breaks or no text at all.
    ASSERT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              "Gesamtübersicht f. Monatsabschluß\r\rBitte beachten Sie, daß dies ein sehr breiter Ausdruck ist!\r"
              "Wählen Sie entweder ein A3-Papier oder A4-Querformat mit\rsehr kleiner Schrift.\r\r");
    EXPECT_EQ(meldungen_.meldungen()[0].titel, "Druck-Mitteilung");
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_INFORMATION);
    EXPECT_EQ(meldungen_.meldungen()[1].text, "\r\r");
    EXPECT_EQ(meldungen_.meldungen()[2].text, "");
}
}  // namespace
