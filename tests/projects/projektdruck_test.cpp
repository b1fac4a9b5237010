// The project printouts on the recording sink and as PDF: the cost blocks per chosen kind,
// the kind sums weighted by quantity so that they add up to the total, the services, the
// project list, and the printout choice Form207 by its controls.
#include "projekttest.h"

#include "druckhilfe.h"
#include "druckseiten.h"

#include "foundation/globale.h"
#include "projects/projektdatenbank.h"
#include "projects/projektdruck.h"
#include "projects/windows/Form207.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace projekte;

namespace {

class ProjektdruckTest : public DruckTestAuf<ProjektTest> {
protected:
    void SetUp() override {
        DruckTestAuf<ProjektTest>::SetUp();
        DruckLayout.Rand_links = 2;
        DruckLayout.Rand_rechts = 1;
        DruckLayout.Rand_oben = 1;
        DruckLayout.Rand_unten = 2;
        DruckLayout.Zeichen_oben = 2;
        projekttest_projekt(QStringLiteral("P1"), QStringLiteral("Neubau Meier"));
        projekttest_projekt(QStringLiteral("A7"), QStringLiteral("Altbau"));
        // 2.5 x material 10; 2 x (material 5 + wages 20); 1 x outside services 7; another project's row.
        projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Holz\r\nBretter gehobelt"), 2.5,
                           {QStringLiteral("10")});
        projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Montage"), 2,
                           {QStringLiteral("5"), QString(), QString(), QString(), QStringLiteral("20")});
        projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Gerüst"), 1,
                           {QString(), QString(), QStringLiteral("7")});
        projekttest_kosten(QStringLiteral("A7"), QStringLiteral("Fremd"), 3, {QStringLiteral("1000")});
        projekttest_leistung(QStringLiteral("P1"), QStringLiteral("Abschlag"), QStringLiteral("100"));
        projekttest_leistung(QStringLiteral("P1"), QStringLiteral("Schluss"), QStringLiteral("250.5"));
    }
    // The text printed on the same line as the text links, to its right.
    QString auf_der_zeile(const QString& links) const {
        const Druckoperation* l = text_suchen(drucker_.operationen, links);
        if (!l) return QStringLiteral("<fehlt>");
        QString rechts;
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && op.y1 == l->y1 && op.x1 > l->x1) rechts = op.text;
        return rechts;
    }
    int anzahl(const QString& text) const {
        int n = 0;
        for (const QString& t : texte(drucker_.operationen)) n += t == text;
        return n;
    }
};

TEST_F(ProjektdruckTest, KostenausdruckMitGewichtetenArtsummen) {
    projektbewegungen_drucken(ZIEL_DRUCKER, QStringLiteral("P1"), {-1, -1, 0, -1, -1});
    EXPECT_EQ(drucker_.begonnen, 1);
    EXPECT_EQ(drucker_.beendet, 1);
    const QStringList t = texte(drucker_.operationen);
    EXPECT_TRUE(t.contains(QStringLiteral("Projektübersicht, KOSTEN")));
    EXPECT_TRUE(t.contains(QStringLiteral("P1  Neubau Meier")));
    for (const char* kopf : {"Datum", "Text", "Anzahl", "Kosten", "Ge-Kosten", "Art"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(kopf))) << kopf;
    // The first row: one block with quantity, amount and quantity x amount, its two text lines.
    const Druckoperation* holz = text_suchen(drucker_.operationen, QStringLiteral("Holz"));
    ASSERT_NE(holz, nullptr);
    const Druckoperation* zweite = text_suchen(drucker_.operationen, QStringLiteral("Bretter gehobelt"));
    ASSERT_NE(zweite, nullptr);
    EXPECT_GT(zweite->y1, holz->y1);
    EXPECT_EQ(zweite->x1, holz->x1);
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Holz")), QStringLiteral("MAT"));
    EXPECT_TRUE(t.contains(QStringLiteral("2,50")));
    EXPECT_TRUE(t.contains(QStringLiteral("25,00")));
    // Two kinds on one row: two blocks, each with the row's text; the kind not chosen prints none.
    EXPECT_EQ(anzahl(QStringLiteral("Montage")), 2);
    EXPECT_EQ(anzahl(QStringLiteral("LOH")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("Gerüst")), 0);
    EXPECT_EQ(anzahl(QStringLiteral("FRE")), 0);
    EXPECT_EQ(anzahl(QStringLiteral("40,00")), 2);  // 2 x 20: the line total and the sum of wages
    // Kind sums weighted by quantity: they add up to the total, the kind not chosen included.
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Summe Material")), QStringLiteral("35,00"));
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Summe Lager")), QString());
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Summe Fremdleistungen")), QStringLiteral("7,00"));
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Summe Maschinen")), QString());
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Summe Lohn")), QStringLiteral("40,00"));
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Gesamtsumme")), QStringLiteral("82,00"));
    EXPECT_FALSE(t.contains(QStringLiteral("3000,00")));  // another project's row
}

TEST_F(ProjektdruckTest, OhneKostenNurKopfSummenzeilenUndLeereBetraege) {
    projektbewegungen_drucken(ZIEL_DRUCKER, QStringLiteral("LEER"), {-1, -1, -1, -1, -1});
    for (const char* z :
         {"Summe Material", "Summe Lager", "Summe Fremdleistungen", "Summe Maschinen", "Summe Lohn", "Gesamtsumme"})
        EXPECT_EQ(auf_der_zeile(QString::fromUtf8(z)), QString()) << z;
    int linien = 0;
    for (const Druckoperation& op : drucker_.operationen) linien += op.art == Druckoperationsart::Linie;
    EXPECT_GE(linien, 2);  // the two rules under the table, drawn without Druck_Linie too
}

TEST_F(ProjektdruckTest, MitEuroAnzeigeWerdenBetraegeUmgerechnetDieMengeNicht) {
    EURO_WAEHRUNG = -1;
    EURO_FAKTOR = 0.5;
    projektbewegungen_drucken(ZIEL_DRUCKER, QStringLiteral("P1"), {-1, 0, 0, 0, 0});
    const QStringList t = texte(drucker_.operationen);
    EXPECT_TRUE(t.contains(QStringLiteral("2,50")));
    EXPECT_TRUE(t.contains(QStringLiteral("5,00")));   // 10 converted
    EXPECT_TRUE(t.contains(QStringLiteral("12,50")));  // 25 converted
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Gesamtsumme")), QStringLiteral("41,00"));
}

TEST_F(ProjektdruckTest, LeistungenUndProjektliste) {
    projektleistungen_drucken(ZIEL_DRUCKER, QStringLiteral("P1"));
    QStringList t = texte(drucker_.operationen);
    EXPECT_TRUE(t.contains(QStringLiteral("Projektübersicht, LEISTUNGEN")));
    EXPECT_TRUE(t.contains(QStringLiteral("Leistungen")));
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Abschlag")), QStringLiteral("100,00"));
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Gesamtsumme")), QStringLiteral("350,50"));
    EXPECT_TRUE(t.contains(QStringLiteral("15.12.26")));

    drucker_.operationen.clear();
    projektliste_drucken(ZIEL_DRUCKER);
    t = texte(drucker_.operationen);
    const qsizetype a = t.indexOf(QStringLiteral("A7"));
    const qsizetype p = t.indexOf(QStringLiteral("P1"));
    ASSERT_GE(a, 0);
    ASSERT_GE(p, 0);
    EXPECT_LT(a, p);  // ordered by number
    EXPECT_EQ(auf_der_zeile(QStringLiteral("A7")), QStringLiteral("Altbau"));
    EXPECT_FALSE(t.contains(QStringLiteral("Datum")));
    // The list starts at the top of its page, under the letterhead's head, not after its foot.
    EXPECT_EQ(seiten().size(), 1);
}

TEST_F(ProjektdruckTest, VieleZeilenBrechenMitKopfAufDerNeuenSeiteUm) {
    for (int i = 0; i < 80; ++i)
        projekttest_kosten(QStringLiteral("A7"), QStringLiteral("Zeile%1").arg(i), 1, {QStringLiteral("1")});
    projektbewegungen_drucken(ZIEL_DRUCKER, QStringLiteral("A7"), {-1, -1, -1, -1, -1});
    const auto s = seiten();
    ASSERT_GE(s.size(), 2);
    EXPECT_NE(text_suchen(s[1], QStringLiteral("Projektübersicht, KOSTEN")), nullptr);
    EXPECT_NE(text_suchen(s[1], QStringLiteral("Ge-Kosten")), nullptr);
    EXPECT_EQ(auf_der_zeile(QStringLiteral("Gesamtsumme")), QStringLiteral("3080,00"));
}

TEST_F(ProjektdruckTest, AlsPdf) {
    meldungen_.leeren();
    const QString pdf = pdf_drucken_nach(QStringLiteral("projekt.pdf"));
    projektbewegungen_drucken(ZIEL_DRUCKER, QStringLiteral("P1"), {-1, -1, -1, -1, -1});
    ASSERT_TRUE(meldungen_.meldungen().isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const PdfDokument w = pdf_lesen(pdf);
    EXPECT_NE(w.wort(1, QStringLiteral("KOSTEN")), nullptr);
    EXPECT_NE(w.wort(1, QStringLiteral("Gesamtsumme")), nullptr);
    const PdfWort* gesamt = w.wort(1, QStringLiteral("82,00"));
    ASSERT_NE(gesamt, nullptr);
    const PdfWort* material = w.wort(1, QStringLiteral("35,00"));
    ASSERT_NE(material, nullptr);
    EXPECT_NEAR(gesamt->box.right(), material->box.right(), 1.0);  // both right-aligned to the same column
}

// An amount in cents as the printout writes it: the user's decimal comma, no thousands mark.
QString projekt_betrag(qint64 cent) {
    return QStringLiteral("%1,%2").arg(cent / 100).arg(cent % 100, 2, 10, QLatin1Char('0'));
}

// A project of several pages as a customer gets it: texts of two long lines with umlauts,
// four- and five-digit amounts, the page number where the default layout puts it (in the
// band the table would run through), the title where the letterhead's info lines stand (all
// five filled, once at their default places and once as a client stored them with the lines
// closer than their type's height). Every page is clean, and every amount printed is one of
// the data's.
TEST_F(ProjektdruckTest, LangesProjektAlsPdfSauberUndMitDenBetraegenDerDaten) {
    const QString nummer = QStringLiteral("2024-017");
    projekttest_projekt(nummer, QStringLiteral("Praxis Dr. Müller-Lüdenscheidt, Gießen"));
    const std::array<qint64, 4> mengen{100, 200, 250, 1200};  // hundredths
    std::array<qint64, 5> arten{};
    QStringList erwartet;
    for (int i = 0; i < 36; ++i) {
        const size_t art = static_cast<size_t>(i % 5);
        const qint64 betrag = 100000 + (i * 7919 * 26) % 1200000;  // 1000,00 to 12999,98, even cents
        const qint64 menge = mengen[static_cast<size_t>(i % 4)];
        std::array<QString, 5> betraege;
        betraege[art] = projekt_betrag(betrag).replace(QLatin1Char(','), QLatin1Char('.'));
        projekttest_kosten(nummer,
                           QStringLiteral("Pos. %1: Kupferrohr 22 × 1 mm hart à 5 m, Lötfittings für den "
                                          "Heizungsanschluß\r\nMontage über Putz mit Dämmung")
                               .arg(i + 1),
                           static_cast<double>(menge) / 100, betraege);
        const qint64 zeile = betrag * menge / 100;
        arten[art] += zeile;
        erwartet << projekt_betrag(menge) << projekt_betrag(betrag) << projekt_betrag(zeile);
    }
    qint64 gesamt = 0;
    for (qint64 a : arten) {
        erwartet << projekt_betrag(a);
        gesamt += a;
    }
    erwartet << projekt_betrag(gesamt);
    erwartet.sort();

    meldungen_.leeren();
    const QString pdf = pdf_drucken_nach(QStringLiteral("projekt.pdf"));
    DruckLayout.Zeichen_oben = 2;  // the table's band then holds the page number's place
    DruckLayout.STAMM_DRUCKEN = -1;
    firma_mit_fuenf_infozeilen_eintragen();
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert ? "KOORD.STA gespeichert" : "Briefkopf an seinen Vorgaben");
        briefkopf_positionen_setzen(gespeichert, programmordner());
        projektbewegungen_drucken(ZIEL_DRUCKER, nummer, {-1, -1, -1, -1, -1});
        ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
        const PdfDokument d = pdf_blaetter_pruefen(pdf);
        if (!gespeichert) pdf_fuer_druckbilder(pdf, QStringLiteral("projekt-kosten"));
        ASSERT_GE(d.seiten.size(), 2);
        EXPECT_EQ(pdf_betraege(d), erwartet);
        for (const PdfSeite& s : d.seiten) {
            SCOPED_TRACE(s.nummer);
            const PdfWort* seite = s.wort(QStringLiteral("Seite:"));
            ASSERT_NE(seite, nullptr);
            EXPECT_TRUE(s.text().contains(QStringLiteral("Seite: %1").arg(s.nummer)));
            EXPECT_NE(s.wort(QStringLiteral("Ge-Kosten")), nullptr);
        }
        const PdfSeite& letzte = d.seiten.last();
        const PdfWort* summe = letzte.wort(QStringLiteral("Gesamtsumme"));
        ASSERT_NE(summe, nullptr);
        const QList<PdfWort> gesamtwort = letzte.alle(projekt_betrag(gesamt));
        ASSERT_EQ(gesamtwort.size(), 1);
        EXPECT_NEAR(gesamtwort[0].box.center().y(), summe->box.center().y(), 1.0);
    }

    // The services of the same project, several pages too.
    qint64 erloese = 0;
    for (int i = 0; i < 70; ++i) {
        const qint64 erloes = 250000 + i * 13751;
        projekttest_leistung(nummer,
                             QStringLiteral("Abschlagsrechnung Nr. %1 über die Arbeiten im Erdgeschoß und an der "
                                            "Außenfassade, Gerüststellung inbegriffen")
                                 .arg(i + 1),
                             projekt_betrag(erloes).replace(QLatin1Char(','), QLatin1Char('.')));
        erloese += erloes;
    }
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert ? "KOORD.STA gespeichert" : "Briefkopf an seinen Vorgaben");
        briefkopf_positionen_setzen(gespeichert, programmordner());
        projektleistungen_drucken(ZIEL_DRUCKER, nummer);
        const PdfDokument l = pdf_blaetter_pruefen(pdf);
        if (!gespeichert) pdf_fuer_druckbilder(pdf, QStringLiteral("projekt-leistungen"));
        ASSERT_GE(l.seiten.size(), 2);
        const QList<PdfWort> summenwort = l.seiten.last().alle(projekt_betrag(erloese));
        ASSERT_EQ(summenwort.size(), 1);
    }
}

// Each printout remembers its target: costs and services on the screen, after a printer
// run of another printout of the program, leave the service pages alone in the preview.
TEST_F(ProjektdruckTest, DieLeistungenBeginnenEineNeueVorschau) {
    for (int i = 0; i < 80; ++i)
        projekttest_kosten(QStringLiteral("P1"), QStringLiteral("Zeile%1").arg(i), 1, {QStringLiteral("1")});
    Druckzustand.Druckziel_gemerkt = ZIEL_DRUCKER;  // as a printer run of the program left it
    projektbewegungen_drucken(ZIEL_BILDSCHIRM, QStringLiteral("P1"), {-1, -1, -1, -1, -1});
    ASSERT_GE(vorschauseiten().anzahl(), 2);
    projektleistungen_drucken(ZIEL_BILDSCHIRM, QStringLiteral("P1"));
    ASSERT_TRUE(druck_vorschau_geladen());
    EXPECT_EQ(vorschauseiten().anzahl(), 1);
    EXPECT_TRUE(texte(vorschauseiten().seite(0)).contains(QStringLiteral("Projektübersicht, LEISTUNGEN")));
    EXPECT_FALSE(texte(vorschauseiten().seite(0)).contains(QStringLiteral("Zeile79")));
    projektliste_drucken(ZIEL_DRUCKER);
    EXPECT_EQ(Druckzustand.Druckziel_gemerkt, ZIEL_DRUCKER);
}

TEST_F(ProjektdruckTest, DieDruckwahlDrucktDieGewaehltenTeileDesGewaehltenProjekts) {
    Form207 f;
    ASSERT_EQ(f.Combo1->count(), 2);
    EXPECT_EQ(f.Combo1->itemText(0), QStringLiteral("A7"));
    EXPECT_EQ(f.Panel3D1->text(), QStringLiteral("Altbau"));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Check3D[i]->isChecked(), i < 5) << i;
    f.Combo1->setCurrentIndex(1);
    EXPECT_EQ(f.Panel3D1->text(), QStringLiteral("Neubau Meier"));
    f.Check3D[0]->setChecked(false);  // no material blocks
    f.Check3D[5]->setChecked(true);   // and the services
    Druckzustand.Druckwahl = 1;
    f.befehl1->click();
    EXPECT_EQ(drucker_.begonnen, 2);  // two runs: costs, then services
    EXPECT_EQ(anzahl(QStringLiteral("MAT")), 0);
    EXPECT_EQ(anzahl(QStringLiteral("LOH")), 1);
    EXPECT_TRUE(texte(drucker_.operationen).contains(QStringLiteral("Projektübersicht, LEISTUNGEN")));
    EXPECT_TRUE(texte(drucker_.operationen).contains(QStringLiteral("P1  Neubau Meier")));
}

}  // namespace
