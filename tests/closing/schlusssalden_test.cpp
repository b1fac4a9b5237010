// The closing balances: the rows of a balance sheet with their totals and group subtotals,
// ABSCHLUS.SBK written and read back, the computation without booking.
#include "abschlussjahr.h"

#include "platform/laufzeit.h"

#include <QFile>

namespace {

class Schlusssaldentabelle : public AbschlussJahr {
protected:
    static double& wert(int klasse, int slot) { return Schlusssalden[size_t(klasse)][size_t(slot)]; }
    static const Bilanzzeile& zeile(int seite, int r) { return Bilanztabelle[size_t(seite)].zeilen[size_t(r)]; }
};

TEST_F(Schlusssaldentabelle, AktivseiteMitTitelnKontenUndGruppensummen) {
    // A second outer group after the current assets: the system line moves onto the AKTIV side.
    KontenartSatz& system = aktive_gliederung_bearbeiten().zeilen[SYSTEM];
    system.ART3 = 0;
    system.KOMMENTAR = 4;
    system.TEXT = kontenart_text(QStringLiteral("Sonstiges"));
    wert(0, 20) = 3000;
    wert(1, 0) = 0;
    wert(1, 20) = 9720.5;
    wert(1, 40) = -20;
    wert(8, 0) = 7;
    wert(4, 21) = 99;  // a sub-account: no row of its own
    bilanzzeilen_aufbauen(BILANZ_AKTIV);
    const Bilanzseite& s = Bilanztabelle[BILANZ_AKTIV];
    const struct {
        const char* text;
        double links, rechts, zwischensumme;
        int ebene, kennung;
        const char* kurz;
    } erwartet[] = {
        {"AKTIVA", 0, 0, 12700.5, 4, -1, ""},  // ends at the next title of its level
        {"  Anlagevermögen", 0, 0, 3000, 3, -1, ""},   {"        0200", 3000, 0, 0, 0, 0, "BGA"},
        {"  Umlaufvermögen", 0, 0, 9700.5, 3, -1, ""},  // ends at the next outer title
        {"        1000", 0, 0, 0, 0, 0, "KA"},         {"        1200", 9720.5, 0, 0, 0, 0, "BK"},
        {"        1400", 0, 20, 0, 0, 0, "DEB"},       {"Sonstiges", 0, 0, 7, 4, 0, ""},
        {"        8000", 7, 0, 0, 0, 0, "EBK"},        {"        8010", 0, 0, 0, 0, 0, "SBK"},
    };
    ASSERT_EQ(s.anzahl, 10);
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE(r);
        const auto& e = erwartet[r - 1];
        const Bilanzzeile& z = zeile(BILANZ_AKTIV, r);
        EXPECT_EQ(z.Text, text_fest(QString::fromUtf8(e.text), 45));
        EXPECT_EQ(z.Links, e.links);
        EXPECT_EQ(z.Rechts, e.rechts);
        EXPECT_EQ(z.Zwischensumme, e.zwischensumme);
        EXPECT_EQ(z.Ebene, e.ebene);
        EXPECT_EQ(z.Summenkennung, e.kennung);
        EXPECT_EQ(z.Kurzzeichen, e.ebene ? QString() : text_fest(QString::fromLatin1(e.kurz), 5));
    }
    EXPECT_EQ(zeile(BILANZ_AKTIV, 3).Name, text_fest(QStringLiteral("Betriebsausstattung"), 40));
    EXPECT_EQ(s.summe_links.cent(), 1272750);
    EXPECT_EQ(s.summe_rechts.cent(), -2000);
}

TEST_F(Schlusssaldentabelle, HabensaldenWerdenNachJederAdditionGerundet) {
    wert(1, 60) = -150.255;
    bilanzzeilen_aufbauen(BILANZ_PASSIV);
    const Bilanzseite& s = Bilanztabelle[BILANZ_PASSIV];
    ASSERT_EQ(s.anzahl, 5);
    EXPECT_EQ(zeile(BILANZ_PASSIV, 5).Rechts, 150.255);
    EXPECT_EQ(zeile(BILANZ_PASSIV, 5).Links, 0);
    EXPECT_EQ(s.summe_rechts.cent(), -15026);  // a half cent away from zero, as 150,255 gives 150,26
    EXPECT_EQ(s.summe_links.cent(), 0);
    // Title rows of level 3 without the subtotal flag still get their subtotal, in whole cents
    // as the side's sum.
    EXPECT_EQ(zeile(BILANZ_PASSIV, 4).Summenkennung, 0);
    EXPECT_EQ(zeile(BILANZ_PASSIV, 4).Zwischensumme, 150.26);
    EXPECT_EQ(zeile(BILANZ_PASSIV, 1).Zwischensumme, 150.26);
}

TEST_F(Schlusssaldentabelle, DateiSchreibenUndLesen) {
    wert(1, 0) = -0.5;
    wert(3, 0) = 1234.56;
    ASSERT_TRUE(schlusssalden_schreiben());
    const QByteArray b = inhalt(QStringLiteral("ABSCHLUS.SBK"));
    EXPECT_TRUE(b.startsWith("SBK1\r\n1000 \r\n-.5\r\n3000 \r\n 1234.56\r\n4000 \r\n 0\r\n")) << b.toStdString();

    // Reading clears every cell first: a value left from an earlier computation is gone.
    Schlusssalden = {};
    wert(0, 20) = 55;
    wert(5, 5) = 66;
    // An account deleted from the chart meanwhile is skipped.
    Kontentabelle[3][0] = KontoSatz();
    ASSERT_TRUE(schlusssalden_lesen());
    EXPECT_EQ(wert(1, 0), -0.5);
    EXPECT_EQ(wert(3, 0), 0);
    EXPECT_EQ(wert(0, 20), 0);
    EXPECT_EQ(wert(5, 5), 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(Schlusssaldentabelle, FehlendeOderFremdeDatei) {
    wert(1, 0) = 12;
    EXPECT_FALSE(schlusssalden_lesen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen().first().text,
              QStringLiteral("! Achtung !\rIch kann den Jahresabschluß nicht finden ...\r-> Fehler im System !"));
    EXPECT_EQ(meldungen_.meldungen().first().titel, QStringLiteral("Fehler"));
    EXPECT_EQ(wert(1, 0), 0);

    QFile f(pfad(QStringLiteral("ABSCHLUS.SBK")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("VORAB\r\n1000 \r\n 5\r\n");
    f.close();
    meldungen_.leeren();
    EXPECT_FALSE(schlusssalden_lesen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(wert(1, 0), 0);
}

TEST_F(Schlusssaldentabelle, VorberechnenOhneBuchen) {
    jahr_buchen();
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    wert(8, 1) = 77;
    schlusssalden_vorberechnen();
    EXPECT_EQ(wert(1, 20), 9720);
    EXPECT_EQ(wert(4, 21), 800);
    EXPECT_EQ(wert(4, 22), 130.25);
    EXPECT_EQ(wert(4, 20), 0);  // its sub-accounts are not booked into it
    EXPECT_EQ(wert(8, 40), -5000);
    EXPECT_EQ(wert(8, 1), 0);  // a system account is not computed
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), journal);
    EXPECT_EQ(Abschlussstempel.size(), 20);
}

}  // namespace
