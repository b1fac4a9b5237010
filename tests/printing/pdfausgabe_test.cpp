// A run on the PDF printer read back with poppler, and a preview page as an image.
#include "druckhilfe.h"
#include "pdfseite.h"

#include "printing/seitenkopf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {
// The free edge of a PDF sheet, in points: drawing starts there.
constexpr double RAND_PT = PDF_RAND_MM / 25.4 * 72;

class PdfTest : public DruckTest {
protected:
    void SetUp() override {
        DruckTest::SetUp();
        pdf_ = pdf_drucken_nach(QStringLiteral("liste.pdf"));
    }
    // Two pages of a list with head, a ruled row and the footer; a page break after
    // the last line leaves a page without drawing.
    void liste_drucken(int16_t ziel) {
        DruckLayout.Fusszeile = QStringLiteral("Listenende");
        DruckLayout.Fusszeile_drucken = 1;
        druck_ansicht_zuruecksetzen();
        druck_seite_leeren(Druckzustand.Seitenbild, ziel);
        for (int seite = 1; seite <= 2; ++seite) {
            if (seite > 1) druck_seite_neu(ziel, 0);
            druck_seitenzahl_ausgeben(ziel, -1);
            druck_seite_einrichten(0, 0, ziel, 1, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
            druck_tabellenzeile_ausgeben(ziel, 8, {{2, QStringLiteral("Konto")}, {6, QStringLiteral("Kasse")}});
        }
        druck_fusszeile_ausgeben(ziel, DruckLayout.Rand_links);
        druck_seite_neu(ziel, 0);
        druck_beenden(ziel);
    }
    QString pdf_;
};

TEST_F(PdfTest, TwoPagesComeBackWithTheirTextsAtTheirPlaces) {
    liste_drucken(ZIEL_DRUCKER);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf_));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf_});
    info.waitForFinished(30000);
    const QString angaben = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(angaben.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << angaben.toStdString();
    EXPECT_TRUE(angaben.contains(QStringLiteral("595 x 842 pts (A4)"))) << angaben.toStdString();

    const PdfDokument woerter = pdf_lesen(pdf_);
    for (int seite = 1; seite <= 2; ++seite) {
        SCOPED_TRACE(seite);
        const PdfWort* nummer = woerter.wort(seite, QString::number(seite));
        const PdfWort* wort = woerter.wort(seite, QStringLiteral("Seite:"));
        ASSERT_NE(wort, nullptr);
        ASSERT_NE(nummer, nullptr);
        // Page number at 15 cm / 5.5 cm, i.e. 425.25 / 155.93 points; poppler boxes a
        // word from its font's ascent, which is where the engine puts the text's top.
        EXPECT_NEAR(wort->box.left(), 15 * 567 / 20.0 + RAND_PT, 0.1);
        EXPECT_NEAR(wort->box.top(), 5.5 * 567 / 20.0 + RAND_PT, 0.1);
        const PdfWort* konto = woerter.wort(seite, QStringLiteral("Konto"));
        const PdfWort* kasse = woerter.wort(seite, QStringLiteral("Kasse"));
        ASSERT_NE(konto, nullptr);
        ASSERT_NE(kasse, nullptr);
        EXPECT_NEAR(konto->box.left(), 2 * 567 / 20.0 + RAND_PT, 0.1);
        EXPECT_NEAR(konto->box.top(), 8 * 567 / 20.0 + RAND_PT, 0.1);
        EXPECT_NEAR(kasse->box.left(), 6 * 567 / 20.0 + RAND_PT, 0.1);
    }
    // The footer only on the page current at the end.
    EXPECT_EQ(woerter.wort(1, QStringLiteral("Listenende")), nullptr);
    const PdfWort* fuss = woerter.wort(2, QStringLiteral("Listenende"));
    ASSERT_NE(fuss, nullptr);
    EXPECT_NEAR(fuss->box.top(), 20 * 567 / 20.0 + RAND_PT, 0.1);

    // The embedded font is the free Arial.
    QProcess schriften;
    schriften.start(QStringLiteral("pdffonts"), {pdf_});
    schriften.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(schriften.readAllStandardOutput()).contains(QStringLiteral("LiberationSans")));
}

TEST_F(PdfTest, GewaehlteDateiMitRandUndStatuszeile) {
    // A home without a documents folder: the first proposal creates it.
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", programmordner().toUtf8());
    qputenv("XDG_CONFIG_HOME", (programmordner() + QStringLiteral(".config")).toUtf8());
    QStringList vorschlaege;
    const QString gewaehlt = programmordner() + QStringLiteral("Ablage/Saldenliste");
    QDir().mkpath(programmordner() + QStringLiteral("Ablage"));
    Druckbeobachter b = druckbeobachter();
    b.pdfdatei_waehlen = [&](const QString& vorschlag) {
        vorschlaege << vorschlag;
        return gewaehlt;
    };
    druckbeobachter_setzen(b);
    pdf_datei_verbrauchen();  // the fixture's file counts as printed into: this print asks
    liste_drucken(ZIEL_DRUCKER);
    druck_status_zuruecksetzen();
    qputenv("HOME", home);
    if (xdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg);

    ASSERT_EQ(vorschlaege.size(), 1);
    EXPECT_TRUE(QFileInfo(QFileInfo(vorschlaege[0]).path()).isDir()) << vorschlaege[0].toStdString();
    EXPECT_TRUE(vorschlaege[0].startsWith(programmordner())) << vorschlaege[0].toStdString();
    const QString pdf = gewaehlt + QStringLiteral(".pdf");
    // One message: the one that names the written file.
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, pdf_mitteilungstext(pdf));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QDir::toNativeSeparators(pdf)));
    meldungen_.leeren();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(aktueller_drucker().Pdfdatei, pdf);
    // The status line names the file, also after the run reset it.
    ASSERT_FALSE(status_.isEmpty());
    EXPECT_EQ(status_.last(), pdf_statustext(pdf) + QLatin1Char('|'));
    EXPECT_TRUE(status_.last().contains(QStringLiteral("Ablage/Saldenliste.pdf")));

    // Nothing lies within 4 mm of the sheet's left or top edge.
    const PdfDokument woerter = pdf_lesen(pdf);
    ASSERT_FALSE(woerter.woerter().isEmpty());
    for (const PdfWort& w : woerter.woerter()) {
        EXPECT_GE(w.box.left(), 4 / 25.4 * 72) << w.text.toStdString();
        EXPECT_GE(w.box.top(), 4 / 25.4 * 72) << w.text.toStdString();
    }

    // The next print proposes the folder of this one, under a name not yet taken.
    QFile::copy(pdf, programmordner() + QStringLiteral("Ablage/ZELVO_NT.pdf"));
    const QString naechster = pdf_vorschlag();
    EXPECT_EQ(QFileInfo(naechster).absolutePath(), QFileInfo(pdf).absolutePath());
    EXPECT_FALSE(QFile::exists(naechster));

    // Cancelled: nothing is printed, no error box.
    b.pdfdatei_waehlen = [](const QString&) { return QString(); };
    druckbeobachter_setzen(b);
    QFile::remove(pdf);
    liste_drucken(ZIEL_DRUCKER);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(PdfTest, DocumentsFolderThatCannotBeMadeIsNamed) {
    // The home folder is a file: no documents folder can be made below it.
    const QString heim = datei_anlegen(QStringLiteral("heim"), "keine Mappe");
    Pdfdialog dialog(heim);
    dialog.antworten << heim + QStringLiteral("/Documents/liste.pdf");
    liste_drucken(ZIEL_DRUCKER);
    // The proposal's folder, then the chosen file's: each named, nothing printed.
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(heim + QStringLiteral("/Documents")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("kann nicht angelegt oder beschrieben werden")));
    EXPECT_TRUE(meldungen_.meldungen()[1].text.contains(heim + QStringLiteral("/Documents/liste.pdf")));
    EXPECT_TRUE(meldungen_.meldungen()[1].text.contains(QStringLiteral("besteht nicht")));
    ASSERT_EQ(dialog.vorschlaege.size(), 1);
    EXPECT_EQ(QFileInfo(dialog.vorschlaege[0]).path(), heim);
    EXPECT_FALSE(QFile::exists(pdf_));
}

TEST_F(PdfTest, DocumentStartingWithItsPageSetUpAsksFirstAndMakesTheDocumentsFolder) {
    // A document reads the sheet's width before drawing: the file is asked for before that.
    Pdfdialog dialog(programmordner() + QStringLiteral("heim"));
    druck_dokument_benennen(QStringLiteral("Rechnung 4711/B"));
    druck_ansicht_zuruecksetzen();
    druck_seite_einrichten(0, 0, ZIEL_DRUCKER, 1, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
    druck_text_ausgeben(ZIEL_DRUCKER, 2, 8, QStringLiteral("Rechnungstext"));
    druck_beenden(ZIEL_DRUCKER);
    ASSERT_EQ(dialog.vorschlaege.size(), 1);
    const QString erwartet = programmordner() + QStringLiteral("heim/Documents/ZELVO_NT_Rechnung_4711_B.pdf");
    EXPECT_EQ(dialog.vorschlaege[0], erwartet);
    ASSERT_TRUE(QFile::exists(erwartet));
    EXPECT_NE(pdf_lesen(erwartet).wort(1, QStringLiteral("Rechnungstext")), nullptr);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, pdf_mitteilungstext(erwartet));
}

// The page checks of the printed documents: they find text drawn over text, text off
// the printable area and the words of a window, and the pages come out as pictures.
TEST_F(PdfTest, PageChecksFindOverlapsAndStrayWords) {
    auto aus = druckerausgabe_erzeugen();
    ASSERT_TRUE(aus->beginnen());
    auto text = [&](double x, double y, const QString& t, double groesse = 10) {
        Druckoperation op;
        op.x1 = x;
        op.y1 = y;
        op.text = t;
        op.schrift.Groesse = groesse;
        aus->ausgeben(op);
    };
    // Page 1: an address in its window, a line below it, nothing drawn twice.
    text(1134, 2835, QStringLiteral("Bäckerei Müller"));
    text(1134, 3075, QStringLiteral("Lindenstraße 12"));
    text(1134, 5000, QStringLiteral("12.345,67"));
    Druckoperation neu;
    neu.art = Druckoperationsart::NeueSeite;
    aus->ausgeben(neu);
    // Page 2: a number over a quantity, two lines set too close, a word off the sheet's edge.
    text(1134, 2000, QStringLiteral("SW2000000"));
    text(1300, 2000, QStringLiteral("50,00"));
    text(1134, 4000, QStringLiteral("Oben"), 12);
    text(1134, 4080, QStringLiteral("Unten"), 12);
    text(11906 - 400, 6000, QStringLiteral("Randwort"));
    ASSERT_TRUE(aus->beenden());

    const PdfDokument dok = pdf_lesen(pdf_);
    ASSERT_TRUE(dok.gelesen()) << dok.fehler.toStdString();
    ASSERT_EQ(dok.seiten.size(), 2);
    const PdfSeite& eins = dok.seiten[0];
    const PdfSeite& zwei = dok.seiten[1];
    EXPECT_NEAR(eins.breite, 595.3, 0.5);
    EXPECT_EQ(eins.text(), QStringLiteral("Bäckerei Müller\nLindenstraße 12\n12.345,67"));
    EXPECT_TRUE(ueberlappungen(eins).isEmpty()) << ueberlappungen(eins).join('\n').toStdString();
    const QRectF bereich = bedruckbarer_bereich(eins, RAND_PT);
    EXPECT_TRUE(ausserhalb(eins, bereich).isEmpty());
    // The window from 2 cm / 5 cm, 8.5 cm wide and 4 cm high, measured from the area's corner.
    const QRectF fenster(RAND_PT + twips_zu_pt(1134), RAND_PT + twips_zu_pt(2835), twips_zu_pt(4820),
                         twips_zu_pt(2268));
    EXPECT_EQ(eins.text_in(fenster), QStringLiteral("Bäckerei Müller\nLindenstraße 12"));
    const PdfWort* betrag = eins.wort(QStringLiteral("12.345,67"));
    ASSERT_NE(betrag, nullptr);
    EXPECT_NEAR(betrag->box.left(), RAND_PT + 1134 / 20.0, 0.1);

    const QStringList befunde = ueberlappungen(zwei);
    EXPECT_EQ(befunde.size(), 2) << befunde.join('\n').toStdString();
    EXPECT_TRUE(befunde.join('\n').contains(QStringLiteral("\"SW2000000\"")));
    EXPECT_TRUE(befunde.join('\n').contains(QStringLiteral("\"Unten\"")));
    const QStringList draussen = ausserhalb(zwei, bedruckbarer_bereich(zwei, RAND_PT));
    ASSERT_EQ(draussen.size(), 1);
    EXPECT_TRUE(draussen[0].startsWith(QStringLiteral("page 2: \"Ra")))
        << draussen[0].toStdString();  // cut at the sheet's edge

    const QStringList bilder = pdf_als_bilder(pdf_, programmordner() + QStringLiteral("seite"), 30);
    ASSERT_EQ(bilder.size(), 2);
    const QImage bild(bilder[1]);
    EXPECT_EQ(bild.width(), qRound(595.3 / 72 * 30));
    EXPECT_TRUE(bild.isGrayscale());
    EXPECT_FALSE(pdf_lesen(programmordner() + QStringLiteral("fehlt.pdf")).gelesen());
}

TEST_F(PdfTest, UnwritablePdfFileIsReportedOnce) {
    aktueller_drucker().Pdfdatei = programmordner() + QStringLiteral("fehlt/liste.pdf");
    liste_drucken(ZIEL_DRUCKER);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(programmordner() + QStringLiteral("fehlt/liste.pdf")));
}

TEST_F(PdfTest, PreviewPageRendersAtTheSheetsSize) {
    liste_drucken(ZIEL_BILDSCHIRM);
    const Vorschauseiten& seiten = vorschauseiten();
    EXPECT_NEAR(seiten.seitenbreite(), 210 / 25.4 * 1440, 0.5);
    EXPECT_NEAR(seiten.seitenhoehe(), 297 / 25.4 * 1440, 0.5);
    const QImage voll = seiten.seite_rendern(1, 1.0);
    EXPECT_EQ(voll.size(), QSize(794, 1123));  // 15 twips a pixel
    const QImage klein = seiten.seite_rendern(1, 0.3);
    EXPECT_EQ(klein.size(), QSize(238, 337));

    // The page number is drawn where it stands: dark pixels in its box, none above it.
    auto dunkel = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(voll.pixel(x, y)) < 128) ++n;
        return n;
    };
    const int x = 15 * 567 / 15, y = static_cast<int>(5.5 * 567 / 15);
    EXPECT_GT(dunkel(QRect(x, y, 60, 12)), 20);
    EXPECT_EQ(dunkel(QRect(x, y - 40, 60, 30)), 0);
    // The sheet's outline runs along the edge.
    EXPECT_LT(qGray(voll.pixel(400, 0)), 128);
}
}  // namespace
