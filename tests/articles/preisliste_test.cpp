// The price list: its layout in the client settings, three fixture articles on the recording
// sink and in a PDF file read back, and a list of more pages than the preview has boxes.
#include "druckhilfe.h"
#include "druckseiten.h"
#include "zahlboxtest.h"

#include "articles/artikeldatenbank.h"
#include "articles/preisliste.h"
#include "articles/windows/Form132.h"
#include "articles/windows/Form133.h"
#include "foundation/startschritte.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QRegularExpression>

using namespace artikel;

namespace {

const double PREISLISTE_EPS = 1e-6;

class PreislisteBasis : public OrdnerTest {
protected:
    void SetUp() override {
        OrdnerTest::SetUp();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
        datenbankserver_vorgeben(Datenbankserver{});
        Waren_Pfad = programmordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        PreislistenLayout = {};
        Preisanteile = {true, true, true, true, true};
        meldungen_.leeren();
    }
    void TearDown() override {
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Mandantenkontext = {};
        PreislistenLayout = {};
        Preisanteile = {true, true, true, true, true};
        OrdnerTest::TearDown();
    }
};

class PreislisteTest : public DruckTestAuf<PreislisteBasis> {
protected:
    // key, short text, second line, then field and value pairs.
    void artikel(const QString& schluessel, const QString& kurz, const QString& zweite,
                 const QList<std::pair<QString, QVariant>>& werte = {}) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), schluessel);
        r.setzen(QStringLiteral("ersatz2"), kurz);
        if (!zweite.isEmpty()) r.setzen(QStringLiteral("A_Bezeichnung2"), zweite);
        for (const auto& [feld, wert] : werte) r.setzen(feld, wert);
        r.speichern();
    }
    void drei_artikel() {
        artikel(QStringLiteral("K1"), QStringLiteral("Kupferrohr"), QStringLiteral("15 mm"),
                {{"material", "10"}, {"f_material", "1.5"}, {"lohn", "2"}, {"f_lohn", "3"}, {"B_Preiseinheit", 2}});
        artikel(QStringLiteral("K2"), QStringLiteral("Muffe"), QString());
        artikel(QStringLiteral("K3"), QStringLiteral("Winkel"), QString(),
                {{"material", "-5"}, {"f_material", "2"}, {"lager", "4"}, {"f_lager", "1.25"}, {"B_Preiseinheit", 0}});
    }
    static QString titel() {
        return QStringLiteral("Preisliste, Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
    }
};

TEST_F(PreislisteTest, DasLayoutHatSeineVorgabenUndGespeicherteWerteGeltenWieGespeichert) {
    preisliste_layout_lesen();
    const PreislistenLayoutSatz& l = PreislistenLayout;
    // Title at the top left, head lines below it, foot lines near the bottom of the sheet.
    EXPECT_EQ(l.AR_TITEL_OBEN, 2);
    EXPECT_EQ(l.AR_TITEL_LINKS, 2);
    EXPECT_EQ(l.AR_KOPF_OBEN, 2);
    EXPECT_EQ(l.AR_KOPF_LINKS, 3.5);
    EXPECT_EQ(l.AR_FUSS_OBEN, 2);
    EXPECT_EQ(l.AR_FUSS_LINKS, 27);
    EXPECT_EQ(l.AR_RAND_UNTEN, 4);
    EXPECT_EQ(l.AR_BEZ_OBEN, 6);
    // The price column at the right of an A4 line, the article lines in a size that fits it.
    EXPECT_EQ(l.AR_ARTIKEL_LINKS, 12);
    EXPECT_EQ(l.AR_PREIS_LINKS, 18);
    EXPECT_EQ(l.AR_LISTE_TAB_SIZE, 11);
    EXPECT_EQ(l.AR_LISTE_BEZEICHNUNG, QStringLiteral("Preisliste"));
    EXPECT_EQ(l.AR_LISTE_FUSS_TEXT1, QStringLiteral("Preise zuzügl. Mehrwertsteuer"));
    EXPECT_EQ(l.AR_LISTE_KOPF_BOLD, -1);

    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    const QString abschnitt = QStringLiteral("Mandant-FIRMA-Artikel");
    PreislistenLayout.AR_TITEL_OBEN = 20;
    PreislistenLayout.AR_ARTIKEL_DRUCKEN = -1;
    PreislistenLayout.AR_LISTE_KOPF_TEXT1 = QStringLiteral("Müller & Söhne");
    ASSERT_TRUE(preisliste_layout_schreiben());
    // Numbers as their number text, with the blank of a value that is not negative.
    const QByteArray inhalt = datei_lesen(datei);
    for (const char* zeile : {"[Mandant-FIRMA-Artikel]", "AR_TITEL_OBEN= 20\r\n", "AR_KOPF_LINKS= 3.5\r\n",
                              "AR_ARTIKEL_DRUCKEN=-1\r\n", "AR_LISTE_TAB_ITALIC= 0\r\n", "AR_RAND_UNTEN= 4\r\n"})
        EXPECT_TRUE(inhalt.contains(zeile)) << zeile << "\n" << inhalt.toStdString();
    EXPECT_EQ(profil_lesen(datei, abschnitt, QStringLiteral("AR_LISTE_KOPF_TEXT1"), {}),
              QStringLiteral("Müller & Söhne"));

    // A file of an older installation keeps what it holds, the overprinting title too.
    ASSERT_TRUE(profil_schreiben(datei, abschnitt, QStringLiteral("AR_FUSS_LINKS"), QStringLiteral("2")));
    PreislistenLayout = {};
    preisliste_layout_lesen();
    EXPECT_EQ(PreislistenLayout.AR_TITEL_OBEN, 20);
    EXPECT_EQ(PreislistenLayout.AR_FUSS_LINKS, 2);
    EXPECT_EQ(PreislistenLayout.AR_ARTIKEL_DRUCKEN, -1);
    EXPECT_EQ(PreislistenLayout.AR_LISTE_KOPF_TEXT1, QStringLiteral("Müller & Söhne"));
}

TEST_F(PreislisteTest, DerPreisNimmtDieGewaehltenKostenartenUndSeinePreiseinheit) {
    const std::array<QString, 5> werte{"10", "4", "", "x", "2"};
    const std::array<QString, 5> faktoren{"1.5", "-1", "3", "2", "3"};
    EXPECT_EQ(preisliste_preis(werte, faktoren), Geld::aus_cent(2100));  // a negative factor counts 0
    Preisanteile = {false, false, false, false, true};
    EXPECT_EQ(preisliste_preis(werte, faktoren), Geld::aus_cent(600));  // only "Lohn": lohn x f_lohn
    const std::vector<std::tuple<int64_t, int64_t>> einheiten{{0, 1}, {1, 10}, {2, 100}, {6, 1000000}, {7, 1}, {-1, 1}};
    for (const auto& [position, einheit] : einheiten) EXPECT_EQ(preisliste_preiseinheit(position), einheit) << position;
    EXPECT_EQ(preisliste_preistext(Geld::aus_cent(4200), 100), QStringLiteral("42,00 / 100"));
    EXPECT_EQ(preisliste_preistext(Geld::aus_cent(123450), 1), QStringLiteral("1234,50"));
    EXPECT_EQ(preisliste_preistext(Geld(), 100), QString());
}

TEST_F(PreislisteTest, DreiArtikelStehenWoDasLayoutSieHinstellt) {
    drei_artikel();
    PreislistenLayout.AR_ARTIKEL_DRUCKEN = -1;
    preisliste_drucken(ZIEL_DRUCKER);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    const QList<QVector<Druckoperation>> blaetter = seiten();
    ASSERT_EQ(blaetter.size(), 1);
    const QVector<Druckoperation>& ops = blaetter[0];
    const Schriftmetrik& m = schriftmetrik();

    const Druckoperation* t = text_suchen(ops, titel());
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->x1, 2 * 567, PREISLISTE_EPS);
    EXPECT_NEAR(t->y1, 2 * 567, PREISLISTE_EPS);
    EXPECT_EQ(t->schrift, schrift("Arial", 22, true));
    const Druckoperation* fuss = text_suchen(ops, QStringLiteral("Preise zuzügl. Mehrwertsteuer"));
    ASSERT_NE(fuss, nullptr);
    EXPECT_NEAR(fuss->x1, 2 * 567, PREISLISTE_EPS);
    EXPECT_NEAR(fuss->y1, 27 * 567, PREISLISTE_EPS);

    const Druckoperation* artikelkopf = text_suchen(ops, QStringLiteral("Artikel"));
    const Druckoperation* preiskopf = text_suchen(ops, QStringLiteral("Preis"));
    const Druckoperation* nummernkopf = text_suchen(ops, QStringLiteral("Artikel-Nr."));
    ASSERT_TRUE(artikelkopf && preiskopf && nummernkopf);
    EXPECT_NEAR(artikelkopf->y1, 6 * 567, PREISLISTE_EPS);
    EXPECT_NEAR(artikelkopf->x1, 2 * 567, PREISLISTE_EPS);
    EXPECT_NEAR(nummernkopf->x1, 12 * 567, PREISLISTE_EPS);
    EXPECT_NEAR(preiskopf->x1 + m.textbreite(preiskopf->schrift, QStringLiteral("Preis")), 18 * 567, 1e-3);

    // Each article a line below the heads: short text, key, price ending at the price column.
    double y_vorher = artikelkopf->y1;
    struct Zeile {
        const char* kurz;
        const char* schluessel;
        const char* preis;
        const char* zweite;
    };
    for (const Zeile& z : {Zeile{"Kupferrohr", "K1", "21,00 / 100", "15 mm"}, Zeile{"Muffe", "K2", nullptr, nullptr},
                           Zeile{"Winkel", "K3", "5,00", nullptr}}) {
        SCOPED_TRACE(z.kurz);
        const Druckoperation* kurz = text_suchen(ops, QString::fromUtf8(z.kurz));
        const Druckoperation* schluessel = text_suchen(ops, QString::fromUtf8(z.schluessel));
        ASSERT_TRUE(kurz && schluessel);
        EXPECT_GT(kurz->y1, y_vorher);
        EXPECT_NEAR(kurz->x1, 2 * 567, PREISLISTE_EPS);
        EXPECT_EQ(kurz->schrift, schrift("Arial", 11, true));
        EXPECT_NEAR(schluessel->x1, 12 * 567, PREISLISTE_EPS);
        EXPECT_NEAR(schluessel->y1, kurz->y1, PREISLISTE_EPS);
        y_vorher = kurz->y1;
        if (z.preis) {
            const Druckoperation* preis = text_suchen(ops, QString::fromUtf8(z.preis));
            ASSERT_NE(preis, nullptr);
            EXPECT_NEAR(preis->y1, kurz->y1, PREISLISTE_EPS);
            EXPECT_NEAR(preis->x1 + m.textbreite(preis->schrift, preis->text), 18 * 567, 1e-3);
        }
        if (z.zweite) {
            const Druckoperation* zweite = text_suchen(ops, QString::fromUtf8(z.zweite));
            ASSERT_NE(zweite, nullptr);
            EXPECT_NEAR(zweite->x1, 2 * 567, PREISLISTE_EPS);
            EXPECT_NEAR(zweite->y1, kurz->y1 + m.zeilenhoehe(kurz->schrift), PREISLISTE_EPS);
            y_vorher = zweite->y1;
        }
    }
    // The article without costs prints no price, though the one before it had one.
    const QStringList alle = texte(ops);
    EXPECT_EQ(alle.filter(QRegularExpression(QStringLiteral("^\\d+,\\d\\d"))).size(), 2)
        << alle.join(QLatin1Char('|')).toStdString();

    // A price column placed past the page's right margin ends at the margin, its head too.
    drucker_.operationen.clear();
    PreislistenLayout.AR_PREIS_LINKS = 20.5;
    preisliste_drucken(ZIEL_DRUCKER);
    const double rand = drucker_.seitenbreite() - DruckLayout.Rand_rechts * 567;
    ASSERT_LT(rand, 20.5 * 567);
    for (const char* text : {"5,00", "Preis"}) {
        const Druckoperation* op = text_suchen(drucker_.operationen, QString::fromUtf8(text));
        ASSERT_NE(op, nullptr) << text;
        EXPECT_NEAR(op->x1 + m.textbreite(op->schrift, op->text), rand, 1e-3) << text;
    }
}

TEST_F(PreislisteTest, AlsPdfKommenTexteUndStellenZurueck) {
    const QString pdf = pdf_drucken_nach(QStringLiteral("preisliste.pdf"));
    drei_artikel();
    preisliste_drucken(ZIEL_DRUCKER);
    ASSERT_TRUE(QFile::exists(pdf));
    const PdfDokument woerter = pdf_lesen(pdf);
    const double rand = PDF_RAND_MM / 25.4 * 72;
    for (const char* text : {"Preisliste,", "Stand:", "Kupferrohr", "15", "mm", "Muffe", "Winkel", "21,00", "/", "100",
                             "5,00", "Preise", "Mehrwertsteuer", "Artikel", "Preis"})
        EXPECT_NE(woerter.wort(1, QString::fromUtf8(text)), nullptr) << text;
    const PdfWort* titelwort = woerter.wort(1, QStringLiteral("Preisliste,"));
    ASSERT_NE(titelwort, nullptr);
    EXPECT_NEAR(titelwort->box.left(), 2 * 567 / 20.0 + rand, 0.1);
    EXPECT_NEAR(titelwort->box.top(), 2 * 567 / 20.0 + rand, 0.1);
    const PdfWort* einheit = woerter.wort(1, QStringLiteral("100"));
    const PdfWort* winkelpreis = woerter.wort(1, QStringLiteral("5,00"));
    ASSERT_TRUE(einheit && winkelpreis);
    // Both prices end at the price column, 18 cm from the left.
    EXPECT_NEAR(einheit->box.right(), 18 * 567 / 20.0 + rand, 0.5);
    EXPECT_NEAR(winkelpreis->box.right(), 18 * 567 / 20.0 + rand, 0.5);
}

// A price list of several pages as a customer gets it, with the firm's letterhead (all five
// info lines filled, once at the default places and once as a client stored them with the
// lines closer than their type's height) and the article numbers switched on: long short
// texts with umlauts, nine-character keys, prices from below one to five digits, prices per
// 100. Every page is clean (the title below the letterhead's lines), every key and price
// printed whole and as the data give it, one below one with its zero.
TEST_F(PreislisteTest, LangeListeMitArtikelnummernAlsPdfSauberUndWieDieDaten) {
    firma_mit_fuenf_infozeilen_eintragen();
    DruckLayout.STAMM_DRUCKEN = -1;
    PreislistenLayout.AR_ARTIKEL_DRUCKEN = -1;
    PreislistenLayout.AR_LISTE_KOPF_TEXT1 = QStringLiteral("Gültig ab 1. Januar für Händler und Großabnehmer");
    PreislistenLayout.AR_LISTE_KOPF_TEXT2 =
        QStringLiteral("Lieferung frei Baustelle ab 500 Euro Warenwert, sonst Versandkostenpauschale");
    PreislistenLayout.AR_LISTE_FUSS_TEXT2 =
        QStringLiteral("Es gelten unsere Allgemeinen Geschäftsbedingungen; Irrtümer und Preisänderungen vorbehalten.");
    QStringList preise, schluessel;
    for (int i = 0; i < 70; ++i) {
        const qint64 cent = i % 3 == 0 ? 1234567 + i * 1013 : 123456 + i * 977;  // 5 and 4 digits
        const QString wert = QStringLiteral("%1.%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
        const QString schl = QStringLiteral("SW%1").arg(2000000 + i * 37);
        artikel(schl,
                i % 7 == 0 ? QStringLiteral("WÄRMEPUMPE LUFT/WASSER MONOBLOCK GRÖSSE")
                           : QStringLiteral("Pressfitting Übergangsmuffe %1 mm").arg(12 + i),
                i % 5 == 0 ? QStringLiteral("Größe nach Maß, Lieferzeit zwei Wochen") : QString(),
                {{"material", wert}, {"f_material", "1"}, {"B_Preiseinheit", i % 4 == 0 ? 2 : 0}});
        preise << QString(wert).replace(QLatin1Char('.'), QLatin1Char(','));
        schluessel << schl;
    }
    artikel(QStringLiteral("SW1999999"), QStringLiteral("Kabelbinder 200 mm schwarz"), QString(),
            {{"material", "0.5"}, {"f_material", "1"}});
    preise << QStringLiteral("0,50");
    schluessel << QStringLiteral("SW1999999");
    preise.sort();
    const QString pdf = pdf_drucken_nach(QStringLiteral("preisliste.pdf"));
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert ? "KOORD.STA gespeichert" : "Briefkopf an seinen Vorgaben");
        briefkopf_positionen_setzen(gespeichert, programmordner());
        preisliste_drucken(ZIEL_DRUCKER);
        ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
        const PdfDokument d = pdf_blaetter_pruefen(pdf);
        if (!gespeichert) pdf_fuer_druckbilder(pdf, QStringLiteral("preisliste"));
        ASSERT_GE(d.seiten.size(), 2);
        EXPECT_EQ(pdf_betraege(d), preise);
        int je_100 = 0;
        for (const PdfSeite& s : d.seiten) je_100 += static_cast<int>(s.alle(QStringLiteral("100")).size());
        EXPECT_EQ(je_100, 18);  // the articles 0, 4, ..., 68 are priced per 100
        for (const QString& s : schluessel) {
            int gefunden = 0;
            for (const PdfSeite& seite : d.seiten) gefunden += static_cast<int>(seite.alle(s).size());
            EXPECT_EQ(gefunden, 1) << s.toStdString();
        }
        for (const PdfSeite& s : d.seiten) {
            SCOPED_TRACE(s.nummer);
            EXPECT_NE(s.wort(QStringLiteral("Artikel-Nr.")), nullptr);
            EXPECT_TRUE(s.text().contains(QStringLiteral("Seite: %1").arg(s.nummer)));
        }
    }
}

TEST_F(PreislisteTest, MehrSeitenAlsDieVorschauKaestenHatJedeMitIhremKopf) {
    for (int i = 0; i < 40; ++i)
        artikel(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Artikel Nummer %1").arg(i),
                QString(), {{"lohn", "1"}, {"f_lohn", QString::number(i + 1)}});
    // Three lines a page.
    PreislistenLayout.AR_RAND_UNTEN = 29.7 - 8.5;
    preisliste_drucken(ZIEL_BILDSCHIRM);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    const int seiten_gesamt = Druckzustand.Seitenzaehler + 1;
    ASSERT_GT(seiten_gesamt, 11);
    EXPECT_EQ(Druckzustand.Seitenbild, seiten_gesamt - 1);
    EXPECT_TRUE(druck_vorschau_geladen());
    // Every page of the preview, each with the whole head and its own articles.
    int naechster = 0;
    for (int box = 0; box < seiten_gesamt; ++box) {
        SCOPED_TRACE(box);
        const QStringList t = texte(vorschauseiten().seite(box));
        EXPECT_EQ(t.value(0), QStringLiteral("Seite: ") + zahl_text(box + 1));
        for (const QString& kopf : {titel(), QStringLiteral("Preise zuzügl. Mehrwertsteuer"), QStringLiteral("Artikel"),
                                    QStringLiteral("Preis")})
            EXPECT_TRUE(t.contains(kopf)) << kopf.toStdString();
        const QStringList zeilen = t.filter(QStringLiteral("Artikel Nummer"));
        ASSERT_FALSE(zeilen.isEmpty());
        EXPECT_EQ(zeilen.first(), QStringLiteral("Artikel Nummer %1").arg(naechster));
        naechster += static_cast<int>(zeilen.size());
    }
    // The last page ends with the last article, and none was left out.
    EXPECT_EQ(naechster, 40);
    EXPECT_EQ(texte(vorschauseiten().seite(seiten_gesamt - 1)).filter(QStringLiteral("Artikel Nummer")).last(),
              QStringLiteral("Artikel Nummer 39"));
}

TEST_F(PreislisteTest, DasDruckfensterZeigtDieTexteUndDrucktMitDenGewaehltenKostenarten) {
    drei_artikel();
    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    {
        // First opened in a run: the defaults, not empty boxes.
        Form132 f;
        f.show();
        EXPECT_EQ(f.Text3->text(), QStringLiteral("Preisliste"));
        EXPECT_EQ(f.Text2->text(), QStringLiteral("Preise zuzügl. Mehrwertsteuer"));
        for (QCheckBox* c : f.Check) EXPECT_TRUE(c->isChecked());
        EXPECT_TRUE(f.SSOption[1]->isChecked());
        EXPECT_TRUE(f.SSOption2[0]->isChecked());
        f.Text3->setText(QStringLiteral("Lohnliste"));
        f.Text1->setText(QStringLiteral("Gültig ab Januar"));
        for (int i = 0; i < 4; ++i) f.Check[static_cast<size_t>(i)]->setChecked(false);
        Druckzustand.Druckwahl = 1;  // the printer is chosen
        f.SSCommand2->click();
        EXPECT_TRUE(f.isVisible());  // the window stays
    }
    EXPECT_EQ(profil_lesen(datei, QStringLiteral("Mandant-FIRMA-Artikel"), QStringLiteral("AR_LISTE_BEZEICHNUNG"), {}),
              QStringLiteral("Lohnliste"));
    const QStringList t = texte(drucker_.operationen);
    EXPECT_TRUE(
        t.contains(QStringLiteral("Lohnliste, Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy"))));
    EXPECT_TRUE(t.contains(QStringLiteral("Gültig ab Januar")));
    // Only labour: 2 x 3 per 100 for the pipe, nothing for the others.
    EXPECT_TRUE(t.contains(QStringLiteral("6,00 / 100"))) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("5,00")));

    // Opened again, it shows what was stored.
    PreislistenLayout = {};
    Form132 g;
    EXPECT_EQ(g.Text3->text(), QStringLiteral("Lohnliste"));
    EXPECT_EQ(g.Text1->text(), QStringLiteral("Gültig ab Januar"));
}

// What is typed into the print window is printed whole: a "Text vor" of 66 characters, which
// a line at 22 points cannot hold, goes on on the line below it, and so do a long title, a long
// second head line and a long foot line; the column heads stand below the head lines, nothing
// overlaps or leaves the page, and each text stands on the page word for word. So does an
// article's short text that its column before the article numbers cannot hold.
TEST_F(PreislisteTest, LangeTexteDesDruckfenstersStehenGanzAufDerSeite) {
    drei_artikel();
    const QString kurz = QStringLiteral("WÄRMEPUMPE LUFT/WASSER MONOBLOCK GRÖSSE");
    artikel(QStringLiteral("WP-12"), kurz, QString(), {{"material", "4999"}, {"f_material", "1"}});
    const QString pdf = pdf_drucken_nach(QStringLiteral("preisliste.pdf"));
    const QString titel_text = QStringLiteral("Sonderpreisliste Sanitär und Heizung für Großabnehmer");
    const QString vor = QStringLiteral("Alle Preise gelten ab Lager Bonn und verstehen sich je Stück netto");
    ASSERT_EQ(vor.size(), 66);
    const QString vor2 =
        QStringLiteral("Lieferung frei Baustelle ab 500 Euro Warenwert, sonst Versandkostenpauschale von 25 Euro");
    const QString nach =
        QStringLiteral("Es gelten unsere Allgemeinen Geschäftsbedingungen; Irrtümer und Preisänderungen vorbehalten.");
    Form132 f;
    f.show();
    f.Text3->setText(titel_text);
    f.Text1->setText(vor);
    f.Text5->setText(vor2);
    f.Text4->setText(nach);
    PreislistenLayout.AR_ARTIKEL_DRUCKEN = -1;
    DruckLayout.STAMM_DRUCKEN = 0;  // no letterhead
    Druckzustand.Druckwahl = 1;     // the printer
    EXPECT_TRUE(f.drucken());
    ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
    const PdfDokument d = pdf_blaetter_pruefen(pdf, false);
    ASSERT_FALSE(d.seiten.isEmpty());
    const PdfSeite& s = d.seiten.first();
    const QString seite = s.text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString titel =
        titel_text + QStringLiteral(", Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yy"));
    for (const QString& text : {titel, vor, vor2, QStringLiteral("Preise zuzügl. Mehrwertsteuer"), nach}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(seite.contains(text)) << seite.toStdString();
    }
    // "Text vor" on two lines, the column heads below the head lines.
    const PdfWort* anfang = s.wort(QStringLiteral("Alle"));
    const PdfWort* ende = s.wort(QStringLiteral("netto"));
    const PdfWort* spalte = s.wort(QStringLiteral("Artikel"));
    ASSERT_TRUE(anfang && ende && spalte);
    EXPECT_GT(ende->box.top(), anfang->box.bottom() - 1);
    EXPECT_GT(spalte->box.top(), s.wort(QStringLiteral("Euro"))->box.bottom());
    // The short text on two lines, beside the article number.
    for (const QString& wort : kurz.split(QLatin1Char(' '))) EXPECT_NE(s.wort(wort), nullptr) << wort.toStdString();
    const PdfWort* pumpe = s.wort(QStringLiteral("WÄRMEPUMPE"));
    const PdfWort* groesse = s.wort(QStringLiteral("GRÖSSE"));
    const PdfWort* nummer = s.wort(QStringLiteral("WP-12"));
    ASSERT_TRUE(pumpe && groesse && nummer);
    EXPECT_GT(groesse->box.top(), pumpe->box.bottom() - 1);
    EXPECT_NEAR(nummer->box.top(), pumpe->box.top(), 0.5);
}

// Texts that would leave a page no room for the articles (every text as long as its box
// takes) are refused: said, the focus in the longest text, nothing stored or printed.
TEST_F(PreislisteTest, TexteOhnePlatzFuerDieArtikelWerdenAbgewiesen) {
    drei_artikel();
    const QString pdf = pdf_drucken_nach(QStringLiteral("preisliste.pdf"));
    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    Form132 f;
    f.show();
    QString lang;
    while (lang.size() < 240) lang += QStringLiteral("Wort ");
    for (QLineEdit* t : {f.Text3, f.Text1, f.Text5, f.Text2}) t->setText(lang);
    f.Text4->setText(lang + QStringLiteral("Ende"));
    Druckzustand.Druckwahl = 1;
    EXPECT_FALSE(f.drucken());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Titel und Texte vor und nach der Artikel-Liste füllen in ihrer Schrift (Arial, 22 Punkt) "
                             "die ganze Seite: für die Artikel bleibt kein Platz.\rBitte kürzen Sie die Texte oder "
                             "wählen Sie unter \"Formular-Einstellungen\" eine kleinere Schrift."));
    EXPECT_EQ(f.focusWidget(), f.Text4);
    EXPECT_EQ(f.Text4->selectedText(), f.Text4->text());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(PreislistenLayout.AR_LISTE_KOPF_TEXT1, QString());
    EXPECT_EQ(profil_lesen(datei, QStringLiteral("Mandant-FIRMA-Artikel"), QStringLiteral("AR_LISTE_KOPF_TEXT1"),
                           QStringLiteral("-")),
              QStringLiteral("-"));
}

TEST_F(PreislisteTest, DasFormularfensterZeigtNullLeerUndSpeichertDieStellen) {
    const QString datei = programmordner() + QStringLiteral("ZELVO0.INI");
    ASSERT_TRUE(profil_schreiben(datei, QStringLiteral("Mandant-FIRMA-Artikel"), QStringLiteral("AR_KOPF_OBEN"),
                                 QStringLiteral("0")));
    Form133 f;
    EXPECT_TRUE(f.zahlfeld(QStringLiteral("Text24"))->text().isEmpty());
    EXPECT_EQ(f.zahlfeld(QStringLiteral("Text5"))->text(), QStringLiteral(" 2.00"));    // title from the left
    EXPECT_EQ(f.zahlfeld(QStringLiteral("Text27"))->text(), QStringLiteral(" 27.00"));  // foot lines from the top
    EXPECT_TRUE(f.zahlfeld(QStringLiteral("Text2"))->isHidden());
    EXPECT_FALSE(f.Check3->isChecked());
    f.zahlfeld(QStringLiteral("Text11"))->setText(QStringLiteral("7.5"));
    f.zahlfeld(QStringLiteral("Text12"))->setText(QString());
    f.Check3->setChecked(true);
    f.Command3D1->click();
    PreislistenLayout = {};
    preisliste_layout_lesen();
    EXPECT_EQ(PreislistenLayout.AR_BEZ_OBEN, 7.5);
    EXPECT_EQ(PreislistenLayout.AR_PREIS_LINKS, 0);
    EXPECT_EQ(PreislistenLayout.AR_KOPF_OBEN, 0);  // shown empty, stored as 0 again
    EXPECT_EQ(PreislistenLayout.AR_ARTIKEL_DRUCKEN, -1);
}

}  // namespace

// Every position box of the price list's form window reads a text typed key by key as pasted.
TEST_F(PreislisteTest, DieStellenLesenGetipptWieEingefuegt) {
    Form133 f;
    f.show();
    QStringList namen;
    for (const char* name : {"Text6", "Text5", "Text26", "Text24", "Text11", "Text10", "Text17", "Text12", "Text27",
                             "Text25", "Text4", "Text2", "Text1", "Text3"})
        namen << QString::fromLatin1(name);
    zahlboxen_pruefen(f, namen, 2, 9999999.99);
}
