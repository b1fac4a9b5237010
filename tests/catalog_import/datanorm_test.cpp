// DATANORM catalogues into the article database: the article, discount and delete
// records field by field, a file with every record kind and its disorder, another
// version, re-imports that change instead of adding, blocks, cancels and failed writes.
#include "catalog_import/datanorm.h"
#include "katalogtest.h"

#include "platform/dateien.h"
#include "platform/datenbank.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

// A header record of version 04 (or the one given) with its currency.
QByteArray datanorm_vorlauf(const QByteArray& version = "04") {
    // The header has fixed columns and no separators: 8 + 40 + 40 + 35 = 123 characters come
    // before the version, and the currency follows its two characters. leftJustified pads but does
    // not cut, so a text longer than its width would push version and currency out of place.
    QByteArray v = "V 141226";
    v += QByteArray("Elektro Grosshandel Sued").leftJustified(40, ' ');
    v += QByteArray("Preisliste 2027").leftJustified(40, ' ');
    v += QByteArray("Waehrung EUR").leftJustified(35, ' ');
    return v + version + "EUR";
}

// The list mark is put in front of the article number to form the key kurztext, so "X" and 4711
// give X4711. Left empty, the key is the bare number, and an empty supplier is stored as Null.
Katalogeinstellungen datanorm_einstellungen(const QString& liste = {}, const QString& lieferant = {}) {
    Katalogeinstellungen e;
    e.listenkennung = liste;
    e.lieferant = lieferant;
    return e;
}

class DatanormTest : public KatalogTest {
protected:
    // Every call makes a new format object, so nothing the reader remembers passes from one run to
    // the next. The database does stay between calls of one test, which is what the re-import
    // tests build on.
    Katalogbericht datanorm(const QByteArray& inhalt, const Katalogeinstellungen& e) {
        Datanormformat f;
        return einlesen(f, katalog(inhalt), e);
    }
};
DATENBANK_MASCHINEN(DatanormTest);

TEST_P(DatanormTest, ArtikelsatzFuelltDieSpaltenUndEinZweitesEinlesenAendertDieZeile) {
    // The price stands in hundredths: 1250 becomes 12.5 in both B_Preis and material. The price
    // flag 1 in field 7 leaves B_Rabattsatz at Null; the second reading below sends 2 there.
    const Katalogbericht b =
        datanorm("A;N;4711;00;Kabel;rot;1;0;m;1250;R01;123;\r\n", datanorm_einstellungen("X", "S1"));
    EXPECT_TRUE(b.bis_zum_ende);
    EXPECT_EQ(b.hinzugefuegt, 1);
    auto z = zeile(QStringLiteral("X4711"));
    ASSERT_FALSE(z.empty());
    // Blanks in the expected texts are part of the value: some columns are filled to their width,
    // such as B_Rabattgruppe to four characters and f_material to fifteen, while material is not.
    // "<null>" stands for Null and differs from an empty text.
    const std::map<QString, QString> erwartet = {{"kurztext", "X4711"},
                                                 {"A_Grosshaendler_Artikel_Nr", "4711"},
                                                 {"ersatz1", "4711"},
                                                 {"A_Bezeichnung1", "Kabel"},
                                                 {"ersatz2", "Kabel"},
                                                 {"A_Bezeichnung2", "rot"},
                                                 {"lieferant", "S1"},
                                                 {"f_material", " 1             "},
                                                 {"B_Preiskennzeichen", "1"},
                                                 {"B_Preiseinheit", "0"},
                                                 {"B_ME", "m"},
                                                 {"B_Preis", "12.5 "},
                                                 {"material", "12.5"},
                                                 {"B_Warengruppe", "123"},
                                                 {"B_Rabattgruppe", "R01 "},
                                                 {"D40_LangTextKennung", "        "},
                                                 {"B_Rabattsatz", "<null>"},
                                                 {"lager", "<null>"}};
    for (const auto& [feld, wert] : erwartet) EXPECT_EQ(z[feld], wert) << feld.toStdString();

    // Another column set by hand stays; the second reading (flag A, no price) changes the row.
    {
        Recordset r = db_.recordset(Abfrage{QStringLiteral("Artikel"), {}, {}});
        const Zeilenbild gezeigt = r.zeilenbild();
        ASSERT_TRUE(
            zeile_speichern(
                r, false, [](Recordset& x) { x.setzen(QStringLiteral("lager"), QStringLiteral("3.5")); }, &gezeigt)
                .gespeichert);
    }
    // The same list mark and number give the same key X4711, so the record meets the stored row in
    // spite of its flag A. The text for the second name and the price are left empty here.
    const Katalogbericht c = datanorm("A;A;4711;00;Kabel NYM;;2;1;m;;R01;123;\r\n", datanorm_einstellungen("X", "S1"));
    EXPECT_EQ(c.hinzugefuegt, 0);
    EXPECT_EQ(c.geaendert, 1);
    EXPECT_EQ(artikelzahl(), 1);
    // The key is asked for with a small x and still found: the comparison of kurztext ignores
    // case.
    z = zeile(QStringLiteral("x4711"));
    EXPECT_EQ(z["A_Bezeichnung1"], "Kabel NYM");
    EXPECT_EQ(z["A_Bezeichnung2"], "rot");  // empty field: unchanged
    EXPECT_EQ(z["B_Preis"], "12.5 ");       // no price: unchanged
    // B_Preis and material part ways on an empty price: the first keeps its old value, the second
    // is worked out again from nothing and becomes 0.
    EXPECT_EQ(z["material"], "0");
    EXPECT_EQ(z["B_Rabattsatz"], "1");  // price flag 2
    EXPECT_EQ(z["lager"], "3.5");
}

// A re-import changes an article only as it found it: one another program gave another article
// number after the run looked it up keeps that program's values, one it deleted stays deleted,
// the others are changed, and the report names what was left in place of counting it as changed.
TEST_P(DatanormTest, EinInzwischenGeaenderterArtikelBleibtWieDerAndereIhnGespeichertHat) {
    // Both runs use the same three numbers and differ in the text alone, so A_Bezeichnung1 tells
    // afterwards which run wrote a row last.
    const auto datei = [](const char* text) {
        QByteArray d;
        for (const char* nummer : {"4711", "4712", "4713"})
            d += QByteArray("A;N;") + nummer + ";00;" + text + ";rot;1;0;m;1250;R01;123;\r\n";
        return d;
    };
    ASSERT_EQ(datanorm(datei("Kabel"), datanorm_einstellungen("X")).hinzugefuegt, 3);
    // The last record read: the first two are looked up, and another program changes them.
    bool geaendert = false;
    // The hook runs inside the import whenever a status is shown. It waits for the status that
    // names 4713 and acts once, so the other program's writes fall after the lookups of 4711 and
    // 4712 and before the block is written.
    protokoll_.bei_status = [&](const std::array<QString, 12>& z) {
        if (geaendert ||
            std::none_of(z.begin(), z.end(), [](const QString& t) { return t.contains(QStringLiteral("4713")); }))
            return;
        // Set before the writes, so a further status with 4713 cannot start them again. A failed
        // ASSERT in this lambda leaves the lambda and not the test.
        geaendert = true;
        // A connection of its own to the same database file, so the changes reach the import from
        // outside its own connection.
        Datenbank andere = Datenbank::oeffnen(db_pfad_);
        const auto artikel = [&andere](const char* nummer) {
            return andere.recordset(
                Abfrage{QStringLiteral("Artikel"),
                        {{QStringLiteral("kurztext"), Vergleich::Gleich, QString::fromLatin1(nummer)}},
                        {}});
        };
        // Renaming the key means that the import's X4711 no longer exists under that name, though
        // the row is still there. This is to be told apart from X4712, which is really gone.
        Recordset r = artikel("X4711");
        const Zeilenbild b = r.zeilenbild();
        ASSERT_TRUE(
            zeile_speichern(
                r, false, [](Recordset& x) { x.setzen(QStringLiteral("kurztext"), QStringLiteral("X4711-ALT")); }, &b)
                .gespeichert);
        Recordset weg = artikel("X4712");
        weg.loeschen(weg.zeilenbild());
    };
    const Katalogbericht c = datanorm(datei("Kabel NYM"), datanorm_einstellungen("X"));
    // The hook holds references to locals of this test and would outlive them in the fixture, so
    // it is taken out as soon as the run is over.
    protokoll_.bei_status = nullptr;
    // Without this check a hook that never fired would show up only as wrong counts below.
    ASSERT_TRUE(geaendert);
    EXPECT_EQ(c.hinzugefuegt, 0);
    // The three records split into one changed (4713), one vanished (4712) and one changed by the
    // other program (4711). Neither of the two left out is added again, so the table ends with two
    // rows.
    EXPECT_EQ(c.geaendert, 1);
    EXPECT_EQ(c.verschwunden, 1);
    EXPECT_EQ(c.fremd_geaendert, 1);
    // The report names the article by the key the import looked for, not by X4711-ALT, which the
    // row bears now.
    EXPECT_EQ(c.fremd_geaenderte, std::vector<QString>{QStringLiteral("X4711")});
    EXPECT_EQ(zeile(QStringLiteral("X4711-ALT"))["A_Bezeichnung1"], QStringLiteral("Kabel"));
    EXPECT_TRUE(zeile(QStringLiteral("X4712")).empty());
    EXPECT_EQ(zeile(QStringLiteral("X4713"))["A_Bezeichnung1"], QStringLiteral("Kabel NYM"));
    EXPECT_EQ(artikelzahl(), 2);
    // Split into lines so that each expected sentence must be a whole line of the report and not
    // just part of one.
    const QStringList bericht = c.text().split(QLatin1Char('\n'));
    EXPECT_TRUE(bericht.contains(QStringLiteral("Artikel neu: 0, geändert: 1, gelöscht: 0"))) << c.text().toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Inzwischen von einem anderen Programm gelöscht, nicht geändert: 1")))
        << c.text().toStdString();
    EXPECT_TRUE(
        bericht.contains(QStringLiteral("Inzwischen von einem anderen Programm geändert, so belassen: 1 (X4711)")))
        << c.text().toStdString();
}

// The same for a change in a column the import neither writes nor found the article by: the
// article found is changed only while its whole row is as the import read it (Null and an empty
// text, a number and a memo each count); a field stored again as it was changes nothing. One
// article a block, so that the other program acts between each lookup and its write.
TEST_P(DatanormTest, EinArtikelMitFremderAenderungInEinerSpalteDieDerLaufNichtSchreibtBleibt) {
    // Two of the six cases expect the import to go through: 4725 stores the Null that was already
    // there, and 4726 is not touched at all. The other four each differ from the row as read in
    // one column, by an empty text, a text, a number or a memo.
    const struct {
        const char* nummer;
        const char* feld;  // the other program's change: nullptr for none
        QVariant wert;
        const char* danach;  // the field as the table holds it at the end
        bool belassen;       // left as the other program stored it, and named
    } faelle[] = {
        {"4721", "lager", QStringLiteral(""), "", true},  // Null becomes an empty text
        {"4722", "lager", QStringLiteral("7"), "7", true},
        {"4723", "datum", 46000.5, "46000.5", true},
        {"4724", "langtext", QStringLiteral("Lang"), "Lang", true},
        {"4725", "lager", QVariant(), "<null>", false},  // stored as it was
        {"4726", nullptr, QVariant(), "<null>", false},
    };
    const auto datei = [&faelle](const char* text) {
        QByteArray d;
        for (const auto& f : faelle)
            d += QByteArray("A;N;") + f.nummer + ";00;" + text + ";rot;1;0;m;1250;R01;123;\r\n";
        return d;
    };
    Katalogeinstellungen e = datanorm_einstellungen("X");
    // With one article a block the write follows directly on its lookup, and the hook falls
    // between the two. Without the cancel query the blocks do not add questions of their own; the
    // ones after the first two articles remain.
    e.blockgroesse = 1;
    e.abbruchabfrage = false;
    ASSERT_EQ(datanorm(datei("Kabel"), e).hinzugefuegt, static_cast<int64_t>(std::size(faelle)));
    // Each article once, when its record is shown (the first records are shown twice, with
    // their question).
    std::vector<bool> geaendert(std::size(faelle));
    protokoll_.bei_status = [&](const std::array<QString, 12>& z) {
        for (size_t i = 0; i < std::size(faelle); ++i) {
            const auto& f = faelle[i];
            const QString nummer = QString::fromLatin1(f.nummer);
            // A status is matched by the article number it contains, so the numbers must not occur
            // within one another or in other status texts. The flag keeps a status shown again
            // from saving a second time.
            if (!f.feld || geaendert[i] ||
                std::none_of(z.begin(), z.end(), [&nummer](const QString& t) { return t.contains(nummer); }))
                continue;
            Datenbank andere = Datenbank::oeffnen(db_pfad_);
            Recordset r = andere.recordset(
                Abfrage{QStringLiteral("Artikel"),
                        {{QStringLiteral("kurztext"), Vergleich::Gleich, QStringLiteral("X") + nummer}},
                        {}});
            const Zeilenbild b = r.zeilenbild();
            // An empty image would mean that the second connection did not find the article, and
            // the change would then test nothing.
            ASSERT_FALSE(b.leer()) << f.nummer;
            ASSERT_TRUE(zeile_speichern(
                            r, false, [&f](Recordset& x) { x.setzen(QString::fromLatin1(f.feld), f.wert); }, &b)
                            .gespeichert)
                << f.nummer;
            // Set after the save went through, so the count of 5 below proves that the five cases
            // with a column were really stored, the unchanged Null of 4725 among them.
            geaendert[i] = true;
        }
    };
    const Katalogbericht c = datanorm(datei("Kabel NYM"), e);
    protokoll_.bei_status = nullptr;
    ASSERT_EQ(std::count(geaendert.begin(), geaendert.end(), true), 5);
    std::vector<QString> belassen;
    // The expected list is gathered in the order of the table, which is also the record order of
    // the file; fremd_geaenderte is compared with it in that order.
    for (const auto& f : faelle) {
        const auto z = zeile(QStringLiteral("X") + QString::fromLatin1(f.nummer));
        if (f.belassen) belassen.push_back(QStringLiteral("X") + QString::fromLatin1(f.nummer));
        EXPECT_EQ(z.at(QStringLiteral("A_Bezeichnung1")),
                  f.belassen ? QStringLiteral("Kabel") : QStringLiteral("Kabel NYM"))
            << f.nummer;
        if (f.feld) EXPECT_EQ(z.at(QString::fromLatin1(f.feld)), QString::fromUtf8(f.danach)) << f.nummer;
    }
    EXPECT_EQ(c.hinzugefuegt, 0);
    // The articles 4725 and 4726: storing a value equal to the old one does not count as a foreign
    // change.
    EXPECT_EQ(c.geaendert, 2);
    EXPECT_EQ(c.verschwunden, 0);
    EXPECT_EQ(c.fremd_geaendert, 4);
    EXPECT_EQ(c.fremd_geaenderte, belassen);
    EXPECT_TRUE(c.text()
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral(
                        "Inzwischen von einem anderen Programm geändert, so belassen: 4 (X4721, X4722, X4723, X4724)")))
        << c.text().toStdString();
}

// Texts go from the line to the table as they stand: umlauts of the code page, an empty
// field (an empty text) and a field the line does not reach (Null) stay apart.
TEST_P(DatanormTest, LeereUndFehlendeFelderUndUmlauteWieImSatz) {
    // The bytes are Windows code page 1252, where \x80 is the euro sign. A hex escape in C++ takes
    // in all hex digits that follow it, so a letter from a to f or a digit straight after one of
    // these would change the byte. The line for 4712 stops after its fifth field, which makes its
    // later columns Null.
    const Katalogbericht b = datanorm(
        "A;N;4711;;M\xfcller \xc4rger;\xdf\x80;1;0;;1250;;;\r\n"
        "A;N;4712;;Stift\r\n"
        "B;N;4712;STIFT;;S.\xe4 12\r\n",
        datanorm_einstellungen());
    EXPECT_EQ(b.hinzugefuegt, 2);
    // For 4711 the unit field is there but empty and gives an empty text, while the group of goods
    // is padded to three blanks. For 4712 the B record supplies matchcode and catalogue page; B_VE
    // and D40_LangTextKennung are blanks although no record reaches them.
    const std::vector<std::tuple<QString, QString, QString>> faelle = {{"4711", "A_Bezeichnung1", "Müller Ärger"},
                                                                       {"4711", "A_Bezeichnung2", "ß€"},
                                                                       {"4711", "B_ME", ""},
                                                                       {"4711", "B_Warengruppe", "   "},
                                                                       {"4711", "lieferant", "<null>"},
                                                                       {"4711", "B_Katalog", "<null>"},
                                                                       {"4712", "A_Bezeichnung1", "Stift"},
                                                                       {"4712", "A_Bezeichnung2", "<null>"},
                                                                       {"4712", "B_ME", "<null>"},
                                                                       {"4712", "B_Matchcode", "STIFT     "},
                                                                       {"4712", "B_Katalog", "S.ä 12"},
                                                                       {"4712", "B_VE", "     "},
                                                                       {"4712", "D40_LangTextKennung", "        "},
                                                                       {"4712", "material", "0"}};
    for (const auto& [nummer, feld, wert] : faelle)
        EXPECT_EQ(zeile(nummer)[feld], wert) << nummer.toStdString() << " " << feld.toStdString();
}

TEST_P(DatanormTest, DateiMitAllenSatzartenUndUnordnung) {
    // The records are out of order on purpose: the B record of article 100 comes before its A
    // record and must be kept until the article arrives. The numbers at the right are the file's
    // line numbers, which the rejected lines are reported by; a line put in between shifts them.
    QByteArray d = datanorm_vorlauf() + "\r\n";
    d += "K1KUNDE00001N\r\n";                                    // 2
    d += "T;N;100;Langtext vor dem Artikel;\r\n";                // 3
    d += "B;N;100;ROHRMATCHCODE;;K12;;;;;;;WG9;;10;;\r\n";       // 4: before its A record
    d += "A;N;100;00;Rohr;verzinkt;1;1;m;999;RG1;WG1;TX1;\r\n";  // 5
    d += "A;N;101;00;Muffe;;2;1;Stk;50;RG1;WG1;;\r\n";           // 6
    d += "\r\n";                                                 // 7
    d += "R;;RG1;1;1250;Rohre;\r\n";                             // 8
    d += "P;A;100;1;999;;101;1;50;\r\n";                         // 9
    d += "S;WG1;Rohre;\r\n";                                     // 10
    d += "C;irgendwas\r\n";                                      // 11
    d += "X;unbekannt\r\n";                                      // 12
    d += "A;Q;102;00;Falsch;;1;1;m;1;;;;\r\n";                   // 13
    d += "A;N;   ;00;Ohne Nummer;;1;1;m;1;;;;\r\n";              // 14
    d += "A;L;101;\r\n";                                         // 15
    d += "A;L;999;\r\n";                                         // 16
    d += "\n";                                                   // 17
    // The last line has neither a line end nor its final fields, and must still be stored; WG2 in
    // the row of 103 shows that it was read to its end.
    d += "A;N;103;00;Letzte;;1;1;m;100;RG2;WG2";                 // 18: no line end
    const Katalogbericht b = datanorm(d, datanorm_einstellungen(QString(), QStringLiteral("LIEF1")));
    EXPECT_TRUE(b.bis_zum_ende);
    EXPECT_EQ(b.zeilen, 18);
    EXPECT_EQ(b.leerzeilen, 2);
    // Rejected are the unknown record kind X, the unknown flag Q and the number made of blanks.
    // The two empty lines are counted apart from these.
    EXPECT_EQ(b.abgewiesen, 3);
    EXPECT_EQ(b.abgewiesene_zeilen, (std::vector<int64_t>{12, 13, 14}));
    EXPECT_EQ(b.geloescht, 1);
    EXPECT_EQ(b.loeschen_ohne_artikel, 1);
    EXPECT_EQ(b.hinzugefuegt, 2);
    EXPECT_EQ(b.nicht_uebernommen, 4);  // T, P, S, C
    EXPECT_EQ(b.rabatte_hinzugefuegt, 1);
    EXPECT_TRUE(b.letzte_zeile_ohne_ende);
    EXPECT_EQ(b.saetze, 12);  // T B A A R P S A A A A A
    // The header questions only: the first article records were counted third and later.
    ASSERT_EQ(protokoll_.fragen.size(), 2u);
    EXPECT_EQ(protokoll_.fragen[0].text, "Vorlaufsatz wurde gelesen ...\r\nWeitermachen ?");
    EXPECT_EQ(protokoll_.fragen[0].status[6], "Version:04");
    EXPECT_EQ(protokoll_.fragen[0].status[7], "Währungzeichen:EUR");
    EXPECT_EQ(protokoll_.fragen[1].text, "Kundenkontrollsatz wurde gelesen ...\r\nWeitermachen ?");
    EXPECT_EQ(protokoll_.fragen[1].status[4], "Netto");

    EXPECT_EQ(artikelzahl(), 2);
    auto z = zeile(QStringLiteral("100"));
    EXPECT_EQ(z["A_Bezeichnung1"], "Rohr");
    // The matchcode is cut to its ten characters, ROHRMATCHCODE to ROHRMATCHC, while the pack size
    // is filled up to five.
    EXPECT_EQ(z["B_Matchcode"], "ROHRMATCHC");
    EXPECT_EQ(z["B_Katalog"], "K12");
    EXPECT_EQ(z["B_VE"], "10   ");
    EXPECT_EQ(z["B_Warengruppe"], "WG1");  // the A record after the B record
    EXPECT_EQ(z["lieferant"], "LIEF1");
    EXPECT_EQ(z["D40_LangTextKennung"], "TX1     ");
    EXPECT_TRUE(zeile(QStringLiteral("101")).empty());
    z = zeile(QStringLiteral("103"));
    EXPECT_EQ(z["material"], "1");
    EXPECT_EQ(z["B_Warengruppe"], "WG2");

    Recordset r = db_.recordset(QStringLiteral("RABATTE"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.text(QStringLiteral("Firma")), "LIEF1");
    EXPECT_EQ(r.text(QStringLiteral("Warengruppe")), "RG1");
    // 1250 with the flag 1 is a percentage in hundredths, so 12.5. The text begins with a blank,
    // in the place of a sign.
    EXPECT_EQ(r.text(QStringLiteral("Satz")), " 12.5");
    EXPECT_EQ(r.text(QStringLiteral("Kennziffer")), "1");
    EXPECT_EQ(r.text(QStringLiteral("Bezeichnung1")), "Rohre");

    // The same file again changes the rows and adds none; a delete record of a stored
    // article removes it.
    protokoll_.fragen.clear();
    // The first content ends without a line end, so the added record needs the line break in
    // front; otherwise it would run on into the record of article 103.
    const Katalogbericht c =
        datanorm(d + "\r\nA;L;100;\r\n", datanorm_einstellungen(QString(), QStringLiteral("LIEF1")));
    EXPECT_EQ(c.hinzugefuegt, 0);  // 101 comes again, and goes again within the file
    EXPECT_EQ(c.geloescht, 2);
    EXPECT_EQ(c.rabatte_hinzugefuegt, 0);
    EXPECT_EQ(c.rabatte_geaendert, 1);
    EXPECT_EQ(artikelzahl(), 1);
    EXPECT_TRUE(zeile(QStringLiteral("100")).empty());
    EXPECT_FALSE(zeile(QStringLiteral("103")).empty());
    EXPECT_EQ(rabattzahl(), 1);
}

TEST_P(DatanormTest, AndereVersionFragtUndWirdNurMitJaGelesen) {
    const QByteArray d = datanorm_vorlauf("03") + "\r\nR;;R1;1;100;;\r\nA;N;1;00;Eins;;1;1;m;100;;;;\r\n";
    // One answer is laid down for one question. The second run further down finds no answer left,
    // goes on as if with yes and reads the file to its end.
    protokoll_.antworten = {false};
    Katalogbericht b = datanorm(d, datanorm_einstellungen());
    ASSERT_EQ(protokoll_.fragen.size(), 1u);
    EXPECT_EQ(protokoll_.fragen[0].text, "Achtung ! Andere DATANORM-Version 03\r\nWeitermachen ?");
    EXPECT_EQ(protokoll_.fragen[0].stil, MB_JANEIN | MB_FRAGE);
    // Answering no counts as a cancel, and it comes before the records that follow the header, so
    // neither the article nor the discount of this file has been stored.
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_FALSE(b.bis_zum_ende);
    EXPECT_EQ(artikelzahl(), 0);

    protokoll_.fragen.clear();
    b = datanorm(d, datanorm_einstellungen());
    EXPECT_TRUE(b.bis_zum_ende);
    EXPECT_EQ(artikelzahl(), 1);
    EXPECT_EQ(rabattzahl(), 1);
}

TEST_P(DatanormTest, NachDemDateiendezeichenWirdNichtsGelesen) {
    // The byte 1A is the DOS end-of-file mark. The text is split after it because the A that
    // follows is a hex digit: in one literal the compiler would read \x1aA as a single escape.
    const Katalogbericht b = datanorm(
        "A;N;1;00;Eins;;1;1;m;100;;;;\r\n\x1a"
        "A;N;2;00;Zwei;;1;1;m;100;;;;\r\n",
        datanorm_einstellungen());
    EXPECT_TRUE(b.bis_zum_ende);
    EXPECT_TRUE(b.dateiendezeichen);
    // The mark stands right after a line end, so it neither counts as a line nor leaves an
    // unfinished one; zeilen stays at 1.
    EXPECT_FALSE(b.letzte_zeile_ohne_ende);
    EXPECT_EQ(b.zeilen, 1);
    EXPECT_EQ(artikelzahl(), 1);
}

// A catalogue named that is a FIFO (or a folder) is not waited on: the run ends at once and
// its report names the file, and nothing is read.
TEST_P(DatanormTest, EinKatalogDerKeineDateiIstWirdGesagtStattAbgewartet) {
    const QString fifo = programmordner() + QStringLiteral("KATALOG.DAT");
    const QString ordner = programmordner() + QStringLiteral("KATALOG.001");
    // Opening a FIFO for reading blocks until something opens it for writing, and nothing does
    // here. The import therefore has to see what kind of file it is before it opens it.
    fifo_anlegen(fifo);
    ASSERT_TRUE(QDir().mkpath(ordner));
    for (const QString& pfad : {fifo, ordner}) {
        SCOPED_TRACE(pfad.toStdString());
        Datanormformat f;
        Katalogbericht b;
        // The report is declared outside the lambda, so that it can be checked after the guarded
        // call has returned.
        EXPECT_TRUE(ohne_warten({fifo}, [&] { b = einlesen(f, pfad, datanorm_einstellungen()); }));
        EXPECT_TRUE(b.abgebrochen);
        EXPECT_FALSE(b.bis_zum_ende);
        EXPECT_EQ(b.fehler, keine_datei_text(pfad));
        EXPECT_EQ(b.zeilen, 0);
    }
    EXPECT_EQ(artikelzahl(), 0);
    EXPECT_TRUE(protokoll_.fragen.empty());
}

TEST_P(DatanormTest, RabattgruppenNachLieferantUndGruppeOhneDoppelte) {
    // The flag decides the scale: 1250 with flag 1 is 12.5 per cent, while 850 with flag 2 is the
    // factor .85 and so is divided by 1000. Reading the file twice must leave two rows.
    const QByteArray d = "R;;R01;1;1250;Kabel;\r\nR;;R02;2;850;;\r\n";
    for (int runde = 0; runde < 2; ++runde) datanorm(d, datanorm_einstellungen("X", "S1"));
    EXPECT_EQ(rabattzahl(), 2);
    // R01 comes again under the supplier S2 and gets a row of its own: a discount row is found by
    // supplier and group together, so the rate of S1 stays at 12.5.
    datanorm("R;;R01;1;500;Andere;\r\n", datanorm_einstellungen("Y", "S2"));
    EXPECT_EQ(rabattzahl(), 3);
    // Sorted by nr, the rows come in the order in which they were added, as the list below expects
    // them.
    Recordset r = db_.recordset(Abfrage{QStringLiteral("RABATTE"), {}, {{QStringLiteral("nr")}}});
    const QStringList erwartet[] = {{"S1", "R01", " 12.5", "1", "Kabel"},
                                    {"S1", "R02", " .85", "2", ""},
                                    {"S2", "R01", " 5", "1", "Andere"}};
    for (const QStringList& e : erwartet) {
        ASSERT_FALSE(r.eof());
        EXPECT_EQ((QStringList{r.text("Firma"), r.text("Warengruppe"), r.text("Satz"), r.text("Kennziffer"),
                               r.text("Bezeichnung1")}),
                  e);
        r.naechster();
    }
}

TEST_P(DatanormTest, NeinBeiDerFortsetzungsfrageBehaeltDasGelesene) {
    const QByteArray d =
        "A;N;1;00;Eins;;1;1;m;100;;;;\r\nA;N;2;00;Zwei;;1;1;m;100;;;;\r\nA;N;3;00;Drei;;1;1;m;100;;;;\r\n";
    // Yes after the first article, no after the second. The second is already read when its
    // question comes, so it is stored as well; the third is not read any more.
    protokoll_.antworten = {true, false};
    const Katalogbericht b = datanorm(d, datanorm_einstellungen());
    ASSERT_EQ(protokoll_.fragen.size(), 2u);
    EXPECT_EQ(protokoll_.fragen[0].text, "Soll das Einlesen fortgesetzt werden ?");
    EXPECT_EQ(protokoll_.fragen[0].titel, "DATANORM");
    EXPECT_EQ(protokoll_.fragen[1].status[0], "Schlüssel:2");
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_EQ(artikelzahl(), 2);
}

TEST_P(DatanormTest, FortsetzungsfrageNachDemErstenBlockNurMitDerAbbruchabfrage) {
    QByteArray d;
    for (int i = 0; i < 25; ++i) d += "A;N;" + QByteArray::number(100 + i) + ";00;Text;;1;1;m;100;;;;\r\n";
    Katalogeinstellungen e = datanorm_einstellungen();
    e.blockgroesse = 10;
    e.abbruchabfrage = false;
    Katalogbericht b = datanorm(d, e);
    // Three blocks of 10, 10 and 5 are written without a further question, as the cancel query is
    // off.
    EXPECT_EQ(protokoll_.fragen.size(), 2u);  // after the first two articles
    EXPECT_TRUE(b.bis_zum_ende);
    protokoll_.fragen.clear();
    e.abbruchabfrage = true;
    protokoll_.antworten = {true, true, false};
    // All 25 articles are stored by now, so this run changes rows. The third question follows the
    // first block, and a no there leaves ten changed rows and the rest as they were.
    b = datanorm(d, e);
    ASSERT_EQ(protokoll_.fragen.size(), 3u);
    EXPECT_EQ(protokoll_.fragen[2].text, "Soll das Einlesen fortgesetzt werden ?");
    EXPECT_EQ(protokoll_.fragen[2].titel, "DATANORM");
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_EQ(b.geaendert, 10);  // the first block, read again
}

TEST_P(DatanormTest, UmlauteDerDosCodeseiteWerdenAufWunschGewandelt) {
    // The same bytes mean different letters in the two code pages: \x81 is ü in the DOS page and a
    // control character in the Windows page. The first reading takes them as Windows text, the
    // second converts them and overwrites the text of the same article.
    const QByteArray d = "A;N;1;00;Gr\x81n \x84\x94\xe1 \x8e\x99\x9a;;1;1;m;100;;;;\r\n";
    Katalogeinstellungen e = datanorm_einstellungen();
    datanorm(d, e);
    EXPECT_EQ(zeile("1")["A_Bezeichnung1"], QString::fromUtf8("Gr\u0081n \u201e\u201d\u00e1 \u017d\u2122\u0161"));
    e.umlaute_wandeln = true;
    datanorm(d, e);
    EXPECT_EQ(zeile("1")["A_Bezeichnung1"], QString::fromUtf8("Grün äöß ÄÖÜ"));
}

TEST_P(DatanormTest, ZuLangeWerteWerdenGekuerztUndGezaehlt) {
    const QString lang = QString(60, QLatin1Char('7'));
    const Katalogbericht b =
        datanorm("A;N;" + lang.toLatin1() + ";00;" + QByteArray(45, 'k') + ";;1;1;Meter lang;100;;;;\r\n",
                 datanorm_einstellungen("L"));
    EXPECT_EQ(b.hinzugefuegt, 1);
    // Cuts are counted by column and not by field: the text of 45 characters is cut once for
    // A_Bezeichnung1 and once more for ersatz2.
    EXPECT_EQ(b.gekuerzt, 5);  // kurztext, number, text, ersatz2, unit (ersatz1 is cut by the record)
    // The row is read straight from the table, as the stored key is no longer the full one. The
    // list mark takes part in the cut, which leaves L and 49 digits.
    Recordset r = db_.recordset(QStringLiteral("Artikel"));
    EXPECT_EQ(r.text("kurztext"), ("L" + lang).left(50));
    EXPECT_EQ(r.text("A_Grosshaendler_Artikel_Nr"), lang.left(20));
    EXPECT_EQ(r.text("B_ME"), "Meter l");
}

TEST_P(DatanormTest, ZahlenfelderInJederSchreibweise) {
    // The price and price unit as the number reader takes them: digits alone (the common
    // form), with blanks, point, sign, exponent, letters, too many digits, or nothing.
    const char* const felder[] = {"1250",
                                  "0001250",
                                  " 1250",
                                  "1250 ",
                                  "12.5",
                                  "",
                                  "-250",
                                  "+250",
                                  "1E3",
                                  "12a5",
                                  "999999999999999",
                                  "1000000000000000",
                                  "0"};
    QByteArray datei;
    int nr = 0;
    // Each spelling is put into both the price unit and the price, so one article tests the two
    // columns. The running number P1, P2 and so on ties the row to its spelling in the second
    // loop.
    for (const char* f : felder)
        datei += QByteArray("A;N;P") + QByteArray::number(++nr) + ";00;Rohr;;1;" + f + ";m;" + f + ";;;\r\n";
    EXPECT_EQ(datanorm(datei, datanorm_einstellungen("X")).hinzugefuegt, nr);
    nr = 0;
    for (const char* f : felder) {
        SCOPED_TRACE(f);
        auto z = zeile(QStringLiteral("XP%1").arg(++nr));
        // The expected values come from the number reader itself, so the test holds the import to
        // that reader and does not say what a spelling like 12a5 means.
        const double wert = zahl_lesen(QString::fromLatin1(f));
        EXPECT_EQ(z["material"], katalog_preistext(wert / 100).left(15));  // the column's width
        // The price unit is a whole number of 16 bits: a value beyond 32767 either way is stored
        // as Null instead of overflowing. Halves round to the even number, so 12.5 gives the unit
        // 12, while the price from the same text is 0.125.
        EXPECT_EQ(z["B_Preiseinheit"], std::fabs(wert) <= 32767
                                           ? QString::number(static_cast<int>(std::nearbyint(wert)))
                                           : QStringLiteral("<null>"));
    }
}

TEST_P(DatanormTest, BloeckeAbbrechenUndEinFehlgeschlagenerBlock) {
    QByteArray d;
    for (int i = 0; i < 35; ++i) d += "A;N;" + QByteArray::number(1000 + i) + ";00;Text;;1;1;m;100;;;;\r\n";
    Katalogeinstellungen e = datanorm_einstellungen();
    e.blockgroesse = 10;
    // The run is cancelled after two blocks of ten, which leaves the articles 1000 to 1019 in the
    // table for the second run.
    protokoll_.abbrechen_nach = 2;
    Katalogbericht b = datanorm(d, e);
    EXPECT_TRUE(b.abgebrochen);
    EXPECT_EQ(b.hinzugefuegt, 20);
    EXPECT_EQ(artikelzahl(), 20);

    // A failed block ends the run with its error; the blocks before it stay, nothing of it.
    protokoll_.abbrechen_nach = -1;
    int einfuegen = 0;
    // The observer throws at the second insert. In the second run blocks one and two find their
    // rows and insert nothing, the third makes the first insert for its ten rows, and the fourth,
    // with the last five articles, meets the full disk.
    datenbankbeobachter_setzen([&](const Datenbankvorgang& v) {
        if (v.art == QLatin1String("einfuegen") && ++einfuegen == 2)
            throw Datenbankfehler(DB_DATENTRAEGER_VOLL, QStringLiteral("voll"));
    });
    b = datanorm(d, e);
    // The observer is set for the database layer as a whole and refers to a local counter, so it
    // must be removed before this test ends, or a later insert would call it with a dead
    // reference.
    datenbankbeobachter_setzen({});
    EXPECT_FALSE(b.bis_zum_ende);
    EXPECT_TRUE(b.fehler.contains(QStringLiteral("voll"))) << b.fehler.toStdString();
    // Two blocks changed the stored rows, the third added ten; the fourth failed whole.
    EXPECT_EQ(b.geaendert, 20);
    EXPECT_EQ(b.hinzugefuegt, 10);
    // 20 from the first run and 10 from the third block; the five articles from 1030 on are
    // absent.
    EXPECT_EQ(artikelzahl(), 30);
}

TEST(DatanormFelder, FeldsucheWieImSatzbeschrieben) {
    const QString z = QStringLiteral("A;N;4711;;Kabel");
    // Positions count from 1, hence the mid(anfang - 1). A call starts at a position within one
    // field and finds the next field: from 1 it reaches N at position 3. The start it gives back
    // is the start for the following call.
    int anfang = 0, laenge = 0;
    EXPECT_EQ(datanorm_feld_suchen(1, z, anfang, laenge), 1);
    EXPECT_EQ(z.mid(anfang - 1, laenge), "N");
    EXPECT_EQ(datanorm_feld_suchen(anfang, z, anfang, laenge), 4);
    // 0 and -1 are different answers: 0 is a field that is there but empty, between the two
    // semicolons, and the search goes on from it. -1 says that no field follows.
    EXPECT_EQ(datanorm_feld_suchen(anfang, z, anfang, laenge), 0);
    EXPECT_EQ(datanorm_feld_suchen(anfang, z, anfang, laenge), 5);
    EXPECT_EQ(z.mid(anfang - 1, laenge), "Kabel");
    EXPECT_EQ(datanorm_feld_suchen(anfang, z, anfang, laenge), -1);
    // After -1 start and length still describe the last field, so a caller has to go by the result
    // and not by them.
    EXPECT_EQ(z.mid(anfang - 1, laenge), "Kabel");
    EXPECT_EQ(datanorm_feld(z, 1), u"A");
    EXPECT_EQ(datanorm_feld(z, 5), u"Kabel");
    // Asked for by number, a field past the end comes back empty, so here it cannot be told from
    // an empty field in the line.
    EXPECT_TRUE(datanorm_feld(z, 9).isEmpty());
}

}  // namespace

namespace {

TEST(DatanormPreise, PreistextWieDieZahlAlsText) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    QRandomGenerator zufall(99);
    std::vector<double> werte = {0,   0.01,   0.1,  0.85,        1,    12.5,   12.34,
                                 100, 123.45, -3.5, 99999999.99, 1e12, 12.345, 1.0 / 3};
    // Whole cents from 0 to 999999.99. The values set by hand above add what these leave out: a
    // negative number, very large ones, and 12.345 and 1/3 with more than two decimals.
    for (int i = 0; i < 2000; ++i) werte.push_back(static_cast<double>(zufall.bounded(0, 100000000)) / 100);
    for (const double w : werte) EXPECT_EQ(katalog_preistext(w), zahl_text_ohne_blank(w)) << w;
}

}  // namespace
