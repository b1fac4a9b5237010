// The windows of the print engine, opened headless and driven by their control names.
#include "druckhilfe.h"
#include "fensterhilfe.h"
#include "naechster_start.h"
#include "zahlboxtabelle.h"

#include "foundation/einstellungsgruppen.h"
#include "foundation/einstellungsspeicher.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "printing/seitenkopf.h"
#include "printing/windows/druckfenster.h"
#include "printing/windows/druckfensterhilfe.h"
#include "printing/windows/Form106.h"
#include "printing/windows/Form37.h"
#include "printing/windows/Form79.h"
#include "printing/windows/Form94.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <map>
#include <utility>

namespace {
class FensterTest : public DruckTest {
protected:
    void SetUp() override {
        DruckTest::SetUp();
        druck::Standarddialog::drucker_einrichten_ersatz = {};
        druck::Standarddialog::schrift_waehlen_ersatz = {};
        druck::Standarddialog::pdf_datei_ersatz = {};
        druckerliste_vorgeben(&drucker_liste_);
    }
    void TearDown() override {
        druckerliste_vorgeben(nullptr);
        druck::Standarddialog::drucker_einrichten_ersatz = {};
        druck::Standarddialog::schrift_waehlen_ersatz = {};
        druck::Standarddialog::pdf_datei_ersatz = {};
        Mandantenkontext = {};
        DruckTest::TearDown();
    }
    QList<Druckerangabe> drucker_liste_{{"Laser", "Büro 1"}, {"Tinte", "Flur"}};
};

TEST_F(FensterTest, Form94PresetsTheScreenAndTheLastOptionCounts) {
    druck::druckfenster_einrichten();
    // Closed at once: the screen.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName(), "Form94");
        EXPECT_EQ(f->windowTitle(), "Ausdruck der Zwischenbilanz ...");
        kind<QPushButton>(f, "Befehl1")->click();
    });
    Druckzustand.Druckwahl = 1;
    EXPECT_EQ(druckziel_waehlen(QStringLiteral("Ausdruck der Zwischenbilanz ...")), ZIEL_BILDSCHIRM);

    // Printer, then screen: the screen. Printer alone: the printer, also by Esc.
    QTimer::singleShot(0, [] {
        auto* f = QApplication::activeModalWidget();
        kind<QRadioButton>(f, "Option1(1)")->click();
        kind<QRadioButton>(f, "Option1(0)")->click();
        kind<QPushButton>(f, "Befehl1")->click();
    });
    EXPECT_EQ(druckziel_waehlen(QString()), ZIEL_BILDSCHIRM);
    QTimer::singleShot(0, [] {
        auto* f = QApplication::activeModalWidget();
        kind<QRadioButton>(f, "Option1(1)")->click();
        taste(f, Qt::Key_Escape);
    });
    EXPECT_EQ(druckziel_waehlen(QString()), ZIEL_DRUCKER);
    EXPECT_EQ(ModalerDialog, 0);
}

TEST_F(FensterTest, Form94OffersEightPrintersThePdfFileAndTheOrientation) {
    QList<Druckerangabe> zehn;
    for (int i = 0; i < 10; ++i) zehn.append({QStringLiteral("Drucker%1").arg(i), QStringLiteral("Raum %1").arg(i)});
    druckerliste_vorgeben(&zehn);
    aktueller_drucker().Pdf = 0;
    aktueller_drucker().Druckername = "Drucker3";
    druck::Form94 f;
    for (int i = 0; i < 8; ++i) {
        auto* o = kind<QRadioButton>(&f, QStringLiteral("Option2(%1)").arg(i));
        EXPECT_FALSE(o->isHidden());
        EXPECT_EQ(o->text(), QStringLiteral("Drucker%1: Raum %1").arg(i));
    }
    EXPECT_EQ(f.findChild<QRadioButton*>("Option2(8)"), nullptr);
    EXPECT_TRUE(kind<QRadioButton>(&f, "Option2(3)")->isChecked());
    EXPECT_EQ(kind<QLabel>(&f, "Label2")->text(), "Drucker3");

    kind<QRadioButton>(&f, "Option2(5)")->click();
    EXPECT_EQ(aktueller_drucker().Druckername, "Drucker5");
    EXPECT_EQ(kind<QLabel>(&f, "Label2")->text(), "Drucker5");

    // The PDF file beside the printers: cancelled keeps the printer, chosen takes the file.
    druck::Standarddialog::pdf_datei_ersatz = [](const QString&) { return QString(); };
    kind<QRadioButton>(&f, "pdf_datei")->click();
    EXPECT_EQ(aktueller_drucker().Pdf, 0);
    EXPECT_TRUE(kind<QRadioButton>(&f, "Option2(5)")->isChecked());
    druck::Standarddialog::pdf_datei_ersatz = [this](const QString&) { return programmordner() + "neu.pdf"; };
    kind<QRadioButton>(&f, "pdf_datei")->click();
    EXPECT_EQ(aktueller_drucker().Pdf, -1);
    EXPECT_EQ(aktueller_drucker().Pdfdatei, programmordner() + "neu.pdf");
    EXPECT_EQ(kind<QLabel>(&f, "Label2")->text(), "PDF-Datei");
    // A file that exists is replaced only after asking; "Nein" offers a free name.
    QStringList angebote;
    druck::Standarddialog::pdf_datei_ersatz = [&](const QString& vorschlag) {
        angebote << vorschlag;
        return angebote.size() == 1 ? programmordner() + "alt.pdf" : vorschlag;
    };
    datei_anlegen("alt.pdf", "%PDF");
    meldungen_.antworten({ANTWORT_NEIN});
    kind<QRadioButton>(&f, "pdf_datei")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(programmordner() + "alt.pdf"));
    ASSERT_EQ(angebote.size(), 2);
    EXPECT_EQ(angebote[1], programmordner() + "alt_2.pdf");
    EXPECT_EQ(aktueller_drucker().Pdfdatei, programmordner() + "alt_2.pdf");
    EXPECT_EQ(datei_lesen(programmordner() + "alt.pdf"), "%PDF");

    // Landscape stays for the following prints; F2 shows the orientation frame and the set-up.
    EXPECT_TRUE(kind<QWidget>(&f, "Frame3D3")->isHidden());
    int eingerichtet = 0;
    druck::Standarddialog::drucker_einrichten_ersatz = [&](QWidget*) {
        ++eingerichtet;
        return false;
    };
    taste(&f, Qt::Key_F2);
    EXPECT_EQ(eingerichtet, 1);
    EXPECT_FALSE(kind<QWidget>(&f, "Frame3D3")->isHidden());
    kind<QRadioButton>(&f, "Option3(1)")->click();
    EXPECT_EQ(aktueller_drucker().Ausrichtung, 2);
    const QSizeF quer = drucker_seitengroesse();
    EXPECT_GT(quer.width(), quer.height());

    // Without installed printers no printer option is shown.
    QList<Druckerangabe> keine;
    druckerliste_vorgeben(&keine);
    druck::Form94 leer;
    EXPECT_TRUE(kind<QRadioButton>(&leer, "Option2(0)")->isHidden());
    EXPECT_TRUE(kind<QRadioButton>(&leer, "Option3(1)")->isChecked());
}

// A printer whose name is longer than the window shows is still marked as the chosen one, and
// a click on it chooses it by its whole name.
TEST_F(FensterTest, Form94MarkiertEinenLangenDruckernamen) {
    const QString lang = QStringLiteral("Kyocera ECOSYS M2540dn KX Buchhaltung Erdgeschoss links neben der Tür");
    QList<Druckerangabe> zwei = {{QStringLiteral("Kurz"), QStringLiteral("Raum 1")}, {lang, QStringLiteral("Raum 2")}};
    druckerliste_vorgeben(&zwei);
    aktueller_drucker().Pdf = 0;
    aktueller_drucker().Druckername = lang;
    druck::Form94 f;
    EXPECT_NE(kind<QLabel>(&f, "Label2")->text(), lang);
    EXPECT_TRUE(kind<QRadioButton>(&f, "Option2(1)")->isChecked());
    EXPECT_FALSE(kind<QRadioButton>(&f, "Option2(0)")->isChecked());
    kind<QRadioButton>(&f, "Option2(0)")->click();
    kind<QRadioButton>(&f, "Option2(1)")->click();
    EXPECT_EQ(aktueller_drucker().Druckername, lang);
}

class VorschauTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        druck::druckfenster_einrichten();
    }
    void TearDown() override {
        druck_vorschau_entladen();
        FensterTest::TearDown();
    }
    // A preview run of n pages, each with its page number.
    void lauf(int seiten) {
        druck_ansicht_zuruecksetzen();
        druck_seite_leeren(Druckzustand.Seitenbild, ZIEL_BILDSCHIRM);
        for (int s = 1; s <= seiten; ++s) {
            if (s > 1) druck_seite_neu(ZIEL_BILDSCHIRM, 0);
            druck_seitenzahl_ausgeben(ZIEL_BILDSCHIRM, -1);
            druck_seite_einrichten(0, 0, ZIEL_BILDSCHIRM, 1, DruckLayout.Rand_links, DruckLayout.Rand_oben, 0);
        }
        druck_beenden(ZIEL_BILDSCHIRM);
    }
    static QList<QWidget*> sichtbare_bilder(druck::Form79* f) {
        QList<QWidget*> r;
        for (int i = 0; i < 11; ++i)
            if (auto* b = kind<QWidget>(f, QStringLiteral("bild1(%1)").arg(i)); !b->isHidden()) r << b;
        if (auto* z = kind<QWidget>(f, "bild_zoom1"); !z->isHidden()) r << z;
        return r;
    }
};

TEST_F(VorschauTest, FourteenPagesArePagedOneByOne) {
    lauf(14);
    druck::Form79* f = druck::vorschaufenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "Druck-Ansicht");
    EXPECT_EQ(kind<QLabel>(f, "label2")->text(), "1");
    auto* weiter = kind<QPushButton>(f, "befehl4");
    weiter->click();
    EXPECT_EQ(kind<QLabel>(f, "label2")->text(), "14");
    EXPECT_EQ(kind<QLabel>(f, "label4")->text(), " 2");
    for (int i = 0; i < 20; ++i) weiter->click();
    EXPECT_EQ(f->angezeigt(), 13);
    EXPECT_EQ(kind<QLabel>(f, "label4")->text(), " 14");
    // The pages from the eleventh on are shown in the last box, each in turn.
    EXPECT_TRUE(kind<QRadioButton>(f, "Option1(10)")->isChecked());
    EXPECT_EQ(sichtbare_bilder(f), QList<QWidget*>{kind<QWidget>(f, "bild1(10)")});
    EXPECT_NE(text_suchen(vorschauseiten().seite(13), "Seite:  14"), nullptr);
    EXPECT_NE(text_suchen(vorschauseiten().seite(10), "Seite:  11"), nullptr);
    // F3 goes back one page.
    taste(f, Qt::Key_F3);
    EXPECT_EQ(f->angezeigt(), 12);
    EXPECT_EQ(kind<QGroupBox>(f, "Panel1")->title(), " 13");

    // Zoom on while the sixth box is shown: only the reduced page; off: the sixth box again.
    while (f->angezeigt() > 5) kind<QPushButton>(f, "befehl3")->click();
    kind<QPushButton>(f, "befehl2")->click();
    auto* zoom = kind<QWidget>(f, "bild_zoom1");
    EXPECT_EQ(sichtbare_bilder(f), QList<QWidget*>{zoom});
    // At scale 0.3 the reduced page is centred after the next resize.
    kind<QPushButton>(f, "befehl5")->click();
    kind<QRadioButton>(f, "Option2(0)")->click();
    zoom->move(0, zoom->y());
    f->resize(1000, 700);
    EXPECT_GT(zoom->x(), 0);
    EXPECT_NEAR(zoom->x(), (zoom->parentWidget()->width() - zoom->width()) / 2, 1);
    kind<QPushButton>(f, "befehl2")->click();
    EXPECT_EQ(sichtbare_bilder(f), QList<QWidget*>{kind<QWidget>(f, "bild1(5)")});
}

TEST_F(VorschauTest, OnePageZoomScaleScrollAndClose) {
    lauf(1);
    druck::Form79* f = druck::vorschaufenster();
    ASSERT_NE(f, nullptr);
    kind<QPushButton>(f, "befehl4")->click();
    kind<QPushButton>(f, "befehl3")->click();
    EXPECT_EQ(f->angezeigt(), 0);
    EXPECT_EQ(kind<QLabel>(f, "label2")->text(), "1");
    auto* bild = kind<QWidget>(f, "bild1(0)");
    EXPECT_EQ(bild->size(), QSize(794, 1123));  // the sheet at 15 twips a pixel

    // Zoom: only the reduced page, at 30 %; scale 2 doubles the page.
    kind<QPushButton>(f, "befehl2")->click();
    auto* zoom = kind<QWidget>(f, "bild_zoom1");
    EXPECT_EQ(sichtbare_bilder(f), QList<QWidget*>{zoom});
    EXPECT_EQ(zoom->size(), QSize(238, 337));
    EXPECT_TRUE(kind<QPushButton>(f, "befehl4")->isHidden());
    EXPECT_FALSE(kind<QPushButton>(f, "befehl5")->isHidden());
    kind<QPushButton>(f, "befehl5")->click();
    EXPECT_FALSE(kind<QWidget>(f, "Panel1")->isHidden());
    kind<QRadioButton>(f, "Option2(5)")->click();
    EXPECT_TRUE(kind<QWidget>(f, "Panel1")->isHidden());
    EXPECT_EQ(zoom->size(), QSize(1587, 2245));

    // Scroll bar value 100 brings the right edge into view.
    f->resize(800, 600);
    QWidget* flaeche = zoom->parentWidget();
    kind<QScrollBar>(f, "HScroll1")->setValue(100);
    const int sichtbar = static_cast<int>(std::lround((flaeche->width() * 15.0 - 380) / 15));
    EXPECT_NEAR(zoom->x() + zoom->width(), sichtbar, 1);
    kind<QScrollBar>(f, "VScroll1")->setValue(0);
    EXPECT_EQ(zoom->y(), 58);  // 870 twips

    taste(f, Qt::Key_F2);  // zoom off
    EXPECT_EQ(sichtbare_bilder(f), QList<QWidget*>{bild});

    // The page renders what the run drew.
    QImage abbild(bild->size(), QImage::Format_RGB32);
    bild->render(&abbild);
    int dunkel = 0;
    for (int y = 0; y < abbild.height(); y += 2)
        for (int x = 0; x < abbild.width(); x += 2) dunkel += qGray(abbild.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 100);

    kind<QPushButton>(f, "befehl1")->click();
    EXPECT_EQ(druck::vorschaufenster(), nullptr);
    EXPECT_FALSE(druck_vorschau_geladen());
}

TEST_F(VorschauTest, PrinterRunClosesThePreviewAgain) {
    druck_ansicht_zuruecksetzen();
    druck_seitenzahl_ausgeben(ZIEL_DRUCKER, -1);
    ASSERT_NE(druck::vorschaufenster(), nullptr);
    EXPECT_EQ(kind<QGroupBox>(druck::vorschaufenster(), "Panel1")->title(), " 1");
    druck_beenden(ZIEL_DRUCKER);
    EXPECT_EQ(druck::vorschaufenster(), nullptr);
}

TEST_F(FensterTest, Form37TakesMarginsAndPageNumberOnOkAndEsc) {
    Mandantenkontext.Basispfad = programmordner();
    Mandantenkontext.Mandant = "M1";
    Mandantenkontext.Mandantendatei = "ZELVO0.INI";
    aktueller_drucker().Ausrichtung = 1;
    {
        druck::Form37 f;
        EXPECT_EQ(f.windowTitle(), "Druckereinrichtung");
        EXPECT_EQ(kind<QLineEdit>(&f, "Text3")->text(), " 2");
        EXPECT_EQ(kind<QLineEdit>(&f, "Text6")->text(), " 5.5");
        EXPECT_EQ(kind<QLabel>(&f, "label9")->text(), "29,7");
        EXPECT_EQ(kind<QLabel>(&f, "label10")->text(), "21,");
        EXPECT_TRUE(kind<QRadioButton>(&f, "ssoption2(0)")->isChecked());
        auto* outline = kind<QListWidget>(&f, "Outline1");
        ASSERT_EQ(outline->count(), 3);
        EXPECT_EQ(outline->item(1)->text(), "Seitenzahl");
        EXPECT_FALSE(kind<QWidget>(&f, "Pic_Kenn(0)")->isHidden());
        outline->setCurrentRow(2);
        EXPECT_TRUE(kind<QWidget>(&f, "Pic_Kenn(0)")->isHidden());
        EXPECT_FALSE(kind<QWidget>(&f, "Pic_Kenn(2)")->isHidden());

        tippen(kind<QLineEdit>(&f, "Text3"), "2,5");
        EXPECT_EQ(kind<QLineEdit>(&f, "Text3")->text(), "2.5");
        kind<QLineEdit>(&f, "Text10")->clear();
        kind<QLineEdit>(&f, "Text5")->setText("14");
        druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
            s = {"Times New Roman", 10, -1, 0};
            return true;
        };
        kind<QPushButton>(&f, "Command3D6")->click();
        EXPECT_EQ(DruckLayout.FO_SEITENZAHL.Name, "Times New Roman");  // at once
        kind<QRadioButton>(&f, "ssoption2(1)")->click();
        EXPECT_EQ(aktueller_drucker().Ausrichtung, 2);
        kind<QPushButton>(&f, "befehl1")->click();
    }
    EXPECT_EQ(DruckLayout.Rand_links, 2.5);
    EXPECT_EQ(DruckLayout.Rand_oben, 0);
    EXPECT_EQ(DruckLayout.FO_SEITENZAHL_LINKS, 14);
    const QString datei = mandantendatei_pfad();
    EXPECT_EQ(ini_zahl_lesen("Mandant-M1-Drucken", "Rand_links", "", datei), 2.5);
    EXPECT_EQ(ini_zahl_lesen("Mandant-M1-Formular", "FO_SEITENZAHL_LINKS", "", datei), 14);
    EXPECT_EQ(ini_lesen("Mandant-M1-Formular", "FO_SEITENZAHL_FONT", "", datei), "Times New Roman");
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // Esc stores like OK; the paper follows the orientation.
    druck::Form37 f;
    EXPECT_EQ(kind<QLabel>(&f, "label10")->text(), "29,7");
    EXPECT_TRUE(kind<QRadioButton>(&f, "ssoption2(1)")->isChecked());
    kind<QLineEdit>(&f, "Text4")->setText("3");
    taste(&f, Qt::Key_Escape);
    EXPECT_EQ(ini_zahl_lesen("Mandant-M1-Drucken", "Rand_unten", "", datei), 3);
}

// The margins and the place of the page number, typed and pasted with every text of the table:
// OK stores the number each box read in the settings file, or nothing with the words beside
// the box (its page shown) and the window open.
TEST_F(FensterTest, Form37RaenderGetipptWieEingefuegt) {
    Mandantenkontext.Basispfad = programmordner();
    Mandantenkontext.Mandant = "M1";
    Mandantenkontext.Mandantendatei = "ZELVO0.INI";
    druck::Form37 f;
    const std::map<QString, std::pair<double*, const char*>> orte{
        {"Text3", {&DruckLayout.Rand_links, "Drucken/Rand_links"}},
        {"Text4", {&DruckLayout.Rand_unten, "Drucken/Rand_unten"}},
        {"Text9", {&DruckLayout.Rand_rechts, "Drucken/Rand_rechts"}},
        {"Text10", {&DruckLayout.Rand_oben, "Drucken/Rand_oben"}},
        {"Text5", {&DruckLayout.FO_SEITENZAHL_LINKS, "Formular/FO_SEITENZAHL_LINKS"}},
        {"Text6", {&DruckLayout.FO_SEITENZAHL_OBEN, "Formular/FO_SEITENZAHL_OBEN"}}};
    std::map<QString, double*> ziele;
    std::vector<Zahlbox> boxen;
    for (const auto& [name, ort] : orte) {
        ziele[name] = ort.first;
        boxen.push_back(laengenbox(name));
    }
    // What the settings file holds of the box's number.
    const auto gelesen = [&](const Zahlbox& box) {
        const QStringList ort = QString::fromLatin1(orte.at(box.name).second).split('/');
        return ini_zahl_lesen("Mandant-M1-" + ort[0], ort[1], "", mandantendatei_pfad());
    };
    zahlboxen_durchgehen(&f, boxen,
                         zahlboxbefehl_markiert(
                             &f, ziele, [&] { kind<QPushButton>(&f, "befehl1")->click(); }, gelesen));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // The shortest length stored is shown again as a number its box takes.
    {
        druck::Form37 g;
        g.show();
        zahl_tippen(kind<QLineEdit>(&g, "Text3"), "0,0001");
        kind<QPushButton>(&g, "befehl1")->click();
        EXPECT_FALSE(g.isVisible());
    }
    druck::Form37 h;
    const Zahlbefund gezeigt = grundlage::zahlbox_lesen(kind<QLineEdit>(&h, "Text3"));
    EXPECT_EQ(gezeigt.art, Zahlbefund::Art::Zahl) << kind<QLineEdit>(&h, "Text3")->text().toStdString();
    EXPECT_EQ(gezeigt.wert, 0.0001);
}

class BriefkopffensterTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Firmenstammdaten.Name1 = "Muster GmbH";
        Firmenstammdaten.Ort = "Musterstadt";
        Firmenstammdaten.PLZ = "12345";
        Firmenstammdaten.Telefax = "0123/4568";
        Programmordner = programmordner();
    }
};

TEST_F(BriefkopffensterTest, OkWithoutChangesRewritesKoordSta) {
    druck::Form106 f;
    EXPECT_EQ(f.windowTitle(), "Absenderdarstellung");
    EXPECT_EQ(kind<QLabel>(&f, "Label4")->text(), "Musterstadt");  // the town alone
    EXPECT_EQ(kind<QLabel>(&f, "Label26")->text(), "Muster GmbH, , , 12345 Musterstadt");
    EXPECT_EQ(kind<QLineEdit>(&f, "Text3")->text(), " 3.50");
    EXPECT_EQ(kind<QLineEdit>(&f, "Text6")->text(), " 2.20");
    EXPECT_TRUE(kind<QCheckBox>(&f, "Check1")->isChecked());
    EXPECT_FALSE(kind<QCheckBox>(&f, "Check5")->isChecked());  // managing director off by default
    kind<QPushButton>(&f, "befehl1")->click();
    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(programmordner() + "KOORD.STA", zeilen));
    EXPECT_EQ(zeilen.size(), 44);
    EXPECT_EQ(zeilen[1], " 20 ");
    EXPECT_EQ(Druckschalter.Name1, 1);
    EXPECT_EQ(Druckschalter.Geschaeftsfuehrer, 0);
}

TEST_F(BriefkopffensterTest, AllOffThenOkPrintsNoLetterhead) {
    druck::Form106 f;
    kind<QAction>(&f, "opt_deakt")->trigger();
    EXPECT_FALSE(kind<QCheckBox>(&f, "check_b1")->isChecked());
    kind<QAction>(&f, "opt_alt")->trigger();
    EXPECT_TRUE(kind<QCheckBox>(&f, "Check5")->isChecked());
    kind<QAction>(&f, "opt_deakt")->trigger();
    taste(&f, Qt::Key_Escape);  // Esc stores like OK
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    EXPECT_TRUE(drucker_.operationen.isEmpty());
}

TEST_F(BriefkopffensterTest, SelectTelefaxChangeItsPlaceAndKeepAFontAfterCancel) {
    druck::Form106 f;
    kind<QPushButton>(&f, "befehl2")->click();  // nothing chosen yet: nothing moves
    EXPECT_EQ(BriefkopfPositionen[9].x, 0.1);
    klicken(kind<QLabel>(&f, "label14"));
    EXPECT_EQ(f.gewaehlt(), 9);
    EXPECT_EQ(kind<QLabel>(&f, "Label7")->text(), "0123/4568");
    EXPECT_EQ(kind<QLineEdit>(&f, "Text1")->text(), " .10");
    EXPECT_EQ(kind<QLineEdit>(&f, "Text2")->text(), " 28.05");
    tippen(kind<QLineEdit>(&f, "Text1"), "0,5");
    tippen(kind<QLineEdit>(&f, "Text2"), "28,8");
    taste(&f, Qt::Key_F3);
    EXPECT_EQ(BriefkopfPositionen[9].x, 0.5);
    EXPECT_EQ(BriefkopfPositionen[9].y, 28.8);
    EXPECT_TRUE(kind<QLineEdit>(&f, "Text1")->text().isEmpty());
    EXPECT_TRUE(kind<QLabel>(&f, "Label7")->text().isEmpty());

    druck::Standarddialog::schrift_waehlen_ersatz = [](SchriftSatz& s) {
        s = {"Times New Roman", 30, 0, -1};
        return true;
    };
    kind<QPushButton>(&f, "Command1")->click();
    EXPECT_EQ(kind<QLabel>(&f, "Label1")->font().family(), "Liberation Serif");
    kind<QPushButton>(&f, "befehl4")->click();
    EXPECT_FALSE(QFile::exists(programmordner() + "KOORD.STA"));  // cancel stores nothing
    druck_firmenkopf_ausgeben(ZIEL_DRUCKER);
    const Druckoperation* name = text_suchen(drucker_.operationen, "Muster GmbH");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->schrift, schrift("Times New Roman", 30, false, true));
}

TEST_F(BriefkopffensterTest, FailedWriteOfKoordStaIsReported) {
    QDir(programmordner()).mkdir("KOORD.STA");  // a folder where the file must go
    druck::Form106 f;
    kind<QPushButton>(&f, "befehl1")->click();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, "Disk-Fehler !");
}
// The place of an element ("Ändern") and the address window and sender line (OK), typed and
// pasted with every text of the table: each takes the number its box read, to the hundredth (OK
// as the next start reads it from the settings file), or nothing with the words beside the box
// and the window open.
TEST_F(BriefkopffensterTest, PositionenGetipptWieEingefuegt) {
    druck::Form106 f;
    const auto stelle = [](const QString& name) { return laengenbox(name, 2); };
    Zahlboxbefehl aendern;
    aendern.vorbereiten = [&](const Zahlbox&, const Zahlfall&) {
        f.show();
        // The telefax chosen at a place its boxes show as numbers, then marked as not moved.
        BriefkopfPositionen[9] = {0.1, 28.05};
        klicken(kind<QLabel>(&f, "label14"));
        BriefkopfPositionen[9] = {-777, -777};
    };
    aendern.ausfuehren = [&](const Zahlbox&) { kind<QPushButton>(&f, "befehl2")->click(); };
    aendern.gespeichert = [&](const Zahlbox& box) -> std::optional<double> {
        const double wert = box.name == "Text1" ? BriefkopfPositionen[9].x : BriefkopfPositionen[9].y;
        if (wert == -777) return std::nullopt;
        return wert;
    };
    zahlboxen_durchgehen(&f, {stelle("Text1"), stelle("Text2")}, aendern);

    // OK stores the address window and the sender line into the client's settings file, which
    // the next start reads.
    Mandantenkontext.Basispfad = programmordner();
    Mandantenkontext.Mandant = "M1";
    Mandantenkontext.Mandantendatei = "ZELVO0.INI";
    const std::map<QString, double*> ziele{{"Text3", &DruckLayout.RE_AN_OBEN},
                                           {"Text4", &DruckLayout.RE_AN_LINKS},
                                           {"Text5", &DruckLayout.RE_BRIEF_ABSENDER_OBEN},
                                           {"Text6", &DruckLayout.RE_BRIEF_ABSENDER_LINKS}};
    const Zahlboxbefehl ok = zahlboxbefehl_aus_datei(
        &f, ziele, [&] { kind<QPushButton>(&f, "befehl1")->click(); }, [](const Zahlbox&) { briefkopf_lesen(); });
    zahlboxen_durchgehen(&f, {stelle("Text3"), stelle("Text4"), stelle("Text5"), stelle("Text6")}, ok);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The words of a margin, a position or a place that is no number stand beside its box over no
// other box, label or button of the window, whichever box it is.
TEST_F(BriefkopffensterTest, DieWorteEinerLaengeDeckenNichts) {
    Mandantenkontext.Basispfad = programmordner();
    Mandantenkontext.Mandant = "M1";
    Mandantenkontext.Mandantendatei = "ZELVO0.INI";
    druck::Form37 f;
    zahlhinweise_decken_nichts(&f, [&](QLineEdit*) { kind<QPushButton>(&f, "befehl1")->click(); });
    druck::Form106 g;
    g.show();
    klicken(kind<QLabel>(&g, "label14"));
    zahlhinweise_decken_nichts(&g, [&](QLineEdit* box) {
        const bool stelle = box->objectName() == "Text1" || box->objectName() == "Text2";
        kind<QPushButton>(&g, stelle ? "befehl2" : "befehl1")->click();
    });
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}
}  // namespace
