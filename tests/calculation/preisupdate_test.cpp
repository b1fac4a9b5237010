// The price update from the client's article database.
#include "kalkulationstest.h"

#include "articles/artikeldatenbank.h"
#include "calculation/worksheet/preisupdate.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "platform/datenbank.h"

#include <gtest/gtest.h>

namespace {

class Preisupdate_Test : public KalkulationsTest {
protected:
    void SetUp() override {
        KalkulationsTest::SetUp();
        Waren_Pfad = mandantenordner();
        Dateinamen.Waren = QStringLiteral("ARTIKEL");
        Artikeldatenbank_erweitert = false;
        Artikeldatenbank_Datei.clear();
        ASSERT_TRUE(artikeldatenbank_bereitstellen());
        meldungen_.leeren();
    }
    void TearDown() override {
        artikeldatenbank_schliessen();
        Artikeldatenbank_Datei.clear();
        Waren_Pfad.clear();
        KalkulationsTest::TearDown();
    }
    static void artikel_anlegen(const QString& nummer, const QStringList& kosten) {
        Recordset r = Artikeldatenbank.recordset(QStringLiteral("Artikel"));
        r.neu();
        r.setzen(QStringLiteral("kurztext"), nummer);
        const QStringList felder{QStringLiteral("material"), QStringLiteral("lager"), QStringLiteral("fremd"),
                                 QStringLiteral("maschinen"), QStringLiteral("lohn")};
        for (int i = 0; i < felder.size(); ++i)
            if (!kosten.value(i).isNull()) r.setzen(felder[i], kosten.value(i));
        r.speichern();
    }
};

Dokumentzeile preisupdate_zeile(const QString& nummer, double material) {
    Dokumentzeile z = position(2, material, 1.5);
    z.Artikelnummer = nummer;
    z.Lohn = 30;
    z.Faktor_Lohn = 1;
    z.Satzindex = 1;
    z.EP = 999;  // a typed price
    z.GP = 2 * 999;
    return z;
}

}  // namespace

TEST_F(Preisupdate_Test, ArtikelzeilenNehmenDieKostenDerDatenbank) {
    artikel_anlegen(QStringLiteral("KAB-100"), {QStringLiteral("10.5"), QStringLiteral("1"), QString(),
                                                QStringLiteral("2abc"), QStringLiteral("45")});
    artikel_anlegen(QStringLiteral("O'Neil 7"), {QStringLiteral("4"), {}, {}, {}, QStringLiteral("0")});
    Dokumentzeile ohne_nummer = preisupdate_zeile(QStringLiteral("  "), 7);
    Dokumentzeile summe = zeile_der_art(ZA_ZWISCHENSUMME, QStringLiteral("Zwischen-Summe"));
    summe.GP = 1234;
    dokument_fuellen({preisupdate_zeile(QStringLiteral("KAB-100"), 1), preisupdate_zeile(QStringLiteral("FEHLT"), 20),
                      ohne_nummer, summe, preisupdate_zeile(QStringLiteral("O'Neil 7"), 1)});
    Dokument_gespeichert = -1;

    ASSERT_TRUE(preise_aktualisieren());

    const Dokumentzeile& a = Dokument.zeile(1);
    EXPECT_DOUBLE_EQ(a.Material, 10.5);
    EXPECT_DOUBLE_EQ(a.Lager, 1);
    EXPECT_DOUBLE_EQ(a.Fremd, 0);
    EXPECT_DOUBLE_EQ(a.Maschinen, 2);
    EXPECT_DOUBLE_EQ(a.Lohn, 45);
    EXPECT_DOUBLE_EQ(a.Faktor_Material, 1.5);
    EXPECT_DOUBLE_EQ(a.Menge, 2);
    // 10.5 × 1.5 + 45 minutes at 80 per hour.
    EXPECT_DOUBLE_EQ(a.EP, 75.75);
    EXPECT_DOUBLE_EQ(a.GP, 151.5);
    // Not in the database: its costs stay, the typed price is replaced.
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Material, 20);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).EP, 70);
    // Without a number: its costs stay; the document is priced as storing prices it, so its
    // typed price gives way to that of its costs (7 × 1.5 + 30 minutes at 80) and the subtotal
    // follows.
    Dokumentzeile ohne_nummer_berechnet = ohne_nummer;
    ohne_nummer_berechnet.EP = 50.5;
    ohne_nummer_berechnet.GP = 101;
    ohne_nummer_berechnet.EK_Summe = 14;
    EXPECT_EQ(Dokument.zeile(3), ohne_nummer_berechnet);
    EXPECT_DOUBLE_EQ(Dokument.zeile(4).GP, 151.5 + 140 + 101);
    // An apostrophe in the number is matched like any other character.
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).Material, 4);
    EXPECT_DOUBLE_EQ(Dokument.zeile(5).EP, 6);
    EXPECT_DOUBLE_EQ(Nettosumme, 151.5 + 140 + 101 + 12);
    EXPECT_EQ(Dokument_gespeichert, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Another program writing into the article database just then: the update waits no longer
// than a look-up would and still takes every price.
TEST_F(Preisupdate_Test, EinAndererSchreiberHaeltDasUpdateNichtAuf) {
    artikel_anlegen(QStringLiteral("KAB-100"), {QStringLiteral("10.5")});
    artikel_anlegen(QStringLiteral("ROHR"), {QStringLiteral("3")});
    artikeldatenbank_schliessen();
    datenbank_wartezeit_setzen(50);
    dokument_fuellen({preisupdate_zeile(QStringLiteral("ROHR"), 1), preisupdate_zeile(QStringLiteral("KAB-100"), 1),
                      preisupdate_zeile(QStringLiteral("ROHR"), 1)});
    Datenbank schreiber = Datenbank::oeffnen(mandantenordner() + QStringLiteral("ARTIKEL.MDB"));
    bool aktualisiert = false;
    schreiber.transaktion([&] {
        schreiber.schreiber_sperren(QStringLiteral("Artikel"));
        aktualisiert = preise_aktualisieren();
    });
    datenbank_wartezeit_setzen(10000);
    EXPECT_TRUE(aktualisiert);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).Material, 3);
    EXPECT_DOUBLE_EQ(Dokument.zeile(2).Material, 10.5);
    EXPECT_DOUBLE_EQ(Dokument.zeile(3).Material, 3);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Prices that would take a line past 35.184.372.088.831,99 (2 × 9.999.999,99 × 1,5 ×
// 10^6 would be 3 × 10^13 each, the two 6 × 10^13) change nothing: the refusal is shown in
// words, every line, the net total and the stored state stay as they were.
TEST_F(Preisupdate_Test, PreiseUeberDerGrenzeAendernNichts) {
    artikel_anlegen(QStringLiteral("GROSS"), {QStringLiteral("9999999.99")});
    Dokumentzeile a = preisupdate_zeile(QStringLiteral("GROSS"), 1), b = a;
    a.Menge = b.Menge = 2000000;
    dokument_fuellen({a, b, zeile_der_art(ZA_SUMME)});
    dokument_berechnen(Dokument);
    Dokument_gespeichert = -1;
    const double netto = Nettosumme;
    const std::vector<Dokumentzeile> vorher(Dokument.Zeilen.begin(), Dokument.Zeilen.begin() + 4);

    EXPECT_FALSE(preise_aktualisieren());

    EXPECT_EQ(geaenderte_zeilen(vorher), std::vector<int>{});
    EXPECT_EQ(Nettosumme, netto);
    EXPECT_EQ(Dokument_gespeichert, -1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Preis-Update"));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("35.184.372.088.831,99")));
}
