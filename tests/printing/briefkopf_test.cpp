// The firm letterhead, its positions file KOORD.STA and the address head.
#include "druckhilfe.h"

#include "printing/dokumentkopf.h"
#include "printing/seitenkopf.h"

#include <QDir>
#include <QFile>

namespace {
const double BRIEFKOPF_EPS = 1e-6;

class BriefkopfTest : public DruckTest {
protected:
    void SetUp() override {
        DruckTest::SetUp();
        FirmenstammdatenSatz& f = Firmenstammdaten;
        f.Name1 = "Muster GmbH";
        f.Name2 = "Bürobedarf";
        f.Strasse = "Hauptstraße 1";
        f.PLZ = "12345";
        f.Ort = "Neustadt";
        f.Telefon = "0123/4567";
        f.Telefax = "0123/4568";
        f.Bank_Name = "Sparkasse";
        f.Bank_BLZ = "10020030";
        f.Bank_Konto = "123456";
        f.Infozeile1 = "Info 1";
        f.Infozeile2 = "Info 2";
        f.Infozeile3 = "Info 3";
        f.Infozeile4 = "Info 4";
        f.Infozeile5 = "Info 5";
        f.Geschaeftsfuehrer = "GF: E. Muster";
        f.HGB_Eintrag = "HRB 1";
        f.Steuer_Nummer = "St-Nr 1";
        Druckschalter = {};
        Druckschalter.Geschaeftsfuehrer = 1;
    }
};

TEST_F(BriefkopfTest, EveryElementAtItsDefaultPlaceInItsFont) {
    DruckLayout.Rand_rechts = 0;  // the firm's name fits at its place
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    struct Erwartet {
        QString text;
        double x, y;
        Druckschrift schrift;
    };
    const Erwartet erwartet[] = {
        {"Muster GmbH", 14.5, 0.1, schrift("Arial", 22, true)},
        {"Bürobedarf", 14.5, 1, schrift("Arial", 12, true)},
        {"Hauptstraße 1", 14.5, 1.5, schrift("Arial", 12, true)},
        {"12345 Neustadt", 14.5, 2, schrift("Arial", 12, true)},
        {"Bank: Sparkasse", 14, 27.7, schrift("Arial", 8)},
        {"BLZ: 10020030", 14, 28.05, schrift("Arial", 8)},
        {"Konto: 123456", 14, 28.4, schrift("Arial", 8)},
        {"Telefon :0123/4567", 0.1, 27.7, schrift("Arial", 8)},
        {"Telefax :0123/4568", 0.1, 28.05, schrift("Arial", 8)},
        {"Info 1", 0.1, 0.1, schrift("Arial", 16)},
        {"Info 2", 0.1, 0.75, schrift("Arial", 16)},
        {"Info 3", 0.1, 1.4, schrift("Arial", 16)},
        {"Info 4", 0.1, 2.05, schrift("Arial", 16)},
        {"Info 5", 0.1, 2.7, schrift("Arial", 16)},
        {"GF: E. Muster", 8, 27.7, schrift("Arial", 8)},
        {"HRB 1", 8, 28.05, schrift("Arial", 8)},
        {"St-Nr 1", 8, 28.4, schrift("Arial", 8)},
    };
    ASSERT_EQ(drucker_.operationen.size(), std::size(erwartet));
    for (size_t i = 0; i < std::size(erwartet); ++i) {
        const Druckoperation& op = drucker_.operationen[static_cast<int>(i)];
        SCOPED_TRACE(erwartet[i].text.toStdString());
        EXPECT_EQ(op.text, erwartet[i].text);
        EXPECT_NEAR(op.x1, erwartet[i].x * 567, BRIEFKOPF_EPS);
        EXPECT_NEAR(op.y1, erwartet[i].y * 567, BRIEFKOPF_EPS);
        EXPECT_EQ(op.schrift, erwartet[i].schrift);
    }
}

// A firm that kept the sample data prints none of it; the first letterhead of the run says
// so and where to enter the firm's own data, the next ones keep quiet.
TEST_F(BriefkopfTest, SampleFirmPrintsNothingAndIsToldOnce) {
    FirmenstammdatenSatz& f = Firmenstammdaten;
    f.Name1 = "Musterfirma GmbH";
    f.Strasse = "Musterstraße 1";
    f.Bank_Name = "Musterbank";
    f.HGB_Eintrag = "Amtsgericht Musterstadt HRB 0000";
    f.Infozeile1 = "Buchhaltung und Büro";
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    for (const QString& t : texte(drucker_.operationen)) {
        for (const char* muster : {"Musterfirma", "Musterstraße", "Musterbank", "HRB 0000", "Buchhaltung und Büro"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(muster))) << t.toStdString();
    }
    EXPECT_TRUE(texte(drucker_.operationen).contains("Bürobedarf"));  // entered by the firm
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains("Projekt - Stammdaten - eigene Adresse"));
    // A firm without any name is not told.
    meldungen_.leeren();
    briefkopf_hinweis_zuruecksetzen();
    f.Name1.clear();
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The default places keep 5 mm from the sheet's edge where the printer leaves its outer
// 4.2 mm blank (the PDF sheet): no line begins within 0.8 mm of the printable area's left or
// top edge, and on an A4 sheet the foot ends that far above its bottom without moving.
TEST_F(BriefkopfTest, DefaultPlacesKeepFiveMillimetresFromTheSheetsEdge) {
    const double frei = (5 - PDF_RAND_MM) / 10 * 567;
    const double breite = (21 - 2 * PDF_RAND_MM / 10) * 567, hoehe = (29.7 - 2 * PDF_RAND_MM / 10) * 567;
    DruckLayout.Rand_rechts = 2;
    const QList<Briefkopfzeile> zeilen = briefkopf_planen(breite, hoehe);
    ASSERT_EQ(zeilen.size(), 17);
    for (const Briefkopfzeile& z : zeilen) {
        SCOPED_TRACE(z.text.toStdString());
        EXPECT_GE(z.x, frei);
        EXPECT_GE(z.y, frei);
        EXPECT_LE(z.y + z.hoehe, hoehe - frei);
        EXPECT_LE(z.x + z.breite, breite - 2 * 567 + BRIEFKOPF_EPS);
    }
    const Briefkopfzeile& konto = zeilen[6];
    ASSERT_EQ(konto.text, "Konto: 123456");
    EXPECT_NEAR(konto.y, 28.4 * 567, BRIEFKOPF_EPS);  // at its place
}

// Lines placed past the sheet's foot move up together; a line past the page's right margin
// ends there, and so do the lines of its column (the firm's second name, street and town),
// which stay aligned.
TEST_F(BriefkopfTest, LinesStayOnTheSheet) {
    BriefkopfPositionen[17].y = 29.6;
    Firmenstammdaten.Name1 = "Muster GmbH Elektro- und Sanitärtechnik";
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    const double hoehe = drucker_.seitenhoehe(), breite = drucker_.seitenbreite();
    const double h8 = schriftmetrik().zeilenhoehe(schrift("Arial", 8));
    const double frei = 0.1 * 567;  // 5 mm from the sheet's bottom where the printer leaves 4.2 mm
    const double hoch = 29.6 * 567 + h8 - (hoehe - frei);
    ASSERT_GT(hoch, 0);
    const Druckoperation* steuer = text_suchen(drucker_.operationen, "St-Nr 1");
    const Druckoperation* bank = text_suchen(drucker_.operationen, "Bank: Sparkasse");
    const Druckoperation* name = text_suchen(drucker_.operationen, Firmenstammdaten.Name1);
    const Druckoperation* info = text_suchen(drucker_.operationen, "Info 5");
    for (const Druckoperation* op : {steuer, bank, name, info}) ASSERT_NE(op, nullptr);
    EXPECT_NEAR(steuer->y1, hoehe - frei - h8, BRIEFKOPF_EPS);
    EXPECT_NEAR(bank->y1, 27.7 * 567 - hoch, BRIEFKOPF_EPS);
    EXPECT_NEAR(info->y1, 2.7 * 567, BRIEFKOPF_EPS);  // the upper half stays
    ASSERT_GT(DruckLayout.Rand_rechts, 0);
    EXPECT_NEAR(name->x1 + schriftmetrik().textbreite(name->schrift, name->text),
                breite - DruckLayout.Rand_rechts * 567, BRIEFKOPF_EPS);
    for (const char* zeile : {"Bürobedarf", "Hauptstraße 1", "12345 Neustadt"}) {
        const Druckoperation* op = text_suchen(drucker_.operationen, QString::fromUtf8(zeile));
        ASSERT_NE(op, nullptr) << zeile;
        EXPECT_GT(op->x1, 14.5 * 567) << zeile;
        EXPECT_NEAR(op->x1 + schriftmetrik().textbreite(op->schrift, op->text), breite - DruckLayout.Rand_rechts * 567,
                    BRIEFKOPF_EPS)
            << zeile;
    }
    // The bank's column keeps its place: none of its lines passes the margin.
    EXPECT_NEAR(bank->x1, 14 * 567, BRIEFKOPF_EPS);
    EXPECT_NEAR(briefkopf_fuss_oben(breite, hoehe), 27.7 * 567 - hoch, BRIEFKOPF_EPS);
}

// A letterhead a client stored with lines closer than their type's height (as the former
// defaults stood: the 16-point info lines half a centimetre apart) prints each such line
// just below the one above it; lines beside each other or clear of the others keep their
// stored places (the foot), and lines stored at the printable area's very edge move in by 1 mm.
TEST_F(BriefkopfTest, StoredLinesThatWouldOverprintMoveDown) {
    DruckLayout.Rand_rechts = 0;
    datei_anlegen("KOORD.STA", FRUEHERER_BRIEFKOPF);
    briefkopf_positionen_lesen(programmordner(), "KOORD", 0);
    ASSERT_EQ(BriefkopfPositionen[11].y, 0.5);
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    const Schriftmetrik& m = schriftmetrik();
    const double h16 = m.zeilenhoehe(schrift("Arial", 16)), h8 = m.zeilenhoehe(schrift("Arial", 8));
    const auto y = [this](const char* text) {
        const Druckoperation* op = text_suchen(drucker_.operationen, QString::fromUtf8(text));
        EXPECT_NE(op, nullptr) << text;
        return op ? op->y1 : -1.0;
    };
    // Stored at 0/0, the first info line begins 1 mm inside the printable area, 5 mm from the
    // sheet's edge; each info line one line of its type below the one before.
    const double frei = 0.1 * 567;
    const Druckoperation* info1 = text_suchen(drucker_.operationen, QStringLiteral("Info 1"));
    ASSERT_NE(info1, nullptr);
    EXPECT_NEAR(info1->x1, frei, BRIEFKOPF_EPS);
    EXPECT_NEAR(y("Info 1"), frei, BRIEFKOPF_EPS);
    const char* infos[] = {"Info 1", "Info 2", "Info 3", "Info 4", "Info 5"};
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(y(infos[i]), frei + i * h16, BRIEFKOPF_EPS) << infos[i];
    // The second name below the 22-point name (stored at the top edge, so moved in), and the
    // street, which the second name now reaches, just below it.
    EXPECT_NEAR(y("Bürobedarf"), frei + m.zeilenhoehe(schrift("Arial", 22, true)), BRIEFKOPF_EPS);
    const Druckoperation* name2 = text_suchen(drucker_.operationen, QStringLiteral("Bürobedarf"));
    ASSERT_NE(name2, nullptr);
    ASSERT_GT(y("Bürobedarf") + m.zeilenhoehe(name2->schrift), 1.4 * 567);
    EXPECT_NEAR(y("Hauptstraße 1"), y("Bürobedarf") + m.zeilenhoehe(name2->schrift), BRIEFKOPF_EPS);
    // The three columns of the foot stand side by side on their first line, where stored;
    // their lines below follow one line of 8 points apart.
    const double fuss = y("Bank: Sparkasse");
    EXPECT_NEAR(fuss, 28.5 * 567, BRIEFKOPF_EPS);
    for (const char* erste : {"Telefon :0123/4567", "GF: E. Muster"})
        EXPECT_NEAR(y(erste), fuss, BRIEFKOPF_EPS) << erste;
    for (const char* zweite : {"BLZ: 10020030", "Telefax :0123/4568", "HRB 1"})
        EXPECT_NEAR(y(zweite), fuss + h8, BRIEFKOPF_EPS) << zweite;
    for (const char* dritte : {"Konto: 123456", "St-Nr 1"})
        EXPECT_NEAR(y(dritte), fuss + 2 * h8, BRIEFKOPF_EPS) << dritte;
}

// The blocks of a page head keep their places where no letterhead line is in their way; a
// block under the info lines moves below them, pushes the block it then meets and passes
// below the page number it meets; blocks nothing moved stay where they stand, over each
// other or the page number as their layout put them.
TEST_F(BriefkopfTest, HeadBlocksMoveOnlyWhereTheLetterheadIsInTheirWay) {
    const double cm = 567;
    const double unten = 2.7 * cm + schriftmetrik().zeilenhoehe(schrift("Arial", 16));  // below "Info 5"
    ASSERT_GT(unten, 3 * cm);
    QList<Kopfblock> bloecke{
        {5 * cm, 0.5 * cm, 3 * cm, 0.5 * cm},  // beside the info lines, left of the name
        {0.5 * cm, 1 * cm, 4 * cm, 0.5 * cm},  // over the info lines
        {1 * cm, 3.5 * cm, 2 * cm, 0.5 * cm},  // below them, in the way of the one above once moved
        {10 * cm, 5 * cm, 2 * cm, 1 * cm},     // two blocks over each other and the page number
        {10 * cm, 5.5 * cm, 2 * cm, 1 * cm},  {0, 1 * cm, 0, 0.5 * cm},  // without width
    };
    const QList<Kopfblock> feste{{1.5 * cm, 3.9 * cm, 1 * cm, 0.3 * cm}, {10 * cm, 5.2 * cm, 1 * cm, 0.3 * cm}};
    kopfbloecke_unter_briefkopf(21 * cm, 29.7 * cm, bloecke, feste);
    const double erwartet[] = {0.5 * cm, unten, 4.2 * cm, 5 * cm, 5.5 * cm, 1 * cm};
    for (qsizetype i = 0; i < bloecke.size(); ++i) EXPECT_NEAR(bloecke[i].y, erwartet[i], BRIEFKOPF_EPS) << i;
}

TEST_F(BriefkopfTest, FlagsOneAndMinusOnePrintZeroDoesNotBankSwitchesThree) {
    Druckschalter.Name1 = 1;
    Druckschalter.Name2 = 0;
    Druckschalter.Bank_Name = 0;
    Druckschalter.Telefax = 2;  // neither 1 nor -1
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    const QStringList t = texte(drucker_.operationen);
    EXPECT_TRUE(t.contains("Muster GmbH"));
    EXPECT_TRUE(t.contains("Hauptstraße 1"));  // -1
    EXPECT_FALSE(t.contains("Bürobedarf"));
    EXPECT_FALSE(t.contains("Bank: Sparkasse"));
    EXPECT_FALSE(t.contains("BLZ: 10020030"));
    EXPECT_FALSE(t.contains("Konto: 123456"));
    EXPECT_FALSE(t.contains("Telefax :0123/4568"));
}

TEST_F(BriefkopfTest, AllFlagsOffPageStillBeginsWithItsEmptyLine) {
    alle_schalter_aus();
    druck_seite_einrichten(0, -1, ZIEL_DRUCKER, 13, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
    EXPECT_TRUE(drucker_.operationen.isEmpty());
    EXPECT_NEAR(Druckzustand.Block_y, schriftmetrik().zeilenhoehe(schrift("Arial", 10, true)), BRIEFKOPF_EPS);
}

TEST_F(BriefkopfTest, DefaultFileIsWrittenByteForByte) {
    BriefkopfPositionen = {};
    briefkopf_positionen_vorgeben();
    ASSERT_TRUE(briefkopf_positionen_schreiben(programmordner() + "KOORD"));
    const QByteArray erwartet =
        "2\r\n 20 \r\n"
        " 14.5\r\n .1\r\n"                                                             // 0 Name1
        " 14.5\r\n 1\r\n"                                                              // 1 Name2
        " 14.5\r\n 1.5\r\n"                                                            // 2 street
        " 14.5\r\n 2\r\n"                                                              // 3 postcode and town
        " 14\r\n 27.7\r\n"                                                             // 4 bank
        " 14\r\n 28.05\r\n"                                                            // 5 bank code
        " 0\r\n 0\r\n"                                                                 // 6 unused
        " 14\r\n 28.4\r\n"                                                             // 7 account
        " .1\r\n 27.7\r\n"                                                             // 8 telephone
        " .1\r\n 28.05\r\n"                                                            // 9 telefax
        " .1\r\n .1\r\n .1\r\n .75\r\n .1\r\n 1.4\r\n .1\r\n 2.05\r\n .1\r\n 2.7\r\n"  // 10 to 14 info lines
        " 8\r\n 27.7\r\n 8\r\n 28.05\r\n 8\r\n 28.4\r\n"                               // 15 to 17 legal lines
        " 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0\r\n";                                        // 18 to 20 unused
    EXPECT_EQ(datei_lesen(programmordner() + "KOORD.STA"), erwartet);
    EXPECT_EQ(briefkopf_positionen_zeilen().size(), 44);
}

TEST_F(BriefkopfTest, ReadBackVersionsAndDamagedLines) {
    briefkopf_positionen_vorgeben();
    BriefkopfPositionen[9] = {0.5, 28.8};
    BriefkopfPositionen[19] = {-1.25, 3};
    ASSERT_TRUE(briefkopf_positionen_schreiben(programmordner() + "KOORD"));
    const auto geschrieben = BriefkopfPositionen;
    BriefkopfPositionen = {};
    briefkopf_positionen_lesen(programmordner(), "koord", 0);  // names are found in any case
    for (size_t i = 0; i < geschrieben.size(); ++i) {
        EXPECT_EQ(BriefkopfPositionen[i].x, geschrieben[i].x) << i;
        EXPECT_EQ(BriefkopfPositionen[i].y, geschrieben[i].y) << i;
    }

    // Another version leaves the table as it is.
    datei_anlegen("KOORD.STA", "1\r\n 20 \r\n 3\r\n 3\r\n");
    briefkopf_positionen_lesen(programmordner(), "KOORD", 0);
    EXPECT_EQ(BriefkopfPositionen[0].x, 14.5);
    // A damaged line reads 0; indexes beyond 20 are dropped; a short file stops early.
    QByteArray inhalt = "2\r\n 22 \r\n 1,5\r\nxx\r\n";
    for (int i = 1; i <= 22; ++i) inhalt += " 2\r\n 3\r\n";
    datei_anlegen("KOORD.STA", inhalt);
    briefkopf_positionen_lesen(programmordner(), "KOORD", 0);
    EXPECT_EQ(BriefkopfPositionen[0].x, 1);
    EXPECT_EQ(BriefkopfPositionen[0].y, 0);
    EXPECT_EQ(BriefkopfPositionen[20].x, 2);
    datei_anlegen("KOORD.STA", "2\r\n 20 \r\n 7\r\n 8\r\n");
    briefkopf_positionen_lesen(programmordner(), "KOORD", 0);
    EXPECT_EQ(BriefkopfPositionen[0].x, 7);
    EXPECT_EQ(BriefkopfPositionen[1].x, 2);

    // Without a file the table keeps its values; a missing folder is reported when asked.
    QFile::remove(programmordner() + "KOORD.STA");
    briefkopf_positionen_lesen(programmordner(), "KOORD", 0);
    EXPECT_EQ(BriefkopfPositionen[0].x, 7);
    briefkopf_positionen_lesen(programmordner() + "fehlt", "KOORD", -1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, "Pfad (" + programmordner() + "fehlt) existiert nicht !");
    EXPECT_EQ(meldungen_.meldungen()[0].titel, "Disk-Fehler !");
}

TEST_F(BriefkopfTest, WriteFailureIsReportedAndFolderIsWritable) {
    EXPECT_FALSE(briefkopf_positionen_schreiben(programmordner() + "fehlt/KOORD"));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, "Disk-Fehler !");
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(programmordner() + "fehlt/KOORD.STA"));

    // The letterhead folder is the program folder while it can be written, else the
    // configuration folder; the file is named with the path API.
    EXPECT_EQ(briefkopf_ordner(), programmordner());
    EXPECT_EQ(briefkopf_pfad(), programmordner() + "KOORD");
    const QString alt = Programmordner;
    Programmordner = programmordner() + "nicht_da/";
    EXPECT_EQ(briefkopf_ordner(), windowsordner());
    Programmordner = alt;
}

// A head line beside the address that would pass the right margin ends at it; the other
// head lines keep their places.
TEST_F(BriefkopfTest, HeadLineEndsAtTheRightMargin) {
    DruckLayout.Rand_rechts = 2;
    const double rechts = drucker_.seitenbreite() - 2 * 567;
    druck_anschriftkopf_ausgeben(ZIEL_DRUCKER, "Herrn", "König Kunde", "", "Weg 2", "54321", "Dorf", "", "14.12.26",
                                 "K-7", "1001", "P-2026-031", "Ärztehaus Färberanger, 2. Bauabschnitt");
    const Druckoperation* name =
        text_suchen(drucker_.operationen, "Projekt-Name :Ärztehaus Färberanger, 2. Bauabschnitt");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->x1 + schriftmetrik().textbreite(name->schrift, name->text), rechts, BRIEFKOPF_EPS);
    for (const char* zeile : {"Datum :14.12.26", "KD-Nr.:K-7", "Nummer:1001", "Projekt-Nr   :P-2026-031"}) {
        const Druckoperation* op = text_suchen(drucker_.operationen, zeile);
        ASSERT_NE(op, nullptr) << zeile;
        EXPECT_NEAR(op->x1, 14 * 567, BRIEFKOPF_EPS) << zeile;
    }
}

TEST_F(BriefkopfTest, AddressHeadBlockNumbersAndSender) {
    druck_anschriftkopf_ausgeben(ZIEL_DRUCKER, "Firma", "König Kunde", "  ", "Weg 2", "54321", "Dorf", "Fax: 1",
                                 "01.02.2026", "K-7", "", " ", "Neubau");
    const Druckschrift s11 = schrift("Arial", 11);
    const double h = schriftmetrik().zeilenhoehe(s11);
    // The sender's own place (5 cm) lies below the window's top (3.5 cm): the sender goes
    // to the window's top and the recipient follows one sender line lower.
    const double h8 = schriftmetrik().zeilenhoehe(schrift("Arial", 8, true));
    const double x = 2.2 * 567, y = 3.5 * 567 + h8;
    struct Erwartet {
        QString text;
        double x, y;
    };
    const Erwartet erwartet[] = {
        {"Firma", x, y},
        {"König Kunde", x, y + h},
        {"Weg 2", x, y + 2 * h},
        {"54321 Dorf", x, y + 4 * h},
        {"Datum :01.02.2026", 14 * 567, 7 * 567},
        {"Projekt-Name :Neubau", 14 * 567, 9 * 567},
        {"KD-Nr.:K-7", 14 * 567, 7.5 * 567},
        {"Muster GmbH, Bürobedarf, Hauptstraße 1, 12345 Neustadt", 2.2 * 567, 3.5 * 567},
    };
    ASSERT_EQ(drucker_.operationen.size(), std::size(erwartet));
    for (size_t i = 0; i < std::size(erwartet); ++i) {
        const Druckoperation& op = drucker_.operationen[static_cast<int>(i)];
        EXPECT_EQ(op.text, erwartet[i].text);
        EXPECT_NEAR(op.x1, erwartet[i].x, BRIEFKOPF_EPS) << i;
        EXPECT_NEAR(op.y1, erwartet[i].y, BRIEFKOPF_EPS) << i;
        EXPECT_EQ(op.schrift, i + 1 < std::size(erwartet) ? s11 : schrift("Arial", 8, true)) << i;
    }
    EXPECT_NEAR(Druckzustand.Block_y, 9 * 567 + h, BRIEFKOPF_EPS);  // below the whole head
    EXPECT_NEAR(druck_y_lesen(ZIEL_DRUCKER), 9 * 567 + h, BRIEFKOPF_EPS);
    EXPECT_NEAR(Anschriftblock_unten, y + 5 * h, BRIEFKOPF_EPS);
    EXPECT_NEAR(Anschriftkopf_unten, 9 * 567 + h, BRIEFKOPF_EPS);

    // A sender placed above the window keeps its place, the recipient the window's top;
    // a sample firm and the parts not entered are left out of it.
    drucker_.operationen.clear();
    DruckLayout.RE_BRIEF_ABSENDER_OBEN = 3;
    Firmenstammdaten.Name2.clear();
    Firmenstammdaten.Strasse = "Musterstraße 1";
    druck_anschriftkopf_ausgeben(ZIEL_DRUCKER, "Firma", "König Kunde", "", "Weg 2", "54321", "Dorf", "", "d", "", "",
                                 "", "");
    const Druckoperation* absender = text_suchen(drucker_.operationen, "Muster GmbH, 12345 Neustadt");
    ASSERT_NE(absender, nullptr);
    EXPECT_NEAR(absender->y1, 3 * 567, BRIEFKOPF_EPS);
    EXPECT_NEAR(drucker_.operationen[0].y1, 3.5 * 567, BRIEFKOPF_EPS);
    Firmenstammdaten.Name1 = "Musterfirma GmbH";
    Firmenstammdaten.PLZ.clear();
    Firmenstammdaten.Ort.clear();
    drucker_.operationen.clear();
    druck_anschriftkopf_ausgeben(ZIEL_DRUCKER, "Firma", "König Kunde", "", "Weg 2", "54321", "Dorf", "", "d", "", "",
                                 "", "");
    for (const QString& t : texte(drucker_.operationen)) EXPECT_FALSE(t.contains("Muster")) << t.toStdString();
    DruckLayout.RE_BRIEF_ABSENDER_OBEN = 5;
    Firmenstammdaten.Name1 = "Muster GmbH";
    Firmenstammdaten.PLZ = "12345";
    Firmenstammdaten.Ort = "Neustadt";

    // The extra line only with the document's fax flag.
    drucker_.operationen.clear();
    Dokumentkopf.Fax = -1;
    druck_anschriftkopf_ausgeben(ZIEL_DRUCKER, "Herrn", "A", "B", "C", "1", "O", "Fax: 1", "d", "", "", "", "");
    Dokumentkopf.Fax = 0;
    const Druckoperation* fax = text_suchen(drucker_.operationen, "Fax: 1");
    ASSERT_NE(fax, nullptr);
    EXPECT_NEAR(fax->y1, y + 6 * h, BRIEFKOPF_EPS);
}
}  // namespace
