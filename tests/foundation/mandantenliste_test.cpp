/*
 * Checks how the client list goes between the global Mandantenliste and the section [Mandanten] of
 * ZELVO.INI in the program folder. A test fills the list with mandantenliste_lesen, changes
 * entries in place and stores them with mandantenliste_aendern. Before a file is read back the
 * profile buffer is emptied, so that the result comes from the disk. The order matters: a store
 * writes what differs from the list as it was read, so the read has to come first.
 */
#include "foundation/mandantenliste.h"

#include "diensthilfe.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QDir>

class MandantenlisteTest : public DienstTest {
protected:
    QString ini() const { return programmordner() + QStringLiteral("ZELVO.INI"); }
};

TEST_F(MandantenlisteTest, VorgabenOhneDatei) {
    mandantenliste_lesen();
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        // Entry 0 is FIRMA, 1 to 18 carry their index (entry 7 is Mandant7), and from 19 on the
        // name is DEMO.
        const QString erwartet = i == 0    ? QStringLiteral("FIRMA")
                                 : i >= 19 ? QStringLiteral("DEMO")
                                           : QStringLiteral("Mandant") + QString::number(i);
        EXPECT_EQ(Mandantenliste[i].Mandant, erwartet) << i;
        EXPECT_EQ(Mandantenliste[i].Basispfad, programmordner()) << i;
        EXPECT_EQ(Mandantenliste[i].Bemerkung, QString(300, QLatin1Char(' '))) << i;
    }
    // Reading falls back to the defaults in memory and must not create the file.
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(MandantenlisteTest, EinGeaenderterEintragSchreibtSeineDreiSchluessel) {
    mandantenliste_lesen();
    Mandantenliste[20].Mandant = QStringLiteral("LETZTER");
    ASSERT_TRUE(mandantenliste_aendern());
    profil_puffer_leeren();
    const auto abschnitt = profil_abschnitt_lesen(ini(), QStringLiteral("Mandanten"));
    ASSERT_EQ(abschnitt.size(), 3);
    // The keys carry the list index itself, counted from 0, and come in the order Mand, Pfad,
    // Name.
    EXPECT_EQ(abschnitt[0].first, QStringLiteral("Mand 20"));
    EXPECT_EQ(abschnitt[0].second, QStringLiteral("LETZTER"));
    EXPECT_EQ(abschnitt[1].first, QStringLiteral("Pfad 20"));
    EXPECT_EQ(abschnitt[2].first, QStringLiteral("Name 20"));
    // The remark is written as its whole field, trailing blanks included.
    const QByteArray inhalt = datei_lesen(ini());
    EXPECT_TRUE(inhalt.contains("Name 20=" + QByteArray(300, ' ') + "\r\n"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(MandantenlisteTest, SpeichernUndLesenGebenAllesZurueck) {
    mandantenliste_lesen();
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        Mandantenliste[i].Mandant = QStringLiteral("M") + QString::number(i);
        Mandantenliste[i].Basispfad = QStringLiteral("/daten/") + QString::number(i) + QLatin1Char('/');
        Mandantenliste[i].Bemerkung = QStringLiteral("Müller & Söhne ") + QString::number(i);
    }
    Mandantenliste[3].Bemerkung = QString(280, QLatin1Char('x'));
    ASSERT_TRUE(mandantenliste_aendern());
    // Emptied so that the values compared below can only come from the file.
    Mandantenliste = {};
    profil_puffer_leeren();
    mandantenliste_lesen();
    for (int i = 0; i < MANDANTEN_ANZAHL; ++i) {
        EXPECT_EQ(Mandantenliste[i].Mandant, QStringLiteral("M") + QString::number(i));
        EXPECT_EQ(Mandantenliste[i].Basispfad, QStringLiteral("/daten/") + QString::number(i) + QLatin1Char('/'));
        if (i != 3) {
            // Text and blanks together make 300: "Müller & Söhne 0" has 16 characters and is
            // followed by 284 blanks.
            EXPECT_EQ(Mandantenliste[i].Bemerkung,
                      text_fest(QStringLiteral("Müller & Söhne ") + QString::number(i), 300));
        }
    }
    // A remark of more than 254 characters comes back as its first 254, padded to 300.
    EXPECT_EQ(Mandantenliste[3].Bemerkung, QString(254, QLatin1Char('x')) + QString(46, QLatin1Char(' ')));
}

TEST_F(MandantenlisteTest, GespeicherterWindowsPfadWirdGelesen) {
    // The entry has no "Name 5", and entry 6 is not in the file at all, so it keeps its default.
    // The backslashes come back as slashes.
    datei_anlegen(QStringLiteral("ZELVO.INI"), "[Mandanten]\r\nMand 5=Meier\r\nPfad 5=\\daten\\kunden\\\r\n");
    mandantenliste_lesen();
    EXPECT_EQ(Mandantenliste[5].Mandant, QStringLiteral("Meier"));
    EXPECT_EQ(Mandantenliste[5].Basispfad, QStringLiteral("/daten/kunden/"));
    EXPECT_EQ(Mandantenliste[6].Mandant, QStringLiteral("Mandant6"));
}

TEST_F(MandantenlisteTest, VerweigertesSpeichernWirdGemeldet) {
    mandantenliste_lesen();
    Mandantenliste[0].Mandant = QStringLiteral("MEIER");
    // Redirected only after the read: the folder does not exist, so the store has nowhere to write
    // and must return false with one message.
    Programmordner = programmordner() + QStringLiteral("fehlt/");
    EXPECT_FALSE(mandantenliste_aendern());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Die Mandantenliste konnte nicht gespeichert werden:")));
}
