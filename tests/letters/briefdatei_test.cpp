// The letter file: the current version byte for byte, every older field version read as
// its layout says, a letter longer than 32,767 characters, the name rule, the atomic store
// with a kill in the middle, damaged files, and the registration in the info database.
#include "brieftest.h"

#include "addresses/infodatenbank.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "letters/windows/briefablauf.h"
#include "platform/dateien.h"
#include "platform/meldung.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

// The client folder of these tests is FIRMA inside the test's own folder: a file laid down as
// "FIRMA/ALT.RIF" is the one loaded through pfad("ALT"). Names go in without ".RIF" because
// storing and loading add it themselves.
class BriefdateiTest : public BriefTest {
protected:
    QString pfad(const QString& name) const { return mandantenordner() + name; }
};

// The bytes of a file, lines joined by CR LF, each line given in code page 1252.
QByteArray zeilen(std::initializer_list<QByteArray> z) {
    // The last line gets its CR LF too. An element may hold breaks of its own and then fills
    // several lines of the file, as subject and body do.
    QByteArray r;
    for (const QByteArray& s : z) r += s + "\r\n";
    return r;
}

// A file of the given field version as its layout orders the lines: version 5 with PLZ and
// the project after the street and the project again after the address key, version 4 with
// only the second project lines, versions 2 and 3 with neither.
QByteArray alte_datei(const QByteArray& version, const QByteArray& betreff, const QByteArray& text) {
    // The comparison goes byte by byte, not by number, so it holds for versions of one digit: "10"
    // would sort below "5".
    const bool v5 = version >= "5", v4 = version >= "4";
    QByteArray r = zeilen({"ZELVO-WORD", "5", version, " 0", "Name " + version, "Str. 1"});
    if (v5) r += zeilen({"12345", "P-A", "Projekt A"});
    // The second " 0" in this block is the document type's index, after the fax switch and before
    // 1400 and 8400. Every version has these lines, so only the optional blocks around them shift
    // the layout.
    r += zeilen(
        {"Ort", "K1", "D1", " 46000", "Obj", "Proj", " 0", "Name2", "Frau", "Fax", "0", " 0", "1400", "8400", "SCHL"});
    if (v4) r += zeilen({"P-B", "Projekt B"});
    // The counts take in breaks inside the text but not the CR LF that closes it. "Zeile
    // 1\r\nZeile 2" is 7 + 2 + 7, so its line reads " 16".
    r += zeilen({" " + QByteArray::number(betreff.size()), " " + QByteArray::number(text.size()), betreff, text});
    return r;
}

}  // namespace

TEST_F(BriefdateiTest, DieAktuelleVersionBytegenau) {
    Briefdokument = musterbrief();
    // The extension is given on purpose: the store cuts it off in the caller's variable and writes
    // MUELLER.RIF, so the name can be used again as it is.
    QString name = pfad(QStringLiteral("MUELLER.TXT"));
    ASSERT_TRUE(brief_speichern(name));
    EXPECT_EQ(name, pfad(QStringLiteral("MUELLER")));
    // Positive numbers carry a blank where negative ones have their minus. The subject has 21
    // bytes; the body has 26 for the salutation, 4 for two breaks and 12 for the last line, 42 in
    // all. The street is split into two literals because the "e" after \xDF is itself a hex digit
    // and would be taken into the escape. \x80 is the euro sign in code page 1252.
    const QByteArray erwartet = zeilen({"ZELVO-WORD",
                                        "5",
                                        "5",
                                        " 0",
                                        "J\xFCrgen M\xFCller",
                                        "Hauptstra\xDF"
                                        "e 5",
                                        "53111",
                                        "P-9",
                                        "Neubau",
                                        "Bonn",
                                        "K-17",
                                        "D 9",
                                        " 46370",
                                        "Objekt \x80",
                                        "Projekt",
                                        "-2",
                                        "M\xFCller & S\xF6hne",
                                        "Herrn",
                                        "0228 123",
                                        "-1",
                                        " 0",
                                        "10000",
                                        "8400",
                                        "MUELLER",
                                        "P-9",
                                        "Neubau",
                                        " 21",
                                        " 42",
                                        "Ihr Angebot vom 1.12.",
                                        "Sehr geehrter Herr M\xFCller,\r\n\r\nvielen Dank."});
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("MUELLER.RIF"))), erwartet);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // And read back into an emptied letter: every field as stored.
    Briefdokument = BriefdokumentSatz{};
    QString n = pfad(QStringLiteral("MUELLER"));
    ASSERT_TRUE(brief_laden(n));
    const BriefdokumentSatz m = musterbrief();
    const Dokumentkopf& k = Briefdokument.Kopf;
    EXPECT_EQ(k.Name, m.Kopf.Name);
    EXPECT_EQ(k.Name2, m.Kopf.Name2);
    EXPECT_EQ(k.Strasse, m.Kopf.Strasse);
    EXPECT_EQ(k.PLZ, m.Kopf.PLZ);
    EXPECT_EQ(k.Objekt, m.Kopf.Objekt);
    // Both negative numbers are checked against literals, so a reader that dropped the sign would
    // show here.
    EXPECT_EQ(k.Kopf_Reserve, -2);
    EXPECT_EQ(k.Fax_drucken, -1);
    EXPECT_DOUBLE_EQ(k.Datum, 46370);
    EXPECT_EQ(k.Adressschluessel, m.Kopf.Adressschluessel);
    EXPECT_EQ(k.Projektnummer, m.Kopf.Projektnummer);
    EXPECT_EQ(Briefdokument.Betreff, m.Betreff);
    EXPECT_EQ(Briefdokument.Brieftext, m.Brieftext);
}

// Each field version gives what its layout holds; what it lacks keeps the value before the load.
struct Versionsfall {
    // The field version goes into the file; the other three are the values expected after the
    // load. "vorher" and "P-vorher" stand for a field the file does not hold.
    const char* version;
    const char* plz;
    const char* projektnummer;
    const char* projektname;
};
class VersionTest : public BriefdateiTest, public ::testing::WithParamInterface<Versionsfall> {};

TEST_P(VersionTest, JedeFeldversionLiestWasIhrAufbauHaelt) {
    const Versionsfall& f = GetParam();
    const QByteArray betreff = "Betreff", text = "Zeile 1\r\nZeile 2";
    datei_anlegen(QStringLiteral("FIRMA/ALT.RIF"), alte_datei(f.version, betreff, text));
    // These three are filled beforehand with values no file contains. A field that is skipped can
    // so be told from one that is cleared or read from the wrong line.
    Briefdokument.Kopf.PLZ = QStringLiteral("vorher");
    Briefdokument.Kopf.Projektnummer = QStringLiteral("P-vorher");
    Briefdokument.Kopf.Projektname = QStringLiteral("vorher");
    QString name = pfad(QStringLiteral("ALT"));
    ASSERT_TRUE(brief_laden(name));
    const Dokumentkopf& k = Briefdokument.Kopf;
    EXPECT_EQ(k.Name, QStringLiteral("Name ") + QLatin1String(f.version));
    EXPECT_EQ(k.PLZ, QString::fromUtf8(f.plz));
    EXPECT_EQ(k.Projektnummer, QString::fromUtf8(f.projektnummer));
    EXPECT_EQ(k.Projektname, QString::fromUtf8(f.projektname));
    EXPECT_EQ(k.Ort, QStringLiteral("Ort"));
    EXPECT_EQ(k.Adressschluessel, QStringLiteral("SCHL"));
    EXPECT_EQ(k.Anrede, QStringLiteral("Frau"));
    EXPECT_DOUBLE_EQ(k.Datum, 46000);
    EXPECT_EQ(Briefdokument.Betreff, QStringLiteral("Betreff"));
    EXPECT_EQ(Briefdokument.Brieftext, QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// Version 5 holds the project twice, first P-A and then P-B; expecting P-B pins down that the
// later pair wins. Version 4 has only that later pair and no PLZ line, so the PLZ stays "vorher".
// Versions 3 and 2 touch none of the three.
INSTANTIATE_TEST_SUITE_P(Feldversionen, VersionTest,
                         ::testing::Values(Versionsfall{"5", "12345", "P-B", "Projekt B"},
                                           Versionsfall{"4", "vorher", "P-B", "Projekt B"},
                                           Versionsfall{"3", "vorher", "P-vorher", "vorher"},
                                           Versionsfall{"2", "vorher", "P-vorher", "vorher"}));

TEST_F(BriefdateiTest, EinZeilenumbruchImKopfVerschiebtKeinFeld) {
    // A head field holds one line of the file: a break in it is stored as a blank, so the
    // fields after it stay in place; subject and body keep theirs (the file counts them).
    Briefdokument = musterbrief();
    // A CR LF pair must become one blank, not two; the town below has a lone LF, which gives one
    // blank as well.
    Briefdokument.Kopf.Name = QStringLiteral("J\u00FCrgen\r\nM\u00FCller");
    Briefdokument.Kopf.Ort = QStringLiteral("Bonn\nBeuel");
    // The copy is taken before storing, so the comparisons run against the letter as it was
    // entered.
    const BriefdokumentSatz gespeichert = Briefdokument;
    QString name = pfad(QStringLiteral("UMBRUCH"));
    ASSERT_TRUE(brief_speichern(name));
    Briefdokument = {};
    ASSERT_TRUE(brief_laden(name));
    const Dokumentkopf& k = Briefdokument.Kopf;
    EXPECT_EQ(k.Name, QStringLiteral("J\u00FCrgen M\u00FCller"));
    EXPECT_EQ(k.Ort, QStringLiteral("Bonn Beuel"));
    // The customer number is the line right after the town, and the address key and project follow
    // further down. One break let through would push all of them to the wrong line.
    EXPECT_EQ(k.Kundennummer, gespeichert.Kopf.Kundennummer);
    EXPECT_EQ(k.Adressschluessel, gespeichert.Kopf.Adressschluessel);
    EXPECT_EQ(k.Projektname, gespeichert.Kopf.Projektname);
    EXPECT_EQ(Briefdokument.Betreff, gespeichert.Betreff);
    EXPECT_EQ(Briefdokument.Brieftext, gespeichert.Brieftext);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(BriefdateiTest, EinLangerBriefMitUmlautenUndZeilenumbruechenKommtGanzZurueck) {
    // Over 32,767 characters in the body and in the subject, line breaks and blanks at
    // both ends included.
    QString text = QStringLiteral("  Anfang mit Blanks\r\n");
    while (text.size() < 40000) text += QStringLiteral("Zeile mit Umlauten äöüß und € %1\r\n").arg(text.size());
    // The blanks at the end would be lost to a reader that trims. Each line above carries the
    // length reached so far, so a missing or repeated piece changes the text.
    text += QStringLiteral("Ende  ");
    // With a break inside the subject its end can be found only by its count: 33,000 + 2 + 20 =
    // 33,022 characters. Umlauts and the euro sign take one byte each in code page 1252, so
    // characters and bytes count alike.
    const QString betreff = QString(33000, QLatin1Char('x')) + QStringLiteral("\r\nzweite Betreffzeile ");
    Briefdokument = musterbrief();
    Briefdokument.Betreff = betreff;
    Briefdokument.Brieftext = text;
    QString name = pfad(QStringLiteral("LANG"));
    ASSERT_TRUE(brief_speichern(name));
    Briefdokument = BriefdokumentSatz{};
    ASSERT_TRUE(brief_laden(name));
    EXPECT_EQ(Briefdokument.Betreff, betreff);
    EXPECT_EQ(Briefdokument.Brieftext, text);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// The codec alone: what it writes it reads back, whatever subject and body hold.
TEST(Briefcodec, InhaltUndAuswertungSindUmkehrbar) {
    // The contents imitate the file's own structure: " 42 " looks like a count line, ZELVO-WORD
    // like the identification, and lone CR or LF like line ends. Every character used exists in
    // code page 1252; others could not come back unchanged.
    const std::pair<QString, QString> faelle[] = {
        {QString(), QString()},
        {QStringLiteral("nur Betreff"), QString()},
        {QString(), QStringLiteral("nur Text")},
        {QStringLiteral("\r\n"), QStringLiteral("\r\n\r\n")},
        {QStringLiteral("CR\rallein"), QStringLiteral("LF\nallein\r\nund am Ende\r\n")},
        {QStringLiteral(" 42 "), QStringLiteral("€ Ÿ ß \" , ZELVO-WORD")},
    };
    BriefdokumentSatz m;
    m.Kopf.Name = QStringLiteral("Müller");
    m.Kopf.PLZ = QStringLiteral("53111");
    m.Kopf.Projektnummer = QStringLiteral("P-9");
    m.Kopf.Datum = 46370;
    m.Kopf.Fax_drucken = -1;
    m.Dokumentart_Index = 3;
    m.Zeilenanzahl = 7;
    for (const auto& [betreff, text] : faelle) {
        SCOPED_TRACE(text.toStdString());
        BriefdokumentSatz b;
        bool erkannt = false;
        // The result is false when nothing is damaged, and erkannt says separately whether the
        // bytes are a letter at all. Subject and body are passed on their own, since those in m
        // stay empty. The target is new in every round, so no value can be left over from the case
        // before.
        EXPECT_FALSE(briefdatei_auswerten(briefdatei_inhalt(m, betreff, text), b, erkannt));
        EXPECT_TRUE(erkannt);
        EXPECT_EQ(b.Betreff, betreff);
        EXPECT_EQ(b.Brieftext, text);
        EXPECT_EQ(b.Kopf.Name, m.Kopf.Name);
        EXPECT_EQ(b.Kopf.PLZ, m.Kopf.PLZ);
        EXPECT_EQ(b.Kopf.Projektnummer, m.Kopf.Projektnummer);
        EXPECT_DOUBLE_EQ(b.Kopf.Datum, m.Kopf.Datum);
        EXPECT_EQ(b.Kopf.Fax_drucken, -1);
        EXPECT_EQ(b.Dokumentart_Index, 3);
        EXPECT_EQ(b.Zeilenanzahl, 7);
    }
}

TEST_F(BriefdateiTest, DerNameVerliertNurDieEndungDerDatei) {
    // Only a dot in the last part of the path counts, with both kinds of slash as separators, and
    // only the last such dot: BRIEF.2026.RIF keeps its 2026. The name that is nothing but ".RIF"
    // stays whole, as cutting it would leave no name.
    const std::pair<const char*, const char*> faelle[] = {
        {"C:\\BRIEFE\\MAIER.TXT", "C:\\BRIEFE\\MAIER"},
        {"C:\\ALT.V1\\MAIER", "C:\\ALT.V1\\MAIER"},
        {"/daten/ALT.V1/MAIER.RIF", "/daten/ALT.V1/MAIER"},
        {"/daten/BRIEF.2026.RIF", "/daten/BRIEF.2026"},
        {"MAIER", "MAIER"},
        {"/daten/.RIF", "/daten/.RIF"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(briefname_ohne_endung(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;

    // A folder with a dot keeps its letters inside it: nothing lands in the parent folder.
    QDir().mkpath(pfad(QStringLiteral("ALT.V1")));
    Briefdokument = musterbrief();
    QString name = pfad(QStringLiteral("ALT.V1/MAIER"));
    ASSERT_TRUE(brief_speichern(name));
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("ALT.V1/MAIER.RIF"))));
    // Cutting at the last dot of the whole path would turn ALT.V1/MAIER into ALT and so write
    // ALT.RIF one folder higher.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("ALT.RIF"))));
}

TEST_F(BriefdateiTest, NamenOhnePfadBleibenImMandantenordner) {
    // A relative name is placed in the client folder. One that climbs out of it, with either
    // slash, gives an empty string, which a caller has to tell from a path; an absolute path is
    // taken as given.
    EXPECT_EQ(briefpfad(QStringLiteral("MAIER")), QDir::cleanPath(pfad(QStringLiteral("MAIER"))));
    EXPECT_EQ(briefpfad(QStringLiteral("..\\..\\x")), QString());
    EXPECT_EQ(briefpfad(QStringLiteral("../x")), QString());
    EXPECT_EQ(briefpfad(QStringLiteral("/tmp/BRIEF")), QStringLiteral("/tmp/BRIEF"));
}

TEST_F(BriefdateiTest, EinMisslungenesSpeichernLaesstDieAlteDateiUndMeldetEs) {
    Briefdokument = musterbrief();
    QString name = pfad(QStringLiteral("ALT"));
    ASSERT_TRUE(brief_speichern(name));
    const QByteArray alt = datei_lesen(pfad(QStringLiteral("ALT.RIF")));
    Briefdokument.Brieftext = QStringLiteral("Neu");
    // The hook is global and fails every store while it is set, so it is taken back right after
    // the one call that is to fail.
    schreibpruefpunkt() = [](const QString&) { return false; };
    EXPECT_FALSE(brief_speichern(name));
    schreibpruefpunkt() = nullptr;
    EXPECT_EQ(datei_lesen(pfad(QStringLiteral("ALT.RIF"))), alt);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Ein Fehler auf dem Datenträger ist aufgetreten ...\r")));
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Fehler ! ")));

    // The store command keeps the letter as changed: nothing counts as stored.
    Briefdokument.Briefdatei = name;
    // The mark starts at 0 so that the check below shows whether the failed store set it anyway.
    Briefdokument.Dokument_gespeichert = 0;
    schreibpruefpunkt() = [](const QString&) { return false; };
    EXPECT_FALSE(briefprogramm::brief_sichern(nullptr));
    schreibpruefpunkt() = nullptr;
    EXPECT_EQ(Briefdokument.Dokument_gespeichert, 0);
}

TEST_F(BriefdateiTest, EinToterSpeichervorgangHinterlaesstDieAlteOderDieNeueDatei) {
    BriefdokumentSatz a = musterbrief(), b = musterbrief();
    // The two bodies differ in letter and in length, so a file mixed from both, or cut short,
    // equals neither.
    a.Brieftext = QString(200000, QLatin1Char('a'));
    b.Brieftext = QString(150000, QLatin1Char('b'));
    const QByteArray inhalt_a = briefdatei_inhalt(a, a.Betreff, a.Brieftext);
    const QByteArray inhalt_b = briefdatei_inhalt(b, b.Betreff, b.Brieftext);
    Briefdokument = a;
    QString name = pfad(QStringLiteral("KILL"));
    ASSERT_TRUE(brief_speichern(name));
    // A fixed seed gives the same sequence of random numbers on every run.
    QRandomGenerator zufall(53);
    int alt = 0;
    // The stores take turns with the two letters.
    const auto speichern = [&](int i) {
        // Odd numbers store a, even ones b. The letter is set afresh on each call because the load
        // at the end of a round replaces it.
        Briefdokument = i % 2 ? a : b;
        QString n = name;
        return brief_speichern(n);
    };
    for (int runde = 0; runde < 10; ++runde) {
        const bool vor_umbenennen = runde < 2;
        // A fatal failure inside the helper leaves only the helper; the wrapper ends the test as
        // well, before a file from a failed round is judged.
        ASSERT_NO_FATAL_FAILURE(speichern_und_toeten(speichern, vor_umbenennen, zufall, 30000));
        const QByteArray jetzt = datei_lesen(pfad(QStringLiteral("KILL.RIF")));
        ASSERT_TRUE(jetzt == inhalt_a || jetzt == inhalt_b) << "torn file in round " << runde;
        if (jetzt == inhalt_a) ++alt;
        if (vor_umbenennen) {
            // In rounds 0 and 1 the kill comes before the rename, so the file must still be the
            // letter a stored ahead of the loop. Later rounds may leave either one.
            EXPECT_EQ(jetzt, inhalt_a);
        }
        QString n = name;
        ASSERT_TRUE(brief_laden(n));
    }
    EXPECT_GT(alt, 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A damaged file is refused with a message and the letter in memory stays as it was.
TEST_F(BriefdateiTest, EineBeschaedigteDateiWirdAbgelehnt) {
    const BriefdokumentSatz m = musterbrief();
    const QByteArray gut = briefdatei_inhalt(m, m.Betreff, m.Brieftext);
    const qsizetype laengen = gut.indexOf("\r\n 21\r\n");
    // Without the two count lines at this place the slices below would mean nothing, so the test
    // stops here.
    ASSERT_GT(laengen, 0);
    // The 2 keeps the CR LF of the line before the counts. Further down, 12 skips "\r\n 21\r\n
    // 42\r\n", that is 2 + 3 + 2 + 3 + 2 bytes, and so begins at the subject.
    const QByteArray kopf = gut.left(laengen + 2);
    // Cutting 10 bytes takes the closing CR LF and 8 of the body's 42, leaving 34. The first 60
    // bytes end one byte into the eighth line. The document type is replaced together with its
    // neighbours, because " 0" also stands near the top of the file. Each replacement works on a
    // copy, as it changes the array in place.
    const std::pair<const char*, QByteArray> faelle[] = {
        {"Text kürzer als seine Länge", gut.left(gut.size() - 10)},
        {"negative Länge", kopf + " 21\r\n-42\r\n" + gut.mid(laengen + 12)},
        {"Länge ohne Zahl", kopf + " 21\r\nviel\r\n" + gut.mid(laengen + 12)},
        {"Länge über 32 Bit", kopf + " 21\r\n 99999999999\r\n" + gut.mid(laengen + 12)},
        {"Datei endet im Kopf", gut.left(60)},
        {"Dokumentart außerhalb der Tabelle", QByteArray(gut).replace("-1\r\n 0\r\n10000", "-1\r\n 12\r\n10000")},
        {"Zahl außerhalb von 16 Bit", QByteArray(gut).replace("\r\n-2\r\n", "\r\n 70000\r\n")},
        // The old runtime's infinity is no number (it was once read as its leading 1).
        {"Zahl unendlich", QByteArray(gut).replace("\r\n-2\r\n", "\r\n1.#INF\r\n")},
    };
    for (const auto& [fall, inhalt] : faelle) {
        SCOPED_TRACE(fall);
        datei_anlegen(QStringLiteral("FIRMA/KAPUTT.RIF"), inhalt);
        Briefdokument = BriefdokumentSatz{};
        Briefdokument.Betreff = QStringLiteral("unberührt");
        Briefdokument.Kopf.Name = QStringLiteral("unberührt");
        // Messages pile up over the rounds; clearing them lets the check below count exactly one
        // for each case.
        meldungen_.leeren();
        QString name = pfad(QStringLiteral("KAPUTT"));
        EXPECT_FALSE(brief_laden(name));
        EXPECT_EQ(Briefdokument.Betreff, QStringLiteral("unberührt"));
        EXPECT_EQ(Briefdokument.Kopf.Name, QStringLiteral("unberührt"));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("beschädigt")));
    }
}

TEST_F(BriefdateiTest, WasKeinBriefIstWirdStillUebergangen) {
    // A file that is not a letter of a readable version fails to load like a damaged one, but
    // without a message. The messages are checked once at the end, for these cases and the missing
    // file together.
    const std::pair<const char*, QByteArray> faelle[] = {
        {"andere Kennung", zeilen({"QUOTRIX-RECHNUNG", "35", "35"})},
        {"Dateiversion vor 2", zeilen({"ZELVO-WORD", "1", "5"})},
        {"leere Datei", QByteArray()},
    };
    for (const auto& [fall, inhalt] : faelle) {
        SCOPED_TRACE(fall);
        datei_anlegen(QStringLiteral("FIRMA/FREMD.RIF"), inhalt);
        Briefdokument = musterbrief();
        QString name = pfad(QStringLiteral("FREMD"));
        EXPECT_FALSE(brief_laden(name));
        EXPECT_EQ(Briefdokument.Kopf.Name, musterbrief().Kopf.Name);
    }
    QString fehlt = pfad(QStringLiteral("GIBTESNICHT"));
    EXPECT_FALSE(brief_laden(fehlt));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(BriefdateiTest, GespeichertWirdInDerInfodatenbankEingetragen) {
    Kalk_Info = -1;
    Briefdokument = musterbrief();
    // This name has 43 characters. The key is cut at 40: "DO_" and the first 37 of the name, so
    // path and date fall away. The changed town is not in the key either, and the second store
    // meets the same entry.
    Briefdokument.Kopf.Name = QStringLiteral("Ein sehr langer Name einer Firma mit Zusatz");
    QString name = pfad(QStringLiteral("BRIEF1"));
    ASSERT_TRUE(brief_speichern(name));
    Briefdokument.Kopf.Ort = QStringLiteral("Köln");
    // The answer has to be queued before the second store, which finds the entry and asks; the
    // first one finds none.
    meldungen_.antworten({ANTWORT_JA});  // "Datei updaten ?"
    ASSERT_TRUE(brief_speichern(name));
    Recordset r = Infodatenbank.recordset(QStringLiteral("Info_DB"));
    ASSERT_FALSE(r.eof());
    const QString schluessel = r.text(QStringLiteral("Adressat"));
    EXPECT_TRUE(schluessel.startsWith(QStringLiteral("DO_Ein sehr langer Name einer Firma mit")))
        << schluessel.toStdString();
    EXPECT_EQ(briefschluessel(Briefdokument, name).size(), 40);
    EXPECT_EQ(r.text(QStringLiteral("Ort")), QStringLiteral("Köln"));
    EXPECT_EQ(r.text(QStringLiteral("Datei")), name);
    EXPECT_EQ(r.text(QStringLiteral("Text1")), musterbrief().Betreff);
    EXPECT_EQ(r.text(QStringLiteral("langtext")), musterbrief().Brieftext);
    // The reserve fields are in use: the first holds the address key, the second the project
    // number.
    EXPECT_EQ(r.text(QStringLiteral("reserve1")), QStringLiteral("MUELLER"));
    EXPECT_EQ(r.text(QStringLiteral("reserve2")), QStringLiteral("P-9"));
    r.naechster();
    EXPECT_TRUE(r.eof());  // stored twice, the answer updated the one entry

    // The key with an empty name: "DO", then two "_" in a row.
    BriefdokumentSatz leer = musterbrief();
    leer.Kopf.Name.clear();
    leer.Kopf.Datum = 46370;  // 14.12.2026
    // The parts are "DO_", the empty name, "_", the path without its leading slash, "_" and the
    // date with a two-digit year. This key stays below 40 characters, so nothing is cut.
    EXPECT_EQ(briefschluessel(leer, QStringLiteral("/x/BRIEF1")), QStringLiteral("DO__x/BRIEF1_14.12.26"));
}

// Under the usual umask 022 a letter is its owner's alone from its first byte, through its
// temporary file; one that others could read is tightened when it is stored again. What a
// killed store left beside it goes when a letter of the folder is opened.
TEST_F(BriefdateiTest, BriefeGehoerenNurDemBesitzerUndResteGehenBeimOeffnen) {
    {
        Umask022 umask({mandantenordner()});
        Briefdokument = musterbrief();
        QString neu = pfad(QStringLiteral("NEU")), alt = pfad(QStringLiteral("ALT"));
        ASSERT_TRUE(brief_speichern(alt));
        // This opens the stored letter to other readers, so the store after it has to replace the
        // mode and not take it over from the old file.
        ASSERT_EQ(::chmod(QFile::encodeName(pfad(QStringLiteral("ALT.RIF"))).constData(), 0644), 0);
        ASSERT_TRUE(brief_speichern(alt));
        ASSERT_TRUE(brief_speichern(neu));
        int temporaer = 0;
        for (const auto& [name, modus] : umask.modi()) {
            // Other files in the folder are passed over. Letters end in ".RIF", and their
            // temporary files have ".RIF." in the middle of the name.
            if (!name.endsWith(QStringLiteral(".RIF")) && !name.contains(QStringLiteral(".RIF."))) continue;
            EXPECT_EQ(modus, QStringLiteral("600")) << name.toStdString();
            temporaer += name.startsWith(QStringLiteral("temporär "));
        }
        // Three stores, ALT twice and NEU once, with one temporary file each. The count also
        // proves that the loop saw those files at all.
        EXPECT_EQ(temporaer, 3);
    }
    // The leftover belongs to NEU while ALT is opened: the clearing covers the folder, not just
    // the letter being read, and must leave NEU.RIF itself in place.
    const QString rest = datei_anlegen(QStringLiteral("FIRMA/.NEU.RIF.3c4d.tmp"), "halb");
    QString name = pfad(QStringLiteral("ALT"));
    ASSERT_TRUE(brief_laden(name));
    EXPECT_FALSE(QFile::exists(rest));
    EXPECT_TRUE(QFile::exists(pfad(QStringLiteral("NEU.RIF"))));
}
