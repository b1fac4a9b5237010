// The document's line operations: clearing, inserting, appending and changing lines, the
// limit of 5000 lines and of 999 titles, and what a new document keeps.
#include "kalkulationstest.h"

#include "calculation/worksheet/zeilenbefehle.h"
#include "platform/laufzeit.h"

#include <QDate>

namespace {

class DokumentTest : public KalkulationsTest {};

Dokumentzeile benannt(const QString& text) {
    Dokumentzeile z = position(1, 1, 1);
    z.Langtext = text;
    return z;
}

std::vector<QString> texte(int von, int bis) {
    std::vector<QString> t;
    for (int n = von; n <= bis; ++n) t.push_back(Dokument.zeile(n).Langtext);
    return t;
}

}  // namespace

TEST_F(DokumentTest, EinfuegenInnerhalbUndHinterDemEnde) {
    dokument_fuellen({benannt("a"), benannt("b"), benannt("c"), benannt("d"), benannt("e")});
    const Dokumentzeile neu = benannt("neu");
    ASSERT_TRUE(zeile_einfuegen(3, neu));
    EXPECT_EQ(Dokument.Zeilenanzahl, 6);
    EXPECT_EQ(texte(1, 6), (std::vector<QString>{"a", "b", "neu", "c", "d", "e"}));
    EXPECT_EQ(Dokument_gespeichert, 0);

    // Beyond the end: the new line goes to the end of the document, with no empty rows
    // before or after it; the slots after it are left out.
    for (const int zeile : {6, 8, 5000}) {
        SCOPED_TRACE(zeile);
        dokument_fuellen({benannt("a"), benannt("b"), benannt("c"), benannt("d"), benannt("e")});
        ASSERT_TRUE(zeile_einfuegen(zeile, neu));
        EXPECT_EQ(Dokument.Zeilenanzahl, 6);
        EXPECT_EQ(texte(1, 6), (std::vector<QString>{"a", "b", "c", "d", "e", "neu"}));
        // The user goes on below the new line.
        EXPECT_EQ(Aktuelle_Zeile, 7);
    }
    // The slot after it is empty, whole.
    EXPECT_EQ(Dokument.zeile(7), Dokumentzeile{});
    // Inside the document the current row follows the new line too.
    ASSERT_TRUE(zeile_einfuegen(2, neu));
    EXPECT_EQ(texte(1, 3), (std::vector<QString>{"a", "neu", "b"}));
    EXPECT_EQ(Aktuelle_Zeile, 3);

    // Row 0 is the spare slot: nothing goes there.
    EXPECT_FALSE(zeile_einfuegen(0, neu));
    EXPECT_EQ(Dokument.Zeilenanzahl, 7);
}

TEST_F(DokumentTest, FuenftausendZeilenUndNichtMehr) {
    Eingabezeile felder;
    felder.zeile.Menge = 1;
    for (int i = 0; i < ZEILEN_HOECHSTZAHL; ++i) ASSERT_TRUE(zeile_anhaengen(felder));
    EXPECT_EQ(Dokument.Zeilenanzahl, 5000);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(zeile_anhaengen(felder));
    EXPECT_FALSE(zeile_einfuegen(3, benannt("x")));
    EXPECT_EQ(Dokument.Zeilenanzahl, 5000);
    EXPECT_EQ(Dokument.zeile(3).Langtext, QString());
    ASSERT_EQ(meldungen_.meldungen().size(), 2);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Es ist leider das Maximum erreicht ! : 5000 Zeilen !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Maximum"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);

    // The last row beyond the end of a shorter document: the line goes to its end.
    dokument_fuellen({benannt("a")});
    ASSERT_TRUE(zeile_einfuegen(5000, benannt("x")));
    EXPECT_EQ(Dokument.Zeilenanzahl, 2);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("x"));
}

TEST_F(DokumentTest, AnhaengenUndAendernAusDenEingabefeldern) {
    Eingabezeile f;
    f.zeile.Artikelnummer = QStringLiteral("ART-1");
    f.zeile.Menge = 2.5;
    f.zeile.Langtext = QStringLiteral("Kabel NYM\r\n3 x 1,5");
    f.zeile.Material = 4;
    f.zeile.Faktor_Material = 1.5;
    f.zeile.Lohn = 6;  // 6 minutes at rate 1 (80) = 8
    f.zeile.Faktor_Lohn = 1;
    f.zeile.Titel = 1500;  // no title of the list
    f.zeile.Position = QStringLiteral("1.)");
    f.zeile.Satzindex = 1;
    f.zeile.Mengeneinheit = QStringLiteral("m");
    f.zeile.Lieferantenartikelnummer = QStringLiteral("L-77");
    f.zeile.Zeilenart = ZA_POSITION;
    ASSERT_TRUE(zeile_anhaengen(f));
    const Dokumentzeile& z = Dokument.zeile(1);
    EXPECT_EQ(z.Artikelnummer, QStringLiteral("ART-1"));
    EXPECT_EQ(z.Langtext, QStringLiteral("Kabel NYM\r\n3 x 1,5"));
    EXPECT_EQ(z.Mengeneinheit, QStringLiteral("m"));
    EXPECT_EQ(z.Lieferantenartikelnummer, QStringLiteral("L-77"));
    EXPECT_EQ(z.Position, QStringLiteral("1.)"));
    EXPECT_EQ(z.Titel, 0);
    EXPECT_EQ(z.Satzindex, 1);
    EXPECT_DOUBLE_EQ(z.EP, 14);
    EXPECT_DOUBLE_EQ(z.GP, 35);
    EXPECT_DOUBLE_EQ(Nettosumme, 35);

    // A typed price stands on a line the pricing leaves alone; the short text is edited
    // when the line shows it.
    Dokument.zeile(1).Textwahl = -1;
    f = eingabezeile_laden(Dokument, Dokument.zeile(1));
    EXPECT_EQ(f.preis, Preisherkunft::Kosten);
    f.zeile.Kurztext = QStringLiteral("Kabel NYM\r\n3 x 1,5");
    f.zeile.EP = 20;
    f.preis = Preisherkunft::Getippt;
    f.zeile.Titel = 3;
    f.zeile.Zeilenart = ZA_TEXT;
    ASSERT_TRUE(zeile_aendern(1, f));
    EXPECT_EQ(Dokument.zeile(1).Zeilenart, ZA_TEXT);
    EXPECT_EQ(Nettosumme, 0);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).EP, 20);
    EXPECT_DOUBLE_EQ(Dokument.zeile(1).GP, 50);
    EXPECT_EQ(Dokument.zeile(1).Titel, 3);
    EXPECT_EQ(Dokument.zeile(1).Kurztext, QStringLiteral("Kabel NYM\r\n3 x 1,5"));
    EXPECT_FALSE(zeile_aendern(2, f));
}

TEST_F(DokumentTest, LeerenUndNeuesDokument) {
    Dokumentzeile z = benannt("Text");
    z.Mengeneinheit = QStringLiteral("Stück");
    z.Kurztext = QStringLiteral("kurz");
    z.Zeilenart = ZA_SUMME;
    z.Titel = 4;
    z.Textwahl = 1;
    z.Markiert = -1;
    z.Zeilen_Reserve2 = 3;
    // Emptied whole: an empty "Normal-Position", nothing of the line it was.
    zeile_leeren(z);
    EXPECT_EQ(z, Dokumentzeile{});
    EXPECT_EQ(z.Zeilenart, ZA_POSITION);

    Dokumentkopf& k = Dokument.Kopf;
    k = {QStringLiteral("Herrn"),
         QStringLiteral("Maier"),
         QStringLiteral("Bau"),
         QStringLiteral("Weg 1"),
         QStringLiteral("12345"),
         QStringLiteral("Ort"),
         QStringLiteral("K1"),
         QStringLiteral("4711"),
         QStringLiteral("0815"),
         -1,
         40000,
         QStringLiteral("Objekt"),
         QStringLiteral("Projekt"),
         QStringLiteral("P1"),
         QStringLiteral("Projektname"),
         QStringLiteral("10000"),
         QStringLiteral("8400"),
         QStringLiteral("MAIER"),
         7};
    Dokument.Dokumentart_Index = 5;
    dokument_fuellen({benannt("a"), benannt("b")});
    Dokument.zeile(0) = benannt("versteckt");
    dokument_leeren();
    // A new document takes nothing of the previous customer.
    Dokumentkopf erwartet;
    erwartet.Kopf_Reserve = 7;
    erwartet.Datum = double(tagnummer(QDate::currentDate()));
    EXPECT_EQ(k.Name, QString());
    EXPECT_EQ(k.Objekt, QString());
    EXPECT_EQ(k.Projekt, QString());
    EXPECT_EQ(k.Forderungskonto, QString());
    EXPECT_EQ(k.Erloeskonto, QString());
    EXPECT_EQ(k.Adressschluessel, QString());
    EXPECT_EQ(k.Fax_drucken, 0);
    EXPECT_EQ(k.Datum, erwartet.Datum);
    EXPECT_EQ(k.Kopf_Reserve, 7);
    EXPECT_EQ(Dokument.Dokumentart_Index, 5);
    EXPECT_EQ(Dokument.Zeilenanzahl, 0);
    EXPECT_EQ(Dokument.zeile(1).Langtext, QString());
    EXPECT_EQ(Dokument.zeile(0), Dokumentzeile{});
    EXPECT_DOUBLE_EQ(Dokument.Stundensaetze[1], 80);
}

TEST_F(DokumentTest, SonderzeilenUndHoechstens999Titel) {
    dokument_fuellen({position(1, 10, 1), position(1, 20, 1)});
    dokument_berechnen();
    Aktuelle_Zeile = 2;
    int gezeigt = 0;
    Anzeige.zeile_zeigen = [&gezeigt](int) { ++gezeigt; };
    ASSERT_TRUE(sonderzeile_einfuegen(ZA_TITELKOPF, QStringLiteral("Dach")));
    EXPECT_EQ(Dokument.Zeilenanzahl, 3);
    EXPECT_EQ(Dokument.zeile(2).Zeilenart, ZA_TITELKOPF);
    EXPECT_EQ(Dokument.zeile(2).Langtext, QStringLiteral("Dach"));
    EXPECT_EQ(Dokument.zeile(2).GP, 0);
    EXPECT_EQ(Dokument.zeile(3).Material, 20);
    EXPECT_DOUBLE_EQ(Nettosumme, 30);
    EXPECT_GT(gezeigt, 0);

    std::vector<Dokumentzeile> zeilen(TITEL_LETZTER, zeile_der_art(ZA_TITELKOPF, QStringLiteral("T")));
    dokument_fuellen(zeilen);
    Aktuelle_Zeile = 1;
    EXPECT_FALSE(sonderzeile_einfuegen(ZA_TITELKOPF, QStringLiteral("einer zu viel")));
    EXPECT_EQ(Dokument.Zeilenanzahl, TITEL_LETZTER);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Es ist leider das Maximum erreicht ! : 999 Titel !"));
    EXPECT_TRUE(sonderzeile_einfuegen(ZA_SUMME, QString()));

    // A VAT line is net-based; it goes below the sum just inserted, where the current row went.
    EXPECT_EQ(Dokument.zeile(1).Zeilenart, ZA_SUMME);
    EXPECT_EQ(Aktuelle_Zeile, 2);
    ASSERT_TRUE(sonderzeile_einfuegen(ZA_MWST, QString()));
    EXPECT_EQ(Dokument.zeile(2).Zeilenart, ZA_MWST);
    EXPECT_EQ(Dokument.zeile(2).Zeilen_Reserve1, 0);
}

// The line an insert takes is the panel, whole.
TEST_F(DokumentTest, EinzufuegendeZeileAusDenEingabefeldern) {
    Eingabezeile f;
    f.zeile.Artikelnummer = QStringLiteral("ART-2");
    f.zeile.Menge = 2.5;
    f.zeile.Langtext = QStringLiteral("Rohr\r\nverzinkt");
    f.zeile.Material = 4.1;
    f.zeile.Faktor_Material = 1;
    f.zeile.Mengeneinheit = QStringLiteral("m");
    f.zeile.Zeilenart = ZA_ALTERNATIV;
    Dokumentzeile v = zeile_aus_eingabe(f);
    EXPECT_EQ(v.Artikelnummer, QStringLiteral("ART-2"));
    EXPECT_EQ(v.Langtext, QStringLiteral("Rohr\r\nverzinkt"));
    EXPECT_DOUBLE_EQ(v.Menge, 2.5);
    EXPECT_DOUBLE_EQ(v.Material, 4.1);
    EXPECT_DOUBLE_EQ(v.EP, 4.1);  // no price typed: the price of the panel's costs
    EXPECT_DOUBLE_EQ(v.GP, 10.25);
    EXPECT_EQ(v.Zeilenart, ZA_ALTERNATIV);
    EXPECT_EQ(v.Mengeneinheit, QStringLiteral("m"));
    EXPECT_TRUE(v.Lieferantenartikelnummer.isEmpty());

    // An empty panel is an empty line of no value.
    v = zeile_aus_eingabe(Eingabezeile{});
    EXPECT_TRUE(v.Artikelnummer.isEmpty());
    EXPECT_TRUE(v.Langtext.isEmpty());
    EXPECT_DOUBLE_EQ(v.Material, 0);
    EXPECT_DOUBLE_EQ(v.GP, 0);
}
