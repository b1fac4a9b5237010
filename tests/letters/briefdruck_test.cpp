// The letter layout settings and the printout: defaults and stored values, a read and
// write that keeps every key, the first page with head, subject and wrapped body, page
// breaks with the head of following pages, the letterhead switch, and the PDF.
#include "brieftest.h"

#include "druckhilfe.h"
#include "druckseiten.h"

#include "foundation/einstellungsspeicher.h"
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "letters/briefdruck.h"
#include "letters/brieflayout.h"
#include "platform/laufzeit.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

QString mandantendatei() { return mandantendatei_pfad(); }

class BrieflayoutTest : public BriefTest {};

class BriefdruckTest : public DruckTestAuf<BriefTest> {
protected:
    void SetUp() override {
        DruckTestAuf<BriefTest>::SetUp();
        DruckLayout.Rand_links = 2;
        DruckLayout.Rand_oben = 1;
        DruckLayout.RE_RAND_UNTEN = 2;
        DruckLayout.RE_RAND_RECHTS = 2;
        DruckLayout.RE_MENGE_OBEN = 10;
        DruckLayout.RE_ME2_OBEN = 3;
        DruckLayout.RE_AB_DRUCKEN = 0;
        DruckLayout.ZEICHEN_FIRMA = {QStringLiteral("Arial"), 8, 0, 0};
        Brieflayout = BrieflayoutSatz{};
        Brieflayout.WO_BETR = {QStringLiteral("Arial"), 12, -1, 0};
        Brieflayout.WO_TEX_LINKS = 2;
        Brieflayout.WO_BET_LINKS = 2;
        Briefdokument = musterbrief();
    }
    // The texts printed in a font, with their operations.
    static QVector<Druckoperation> in_schrift(const QVector<Druckoperation>& ops, const QString& name, bool fett) {
        QVector<Druckoperation> r;
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && op.schrift.Name == name && op.schrift.Fett == fett) r.append(op);
        return r;
    }
    QVector<Druckoperation> rumpf(const QVector<Druckoperation>& ops) const {
        return in_schrift(ops, QStringLiteral("Courier New"), false);
    }
};

}  // namespace

TEST_F(BrieflayoutTest, OhneGespeichertesLayoutStehtDerBetreffUeberDemText) {
    brieflayout_lesen();
    EXPECT_DOUBLE_EQ(Brieflayout.WO_BET_OBEN, 2);
    EXPECT_DOUBLE_EQ(Brieflayout.WO_BET_LINKS, 0);
    EXPECT_DOUBLE_EQ(Brieflayout.WO_TEX_OBEN, 3);
    EXPECT_DOUBLE_EQ(Brieflayout.WO_TEX_LINKS, 0);
    EXPECT_EQ(Brieflayout.WO_TEXT, (SchriftSatz{QStringLiteral("Courier New"), 11, 0, 0}));
    EXPECT_EQ(Brieflayout.WO_BETR, (SchriftSatz{QStringLiteral("Courier New"), 11, 0, 0}));
    EXPECT_EQ(DruckLayout.Kopfzeile, QStringLiteral("SCRV NT"));
    EXPECT_EQ(DruckLayout.ZEICHEN_FIRMA, (SchriftSatz{QStringLiteral("Arial"), 8, 0, 0}));
    EXPECT_DOUBLE_EQ(DruckLayout.Rand_links, 2);
    EXPECT_DOUBLE_EQ(DruckLayout.Fusszeile_oben, 20);
    EXPECT_EQ(DruckLayout.Kopfzeile_drucken, 1);
    EXPECT_EQ(MWST_BRUTTO, -1);
}

TEST_F(BrieflayoutTest, GespeicherteWerteGeltenWieGespeichert) {
    const QString w = QStringLiteral("Mandant-FIRMA-WORD");
    ASSERT_TRUE(ini_schreiben_ok(w, QStringLiteral("WO_TEX_OBEN"), QStringLiteral(" 1"), mandantendatei()));
    ASSERT_TRUE(ini_schreiben_ok(w, QStringLiteral("WO_BETR_BOLD"), QStringLiteral("1"), mandantendatei()));
    ASSERT_TRUE(ini_schreiben_ok(w, QStringLiteral("WO_TEXT_ITALIC"), QStringLiteral("-1"), mandantendatei()));
    ASSERT_TRUE(ini_schreiben_ok(w, QStringLiteral("WO_TEXT_FONT"), QStringLiteral("Arial"), mandantendatei()));
    // Another client's section is not read.
    ASSERT_TRUE(ini_schreiben_ok(QStringLiteral("WORD"), QStringLiteral("WO_BET_OBEN"), QStringLiteral(" 9"),
                                 mandantendatei()));
    brieflayout_lesen();
    EXPECT_DOUBLE_EQ(Brieflayout.WO_TEX_OBEN, 1);
    EXPECT_DOUBLE_EQ(Brieflayout.WO_BET_OBEN, 2);
    EXPECT_EQ(Brieflayout.WO_BETR.Fett, 1);
    EXPECT_EQ(Brieflayout.WO_TEXT.Kursiv, -1);
    EXPECT_EQ(Brieflayout.WO_TEXT.Name, QStringLiteral("Arial"));

    // Reading and writing without a change keeps every value; missing keys get their
    // defaults, numbers with the blank before them.
    ASSERT_TRUE(brieflayout_schreiben());
    const QByteArray datei = datei_lesen(mandantendatei());
    for (const char* zeile :
         {"WO_TEX_OBEN= 1\r\n", "WO_BET_OBEN= 2\r\n", "WO_BETR_BOLD= 1\r\n", "WO_TEXT_ITALIC=-1\r\n",
          "WO_BETR_FONT=Courier New\r\n", "WO_TEXT_FONT=Arial\r\n", "Rand_links= 2\r\n", "Kopfzeile=SCRV NT\r\n",
          "MWST_BRUTTO=-1\r\n", "WO_TEXT_SIZE= 11\r\n"})
        EXPECT_TRUE(datei.contains(zeile)) << zeile;
    const BrieflayoutSatz vorher = Brieflayout;
    Brieflayout = BrieflayoutSatz{};
    brieflayout_lesen();
    EXPECT_EQ(Brieflayout.WO_TEXT, vorher.WO_TEXT);
    EXPECT_EQ(Brieflayout.WO_BETR, vorher.WO_BETR);
    EXPECT_DOUBLE_EQ(Brieflayout.WO_TEX_OBEN, 1);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST(Briefumbruch, ZeilenBrechenAnWortgrenzenUndLangeWoerterAmRand) {
    const QString mono = QStringLiteral("Courier New");
    const double zeichen = schriftmetrik().textbreite({mono, 11}, QStringLiteral("x"));
    const double breite = zeichen * 20.5;  // twenty characters fit
    EXPECT_EQ(brieftext_umbrechen(QStringLiteral("eins zwei drei vier fuenf sechs"), mono, 11, 0, 0, breite),
              QStringList({"eins zwei drei vier", "fuenf sechs"}));
    EXPECT_EQ(brieftext_umbrechen(QStringLiteral("a\r\n\r\nb"), mono, 11, 0, 0, breite), QStringList({"a", "", "b"}));
    EXPECT_EQ(
        brieftext_umbrechen(QString(45, QLatin1Char('w')), mono, 11, 0, 0, breite),
        QStringList({QString(20, QLatin1Char('w')), QString(20, QLatin1Char('w')), QString(5, QLatin1Char('w'))}));
    EXPECT_EQ(brieftext_umbrechen(QString(), mono, 11, 0, 0, breite), QStringList({QString()}));
    // A word with hyphens breaks after the last hyphen that fits; a hyphen standing alone
    // between blanks is no place to break.
    const struct {
        const char* text;
        QStringList zeilen;
    } faelle[] = {
        {"mit Fehlerstrom-schutzschaltern", {"mit Fehlerstrom-", "schutzschaltern"}},
        {"Rauchwarnmelder mit 10-Jahres-Batterie", {"Rauchwarnmelder mit", "10-Jahres-Batterie"}},
        {"Rauchmelder mit 10-Jahres-Batterie", {"Rauchmelder mit 10-", "Jahres-Batterie"}},
        {"Temperatur ab -200000 Grad", {"Temperatur ab", "-200000 Grad"}},
        {"Zählerschrank-Unterverteilung", {"Zählerschrank-", "Unterverteilung"}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(brieftext_umbrechen(QString::fromUtf8(f.text), mono, 11, 0, 0, breite), f.zeilen) << f.text;
}

TEST_F(BriefdruckTest, OhneGespeichertenRandStehenBetreffUndTextAnDerKanteDerAnschrift) {
    Brieflayout.WO_TEX_LINKS = 0;
    Brieflayout.WO_BET_LINKS = 0;
    DruckLayout.RE_AN_LINKS = 2.2;
    Briefdokument.Brieftext = QStringLiteral("Sehr geehrter Herr Müller,\r\n\r\nanbei unser Angebot.");
    brief_drucken(ZIEL_DRUCKER, 0);
    const auto s = seiten();
    ASSERT_FALSE(s.isEmpty());
    const Druckoperation* betreff = text_suchen(s[0], Briefdokument.Betreff);
    ASSERT_NE(betreff, nullptr);
    EXPECT_DOUBLE_EQ(betreff->x1, 2.2 * 567);
    const auto text = rumpf(s[0]);
    ASSERT_FALSE(text.isEmpty());
    for (const Druckoperation& op : text) EXPECT_DOUBLE_EQ(op.x1, 2.2 * 567) << op.text.toStdString();
}

TEST_F(BriefdruckTest, ErsteSeiteMitKopfBetreffUndUmbrochenemText) {
    QString absatz;
    for (int i = 0; i < 60; ++i) absatz += QStringLiteral("Wort%1 ").arg(i);
    Briefdokument.Brieftext = QStringLiteral("Sehr geehrter Herr Müller,\r\n\r\n") + absatz.trimmed();
    brief_drucken(ZIEL_DRUCKER, 0);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 1);
    // The address head.
    EXPECT_NE(text_suchen(s[0], QStringLiteral("Jürgen Müller")), nullptr);
    EXPECT_NE(text_suchen(s[0], QStringLiteral("Hauptstraße 5")), nullptr);
    // The subject at its top, in its font.
    const Druckoperation* betreff = text_suchen(s[0], Briefdokument.Betreff);
    ASSERT_NE(betreff, nullptr);
    EXPECT_EQ(betreff->schrift, schrift(QStringLiteral("Arial"), 12, true));
    // Its own top (2 cm) lies within the address head: it begins one line below the head.
    const double h_betreff = schriftmetrik().zeilenhoehe(betreff->schrift);
    double kopf_unten = 0;
    for (const Druckoperation& op : s[0])
        if (op.art == Druckoperationsart::Text && !op.text.isEmpty() && op.y1 < betreff->y1)
            kopf_unten = std::max(kopf_unten, op.y1 + schriftmetrik().zeilenhoehe(op.schrift));
    EXPECT_GT(kopf_unten, 9 * 567);  // the project name's line
    EXPECT_DOUBLE_EQ(betreff->y1, Anschriftkopf_unten + h_betreff);
    EXPECT_NEAR(betreff->y1, kopf_unten + h_betreff, 1);
    EXPECT_DOUBLE_EQ(betreff->x1, 2 * 567);
    // The body one empty line below the subject, every line within the right margin, no
    // word lost.
    const auto text = rumpf(s[0]);
    ASSERT_GT(text.size(), 4);
    EXPECT_DOUBLE_EQ(text[0].y1, betreff->y1 + h_betreff + schriftmetrik().zeilenhoehe(text[0].schrift));
    EXPECT_EQ(text[0].text, QStringLiteral("Sehr geehrter Herr Müller,"));
    // The empty line between them keeps its place: twice the step of the lines that follow.
    EXPECT_NEAR(text[1].y1 - text[0].y1, 2 * (text[2].y1 - text[1].y1), 1);
    const double rand = drucker_.seitenbreite() - 2 * 567;
    QStringList woerter;
    for (int i = 1; i < text.size(); ++i) {
        EXPECT_DOUBLE_EQ(text[i].x1, 2 * 567);
        EXPECT_LE(text[i].x1 + schriftmetrik().textbreite(text[i].schrift, text[i].text), rand)
            << text[i].text.toStdString();
        woerter += text[i].text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    EXPECT_EQ(woerter.join(QLatin1Char(' ')), absatz.trimmed());
}

TEST_F(BriefdruckTest, FolgeseitenBeginnenAmRandUndTragenNurIhrenKopf) {
    QStringList zeilen;
    for (int i = 1; i <= 250; ++i) zeilen << QStringLiteral("Zeile %1").arg(i);
    Briefdokument.Brieftext = zeilen.join(QStringLiteral("\r\n"));
    brief_drucken(ZIEL_DRUCKER, 0);
    const auto s = seiten();
    ASSERT_GE(s.size(), 4);
    QStringList gedruckt;
    const double grenze = drucker_.seitenhoehe() - 2 * 567;
    for (int p = 0; p < s.size(); ++p) {
        const auto text = rumpf(s[p]);
        ASSERT_FALSE(text.isEmpty()) << "page " << p;
        for (const Druckoperation& op : text) {
            EXPECT_LE(op.y1, grenze + 1);
            gedruckt << op.text;
        }
        if (p > 0) {
            EXPECT_DOUBLE_EQ(text[0].y1, 3 * 567) << "page " << p;
            EXPECT_EQ(text_suchen(s[p], QStringLiteral("Jürgen Müller")), nullptr);
            EXPECT_EQ(text_suchen(s[p], Briefdokument.Betreff), nullptr);
        }
    }
    // Every line, the 200th and beyond included, once and in order.
    EXPECT_EQ(gedruckt, zeilen);
}

TEST_F(BriefdruckTest, EinTextUnterDemUnterenRandBeginntAufEinerNeuenSeite) {
    Brieflayout.WO_TEX_OBEN = 40;
    Briefdokument.Brieftext = QStringLiteral("Nur eine Zeile");
    brief_drucken(ZIEL_DRUCKER, 0);
    const auto s = seiten();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(rumpf(s[0]).size(), 0);
    ASSERT_EQ(rumpf(s[1]).size(), 1);
    EXPECT_DOUBLE_EQ(rumpf(s[1])[0].y1, 3 * 567);
}

TEST_F(BriefdruckTest, DerBriefkopfFolgtDemSchalter) {
    Firmenstammdaten.Name1 = QStringLiteral("Tischlerei Holzwurm");
    Firmenstammdaten.Ort = QStringLiteral("Holzhausen");  // the sender line then reads otherwise
    Druckschalter.Name1 = -1;
    DruckLayout.RE_AB_DRUCKEN = -1;
    brief_drucken(ZIEL_DRUCKER, 0);
    EXPECT_NE(text_suchen(seiten()[0], QStringLiteral("Tischlerei Holzwurm")), nullptr);
    drucker_.operationen.clear();
    DruckLayout.RE_AB_DRUCKEN = 0;
    brief_drucken(ZIEL_DRUCKER, 0);
    EXPECT_EQ(text_suchen(seiten()[0], QStringLiteral("Tischlerei Holzwurm")), nullptr);
    EXPECT_NE(text_suchen(seiten()[0], QStringLiteral("Jürgen Müller")), nullptr);
}

TEST_F(BriefdruckTest, AlsPdfMitAllenSeiten) {
    QStringList zeilen;
    for (int i = 1; i <= 120; ++i) zeilen << QStringLiteral("Briefzeile%1 mit Text").arg(i);
    Briefdokument.Brieftext = zeilen.join(QStringLiteral("\r\n"));
    const QString pdf = pdf_drucken_nach(QStringLiteral("brief.pdf"));
    brief_drucken(ZIEL_DRUCKER, 0);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const PdfDokument w = pdf_lesen(pdf);
    int seiten = 0;
    bool erste = false, letzte = false;
    for (const PdfWort& x : w.woerter()) {
        seiten = std::max(seiten, x.seite);
        if (x.text == QStringLiteral("Briefzeile1")) erste = x.seite == 1;
        if (x.text == QStringLiteral("Briefzeile120")) letzte = x.seite > 1;
    }
    EXPECT_GE(seiten, 2);
    EXPECT_TRUE(erste);
    EXPECT_TRUE(letzte);
}

namespace {

// A letter of a real firm with the letter program's own layout, printed into a PDF file of
// two pages and read back: nothing over anything, nothing off the printable area, nothing
// within 5 mm of the sheet's edge or past the right margin, the firm's block aligned, no word
// but the letter's own (the firm's master data as the calculation program stored them keep
// its name as the sample's third info line), the recipient in the address window with the
// sender line above, the date in the head and the subject and body below it; once with the
// default letterhead, once with one the client stored with its lines closer than their
// type's height. With ZELVO_DRUCKBILDER naming a folder the two pages with the default
// letterhead are kept there as pictures.
class BriefbildTest : public DruckTestAuf<BriefTest>, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DruckTestAuf<BriefTest>::SetUp();
        brieflayout_lesen();
        firma_eintragen();
        Programmname = QStringLiteral("SCRV NT");
        Firmenstammdaten.Infozeile3 = QStringLiteral("QUOTRIX NT");
        if (GetParam()) {
            datei_anlegen(QStringLiteral("KOORD.STA"), FRUEHERER_BRIEFKOPF);
            briefkopf_positionen_lesen(programmordner(), KOORD_BASISNAME, 0);
        }
        BriefdokumentSatz& b = Briefdokument;
        b = BriefdokumentSatz{};
        Dokumentkopf& k = b.Kopf;
        k.Anrede = QStringLiteral("Frau");
        k.Name = QStringLiteral("Dr. med. Annegret Schäfer-Höllriegl");
        k.Name2 = QStringLiteral("Praxisgemeinschaft Färberanger");
        k.Strasse = QStringLiteral("Am Färberanger 3");
        k.PLZ = QStringLiteral("83024");
        k.Ort = QStringLiteral("Rosenheim");
        k.Kundennummer = QStringLiteral("10452");
        k.Dokumentnummer = QStringLiteral("B-2026-118");
        k.Datum = static_cast<double>(tagnummer(QDate(2026, 12, 14)));
        b.Betreff = QStringLiteral(
            "Unser Angebot 1001 vom 14.12.2026: Elektroinstallation Ärztehaus, "
            "2. Bauabschnitt");
        QStringList absaetze{QStringLiteral("Sehr geehrte Frau Dr. Schäfer-Höllriegl,")};
        for (int i = 1; i <= 9; ++i)
            absaetze << QStringLiteral(
                            "Absatz %1: für die Elektroinstallation des zweiten Bauabschnitts übersenden "
                            "wir Ihnen unser Angebot über 45.931,86 € brutto. Enthalten sind die "
                            "Unterverteilung für 12.480,00 € netto, sämtliche Leitungen, die "
                            "Beleuchtung der Behandlungsräume und die Prüfung nach DIN VDE 0100.")
                            .arg(i);
        absaetze << QStringLiteral("Mit freundlichen Grüßen") << QStringLiteral("Elektro Sonnleitner GmbH");
        b.Brieftext = absaetze.join(QStringLiteral("\r\n\r\n"));
    }
    // Every word the letter may print: those of the firm's letterhead and sender line as
    // entered, of the address head with its labels, of the subject and of the body, and
    // the parts of hyphenated words a line may break after.
    static QSet<QString> eigene_woerter() {
        const FirmenstammdatenSatz& f = Firmenstammdaten;
        const Dokumentkopf& k = Briefdokument.Kopf;
        const QString ort = f.PLZ + QLatin1Char(' ') + f.Ort;
        const QStringList texte{f.Name1,
                                f.Name2,
                                f.Strasse,
                                ort,
                                QStringLiteral("Bank: ") + f.Bank_Name,
                                QStringLiteral("BLZ: ") + f.Bank_BLZ,
                                QStringLiteral("Konto: ") + f.Bank_Konto,
                                QStringLiteral("Telefon :") + f.Telefon,
                                QStringLiteral("Telefax :") + f.Telefax,
                                f.Infozeile1,
                                f.Infozeile2,
                                f.HGB_Eintrag,
                                f.Steuer_Nummer,
                                QStringList{f.Name1, f.Name2, f.Strasse, ort}.join(QStringLiteral(", ")),
                                k.Anrede,
                                k.Name,
                                k.Name2,
                                k.Strasse,
                                k.PLZ + QLatin1Char(' ') + k.Ort,
                                QStringLiteral("Datum :") + briefdatum_text(k.Datum),
                                QStringLiteral("KD-Nr.:") + k.Kundennummer,
                                QStringLiteral("Nummer:") + k.Dokumentnummer,
                                Briefdokument.Betreff,
                                Briefdokument.Brieftext};
        QSet<QString> woerter;
        for (const QString& t : texte)
            for (const QString& w : t.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                woerter.insert(w);
                const qsizetype strich = w.indexOf(QLatin1Char('-'));
                if (strich > 0) woerter << w.left(strich + 1) << w.mid(strich + 1);
            }
        return woerter;
    }
};

TEST_P(BriefbildTest, ZweiSeitenOhneUeberdeckungMitDemTextUnterDemKopf) {
    const QString pdf = pdf_drucken_nach(QStringLiteral("brief.pdf"));
    brief_drucken(ZIEL_DRUCKER, 0);
    ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen()[0].text.toStdString();
    const PdfDokument dok = pdf_lesen(pdf);
    ASSERT_TRUE(dok.gelesen()) << dok.fehler.toStdString();
    ASSERT_EQ(dok.seiten.size(), 2);
    const double rand = PDF_RAND_MM / 25.4 * 72;
    const QSet<QString> eigene = eigene_woerter();
    for (const PdfSeite& s : dok.seiten) {
        SCOPED_TRACE(s.nummer);
        const QStringList befunde = seite_pruefen(s, rand) + raender_pruefen(s);
        EXPECT_TRUE(befunde.isEmpty()) << befunde.join(QLatin1Char('\n')).toStdString();
        for (const PdfWort& w : s.woerter) EXPECT_TRUE(eigene.contains(w.text)) << w.text.toStdString();
    }
    const PdfSeite& eins = dok.seiten[0];
    firmenblock_pruefen(eins);
    const auto pt = [rand](double cm) { return rand + cm * 567 / 20.0; };
    const QRectF fenster(pt(DruckLayout.RE_AN_LINKS), pt(DruckLayout.RE_AN_OBEN), 8.5 * 567 / 20.0, 4.5 * 567 / 20.0);
    EXPECT_TRUE(
        eins.text_in(fenster).endsWith(QStringLiteral("Frau\nDr. med. Annegret Schäfer-Höllriegl\nPraxisgemeinschaft "
                                                      "Färberanger\nAm Färberanger 3\n83024 Rosenheim")))
        << eins.text_in(fenster).toStdString();
    const PdfWort* absender = eins.wort(QStringLiteral("Sonnleitner"));
    const PdfWort* frau = eins.wort(QStringLiteral("Frau"));
    const PdfWort* datum = eins.wort(QStringLiteral("Datum"));
    const PdfWort* nummer = eins.wort(QStringLiteral("Nummer:B-2026-118"));
    const PdfWort* betreff = eins.wort(QStringLiteral("Unser"));
    const PdfWort* anrede = eins.wort(QStringLiteral("geehrte"));
    for (const PdfWort* w : {absender, frau, datum, nummer, betreff, anrede}) ASSERT_NE(w, nullptr);
    EXPECT_LT(absender->box.bottom(), frau->box.top() + 1);
    // The date and number in the head, above the subject; the body below the subject.
    EXPECT_LT(nummer->box.bottom(), betreff->box.top());
    EXPECT_LT(datum->box.bottom(), betreff->box.top());
    EXPECT_LT(betreff->box.bottom(), anrede->box.top());
    EXPECT_TRUE(eins.text().contains(QStringLiteral("Datum :14.12.26")));
    // Every paragraph, with its amounts, once and in order over both pages.
    const QString text = dok.text().simplified();
    qsizetype ab = 0;
    for (int i = 1; i <= 9; ++i) {
        const qsizetype hier = text.indexOf(QStringLiteral("Absatz %1: für").arg(i), ab);
        EXPECT_GT(hier, ab) << i;
        ab = std::max(ab, hier);
    }
    EXPECT_EQ(text.count(QStringLiteral("45.931,86 €")), 9);
    EXPECT_EQ(text.count(QStringLiteral("12.480,00 €")), 9);
    EXPECT_TRUE(text.contains(QStringLiteral("Mit freundlichen Grüßen")));
    EXPECT_FALSE(text.contains(QStringLiteral("Muster")));
    EXPECT_TRUE(eins.text().contains(QStringLiteral("Photovoltaik · Speicher")));  // the firm's own info line

    const QStringList bilder = pdf_als_bilder(pdf, programmordner() + QStringLiteral("seite"), 60, true);
    ASSERT_EQ(bilder.size(), 2);
    if (!GetParam()) bilder_ablegen(bilder, QStringLiteral("brief"));
}

INSTANTIATE_TEST_SUITE_P(Briefkopf, BriefbildTest, ::testing::Bool());

}  // namespace
