// ELDANORM 01/96 catalogues: the article record under the chosen key, the B record with
// price, discount, unit and markup, the discount groups kept once per supplier and group,
// other versions refused, and the kinds that are only counted.
#include "catalog_import/eldanorm.h"
#include "katalogtest.h"

#include "articles/artikelbefehle.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

namespace {

// A record of 128 columns: blanks, with the texts at their (1-based) columns.
QByteArray eldanorm_zeile(char art, std::initializer_list<std::pair<int, QByteArray>> spalten, int laenge = 128) {
    // The record is built at full width first, so a column that no text reaches reads as a blank,
    // not as a missing one. Only a shorter laenge or a hand-built line ends early.
    QByteArray z(laenge, ' ');
    z[0] = art;
    // Texts are laid down in list order, so a text too long for its field is overwritten by the
    // next one listed. What would pass the record's end is cut off.
    for (const auto& [spalte, text] : spalten)
        for (int i = 0; i < text.size() && spalte - 1 + i < laenge; ++i) z[spalte - 1 + i] = text[i];
    // The line end comes on top of the 128 columns, so a full record takes 130 bytes.
    return z + "\r\n";
}

// The four version characters fill columns 125 to 128, the very end of the record. The tests for
// refused versions change only these.
QByteArray eldanorm_vorlauf(const QByteArray& merkmal = "0196") {
    return eldanorm_zeile('V', {{2, "01011996"}, {125, merkmal}});
}

QByteArray eldanorm_a(char status, const QByteArray& ean, const QByteArray& hersteller, const QByteArray& grosshaendler,
                      const QByteArray& text1 = "Leitung NYM-J") {
    // Each start column also ends the field before it: the EAN has 14 columns (3 to 16), both
    // article numbers have 15, the first text 27. Stored values keep that padding, which is why
    // the expectations end in blanks.
    return eldanorm_zeile('A', {{2, QByteArray(1, status)},
                                {3, ean},
                                {17, hersteller},
                                {32, grosshaendler},
                                {47, text1},
                                {74, "3x1,5 grau"},
                                {94, "NYM-J 3x1,5"},
                                {114, "Kabelwerk"}});
}

// A B record: number kind, number, price in hundredths (8), rate in hundredths of a
// percent (4), discount group, unit code.
QByteArray eldanorm_b(char art, const QByteArray& nummer, const QByteArray& preis, const QByteArray& rate,
                      const QByteArray& gruppe = "RG1", const QByteArray& einheit = "23") {
    // Some texts are one character longer than their field, to show where the reader stops: "WG12"
    // is stored as "WG1", "S0042" as "S004" and "EUR" as "EU".
    return eldanorm_zeile('B', {{3, QByteArray(1, art)},
                                {4, nummer},
                                {19, "D"},
                                {20, "DEU"},
                                {36, "WG12"},
                                {40, "S0042"},
                                {47, "001500"},
                                {53, "00010"},
                                {60, einheit},
                                {68, "1"},
                                {69, "1"},
                                {70, preis},
                                {78, "EUR"},
                                {81, "20261201"},
                                {92, gruppe},
                                {96, rate},
                                {100, "1"},
                                {119, "MATCHCODE1"}});
}

// Each test gets a fresh fixture, so settings changed in e_ do not carry over into the next test.
// Within one test they stay changed for all later runs.
class EldanormTest : public KatalogTest {
protected:
    void SetUp() override {
        KatalogTest::SetUp();
        mengeneinheiten_vorbelegen();
        // The list id is put before the article number to form the row's key: number 4711 becomes
        // L4711.
        e_.listenkennung = QStringLiteral("L");
        e_.lieferant = QStringLiteral("S1");
        // A fixed day keeps the expected B_Gueltig independent of the day on which the test runs.
        e_.heute = QDate(2026, 12, 14);
    }
    Katalogbericht eldanorm(const QByteArray& inhalt) {
        // A new format object for each run, so a second reading starts without anything the first
        // one remembered. Only the database and the fixture's log link two runs.
        Eldanormformat f;
        return einlesen(f, katalog(inhalt), e_);
    }
    Katalogeinstellungen e_;
};
DATENBANK_MASCHINEN(EldanormTest);

TEST_P(EldanormTest, ArtikelUndPreissatzFeldFuerFeld) {
    const QByteArray d = eldanorm_vorlauf() + eldanorm_a('1', "4006543210123", "H-77", "4711") +
                         eldanorm_b('3', "4711", "00012345", "2000");
    const Katalogbericht b = eldanorm(d);
    EXPECT_TRUE(b.bis_zum_ende);
    // One question for the version record and one after the first article.
    ASSERT_EQ(protokoll_.fragen.size(), 2u);
    EXPECT_EQ(protokoll_.fragen[0].titel, "ELDANORM-Vorlaufsatz 01/96");
    EXPECT_EQ(protokoll_.fragen[1].text, "Soll das Einlesen fortgesetzt werden ?");
    // The question shows the bare number padded to its field, without the list id that the stored
    // key carries.
    EXPECT_EQ(protokoll_.fragen[1].status[0], "Schlüssel-1:4711           ");
    EXPECT_EQ(artikelzahl(), 1);
    auto z = zeile(QStringLiteral("L4711"));
    // The price 00012345 is 123.45 and the rate 2000 is 20 percent, so material is 123.45 * 0.80 =
    // 98.76. Without the markup f_material stays 1. B_Gueltig is the day set in e_.heute, not the
    // date in the B record.
    const std::map<QString, QString> erwartet = {{"A_Status", "1"},
                                                 {"A_EAN", "4006543210123 "},
                                                 {"A_Hersteller_Artikel_Nummer", "H-77           "},
                                                 {"A_Grosshaendler_Artikel_Nr", "4711           "},
                                                 {"ersatz1", "4711           "},
                                                 {"A_Bezeichnung1", "Leitung NYM-J              "},
                                                 {"A_Typenbezeichnung", "NYM-J 3x1,5         "},
                                                 {"A_Herstellername", "Kabelwerk      "},
                                                 {"lieferant", "S1"},
                                                 {"B_Ursprung", "D"},
                                                 {"B_Ursprungsland", "DEU"},
                                                 {"B_Warengruppe", "WG1"},
                                                 {"B_Katalog", "S004"},
                                                 {"B_Gewicht", "2"},
                                                 {"B_VE", "00010"},
                                                 {"B_ME", "kg"},
                                                 {"B_Preiskennzeichen", "1"},
                                                 {"B_Preiseinheit", "1"},
                                                 {"B_Preis", "123.45 "},
                                                 {"B_Waehrung", "EU"},
                                                 {"B_Rabattgruppe", "RG1 "},
                                                 {"B_Rabattsatz", "20"},
                                                 {"B_Kennziffer", "1"},
                                                 {"material", "98.76"},
                                                 {"f_material", " 1             "},
                                                 {"B_Matchcode", "MATCHCODE1"},
                                                 {"B_Gueltig", QString::number(tagnummer(QDate(2026, 12, 14)))}};
    for (const auto& [feld, wert] : erwartet) EXPECT_EQ(z[feld], wert) << feld.toStdString();

    // Read again with the markup: the row changes, the discount group stays one row.
    e_.zuschlag = true;
    // The same bytes again, so the key L4711 is found and its row is changed instead of a second
    // one being added.
    const Katalogbericht c = eldanorm(d);
    EXPECT_EQ(c.geaendert, 1);
    EXPECT_EQ(artikelzahl(), 1);
    // The markup is the factor that leads from the net price back to the list price: 98.76 * 1.25
    // = 123.45, or 1 / (1 - 0.20).
    EXPECT_EQ(zeile("L4711")["f_material"], " 1.25          ");
    EXPECT_EQ(rabattzahl(), 1);
    Recordset r = db_.recordset(QStringLiteral("RABATTE"));
    EXPECT_EQ(r.text("Firma"), "S1");
    EXPECT_EQ(r.text("Warengruppe"), "RG1");
    EXPECT_EQ(r.text("Satz"), "20");
    EXPECT_EQ(r.text("Kennziffer"), "1");
}

TEST_P(EldanormTest, PreissaetzeOhneArtikelRabattHundertUndEinheiten) {
    e_.zuschlag = true;
    // There is no A record here, so the B records must create their rows themselves. The short
    // rate "1E4" leaves column 99 blank.
    const QByteArray d = eldanorm_vorlauf() + eldanorm_b('1', "4000000000001", "00010000", "0000", "RG1", "50") +
                         eldanorm_b('1', "4000000000002", "00010000", "1E4", "RG1", "99") +
                         eldanorm_b('4', "4000000000003", "00010000", "0000") + eldanorm_zeile('T', {}) +
                         eldanorm_zeile('R', {}) + eldanorm_zeile('Q', {});
    const Katalogbericht b = eldanorm(d);
    EXPECT_TRUE(b.bis_zum_ende);
    EXPECT_EQ(b.hinzugefuegt, 2);
    EXPECT_EQ(b.abgewiesen, 2);  // number kind 4 and the kind Q
    EXPECT_EQ(b.abgewiesene_zeilen, (std::vector<int64_t>{4, 7}));
    // The T and R records are counted here and not among the rejected ones.
    EXPECT_EQ(b.nicht_uebernommen, 2);
    EXPECT_EQ(b.zuschlag_ohne_faktor, 1);
    // Both accepted B records name group RG1 of the same supplier, so they share one discount row
    // although their rates differ.
    EXPECT_EQ(b.rabatte_hinzugefuegt, 1);
    auto z = zeile(QStringLiteral("L4000000000001"));
    EXPECT_EQ(z["A_EAN"], "<null>");  // a new row found by a number gets only its key
    // A zero rate is stored as "00000", unlike the 2000 of the first test, which becomes "20".
    EXPECT_EQ(z["B_Rabattsatz"], "00000");
    EXPECT_EQ(z["material"], "100");
    EXPECT_EQ(z["B_ME"], "Stck");
    // The markup is switched on, but with no discount the factor is 1 / (1 - 0) = 1.
    EXPECT_EQ(z["f_material"], " 1             ");
    // The rate "1E4" reads as 100 %: no factor makes nothing the list price.
    z = zeile(QStringLiteral("L4000000000002"));
    EXPECT_EQ(z["f_material"], "<null>");
    EXPECT_EQ(z["material"], "0");
    // Unit code 99 gives the same unit as code 50 above.
    EXPECT_EQ(z["B_ME"], "Stck");
}

TEST_P(EldanormTest, AndereVersionEndetDenLauf) {
    for (const char* merkmal : {"0395", "1290"}) {
        SCOPED_TRACE(merkmal);
        // The log outlives a run. Without clearing it the second version would find two questions
        // and fail the count below.
        protokoll_.fragen.clear();
        // A valid A record follows the version record, so the article count of 0 shows that
        // reading stopped before it.
        const Katalogbericht b = eldanorm(eldanorm_vorlauf(merkmal) + eldanorm_a('1', "1", "2", "3"));
        ASSERT_EQ(protokoll_.fragen.size(), 1u);
        EXPECT_EQ(protokoll_.fragen[0].text, QStringLiteral("Kann lediglich Version 01/96 einlesen ...") + merkmal);
        EXPECT_EQ(protokoll_.fragen[0].stil, MB_JANEIN | MB_KRITISCH);
        EXPECT_FALSE(b.bis_zum_ende);
        EXPECT_EQ(artikelzahl(), 0);
        EXPECT_EQ(merkmal_, merkmal);
    }
}

TEST_P(EldanormTest, SchluesselwahlStatusNeunUndKurzeZeilen) {
    // With 0 the key comes from the EAN, whereas the first test, which leaves the setting alone,
    // gets it from the wholesaler's number.
    e_.schluesselwahl = 0;
    // "A1", 13 digits and a blank fill columns 1 to 16, so "KURZ" starts at column 17, where the
    // manufacturer's number begins, and the line stops at column 20.
    const QByteArray kurz = QByteArray("A1") + "4012345678901" + " " + "KURZ";  // ends in the manufacturer's number
    const Katalogbericht b = eldanorm(eldanorm_vorlauf() + eldanorm_a('9', "4000000000009", "H9", "G9") +
                                      eldanorm_a('5', "4000000000005", "H5", "G5") + kurz + "\r\n");
    EXPECT_EQ(b.hinzugefuegt, 2);
    // Status 5 is the rejected one. Status 9 and the 1 of the short line are accepted.
    EXPECT_EQ(b.abgewiesen, 1);
    EXPECT_EQ(zeile("L4000000000009")["A_Status"], "9");
    auto z = zeile(QStringLiteral("L4012345678901"));
    // A field cut off by the line's end is stored as far as it goes, without the padding to 15
    // characters that a full record gives.
    EXPECT_EQ(z["A_Hersteller_Artikel_Nummer"], "KURZ");
    EXPECT_EQ(z["A_Grosshaendler_Artikel_Nr"], "<null>");  // beyond the line: not written
    EXPECT_EQ(z["A_Bezeichnung1"], "<null>");
}

}  // namespace
