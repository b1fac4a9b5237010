#include "platform/inidatei.h"

#include "testhilfe.h"

#include <QDir>
#include <QFile>

class IniMehrereTest : public OrdnerTest {};

TEST_F(IniMehrereTest, GleichesErgebnisWieEinzelneSchreibvorgaenge) {
    const QByteArray anfang = "; Kommentar\r\n[Allgemein]\r\nsort= 0\r\n\r\n[Sound]\r\nRETURN_BEEP=-1\r\n";
    const QString einzeln = datei_anlegen(QStringLiteral("EINZELN.INI"), anfang);
    const QString gesammelt = datei_anlegen(QStringLiteral("GESAMMELT.INI"), anfang);
    const QList<Profilwert> werte = {
        {QStringLiteral("Allgemein"), QStringLiteral("Steuer"), QStringLiteral("-1")},
        {QStringLiteral("Mandant-FIRMA-Kasse"), QStringLiteral("KASSEX"), QStringLiteral(" 3")},
        {QStringLiteral("ALLGEMEIN"), QStringLiteral("Sort"), QStringLiteral("-1")},
        {QStringLiteral("Sound"), QStringLiteral("SOUND_OKOFF"), QStringLiteral(" 0")},
        {QStringLiteral("Mandant-FIRMA-Kasse"), QStringLiteral("KASSEY"), QStringLiteral(" 4")},
        {QStringLiteral("Allgemein"), QStringLiteral("Steuer"), QStringLiteral(" 0")},
    };
    for (const Profilwert& w : werte) ASSERT_TRUE(profil_schreiben(einzeln, w.abschnitt, w.schluessel, w.wert));
    ASSERT_TRUE(profil_schreiben_mehrere(gesammelt, werte));
    EXPECT_EQ(
        datei_lesen(gesammelt).toStdString(),
        "; Kommentar\r\n[Allgemein]\r\nsort=-1\r\nSteuer= 0\r\n\r\n[Sound]\r\nRETURN_BEEP=-1\r\nSOUND_OKOFF= 0\r\n\r\n"
        "[Mandant-FIRMA-Kasse]\r\nKASSEX= 3\r\nKASSEY= 4\r\n");
    EXPECT_EQ(datei_lesen(gesammelt), datei_lesen(einzeln));
    EXPECT_EQ(profil_lesen(gesammelt, QStringLiteral("mandant-firma-kasse"), QStringLiteral("kassey"), {}),
              QStringLiteral("4"));
}

TEST_F(IniMehrereTest, AbgelehntLaesstDieDateiUnveraendert) {
    const QString datei = datei_anlegen(QStringLiteral("ZELVO0.INI"), "[Allgemein]\r\nSort= 0\r\n");
    // An empty key name refuses the whole set.
    EXPECT_FALSE(
        profil_schreiben_mehrere(datei, {{QStringLiteral("Allgemein"), QStringLiteral("Sort"), QStringLiteral("-1")},
                                         {QStringLiteral("Allgemein"), QString(), QStringLiteral("x")}}));
    EXPECT_EQ(datei_lesen(datei), QByteArray("[Allgemein]\r\nSort= 0\r\n"));
    // A folder in the place of the file.
    const QString ordner = programmordner() + QStringLiteral("ZELVO1.INI");
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_FALSE(profil_schreiben_mehrere(
        ordner, {{QStringLiteral("Allgemein"), QStringLiteral("Sort"), QStringLiteral("-1")}}));
    EXPECT_TRUE(profil_schreiben_mehrere(datei, {}));
    EXPECT_EQ(datei_lesen(datei), QByteArray("[Allgemein]\r\nSort= 0\r\n"));
}
