#include "platform/dateien.h"
#include "platform/meldung.h"

#include "testhilfe.h"

#include <QDir>
#include <QFile>

class DateienTest : public OrdnerTest {};

TEST_F(DateienTest, GrossKleinschreibungWirdBeimFindenUebergangen) {
    datei_anlegen(QStringLiteral("FIRMA/1997/FJOURNAL.KON"), "x");
    const QString gefunden = datei_finden(programmordner() + QStringLiteral("firma/1997/fjournal.kon"));
    EXPECT_EQ(gefunden, programmordner() + QStringLiteral("FIRMA/1997/FJOURNAL.KON"));
    EXPECT_EQ(datei_finden(programmordner() + QStringLiteral("FIRMA\\1997\\Fjournal.Kon")), gefunden);
    EXPECT_TRUE(datei_existiert(programmordner() + QStringLiteral("Firma/1997/fjournal.KON")));
    EXPECT_FALSE(datei_existiert(programmordner() + QStringLiteral("Firma/1997")));  // a folder
    EXPECT_EQ(datei_finden(programmordner() + QStringLiteral("firma/fehlt.dat")),
              programmordner() + QStringLiteral("firma/fehlt.dat"));
}

TEST_F(DateienTest, AtomaresSchreibenUndTextdateien) {
    const QString pfad = programmordner() + QStringLiteral("TEXT.VOR");
    ASSERT_TRUE(textdatei_schreiben(pfad, {QStringLiteral("VORBUCHUNGEN2"), QStringLiteral(" 1"), QStringLiteral("Büro")}));
    EXPECT_EQ(datei_lesen(pfad), QByteArray("VORBUCHUNGEN2\r\n 1\r\nB\xFCro\r\n"));
    QStringList zeilen;
    ASSERT_TRUE(textdatei_lesen(pfad, zeilen));
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("VORBUCHUNGEN2"), QStringLiteral(" 1"), QStringLiteral("Büro")}));
    EXPECT_FALSE(textdatei_lesen(programmordner() + QStringLiteral("fehlt.txt"), zeilen));
    EXPECT_TRUE(zeilen.isEmpty());
    QString fehler;
    EXPECT_FALSE(datei_atomar_schreiben(programmordner() + QStringLiteral("fehlt/x.txt"), "x", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(datei_lesen(pfad), QByteArray("VORBUCHUNGEN2\r\n 1\r\nB\xFCro\r\n"));
}

TEST_F(DateienTest, OrdnerUndPfade) {
    EXPECT_EQ(programmordner_ermitteln(), programmordner());
    EXPECT_EQ(windowsordner_ermitteln(), windowsordner());
    EXPECT_EQ(ini_pfad(QStringLiteral("ABLAGE.INI")), windowsordner() + QStringLiteral("ABLAGE.INI"));
    EXPECT_EQ(ini_pfad(QStringLiteral("C:\\FIBU\\ZELVO.INI")), QStringLiteral("C:/FIBU/ZELVO.INI"));
}

TEST(Meldung, StandardantwortenDerStile) {
    EXPECT_EQ(standardantwort(MB_OK), ANTWORT_OK);
    EXPECT_EQ(standardantwort(MB_JANEIN + MB_FRAGE), ANTWORT_JA);
    EXPECT_EQ(standardantwort(MB_JANEIN + MB_FRAGE + MB_ZWEITER_STANDARD), ANTWORT_NEIN);
    EXPECT_EQ(standardantwort(MB_JANEINABBRECHEN + MB_DRITTER_STANDARD), ANTWORT_ABBRECHEN);
    Meldungsrecorder r;
    r.antworten({ANTWORT_NEIN});
    EXPECT_EQ(meldung_zeigen(QStringLiteral("Programm beenden ?"), MB_JANEIN + MB_FRAGE, QStringLiteral("ZELVO")), ANTWORT_NEIN);
    EXPECT_EQ(meldung_zeigen(QStringLiteral("b"), MB_OK, QStringLiteral("t")), ANTWORT_OK);
    ASSERT_EQ(r.meldungen().size(), 2);
    EXPECT_EQ(r.meldungen()[0].text, QStringLiteral("Programm beenden ?"));
    EXPECT_EQ(r.meldungen()[0].stil, 36);
}
