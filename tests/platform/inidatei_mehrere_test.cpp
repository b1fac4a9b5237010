#include "platform/inidatei.h"

#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <optional>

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

// Keys changed against what a window showed: an entry whose keys all still hold what was shown
// (a missing key its default, a number compared as the caller compares) is written, in place
// and the rest of the file byte for byte as it was; an entry with one key another program
// changed is written not at all, and comes back with every key's stored value.
TEST_F(IniMehrereTest, AenderungWieGezeigtNurWoDerSchluesselNochSteht) {
    const QString datei = datei_anlegen(QStringLiteral("ZELVO.INI"),
                                        "; Liste\r\n[Mandanten]\r\nMand 0=FIRMA\r\nPfad 0=/daten/\r\n"
                                        "Mand 1=ANDERS\r\nPfad 1=/daten/\r\n\r\n[Nummern]\r\nBeleg= 41\r\n");
    const auto zahlgleich = [](const QString& gespeichert, const QString& gezeigt) {
        return gespeichert.trimmed().toInt() == gezeigt.trimmed().toInt();
    };
    const QString m = QStringLiteral("Mandanten");
    const std::optional<QList<Profilablehnung>> abgelehnt = profil_aendern_wie_gezeigt(
        datei, {
                   // entry 0: as shown, written
                   {m, QStringLiteral("Mand 0"), QStringLiteral("FIRMA"), QStringLiteral("MEIER"), {}, 0},
                   {m, QStringLiteral("pfad 0"), QStringLiteral("/daten/"), QStringLiteral("/neu/"), {}, 0},
                   // entry 1: its key changed by another, its path as shown: neither written
                   {m, QStringLiteral("Mand 1"), QStringLiteral("Mandant1"), QStringLiteral("HUBER"), {}, 1},
                   {m, QStringLiteral("Pfad 1"), QStringLiteral("/daten/"), QStringLiteral("/huber/"), {}, 1},
                   // entry 2: missing keys shown as their defaults, written
                   {m, QStringLiteral("Mand 2"), QStringLiteral("Mandant2"), QStringLiteral("NEU"),
                    QStringLiteral("Mandant2"), 2},
                   // entry 3: a number stored with a blank, shown without
                   {QStringLiteral("Nummern"), QStringLiteral("Beleg"), QStringLiteral("41"), QStringLiteral(" 50"),
                    QStringLiteral("1"), 3, zahlgleich},
               });
    ASSERT_TRUE(abgelehnt);
    ASSERT_EQ(abgelehnt->size(), 2);
    EXPECT_EQ((*abgelehnt)[0].eintrag, 1);
    EXPECT_EQ((*abgelehnt)[0].gespeichert, QStringLiteral("ANDERS"));
    EXPECT_TRUE((*abgelehnt)[0].abweichend);
    EXPECT_EQ((*abgelehnt)[1].schluessel, QStringLiteral("Pfad 1"));
    EXPECT_EQ((*abgelehnt)[1].gespeichert, QStringLiteral("/daten/"));
    EXPECT_FALSE((*abgelehnt)[1].abweichend);
    EXPECT_EQ(datei_lesen(datei).toStdString(),
              "; Liste\r\n[Mandanten]\r\nMand 0=MEIER\r\nPfad 0=/neu/\r\nMand 1=ANDERS\r\nPfad 1=/daten/\r\n"
              "Mand 2=NEU\r\n\r\n[Nummern]\r\nBeleg= 50\r\n");
    // Every entry refused: the file is not written at all.
    const QByteArray vorher = datei_lesen(datei);
    const std::optional<QList<Profilablehnung>> alle = profil_aendern_wie_gezeigt(
        datei, {{m, QStringLiteral("Mand 0"), QStringLiteral("FIRMA"), QStringLiteral("X"), {}, 0}});
    ASSERT_TRUE(alle);
    EXPECT_EQ(alle->size(), 1);
    EXPECT_EQ(datei_lesen(datei), vorher);
    // A file that cannot be written gives nothing back.
    const QString ordner = programmordner() + QStringLiteral("ZELVO1.INI");
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_FALSE(profil_aendern_wie_gezeigt(
        ordner, {{m, QStringLiteral("Mand 0"), QStringLiteral("FIRMA"), QStringLiteral("X"), {}, 0}}));
}
