/*
 * Exercises the profile functions on real INI files: reading with defaults, writing and deleting
 * keys, refused writes, concurrent writers and the choice between code page 1252 and UTF-8. A test
 * lays down raw bytes with datei_anlegen or builds the file through profil_schreiben, then checks
 * both the value profil_lesen returns and, where the layout matters, the exact bytes on disk. The
 * cases share one path inside the fixture's program folder, so a case that rewrites it empties the
 * profile buffer before reading where an earlier content could linger. The two-process test starts
 * this same test program again, and the child task defined just before it does the writing.
 */
#include "platform/dateien.h"
#include "platform/inidatei.h"

#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <QProcess>

class IniDateiTest : public OrdnerTest {
protected:
    // Forms the path and creates nothing, so a test that begins with profil_schreiben also covers
    // the creation of a missing file. The name is appended directly, which relies on
    // programmordner() ending in a separator.
    QString datei() const { return programmordner() + QStringLiteral("TEST.INI"); }
};

TEST_F(IniDateiTest, LesenMitVorgabenUndOhneRuecksichtAufGrossschreibung) {
    // The bytes are chosen to be awkward: blanks around a key and its value, a quoted value, a key
    // with an umlaut in code page 1252, a second [Allgemein] section and a last section whose
    // lines end in LF alone.
    datei_anlegen(QStringLiteral("TEST.INI"),
                  "; Kommentar\r\n[Allgemein]\r\nUhr= 0\r\nLeer=\r\n  Pfad  =  C:\\FIBU\\  \r\n"
                  "Zitat=\"  a b \"\r\nM\xC4RZ=\xE4\r\n[Allgemein]\r\nUhr=7\r\n[Sound]\nDing=Ding.WAV\n");
    // Two sections match and both hold Uhr; the first one wins, so the result is 0 and not 7. The
    // blank stored before the 0 is dropped.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("allgemein"), QStringLiteral("UHR"), QStringLiteral("x")),
              QStringLiteral("0"));
    // A key that is present with nothing after the equals sign gives an empty text; the default
    // "x" stands in for a missing key, not for an empty value.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Allgemein"), QStringLiteral("Leer"), QStringLiteral("x")),
              QString());
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Allgemein"), QStringLiteral("Pfad"), {}),
              QStringLiteral("C:\\FIBU\\"));
    // Quotes around a value are taken off and protect the blanks inside them, which would
    // otherwise be trimmed as they are for Pfad.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Allgemein"), QStringLiteral("Zitat"), {}),
              QStringLiteral("  a b "));
    // The key is stored as MÄRZ (byte C4) and asked for as märz, so ignoring case has to cover
    // umlauts too, not just A to Z.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("allgemein"), QStringLiteral("märz"), {}), QStringLiteral("ä"));
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Sound"), QStringLiteral("ding"), {}), QStringLiteral("Ding.WAV"));
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Sound"), QStringLiteral("fehlt"), QStringLiteral("vorgabe")),
              QStringLiteral("vorgabe"));
    // Uhr exists in [Allgemein], but a key is looked up in its own section alone, so the default
    // comes back.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Fehlt"), QStringLiteral("Uhr"), QStringLiteral("v")),
              QStringLiteral("v"));
    EXPECT_EQ(profil_lesen(programmordner() + QStringLiteral("NICHTDA.INI"), QStringLiteral("A"), QStringLiteral("B"),
                           QStringLiteral("v")),
              QStringLiteral("v"));
    // The file name is found without regard to case.
    EXPECT_EQ(profil_lesen(programmordner() + QStringLiteral("test.ini"), QStringLiteral("Sound"),
                           QStringLiteral("Ding"), {}),
              QStringLiteral("Ding.WAV"));
}

TEST_F(IniDateiTest, SchreibenLegtAnUndErsetztAnOrtUndStelle) {
    ASSERT_TRUE(
        profil_schreiben(datei(), QStringLiteral("Mandanten"), QStringLiteral("Mand 0"), QStringLiteral(" 15")));
    ASSERT_TRUE(
        profil_schreiben(datei(), QStringLiteral("Mandanten"), QStringLiteral("Pfad 0"), QStringLiteral("C:\\")));
    ASSERT_TRUE(
        profil_schreiben(datei(), QStringLiteral("Fenster"), QStringLiteral("Form2_Top"), QStringLiteral(" 100")));
    // Section and key differ in case from what is stored. The value is replaced on its old line
    // and the stored spelling "Mand 0" stays; no second key is added.
    ASSERT_TRUE(profil_schreiben(datei(), QStringLiteral("MANDANTEN"), QStringLiteral("mand 0"), QStringLiteral("-1")));
    // [Fenster] already follows by now, so the new key has to go in at the end of [Mandanten],
    // before the blank line that separates the sections, and not at the end of the file.
    ASSERT_TRUE(
        profil_schreiben(datei(), QStringLiteral("Mandanten"), QStringLiteral("Name 0"), QStringLiteral("Müller")));
    EXPECT_EQ(
        datei_lesen(datei()),
        QByteArray(
            "[Mandanten]\r\nMand 0=-1\r\nPfad 0=C:\\\r\nName 0=M\xFCller\r\n\r\n[Fenster]\r\nForm2_Top= 100\r\n"));
    // The file keeps the blank in " 100" as it was given; it is reading that trims it.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Fenster"), QStringLiteral("Form2_Top"), {}), QStringLiteral("100"));
    ASSERT_TRUE(profil_schluessel_loeschen(datei(), QStringLiteral("Mandanten"), QStringLiteral("PFAD 0")));
    const auto abschnitt = profil_abschnitt_lesen(datei(), QStringLiteral("mandanten"));
    // Of the three keys Pfad 0 is gone, and the remaining two keep their file order: index 0 is
    // Mand 0, index 1 is Name 0.
    ASSERT_EQ(abschnitt.size(), 2);
    EXPECT_EQ(abschnitt[0].first, QStringLiteral("Mand 0"));
    EXPECT_EQ(abschnitt[1].second, QStringLiteral("Müller"));
    ASSERT_TRUE(profil_abschnitt_loeschen(datei(), QStringLiteral("Fenster")));
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Fenster"), QStringLiteral("Form2_Top"), QStringLiteral("weg")),
              QStringLiteral("weg"));
}

TEST_F(IniDateiTest, LangeWerteUndVerweigerteSchreibvorgaenge) {
    const QString lang(300, QLatin1Char('x'));
    ASSERT_TRUE(profil_schreiben(datei(), QStringLiteral("A"), QStringLiteral("B"), lang));
    // All 300 characters are stored. Without a length argument a read stops at 254; the next line
    // passes 1000 and gets the whole value back.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("A"), QStringLiteral("B"), {}).size(), 254);
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("A"), QStringLiteral("B"), {}, 1000), lang);
    // A folder, a missing folder: refused, nothing created.
    EXPECT_FALSE(profil_schreiben(programmordner(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")));
    EXPECT_FALSE(profil_schreiben(programmordner() + QStringLiteral("fehlt/X.INI"), QStringLiteral("A"),
                                  QStringLiteral("B"), QStringLiteral("1")));
    EXPECT_FALSE(QDir(programmordner() + QStringLiteral("fehlt")).exists());
    // A read-only folder keeps the old file.
    QDir().mkpath(programmordner() + QStringLiteral("nurlesen"));
    const QString geschuetzt = programmordner() + QStringLiteral("nurlesen/X.INI");
    ASSERT_TRUE(profil_schreiben(geschuetzt, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("alt")));
    // The folder loses its write permission while the file keeps its own, so the refusal expected
    // below comes from the folder.
    QFile::setPermissions(programmordner() + QStringLiteral("nurlesen"), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(programmordner() + QStringLiteral("nurlesen")).isWritable())
        GTEST_SKIP() << "running as a user who may write everywhere";
    EXPECT_FALSE(profil_schreiben(geschuetzt, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("neu")));
    EXPECT_EQ(profil_lesen(geschuetzt, QStringLiteral("A"), QStringLiteral("B"), {}), QStringLiteral("alt"));
    // Write permission is given back because entries cannot be removed from a folder that lacks
    // it.
    QFile::setPermissions(programmordner() + QStringLiteral("nurlesen"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(IniDateiTest, BlosserNameLiegtImWindowsordner) {
    // A name without a folder is resolved against windowsordner(), not the program folder; the
    // read below finds the same file in lower case.
    ASSERT_TRUE(profil_schreiben(QStringLiteral("ZELVO_K.INI"), QStringLiteral("Fenster"), QStringLiteral("X"),
                                 QStringLiteral("1")));
    EXPECT_TRUE(QFile::exists(windowsordner() + QStringLiteral("ZELVO_K.INI")));
    EXPECT_EQ(profil_lesen(QStringLiteral("zelvo_k.ini"), QStringLiteral("Fenster"), QStringLiteral("X"), {}),
              QStringLiteral("1"));
}

TEST_F(IniDateiTest, AenderungDurchAndereWirdGesehen) {
    ASSERT_TRUE(profil_schreiben(datei(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1")));
    // This read comes before the swap on purpose: it gives a buffer the chance to hold the old
    // content.
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("A"), QStringLiteral("B"), {}), QStringLiteral("1"));
    // Another program replaces the file behind our back, same size.
    QFile f(datei() + QStringLiteral(".neu"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Ten bytes, as many as the file with B=1 has, so comparing sizes alone would not show the
    // change.
    f.write("[A]\r\nB=2\r\n");
    f.close();
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(datei()));
    ASSERT_TRUE(QFile::rename(datei() + QStringLiteral(".neu"), datei()));
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("A"), QStringLiteral("B"), {}), QStringLiteral("2"));
}

KINDAUFGABE(ini_schreiber) {
    // argumente: file, prefix, count
    const int anzahl = argumente[2].toInt();
    // Writes prefix0 up to prefix(count-1), each with its own number as value, and ends with 1 at
    // the first refused write. A count that is no number becomes 0 and writes nothing, which the
    // parent notices by the missing keys.
    for (int i = 0; i < anzahl; ++i)
        if (!profil_schreiben(argumente[0], QStringLiteral("Gemeinsam"), argumente[1] + QString::number(i),
                              QString::number(i)))
            return 1;
    return 0;
}

TEST_F(IniDateiTest, ZweiProzesseVerlierenKeinenSchluessel) {
    const int anzahl = 150;
    QProcess a, b;
    // start() returns without waiting for the child to end, so both writers work on the same file
    // at the same time.
    a.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("ini_schreiber"), datei(),
                                  QStringLiteral("A"), QString::number(anzahl)});
    b.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("ini_schreiber"), datei(),
                                  QStringLiteral("B"), QString::number(anzahl)});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    const auto abschnitt = profil_abschnitt_lesen(datei(), QStringLiteral("Gemeinsam"));
    // A writer that stored a stale copy of the file would wipe out keys of the other. With 150
    // keys from each, exactly 300 must remain; the loop then checks each value.
    EXPECT_EQ(abschnitt.size(), 2 * anzahl);
    for (int i = 0; i < anzahl; ++i) {
        EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Gemeinsam"), QStringLiteral("A") + QString::number(i), {}),
                  QString::number(i));
        EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Gemeinsam"), QStringLiteral("B") + QString::number(i), {}),
                  QString::number(i));
    }
}

// A settings file an editor wrote in UTF-8 ("Kühn" as C3 BC, with or without the byte order
// mark) is read as UTF-8; one in code page 1252 as before, also where a byte of it would begin a
// UTF-8 character. Writing one key into a UTF-8 file stores the whole file in 1252 with every
// umlaut of the other keys; a UTF-8 file holding a character 1252 lacks stays UTF-8.
TEST_F(IniDateiTest, EinInUtf8GeschriebenerUmlautWirdGelesenWieGemeint) {
    // The file is judged as a whole. In the last case C3 BC alone would be a valid ü, but the lone
    // FC in Ort cannot occur in UTF-8, so everything is read as 1252 and the name becomes "KÃ¼hn".
    // The ß is followed by \x65 instead of a plain e because a hex escape would swallow that
    // letter as another digit.
    const struct {
        const char* wie;
        QByteArray inhalt;
        QString name;
        QString ort;
    } faelle[] = {
        {"UTF-8", "[Firma]\r\nName=K\xC3\xBChn\r\nOrt=M\xC3\xBCnchen\r\n", QStringLiteral("Kühn"),
         QStringLiteral("München")},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[Firma]\nName=K\xC3\xBChn\nOrt=Stra\xC3\x9F\x65\n", QStringLiteral("Kühn"),
         QStringLiteral("Straße")},
        {"1252", "[Firma]\r\nName=K\xFChn\r\nOrt=M\xFCnchen \x80\r\n", QStringLiteral("Kühn"),
         QStringLiteral("München €")},
        {"1252, not UTF-8 as a whole", "[Firma]\r\nName=K\xC3\xBChn\r\nOrt=M\xFCnchen\r\n", QStringLiteral("KÃ¼hn"),
         QStringLiteral("München")},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        datei_anlegen(QStringLiteral("TEST.INI"), fall.inhalt);
        profil_puffer_leeren();
        EXPECT_EQ(profil_lesen(datei(), QStringLiteral("firma"), QStringLiteral("Name"), {}), fall.name);
        EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Firma"), QStringLiteral("ort"), {}), fall.ort);
    }

    datei_anlegen(QStringLiteral("TEST.INI"), "[Firma]\r\nName=K\xC3\xBChn\r\nOrt=M\xC3\xBCnchen\r\n");
    ASSERT_TRUE(
        profil_schreiben(datei(), QStringLiteral("Firma"), QStringLiteral("Strasse"), QStringLiteral("Äußere 1")));
    EXPECT_EQ(datei_lesen(datei()),
              QByteArray("[Firma]\r\nName=K\xFChn\r\nOrt=M\xFCnchen\r\nStrasse=\xC4u\xDF\x65re 1\r\n"));
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Firma"), QStringLiteral("Name"), {}), QStringLiteral("Kühn"));

    // Ł (C5 81) has no place in 1252, so the byte order mark and the encoding must survive the
    // write, and the ö of the added key is stored as C3 B6.
    datei_anlegen(QStringLiteral("TEST.INI"), "\xEF\xBB\xBF[Firma]\r\nName=\xC5\x81ukasz K\xC3\xBChn\r\n");
    ASSERT_TRUE(profil_schreiben(datei(), QStringLiteral("Firma"), QStringLiteral("Ort"), QStringLiteral("Görlitz")));
    EXPECT_EQ(datei_lesen(datei()),
              QByteArray("\xEF\xBB\xBF[Firma]\r\nName=\xC5\x81ukasz K\xC3\xBChn\r\nOrt=G\xC3\xB6rlitz\r\n"));
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Firma"), QStringLiteral("Name"), {}),
              QStringLiteral("Łukasz Kühn"));
    EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Firma"), QStringLiteral("Ort"), {}), QStringLiteral("Görlitz"));

    // Written into a file of code page 1252 (of umlauts, or of ASCII alone), a text reads back as
    // it was given: one with a character 1252 lacks, and one whose 1252 bytes would read as UTF-8
    // ("ß“"); the rest of the file as before.
    const std::pair<QByteArray, QString> dateien[] = {{"[Firma]\r\nOrt=M\xFCnchen\r\n", QStringLiteral("München")},
                                                      {"[Firma]\r\nOrt=Berlin\r\n", QStringLiteral("Berlin")}};
    // In 1252 "ß“" is DF 93 and "ß²" is DF B2, both well-formed UTF-8 pairs. In the Berlin file
    // nothing else speaks against UTF-8, whereas the FC of München does, so the two files test
    // different situations.
    for (const auto& [inhalt, ort] : dateien)
        for (const QString& text : {QStringLiteral("Łukasz Kühn"), QStringLiteral("Gruß“"), QStringLiteral("Maß²")}) {
            SCOPED_TRACE(text.toStdString() + " / " + ort.toStdString());
            datei_anlegen(QStringLiteral("TEST.INI"), inhalt);
            profil_puffer_leeren();
            ASSERT_TRUE(profil_schreiben(datei(), QStringLiteral("Firma"), QStringLiteral("Name"), text));
            // Emptied again after the write, so that the comparison rests on the stored bytes and
            // not on text kept from writing.
            profil_puffer_leeren();
            EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Firma"), QStringLiteral("Name"), {}), text);
            // Ort must still read the same, since a change of encoding for the new name affects
            // the whole file.
            EXPECT_EQ(profil_lesen(datei(), QStringLiteral("Firma"), QStringLiteral("Ort"), {}), ort);
        }
}
