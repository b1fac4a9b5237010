// The open-items list of debtors and creditors and the dunning letter, printed into the
// printer's recording: columns measured in the table font, the titles, the page breaks,
// and a dunning letter that lists only the items of its own debtor.
#include "listentest.h"

#include "druckseiten.h"

#include "books/nebendateien.h"
#include "foundation/mahntexte.h"
#include "lists/mahnliste_druck.h"
#include "lists/opliste_druck.h"
#include "platform/laufzeit.h"
#include "printing/listenrahmen.h"

#include <algorithm>

namespace {

OffenerPostenSatz posten(const QString& name1, const QString& name2, const QString& beleg, double forderung,
                         double gezahlt, const QString& kunde = {}, int16_t stufe = 0) {
    OffenerPostenSatz p;
    p.Name1 = name1;
    p.Name2 = name2;
    p.Beleg = text_fest(beleg, 20);
    p.Forderungsdatum = double(tagnummer(QDate(2024, 3, 1)));
    p.Termin = double(tagnummer(QDate(2024, 3, 31)));
    p.Forderung = forderung;
    p.Gezahlt = gezahlt;
    p.Bemerkungen = text_fest(QStringLiteral("Bem ") + beleg, 80);
    p.Kundennummer = kunde;
    p.Mahnstufe = stufe;
    p.Strasse = QStringLiteral("Weg 1");
    p.PLZ = QStringLiteral("50667");
    p.Ort = QStringLiteral("Köln");
    return p;
}

class OffenePostenDruck : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        leeren();
        for (int n = 1; n <= 8; ++n) Mahntext[size_t(n)] = QStringLiteral("Mahntext %1").arg(n);
    }
    void TearDown() override {
        leeren();
        Mahntext = {};
        ListenTest::TearDown();
    }
    static void leeren() {
        Debitorenliste.fill(OffenerPostenSatz{});
        Kreditorenliste.fill(OffenerPostenSatz{});
        Debitoren_Letzter = Kreditoren_Letzter = 0;
    }
    static void debitoren(std::initializer_list<OffenerPostenSatz> liste) {
        int i = 0;
        for (const OffenerPostenSatz& p : liste) Debitorenliste[size_t(++i)] = p;
        Debitoren_Letzter = int16_t(i);
    }
    // The width of a sample text in the font the text was printed in.
    static double breite(const Druckoperation& op, QChar zeichen, int anzahl) {
        return schriftmetrik().textbreite(op.schrift, QString(anzahl, zeichen));
    }
    QStringList alle_texte() const {
        QStringList r;
        for (const Druckoperation& op : alle(Druckoperationsart::Text)) r << op.text;
        return r;
    }
    double links() const { return DruckLayout.Rand_links * 567; }
};

TEST_F(OffenePostenDruck, DebitorenlisteSpaltenUndBetraege) {
    // A landscape sheet holds the table with its measured columns.
    drucker_ = Aufzeichnungsausgabe(16838, 11906);
    debitoren({posten(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("R-1"), 100, 0),
               posten(QStringLiteral("Bauer"), QStringLiteral("Karl"), QStringLiteral("R-2"), 50, 50)});
    opliste_drucken(ZIEL_DRUCKER, 0, Debitoren_Letzter);
    const auto& ops = drucker_.operationen;
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("Debitoren-Liste : 2024, Stand: ") + heute());
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(titel->x1, links(), 1e-6);
    EXPECT_NEAR(titel->y1, DruckLayout.Zeichen_oben * 567, 1e-6);
    // The head of the first-name column is empty and prints nothing.
    EXPECT_EQ(zeile(ops, QStringLiteral("Beleg")),
              (QStringList{QStringLiteral("Name"), QStringLiteral("Beleg"), QStringLiteral("Fo-Datum"),
                           QStringLiteral("Te-Datum"), QStringLiteral("Forderung"), QStringLiteral("Zahlungen"),
                           QStringLiteral("Rest-Ford."), QStringLiteral("Bem.")}));

    // Columns: the name at the margin, the first name after 20 "N", the document after 40 "N".
    const Druckoperation* adam = text_suchen(ops, QStringLiteral("Adam"));
    ASSERT_NE(adam, nullptr);
    const double p0 = breite(*adam, QLatin1Char('N'), 20);
    const double p1 = p0 + breite(*adam, QLatin1Char('N'), 20);
    const double p7 = p1 + breite(*adam, QLatin1Char('N'), 29) + 3 * breite(*adam, QLatin1Char('0'), 14);
    EXPECT_NEAR(adam->x1, links(), 1e-6);
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("Adam"), QStringLiteral("Eva"))->x1, links() + p0, 1e-6);
    EXPECT_NEAR(auf_zeile(ops, QStringLiteral("Adam"), text_fest(QStringLiteral("R-1"), 20))->x1, links() + p1, 1e-6);
    // Without payments: nothing in the payments column and the whole claim remaining, ending at p7.
    EXPECT_EQ(zeile(ops, QStringLiteral("Adam")),
              (QStringList{QStringLiteral("Adam"), QStringLiteral("Eva"), text_fest(QStringLiteral("R-1"), 20),
                           QStringLiteral("01.03.2024"), QStringLiteral("31.03.2024"), QStringLiteral("100,00"),
                           QStringLiteral("100,00"), text_fest(QStringLiteral("Bem R-1"), 80)}));
    const auto texte_adam = [&] {
        QVector<Druckoperation> r;
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && std::abs(op.y1 - adam->y1) < 1e-6 &&
                op.text == QStringLiteral("100,00"))
                r << op;
        return r;
    }();
    ASSERT_EQ(texte_adam.size(), 2);
    EXPECT_NEAR(ende(texte_adam.last()), links() + p7, 1e-6);
    // Fully paid: an empty remaining claim.
    EXPECT_EQ(zeile(ops, QStringLiteral("Bauer")).mid(5), (QStringList{QStringLiteral("50,00"), QStringLiteral("50,00"),
                                                                       text_fest(QStringLiteral("Bem R-2"), 80)}));
}

// Every amount of the list is printed whole, with its sign: an amount column whose widest
// amount needs more than its 14 digits widens, the columns after it move, and no text of a line
// reaches into the one after it.
TEST_F(OffenePostenDruck, BreiteBetraegeVerbreiternIhreSpalte) {
    const struct {
        const char* beleg;
        double forderung, gezahlt;
        QStringList betraege;
    } faelle[] = {
        {"G-1", 9999999999999.99, 9999999999999.99, {"9999999999999,99", "9999999999999,99"}},
        {"G-2", -1000000000000, 0, {"-1000000000000,00", "-1000000000000,00"}},
        {"G-3", 1234.5, 0.5, {"1234,50", ",50", "1234,00"}},
    };
    int i = 0;
    for (const auto& f : faelle)
        Debitorenliste[size_t(++i)] =
            posten(QStringLiteral("Name"), QStringLiteral("Vorname"), QLatin1String(f.beleg), f.forderung, f.gezahlt);
    Debitoren_Letzter = int16_t(i);
    opliste_drucken(ZIEL_DRUCKER, 0, Debitoren_Letzter);
    const auto& ops = drucker_.operationen;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.beleg);
        const QString beleg = text_fest(QLatin1String(f.beleg), 20);
        EXPECT_EQ(zeile(ops, beleg).mid(5, f.betraege.size()), f.betraege);
        const Druckoperation* b = text_suchen(ops, beleg);
        ASSERT_NE(b, nullptr);
        QVector<Druckoperation> auf;
        for (const Druckoperation& op : ops)
            if (op.art == Druckoperationsart::Text && std::abs(op.y1 - b->y1) < 1e-6) auf << op;
        std::sort(auf.begin(), auf.end(), [](const auto& x, const auto& y) { return x.x1 < y.x1; });
        for (qsizetype k = 1; k < auf.size(); ++k) {
            Druckoperation vorher = auf[k - 1];
            vorher.text = rechts_trimmen(vorher.text);
            EXPECT_LT(ende(vorher), auf[k].x1) << vorher.text.toStdString() << " | " << auf[k].text.toStdString();
        }
    }
}

// The printed list holds its page, portrait or landscape, with ordinary amounts and with the
// largest a box takes: every amount whole with its sign, every word of the names and of a long
// remark, no word over another, outside the printable area or past the right margin of the
// print settings.
class OffenePostenSeite : public OffenePostenDruck,
                          public ::testing::WithParamInterface<std::tuple<double, int16_t>> {};

TEST_P(OffenePostenSeite, ListeBleibtAufDerSeite) {
    const auto [a, ausrichtung] = GetParam();
    const QString bemerkung =
        QStringLiteral("Zahlung angemahnt am 12.03., Kunde bittet um Ratenzahlung in drei Teilbeträgen");
    OffenerPostenSatz offen = posten(QStringLiteral("Müller Haustechnik GmbH"), QStringLiteral("Karl Müller"),
                                     QStringLiteral("RE-2024-0815"), a, 0);
    offen.Bemerkungen = text_fest(bemerkung, 80);
    debitoren({offen, posten(QStringLiteral("Bauer"), QStringLiteral("Eva"), QStringLiteral("RE-2024-0816"), 0, a)});
    const QString pdf = pdf_drucken_nach(QStringLiteral("opliste.pdf"));
    aktueller_drucker().Ausrichtung = ausrichtung;
    opliste_drucken(ZIEL_DRUCKER, 0, Debitoren_Letzter);
    const PdfDokument d = pdf_seiten_pruefen(pdf);
    ASSERT_FALSE(d.seiten.isEmpty());
    EXPECT_EQ(d.seiten.first().breite > d.seiten.first().hoehe, ausrichtung == 2);
    for (const PdfSeite& s : d.seiten) {
        const QStringList fehler = am_rand(s, PDF_RAND_PT, rechter_rand_pt());
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(QLatin1Char('\n')).toStdString();
    }
    // The claim and its remainder, the payment and its negative remainder.
    QStringList erwartet{listenbetrag(a), listenbetrag(a), listenbetrag(a), listenbetrag(-a)};
    erwartet.sort();
    EXPECT_EQ(pdf_betraege(d), erwartet);
    QStringList woerter;
    for (const PdfWort& w : d.woerter()) woerter << w.text;
    for (const QString& w : (text_fest(bemerkung, 80) + QStringLiteral(" Müller Haustechnik GmbH Karl Bauer Eva"))
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_TRUE(woerter.contains(w)) << w.toStdString();
    // Every head; the remark's where the page leaves room for the remark beside the item.
    for (const char* kopf : {"Forderung", "Zahlungen", "Rest-Ford."})
        EXPECT_TRUE(woerter.contains(QString::fromUtf8(kopf))) << kopf;
    if (ausrichtung == 2 && std::abs(a) < 1e10) EXPECT_TRUE(woerter.contains(QStringLiteral("Bem.")));
    pdf_fuer_druckbilder(pdf, QStringLiteral("opliste-%1").arg(ausrichtung));
}

INSTANTIATE_TEST_SUITE_P(Betraege, OffenePostenSeite,
                         ::testing::Combine(::testing::Values(1234.56, 999999999.99, 9999999999999.99,
                                                              -9999999999999.99),
                                            ::testing::Values(int16_t(1), int16_t(2))));

TEST_F(OffenePostenDruck, KreditorenUnterIhremTitelOhneEintraegeNurDerKopf) {
    Kreditorenliste[1] = posten(QStringLiteral("Zulieferer"), QString(), QStringLiteral("E-9"), 10, 0);
    Kreditoren_Letzter = 1;
    debitoren({posten(QStringLiteral("Adam"), QStringLiteral("Eva"), QStringLiteral("R-1"), 100, 0)});
    opliste_drucken(ZIEL_DRUCKER, 1, Kreditoren_Letzter);
    EXPECT_TRUE(alle_texte().contains(QStringLiteral("Kreditoren-Liste : 2024, Stand: ") + heute()));
    EXPECT_TRUE(alle_texte().contains(QStringLiteral("Zulieferer")));
    EXPECT_FALSE(alle_texte().contains(QStringLiteral("Adam")));
    drucker_.operationen.clear();
    opliste_drucken(ZIEL_DRUCKER, 0, 0);
    EXPECT_TRUE(alle_texte().contains(QStringLiteral("Debitoren-Liste : 2024, Stand: ") + heute()));
    EXPECT_FALSE(alle_texte().contains(QStringLiteral("Adam")));
}

TEST_F(OffenePostenDruck, SeitenumbruchMitKopfAufJederSeite) {
    for (int i = 1; i <= OFFENE_POSTEN_MAX; ++i)
        Debitorenliste[size_t(i)] = posten(QStringLiteral("Kunde"), QString::number(i), QStringLiteral("R"), 1, 0);
    Debitoren_Letzter = OFFENE_POSTEN_MAX;
    Druck_Linie = -1;
    opliste_drucken(ZIEL_DRUCKER, 0, Debitoren_Letzter);
    const auto s = seiten();
    ASSERT_GE(s.size(), 2);
    // A frame and the nine column rules close every page but the last.
    EXPECT_EQ(alle(Druckoperationsart::Rechteck).size(), s.size() - 1);
    EXPECT_EQ(nur(s[0], Druckoperationsart::Linie).size(), 1 + 9);  // the rule under the heads, the column rules
    int zeilen = 0;
    for (const auto& seite : s) {
        EXPECT_NE(text_suchen(seite, QStringLiteral("Rest-Ford.")), nullptr);
        for (const Druckoperation& op : nur(seite, Druckoperationsart::Text))
            if (op.text == QStringLiteral("Kunde")) {
                ++zeilen;
                EXPECT_LE(op.y1, Druckzustand.Seitenhoehe - DruckLayout.Rand_unten * 567);
            }
    }
    EXPECT_EQ(zeilen, OFFENE_POSTEN_MAX);
}

TEST_F(OffenePostenDruck, MahnbriefNurMitDenPostenSeinesSchuldners) {
    // Two customers of the same name, told apart by their customer numbers, with another
    // debtor's item between them.
    debitoren(
        {posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-1"), 80, 30, QStringLiteral("K1"),
                2),
         posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("X-9"), 999, 0, QStringLiteral("K2")),
         posten(QStringLiteral("Meier"), QStringLiteral("Otto"), QStringLiteral("O-1"), 5, 0, QStringLiteral("K3")),
         posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-2"), 40, 40, QStringLiteral("K1"))});
    mahnliste_drucken(ZIEL_DRUCKER, QStringLiteral("MeierHans"), 1);
    const QStringList t = alle_texte();
    const auto stelle = [&t](const QString& x) { return t.indexOf(x); };
    EXPECT_GE(stelle(QStringLiteral("Mahnliste MeierHans, Stand: ") + heute()), 0);
    EXPECT_GE(stelle(text_fest(QStringLiteral("M-1"), 20)), 0);
    EXPECT_GE(stelle(text_fest(QStringLiteral("M-2"), 20)), 0);
    EXPECT_LT(stelle(text_fest(QStringLiteral("X-9"), 20)), 0);
    EXPECT_LT(stelle(text_fest(QStringLiteral("O-1"), 20)), 0);
    EXPECT_FALSE(t.contains(QStringLiteral("999,00")));
    // The opening lines before the title, the heads, the items, then the closing lines.
    EXPECT_LT(stelle(QStringLiteral("Mahntext 4")), stelle(QStringLiteral("Mahnliste MeierHans, Stand: ") + heute()));
    EXPECT_LT(stelle(QStringLiteral("Mahntext 1")), stelle(QStringLiteral("Mahntext 4")));
    EXPECT_LT(stelle(text_fest(QStringLiteral("M-2"), 20)), stelle(QStringLiteral("Mahntext 5")));
    EXPECT_LT(stelle(QStringLiteral("Mahntext 5")), stelle(QStringLiteral("Mahntext 8")));
    const auto& ops = drucker_.operationen;
    EXPECT_EQ(zeile(ops, QStringLiteral("Ford.Datum")),
              (QStringList{QStringLiteral("Beleg"), QStringLiteral("Ford.Datum"), QString::fromUtf8("Fäll.Datum"),
                           QStringLiteral("Ges.Ford."), QStringLiteral("Restford."), QStringLiteral("Mahnst."),
                           QStringLiteral("Bemerkung")}));
    // Claim and remaining claim as every printed document shows amounts, a paid item's zero
    // shown; the level.
    EXPECT_EQ(zeile(ops, text_fest(QStringLiteral("M-1"), 20)).mid(3, 3),
              (QStringList{QStringLiteral("80,00"), QStringLiteral("50,00"), QStringLiteral(" 2")}));
    EXPECT_EQ(zeile(ops, text_fest(QStringLiteral("M-2"), 20))[4], QStringLiteral("0,00"));
    // The remaining claim ends at p4: 30 "W" and 26 "0" right of the margin.
    const Druckoperation* rest = auf_zeile(ops, text_fest(QStringLiteral("M-1"), 20), QStringLiteral("50,00"));
    ASSERT_NE(rest, nullptr);
    EXPECT_NEAR(ende(*rest), links() + breite(*rest, QLatin1Char('W'), 30) + 2 * breite(*rest, QLatin1Char('0'), 13),
                1e-6);
}

// The dunning letter as the debtor gets it, read back from its PDF, with the firm's
// letterhead at its default places and as a client stored it: no word over another, none
// within 5 mm of the sheet's edge or past the right margin (the remarks wrap inside it), the
// firm's block aligned, and the claims written as every other document writes amounts, with
// the decimal comma and those below one with their zero.
TEST_F(OffenePostenDruck, MahnbriefAlsPdfMitKommaBetraegenInnerhalbDerRaender) {
    firma_eintragen();
    DruckLayout.STAMM_DRUCKEN = -1;
    OffenerPostenSatz lang = posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-3"), 447.13, 0,
                                    QStringLiteral("K1"), 2);
    lang.Bemerkungen = text_fest(QStringLiteral("Lieferung Zählerschrank und Unterverteilung laut Auftrag vom "
                                                "3. März"),
                                 80);
    debitoren({posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-1"), 0.75, 0.35,
                      QStringLiteral("K1"), 1),
               posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-2"), 125.5, 125.2,
                      QStringLiteral("K1")),
               lang});
    const QString pdf = pdf_drucken_nach(QStringLiteral("mahnung.pdf"));
    for (const bool gespeichert : {false, true}) {
        SCOPED_TRACE(gespeichert ? "KOORD.STA gespeichert" : "Briefkopf an seinen Vorgaben");
        briefkopf_positionen_setzen(gespeichert, programmordner());
        mahnliste_drucken(ZIEL_DRUCKER, QStringLiteral("MeierHans"), 1);
        ASSERT_TRUE(meldungen_.meldungen().isEmpty()) << meldungen_.meldungen().first().text.toStdString();
        const PdfDokument d = pdf_blaetter_pruefen(pdf);
        if (!gespeichert) pdf_fuer_druckbilder(pdf, QStringLiteral("mahnbrief"));
        ASSERT_EQ(d.seiten.size(), 1);
        const PdfSeite& s = d.seiten[0];
        for (const char* betrag : {"0,75", "0,40", "125,50", "0,30", "447,13"})
            EXPECT_EQ(s.alle(QString::fromUtf8(betrag)).size(), betrag == std::string("447,13") ? 2 : 1) << betrag;
        EXPECT_EQ(d.druckzeile(QStringLiteral("M-3")), QStringLiteral("M-3 01.03.2024 31.03.2024 447,13 447,13 2"));
        EXPECT_EQ(d.druckzeile(QStringLiteral("M-1")), QStringLiteral("M-1 01.03.2024 31.03.2024 0,75 0,40 1 Bem M-1"));
        for (const PdfWort& w : s.woerter) {
            EXPECT_FALSE(w.text.startsWith(QLatin1Char('.')) || w.text.startsWith(QLatin1Char(',')))
                << w.text.toStdString();
            EXPECT_FALSE(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d$")).match(w.text).hasMatch())
                << w.text.toStdString();
        }
        // The long remark whole, on lines of its own below its item, under the claim date.
        const PdfWort* beleg = s.wort(QStringLiteral("M-3"));
        const PdfWort* anfang = s.wort(QStringLiteral("Lieferung"));
        ASSERT_TRUE(beleg && anfang);
        EXPECT_GT(anfang->box.top(), beleg->box.bottom() - 0.5);
        const QList<PdfWort> datum = s.alle(QStringLiteral("01.03.2024"));
        ASSERT_FALSE(datum.isEmpty());
        EXPECT_NEAR(anfang->box.left(), datum.first().box.left(), 0.5);
        EXPECT_TRUE(s.text().simplified().contains(
            QStringLiteral("Lieferung Zählerschrank und Unterverteilung laut Auftrag vom 3. März")))
            << s.text().toStdString();
    }
}

// The dunning letter prints every amount whole, with its sign, read back from its PDF: an amount
// column whose widest amount needs more than its 13 digits widens, and no word stands over
// another or outside the margins.
TEST_F(OffenePostenDruck, MahnbriefMitBreitenBetraegenGanzImPdf) {
    firma_eintragen();
    DruckLayout.STAMM_DRUCKEN = -1;
    const struct {
        const char* beleg;
        double forderung, gezahlt;
        const char* zeile;
    } faelle[] = {
        {"M-1", 9999999999999.99, 0, "M-1 01.03.2024 31.03.2024 9999999999999,99 9999999999999,99 1 Bem M-1"},
        {"M-2", -1000000000000, 0, "M-2 01.03.2024 31.03.2024 -1000000000000,00 -1000000000000,00 1 Bem M-2"},
        {"M-3", 125.5, 125.2, "M-3 01.03.2024 31.03.2024 125,50 0,30 1 Bem M-3"},
    };
    int i = 0;
    for (const auto& f : faelle)
        Debitorenliste[size_t(++i)] = posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QLatin1String(f.beleg),
                                             f.forderung, f.gezahlt, QStringLiteral("K1"), 1);
    Debitoren_Letzter = int16_t(i);
    const QString pdf = pdf_drucken_nach(QStringLiteral("mahnung.pdf"));
    mahnliste_drucken(ZIEL_DRUCKER, QStringLiteral("MeierHans"), 1);
    const PdfDokument d = pdf_blaetter_pruefen(pdf);
    for (const auto& f : faelle) EXPECT_EQ(d.druckzeile(QLatin1String(f.beleg)).toStdString(), std::string(f.zeile));
}

TEST_F(OffenePostenDruck, MahnbriefInDerVorschauMitSchmalerMahnstufe) {
    debitoren({posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-1"), 80, 30, {}, 2)});
    Aufzeichnungsausgabe vorschau;
    vorschauausgabe_setzen(&vorschau);
    mahnliste_drucken(ZIEL_BILDSCHIRM, QStringLiteral("MeierHans"), 1);
    vorschauausgabe_setzen(nullptr);
    const Druckoperation* stufe =
        auf_zeile(vorschau.operationen, text_fest(QStringLiteral("M-1"), 20), QStringLiteral(" 2"));
    ASSERT_NE(stufe, nullptr);
    // On screen the level column ends 20 twips and four "0" after the remaining claim.
    const double p4 = breite(*stufe, QLatin1Char('W'), 30) + 2 * breite(*stufe, QLatin1Char('0'), 13);
    EXPECT_NEAR(ende(*stufe), links() + p4 + 20 + breite(*stufe, QLatin1Char('0'), 4), 1e-6);
}

TEST_F(OffenePostenDruck, MahnbriefOhneKundennummerNachNameUndAnschrift) {
    OffenerPostenSatz anderer = posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("X-9"), 9, 0);
    anderer.Strasse = QStringLiteral("Allee 7");
    debitoren({posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-1"), 80, 0), anderer,
               posten(QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("M-2"), 40, 0)});
    mahnliste_drucken(ZIEL_DRUCKER, QStringLiteral("MeierHans"), 3);
    const QStringList t = alle_texte();
    EXPECT_TRUE(t.contains(text_fest(QStringLiteral("M-1"), 20)));
    EXPECT_TRUE(t.contains(text_fest(QStringLiteral("M-2"), 20)));
    EXPECT_FALSE(t.contains(text_fest(QStringLiteral("X-9"), 20)));
    // The items themselves stay as they were.
    EXPECT_EQ(Debitorenliste[1].Mahnstufe, 0);
    EXPECT_DOUBLE_EQ(Debitorenliste[3].Forderung, 40);
}

TEST_F(OffenePostenDruck, MahnbriefKopfAufJederSeiteSchlusszeilenNurAmEnde) {
    for (int i = 1; i <= OFFENE_POSTEN_MAX; ++i)
        Debitorenliste[size_t(i)] = posten(QStringLiteral("Meier"), QStringLiteral("Hans"),
                                           QStringLiteral("M-%1").arg(i), 1, 0, QStringLiteral("K1"));
    Debitoren_Letzter = OFFENE_POSTEN_MAX;
    mahnliste_drucken(ZIEL_DRUCKER, QStringLiteral("MeierHans"), 1);
    const auto s = seiten();
    ASSERT_GE(s.size(), 2);
    int posten_gedruckt = 0;
    for (int i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(text_suchen(s[i], QStringLiteral("Mahntext 1")), nullptr);
        EXPECT_NE(text_suchen(s[i], QStringLiteral("Mahnliste MeierHans, Stand: ") + heute()), nullptr);
        EXPECT_EQ(text_suchen(s[i], QStringLiteral("Mahntext 8")) != nullptr, i == s.size() - 1);
        for (const Druckoperation& op : nur(s[i], Druckoperationsart::Text))
            if (op.text.startsWith(QStringLiteral("M-"))) ++posten_gedruckt;
    }
    EXPECT_EQ(posten_gedruckt, OFFENE_POSTEN_MAX);
}

}  // namespace
