// Lines built from a hand-over of the article program: an article, a set, a labour time.
#include "kalkulationstest.h"

#include "articles/artikeluebergabe.h"
#include "calculation/worksheet/warenuebernahme.h"

#include <gtest/gtest.h>

namespace {

class Warenuebernahme_Test : public KalkulationsTest {};

using Uebergabewerte = QList<QPair<QString, QString>>;

// These values price out to 42 a unit: material 10 * 1.2 = 12, labour 30 * 1 = 30, and stock 2
// under the factor 0 adds nothing. A change to a number or factor here moves EP, GP and Nettosumme
// in the first test.
Uebergabewerte warenuebernahme_artikel() {
    return {{QStringLiteral("Schluessel"), QStringLiteral("KAB-3x1,5")},
            {QStringLiteral("ME"), QStringLiteral("m")},
            {QStringLiteral("Material"), QStringLiteral("10")},
            {QStringLiteral("Material_GK"), QStringLiteral("1.2")},
            {QStringLiteral("Lager"), QStringLiteral("2")},
            {QStringLiteral("Lager_GK"), QStringLiteral("0")},
            {QStringLiteral("Lohn"), QStringLiteral("30")},
            {QStringLiteral("Lohn_GK"), QStringLiteral("1")},
            {QStringLiteral("Lieferanten_Nr"), QStringLiteral("L-77")}};
}

}  // namespace

TEST_F(Warenuebernahme_Test, ArtikelWirdMitMengeEingefuegtUndGepreist) {
    ASSERT_TRUE(warenuebergabe_schreiben(warenuebernahme_artikel(), QString(), QStringLiteral("Kabel"), QString()));
    Dokumentzeile neu = warenzeile_bilden(Uebernahmeart::Artikel);
    // The hand-over carries no quantity, so it is set on the built line before the insert; the
    // insert then prices 3 * 42 = 126.
    neu.Menge = 3;
    Aktuelle_Zeile = 1;
    ASSERT_TRUE(warenzeile_einsetzen(neu));
    const Dokumentzeile& z = Dokument.zeile(1);
    EXPECT_EQ(z.Artikelnummer, QStringLiteral("KAB-3x1,5"));
    EXPECT_EQ(z.Mengeneinheit, QStringLiteral("m"));
    EXPECT_EQ(z.Lieferantenartikelnummer, QStringLiteral("L-77"));
    EXPECT_EQ(z.Zeilenart, ZA_POSITION);
    // An empty long text takes the short text (both short-text lines as handed over).
    EXPECT_TRUE(z.Kurztext.startsWith(QStringLiteral("Kabel")));
    EXPECT_EQ(z.Langtext, z.Kurztext);
    EXPECT_DOUBLE_EQ(z.EP, 42);
    EXPECT_DOUBLE_EQ(z.GP, 126);
    EXPECT_DOUBLE_EQ(Nettosumme, 126);
}

TEST_F(Warenuebernahme_Test, ZeitTraegtKeineArtikelwerteUndJumboSchliesstJedeZeileAb) {
    // A time hand-over after an article: stale article values in the section count for nothing.
    ASSERT_TRUE(warenuebergabe_schreiben(warenuebernahme_artikel(), QStringLiteral("Kabel verlegen\r\nim Rohr"),
                                         QString(), QString()));
    // The section still holds Material 10, Material_GK 1.2 and Lager 2. The kind Zeit decides that
    // they read as 0, while the labour value 30 is taken from the same section.
    const Dokumentzeile zeit = warenzeile_bilden(Uebernahmeart::Zeit);
    EXPECT_DOUBLE_EQ(zeit.Material, 0);
    EXPECT_DOUBLE_EQ(zeit.Faktor_Material, 0);
    EXPECT_DOUBLE_EQ(zeit.Lager, 0);
    EXPECT_DOUBLE_EQ(zeit.Lohn, 30);
    EXPECT_EQ(zeit.Langtext, QStringLiteral("Kabel verlegen\r\nim Rohr"));

    // Built from the same hand-over without writing it again, so building a line does not use the
    // section up. Jumbo adds a line break after the last text line and keeps the article's
    // material.
    const Dokumentzeile jumbo = warenzeile_bilden(Uebernahmeart::Jumbo);
    EXPECT_EQ(jumbo.Langtext, QStringLiteral("Kabel verlegen\r\nim Rohr\r\n"));
    EXPECT_DOUBLE_EQ(jumbo.Material, 10);

    // With no quantity handed over the line starts at 1, not 0.
    EXPECT_DOUBLE_EQ(warenzeile_bilden(Uebernahmeart::Artikel_mit_Zeit).Menge, 1);
}

TEST_F(Warenuebernahme_Test, AmZeilenmaximumWirdNichtsEingefuegt) {
    ASSERT_TRUE(warenuebergabe_schreiben(warenuebernahme_artikel(), QStringLiteral("x"), QString(), QString()));
    const Dokumentzeile neu = warenzeile_bilden(Uebernahmeart::Artikel);
    // The limit is reached by setting the count alone, without filling the document. The refusal
    // must leave this count as it is and give one message.
    Dokument.Zeilenanzahl = ZEILEN_HOECHSTZAHL;
    Aktuelle_Zeile = 1;
    EXPECT_FALSE(warenzeile_einsetzen(neu));
    EXPECT_EQ(Dokument.Zeilenanzahl, ZEILEN_HOECHSTZAHL);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}
