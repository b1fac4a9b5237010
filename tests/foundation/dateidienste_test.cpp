/*
 * Exercises the file services on real files below the fixture's program folder: checking paths and
 * names, creating folders, copying files and asking for free space. Several of these functions
 * change the QString they are given, for instance by adding a trailing slash or cutting off the
 * file name, so the tests check the arguments after the call as well as the result. Later steps of
 * a test often build on such a changed argument or on files made earlier in it, so their order
 * matters. Messages, pointer shapes and window events are read from the fixture's recorders
 * meldungen_, zeiger_ and ereignisse_.
 */
#include <cstdlib>
#include "foundation/dateidienste.h"

#include "diensthilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

class DateidiensteTest : public DienstTest {};

TEST_F(DateidiensteTest, PfadPruefen) {
    // The second argument decides about the message: 0 keeps a failure silent, while 1 and -1 both
    // report it.
    EXPECT_FALSE(pfad_pruefen(QString(), 0));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(pfad_pruefen(QString(), 1));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Pfad () existiert nicht !"));
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Disk-Fehler !"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);

    datei_anlegen(QStringLiteral("Daten/x.txt"), "x");
    // The folder was created as "Daten" and is asked for as "daten" and "DATEN", so the lookup
    // must ignore case even where the file system does not.
    EXPECT_TRUE(pfad_pruefen(programmordner() + QStringLiteral("daten"), -1));
    EXPECT_TRUE(pfad_pruefen(programmordner() + QStringLiteral("DATEN/X.TXT"), -1));  // a file counts too
    EXPECT_FALSE(pfad_pruefen(programmordner() + QStringLiteral("fehlt"), -1));
    EXPECT_EQ(meldungen_.meldungen().last().text,
              QStringLiteral("Pfad (") + programmordner() + QStringLiteral("fehlt) existiert nicht !"));
    // One message from the empty path and one from the missing folder; the two successful checks
    // added none.
    EXPECT_EQ(meldungen_.meldungen().size(), 2);
}

TEST_F(DateidiensteTest, DateiSuchenUndPruefen) {
    datei_anlegen(QStringLiteral("Daten/Konten.DAT"), "x");
    const QString ordner = programmordner() + QStringLiteral("DATEN");
    EXPECT_TRUE(datei_suchen(ordner, QStringLiteral("konten.dat"), 0));
    EXPECT_TRUE(datei_suchen(ordner + QLatin1Char('/'), QStringLiteral("KONTEN.DAT"), 0));
    // The pattern would match Konten.DAT, but the name is taken literally and wildcards are not
    // expanded.
    EXPECT_FALSE(datei_suchen(ordner, QStringLiteral("*.DAT"), 0));
    EXPECT_FALSE(datei_suchen(ordner, QStringLiteral("fehlt.dat"), 1));
    EXPECT_FALSE(datei_suchen(QString(), QStringLiteral("konten.dat"), 0));
    EXPECT_FALSE(datei_suchen(programmordner(), QStringLiteral("Daten"), 0));  // a folder is no file
    // Still empty although the search for fehlt.dat passed 1: a missing file in an existing folder
    // is no reason for a message.
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    EXPECT_TRUE(datei_pruefen(ordner, QStringLiteral("konten.dat"), 1));
    EXPECT_FALSE(datei_pruefen(ordner, QStringLiteral("fehlt.dat"), 1));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // Here the folder itself is missing, and that is what brings the message, not the file.
    EXPECT_FALSE(datei_pruefen(programmordner() + QStringLiteral("fehlt"), QStringLiteral("konten.dat"), 1));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);

    // The argument is cut back to its folder whether or not the file exists, and backslashes
    // become slashes. A caller that still needs the full path must keep a copy.
    QString voll = programmordner() + QStringLiteral("DATEN/KONTEN.DAT");
    EXPECT_TRUE(dateipfad_pruefen(voll, 0));
    EXPECT_EQ(voll, programmordner() + QStringLiteral("DATEN"));
    QString alt = QStringLiteral("C:\\DATEN\\X.TXT");
    EXPECT_FALSE(dateipfad_pruefen(alt, 0));
    EXPECT_EQ(alt, QStringLiteral("C:/DATEN"));

    QString lesbar = ordner;
    EXPECT_TRUE(datei_lesbar(lesbar, QStringLiteral("konten.dat")));
    // The folder comes back with a slash at its end, ready for a file name to be appended.
    EXPECT_EQ(lesbar, ordner + QLatin1Char('/'));
    EXPECT_FALSE(datei_lesbar(lesbar, QStringLiteral("fehlt.dat")));
}

TEST_F(DateidiensteTest, DateinamePruefen) {
    // The field danach is the name after the call, since trailing blanks are removed in place:
    // "ABCDEFGH  " has ten characters, shrinks to eight and passes. Leading blanks stay and are
    // refused. A null meldung means that no message may appear, which also holds for names refused
    // as empty or longer than eight characters.
    const struct {
        const char* name;
        bool gut;
        const char* danach;
        const char* meldung;
    } faelle[] = {
        {"ABCDEFGH", true, "ABCDEFGH", nullptr},
        {"ABCDEFGH  ", true, "ABCDEFGH", nullptr},
        {"ABCDEFGHI", false, "ABCDEFGHI", nullptr},
        {"", false, "", nullptr},
        {"   ", false, "", nullptr},
        {"AB CD", false, "AB CD", "Es dürfen keine BLANCK's ' ' vorhanden sein !"},
        {" ABC", false, " ABC", "Es dürfen keine BLANCK's ' ' vorhanden sein !"},
        {"AB.C", false, "AB.C", "Es darf kein Punkt '.' gesetzt werden !"},
        {"..", false, "..", "Es darf kein Punkt '.' gesetzt werden !"},
        {"AB,C", false, "AB,C", "Es darf kein Komma ',' vorhanden sein !"},
        {"AB/C", false, "AB/C", "Es dürfen keine Pfadzeichen wie '\\' '/' ':' vorhanden sein !"},
        {"AB\\C", false, "AB\\C", "Es dürfen keine Pfadzeichen wie '\\' '/' ':' vorhanden sein !"},
        {"C:", false, "C:", "Es dürfen keine Pfadzeichen wie '\\' '/' ':' vorhanden sein !"},
    };
    for (const auto& f : faelle) {
        meldungen_.leeren();
        QString name = QString::fromUtf8(f.name);
        EXPECT_EQ(dateiname_pruefen(name), f.gut) << f.name;
        EXPECT_EQ(name, QString::fromUtf8(f.danach)) << f.name;
        if (f.meldung) {
            ASSERT_EQ(meldungen_.meldungen().size(), 1) << f.name;
            EXPECT_EQ(meldungen_.meldungen()[0].text, QString::fromUtf8(f.meldung));
            EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Filenamen"));
            EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);
        } else {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty()) << f.name;
        }
    }
    // Folder names of clients: the same characters, no length limit, no message.
    meldungen_.leeren();
    EXPECT_TRUE(ordnername_zulaessig(QStringLiteral("MANDANT18")));
    for (const char* n : {"", ".", "..", "A B", "A/B", "A\\B", "A:B", "A*", "A?", "A|B", "A\nB", "A.B", "A,B"})
        EXPECT_FALSE(ordnername_zulaessig(QString::fromUtf8(n))) << n;
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(DateidiensteTest, VerzeichnisAnlegen) {
    const QString ziel = programmordner() + QStringLiteral("A/B");
    // Both levels are missing here, so one call has to create A and then B.
    EXPECT_TRUE(verzeichnis_anlegen(ziel));
    EXPECT_TRUE(QDir(ziel).exists());
    // A folder that already exists counts as success, also with a slash at the end.
    EXPECT_TRUE(verzeichnis_anlegen(ziel + QLatin1Char('/')));
    // Existing folders are found in any case; only the missing last one is created.
    EXPECT_TRUE(verzeichnis_anlegen(programmordner() + QStringLiteral("a/b/C")));
    EXPECT_TRUE(QDir(ziel + QStringLiteral("/C")).exists());
    // No second tree in lower case may appear beside A; C has to land in the existing A/B.
    EXPECT_FALSE(QDir(programmordner() + QStringLiteral("a")).exists());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(zeiger_.last(), 0);

    // A relative path or a file in the way is refused with the installation box.
    for (const QString& falsch : {QStringLiteral("D:\\A\\B"), programmordner() + QStringLiteral("A/datei/X")}) {
        // A plain file named like a folder on the way makes it impossible to create X below it.
        datei_anlegen(QStringLiteral("A/datei"), "x");
        meldungen_.leeren();
        EXPECT_FALSE(verzeichnis_anlegen(falsch));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("INSTALLATION ")));
        EXPECT_EQ(meldungen_.meldungen()[0].stil, 48);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
            QStringLiteral("Beim Versuch, Verzeichnisse im Ziellaufwerk zu erstellen, trat ein Fehler auf.\r")));
        EXPECT_EQ(zeiger_.last(), 0);
    }
    // Without a drive letter's meaning, "D:\A\B" is a relative path; a folder "D:" in the working
    // directory would show that it had been created anyway.
    EXPECT_FALSE(QDir(QStringLiteral("D:")).exists());
}

TEST_F(DateidiensteTest, DateiKopieren) {
    QByteArray inhalt;
    // Since 7 and 256 share no factor, the values run through all 256 bytes, including zero and
    // line ends, so a copy that treats the data as text or stops early is noticed.
    for (int i = 0; i < 3000; ++i) inhalt += static_cast<char>(i * 7);
    datei_anlegen(QStringLiteral("quelle/FJOURNAL.KON"), inhalt);
    datei_anlegen(QStringLiteral("ziel/fjournal.kon"), "alt");
    QString quelle = programmordner() + QStringLiteral("quelle");
    QString ziel = programmordner() + QStringLiteral("ziel");
    QString datei = QStringLiteral("FJOURNAL.KON");
    QString anzeige = QStringLiteral("JOURNAL");
    // The file's share of the total is added to the progress: 50 of 200 is 25 percent, and 10 + 25
    // gives 35.
    Kopierfortschritt = 10;
    EXPECT_EQ(datei_kopieren(quelle, ziel, datei, anzeige, 50, 200), 0);
    EXPECT_EQ(Kopierfortschritt, 35);
    // Both folder arguments now end in a slash, which the paths put together below rely on.
    EXPECT_EQ(quelle, programmordner() + QStringLiteral("quelle/"));
    EXPECT_EQ(ziel, programmordner() + QStringLiteral("ziel/"));
    // The existing target of another case is replaced whole.
    EXPECT_EQ(datei_lesen(programmordner() + QStringLiteral("ziel/fjournal.kon")), inhalt);
    // One entry only: the old file was overwritten under its own spelling, and no second file in
    // the source's spelling or temporary file remains.
    EXPECT_EQ(QDir(ziel).entryList(QDir::Files), QStringList{QStringLiteral("fjournal.kon")});
    EXPECT_EQ(ereignisse_,
              QStringList{QStringLiteral("Form14 ") + quelle + datei + QStringLiteral(" -> ") + ziel + anzeige});
    EXPECT_EQ(zeiger_.last(), 0);

    // A total of 0 leaves the progress alone; a new target gets the source's name.
    QString neu = QStringLiteral("FJOURNAL.KON");
    QString ziel2 = programmordner() + QStringLiteral("quelle/../ziel2");
    // The target folder has to exist beforehand, because datei_kopieren does not create it, as the
    // last case shows.
    QDir().mkpath(programmordner() + QStringLiteral("ziel2"));
    EXPECT_EQ(datei_kopieren(quelle, ziel2, neu, anzeige, 50, 0), 0);
    EXPECT_EQ(Kopierfortschritt, 35);
    EXPECT_EQ(datei_lesen(programmordner() + QStringLiteral("ziel2/FJOURNAL.KON")), inhalt);

    // A file its owner alone may read (a bank list) stays so in its copy.
    QString bank = QStringLiteral("EIGENE.BAN");
    datei_anlegen(QStringLiteral("quelle/EIGENE.BAN"), "5\r\n");
    ASSERT_TRUE(QFile::setPermissions(quelle + bank, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(datei_kopieren(quelle, ziel2, bank, anzeige, 1, 0), 0);
    // Masks out the read bits of group and others; 0 means that neither was granted on the copy.
    EXPECT_EQ(QFileInfo(ziel2 + bank).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    EXPECT_EQ(datei_lesen(ziel2 + bank), QByteArray("5\r\n"));

    // A missing source: message, result 2, the hourglass stays for the caller.
    QString fehlt = QStringLiteral("FEHLT.DAT");
    EXPECT_EQ(datei_kopieren(quelle, ziel, fehlt, anzeige, 1, 1), 2);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text, QStringLiteral("Diese Datei existiert nicht: ") + quelle + fehlt);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("INSTALLATION"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 64);
    EXPECT_EQ(zeiger_.last(), 11);

    // A target folder that does not exist: error 4, nothing left behind.
    QString nirgends = programmordner() + QStringLiteral("nirgends");
    EXPECT_EQ(datei_kopieren(quelle, nirgends, datei, anzeige, 1, 1), 4);
    // Unlike after a missing source, the pointer is back to normal here.
    EXPECT_EQ(zeiger_.last(), 0);
    EXPECT_FALSE(QDir(nirgends).exists());
}

TEST_F(DateidiensteTest, SpeicherplatzIst64Bit) {
    const int64_t frei = speicherplatz_ermitteln(programmordner());
    // Other programs write at the same time: the free space may move between two calls.
    EXPECT_LT(std::llabs(frei - QStorageInfo(programmordner()).bytesAvailable()), int64_t(1) << 30);
    EXPECT_GT(frei, 0);
    // A path below a missing folder is asked on the volume of its nearest folder.
    EXPECT_EQ(speicherplatz_ermitteln(programmordner() + QStringLiteral("fehlt/x")) > 0, true);
    // Starting with int64_t keeps the whole product in 64 bits. The result, 5 TiB, is a multiple
    // of 2^32, so cutting it to 32 bits would give 0.
    const int64_t gross = int64_t(5) * 1024 * 1024 * 1024 * 1024;
    speicherplatzabfrage_setzen([](const QString&) { return gross; });
    EXPECT_EQ(speicherplatz_ermitteln(QStringLiteral("/")), gross);
}
