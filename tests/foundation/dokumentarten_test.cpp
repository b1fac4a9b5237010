/*
 * Stores, reads and refreshes the table of ten document kinds kept in a .REA text file and
 * compares the outcome with the globals Dokumentarten and Formularschalter. The files are put
 * together as lists of lines and encoded by reazeilen, or come from dokumentarten_speichern. A
 * reading first lets the host hook fill in the program's defaults and then lays the file's values
 * over them, so the fixture supplies recognisable defaults and counts the hook's calls to tell
 * whether a reading took place. Both tables outlive a single test, so the fixture empties them
 * before each one.
 */
#include "foundation/dokumentarten.h"

#include "diensthilfe.h"
#include "platform/codepage.h"

namespace {

// The join puts CR LF only between the lines, so one more is appended to end the last line. {"4",
// " 0"} becomes "4", CR LF, " 0", CR LF in the ANSI code page.
QByteArray reazeilen(const QStringList& zeilen) {
    return text_nach_ansi(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A kind of a file of the given version: 7, 11 or 12 lines.
QStringList art_zeilen(int i, int version, const QString& ordner = {}) {
    // The seven lines every version has: name, four print options, short code and number of
    // copies. Kind 9 gives "DATEIART9", the options -1, 0, -1, 0, then "D9" and " 10".
    QStringList z{QStringLiteral("DATEIART%1").arg(i), "-1", " 0", "-1", " 0", QStringLiteral("D%1").arg(i),
                  QStringLiteral(" %1").arg(i + 1)};
    // Version 2 adds the layout type 2 and the three values 1, 0, -1 that are read into Weitere.
    // Version 3 has the same eleven lines per kind, which is why its test asks for version 2 here.
    if (version >= 2)
        z << " 2"
          << " 1"
          << " 0"
          << "-1";
    // An empty folder still adds an empty line, so a kind of version 4 stays twelve lines long and
    // the kinds after it do not shift.
    if (version >= 4) z << ordner;
    return z;
}

QStringList schalter_zeilen() {
    QStringList z;
    for (int j = 0; j < 12; ++j) z << (j % 2 ? QStringLiteral("-1") : QStringLiteral(" 0"));
    return z;
}

}  // namespace

class DokumentartenTest : public DienstTest {
protected:
    void SetUp() override {
        DienstTest::SetUp();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantenordner = programmordner() + QStringLiteral("FIRMA/");
        Hostmodul h;
        // The hook sets only the name and the copies. Any other value a test finds in a kind the
        // file does not hold, such as its folder, was put there by the reading itself.
        h.dokumentarten_vorbelegen = [this] {
            ++vorbelegt_;
            for (int i = 0; i < 10; ++i) {
                Dokumentarten[static_cast<size_t>(i)].Name = QStringLiteral("VORGABE%1").arg(i);
                Dokumentarten[static_cast<size_t>(i)].Kopien = 2;
            }
        };
        hostmodul_einrichten(h);
        for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
        Formularschalter = {};
    }
    // Counts the calls of the defaults hook; a refresh that leaves it unchanged has not read the
    // file.
    int vorbelegt_ = 0;
};

TEST_F(DokumentartenTest, GespeichertIstVersionVierMitZehnArtenUndVierSchalterzeilen) {
    for (int i = 0; i < 10; ++i) {
        DokumentartSatz& d = Dokumentarten[static_cast<size_t>(i)];
        d.Name = QStringLiteral("ART %1 Ä").arg(i);
        d.Druckoption = {-1, 0, static_cast<int16_t>(i), 1};
        d.Kurzzeichen = QStringLiteral("A%1").arg(i);
        d.Kopien = static_cast<int16_t>(i + 1);
        // Gives the layout types 0 to 3 in turn, so kind 3 has 3 and kind 9 has 1.
        d.Layouttyp = static_cast<int16_t>(i % 4);
        d.Weitere = {1, -1, 0};
        d.Ordner = programmordner() + QStringLiteral("Belege %1/").arg(i);
    }
    Formularschalter = {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {-1, -1, -1}}};
    const QString pfad = programmordner() + QStringLiteral("KALK");
    ASSERT_TRUE(dokumentarten_speichern(pfad));
    const QByteArray inhalt = datei_lesen(pfad + QStringLiteral(".REA"));
    QStringList zeilen = ansi_nach_text(inhalt.constData(), inhalt.size()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.takeLast(), QString());  // the last line ends with CR LF too
    // Two head lines, twelve lines for each of ten kinds and twelve switch lines make 134.
    ASSERT_EQ(zeilen.size(), 2 + 10 * 12 + 4 * 3);
    EXPECT_EQ(zeilen[0], QStringLiteral("4"));
    // The second line is the index of the last kind, not the number of kinds: 9 stands for the ten
    // kinds 0 to 9.
    EXPECT_EQ(zeilen[1], QStringLiteral(" 9"));
    const QStringList art3 = zeilen.mid(2 + 3 * 12, 12);
    EXPECT_EQ(art3, (QStringList{"ART 3 Ä", "-1", " 0", " 3", " 1", "A3", " 4", " 3", " 1", "-1", " 0",
                                 programmordner() + QStringLiteral("Belege 3/")}));
    EXPECT_EQ(zeilen.mid(122), (QStringList{"-1", " 0", " 0", " 0", "-1", " 0", " 0", " 0", "-1", "-1", "-1", "-1"}));

    const auto vorher = Dokumentarten;
    for (DokumentartSatz& d : Dokumentarten) d = DokumentartSatz{};
    Formularschalter = {};
    QString ordner = programmordner();
    // The file was stored as KALK and is asked for as "kalk", so the reading has to find it
    // whatever the case of its letters.
    dokumentarten_lesen(ordner, QStringLiteral("kalk"), 0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const DokumentartSatz& d = Dokumentarten[static_cast<size_t>(i)];
        const DokumentartSatz& v = vorher[static_cast<size_t>(i)];
        EXPECT_EQ(d.Name, v.Name);
        EXPECT_EQ(d.Druckoption, v.Druckoption);
        EXPECT_EQ(d.Kurzzeichen, v.Kurzzeichen);
        EXPECT_EQ(d.Kopien, v.Kopien);
        EXPECT_EQ(d.Layouttyp, v.Layouttyp);
        EXPECT_EQ(d.Weitere, v.Weitere);
        EXPECT_EQ(d.Ordner, v.Ordner);
    }
    EXPECT_EQ(Formularschalter[3], (std::array<int16_t, 3>{-1, -1, -1}));
    EXPECT_EQ(Formularschalter[1], (std::array<int16_t, 3>{0, -1, 0}));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(DokumentartenTest, AeltereVersionenLesenWasSieHaben) {
    const QString mandantenordner = programmordner() + QStringLiteral("FIRMA/");
    // Version 2: no switches, no folders.
    {
        QStringList z{"2", " 9"};
        for (int i = 0; i < 10; ++i) z << art_zeilen(i, 2);
        datei_anlegen(QStringLiteral("V2.REA"), reazeilen(z));
        // Set beforehand, so that the zeros expected below show that reading a version without
        // switches clears them instead of leaving the old ones.
        Formularschalter[0] = {-1, -1, -1};
        QString ordner = programmordner();
        dokumentarten_lesen(ordner, QStringLiteral("V2"), 0);
        EXPECT_EQ(Dokumentarten[9].Name, QStringLiteral("DATEIART9"));
        EXPECT_EQ(Dokumentarten[9].Kopien, 10);
        EXPECT_EQ(Dokumentarten[9].Layouttyp, 2);
        EXPECT_EQ(Dokumentarten[9].Weitere, (std::array<int16_t, 3>{1, 0, -1}));
        // A version without folder lines gives each kind the folder of the current client.
        EXPECT_EQ(Dokumentarten[4].Ordner, mandantenordner);
        EXPECT_EQ(Formularschalter[0], (std::array<int16_t, 3>{0, 0, 0}));
    }
    // Version 1: seven lines per kind.
    {
        QStringList z{"1", " 9"};
        for (int i = 0; i < 10; ++i) z << art_zeilen(i, 1);
        datei_anlegen(QStringLiteral("V1.REA"), reazeilen(z));
        QString ordner = programmordner();
        dokumentarten_lesen(ordner, QStringLiteral("V1"), 0);
        EXPECT_EQ(Dokumentarten[9].Kurzzeichen, QStringLiteral("D9"));
        EXPECT_EQ(Dokumentarten[9].Kopien, 10);
        // The version 2 file read just before left 2 here, so the 0 shows that nothing of an
        // earlier reading stays in a field the older version lacks.
        EXPECT_EQ(Dokumentarten[9].Layouttyp, 0);
    }
    // Version 3: switches after the kinds, no folders.
    {
        QStringList z{"3", " 9"};
        for (int i = 0; i < 10; ++i) z << art_zeilen(i, 2);
        z << schalter_zeilen();
        datei_anlegen(QStringLiteral("V3.REA"), reazeilen(z));
        QString ordner = programmordner();
        dokumentarten_lesen(ordner, QStringLiteral("V3"), 0);
        EXPECT_EQ(Formularschalter[0], (std::array<int16_t, 3>{0, -1, 0}));
        EXPECT_EQ(Formularschalter[3], (std::array<int16_t, 3>{-1, 0, -1}));
        EXPECT_EQ(Dokumentarten[0].Ordner, mandantenordner);
    }
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(DokumentartenTest, EinKleinererLetzterIndexLiestNurBisDorthin) {
    // The blank after the 4 is part of the test: the index is still read as 4. Five kinds follow,
    // and the switches come directly after the fifth, so a reader that went on to ten kinds would
    // take switch lines for names.
    QStringList z{"4", " 4 "};
    for (int i = 0; i < 5; ++i) z << art_zeilen(i, 4, QStringLiteral("C:\\BELEGE\\"));
    z << schalter_zeilen();
    datei_anlegen(QStringLiteral("KURZ.REA"), reazeilen(z));
    QString ordner = programmordner();
    dokumentarten_lesen(ordner, QStringLiteral("KURZ"), 0);
    EXPECT_EQ(Dokumentarten[4].Name, QStringLiteral("DATEIART4"));
    // Backslashes in the file arrive in memory as forward slashes.
    EXPECT_EQ(Dokumentarten[4].Ordner, QStringLiteral("C:/BELEGE/"));
    // The kinds after the last one hold the program's defaults.
    EXPECT_EQ(Dokumentarten[5].Name, QStringLiteral("VORGABE5"));
    EXPECT_EQ(Dokumentarten[5].Ordner, programmordner() + QStringLiteral("FIRMA/"));
    EXPECT_EQ(Formularschalter[3], (std::array<int16_t, 3>{-1, 0, -1}));
}

TEST_F(DokumentartenTest, OhneDateiGeltenDieVorgabenDesProgramms) {
    Dokumentarten[3].Name = QStringLiteral("VOM VORIGEN MANDANTEN");
    QString ordner = programmordner() + QStringLiteral("FIRMA");
    dokumentarten_lesen(ordner, QStringLiteral("KALK"), 0);
    EXPECT_EQ(vorbelegt_, 1);
    EXPECT_EQ(Dokumentarten[3].Name, QStringLiteral("VORGABE3"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // With 1 as the last argument a missing file is reported; the same call with 0 above stayed
    // silent.
    dokumentarten_lesen(ordner, QStringLiteral("KALK"), 1);
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(DokumentartenTest, DerOrdnerBekommtSeinenTrenner) {
    // The file ends after the seventh line of its only kind although version 4 has more. The name
    // read up to there is still kept.
    datei_anlegen(QStringLiteral("A/KALK.REA"), reazeilen({"4", " 0", "EINE", " 0", " 0", " 0", " 0", "EI", " 1"}));
    QString ordner = programmordner() + QStringLiteral("A");
    dokumentarten_lesen(ordner, QStringLiteral("KALK"), 0);
    // The folder argument is changed by the call: it comes back with the slash that was missing.
    EXPECT_EQ(ordner, programmordner() + QStringLiteral("A/"));
    EXPECT_EQ(Dokumentarten[0].Name, QStringLiteral("EINE"));
}

TEST_F(DokumentartenTest, DateienDieNichtGelesenWerden) {
    struct Fall {
        const char* name;
        QStringList zeilen;
        int meldungen;
    };
    // An identifier of 0 or an empty first line ends the reading silently, while a last index
    // outside 0 to 9 is reported once. In all four cases the name "FREMD" must not get into the
    // table.
    const QList<Fall> faelle{
        {"Kennung 0", {"0", " 9", "FREMD"}, 0},
        {"leere erste Zeile", {"", " 9", "FREMD"}, 0},
        {"letzter Index ueber 9", {"4", " 10", "FREMD"}, 1},
        {"letzter Index negativ", {"4", "-2", "FREMD"}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        meldungen_.leeren();
        datei_anlegen(QStringLiteral("X.REA"), reazeilen(f.zeilen));
        Dokumentarten[0].Name = QStringLiteral("VOM VORIGEN MANDANTEN");
        QString ordner = programmordner();
        dokumentarten_lesen(ordner, QStringLiteral("X"), 0);
        EXPECT_EQ(Dokumentarten[0].Name, QStringLiteral("VORGABE0"));
        EXPECT_EQ(meldungen_.meldungen().size(), f.meldungen);
    }
}

TEST_F(DokumentartenTest, EinMisslungenesSpeichernWirdGemeldet) {
    // The folder "fehlt" does not exist, so the file cannot be created; the call returns false and
    // shows one message of its own.
    EXPECT_FALSE(dokumentarten_speichern(programmordner() + QStringLiteral("fehlt/KALK")));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 75"));
}

// Another program stores the kinds: the next refresh reads them (the program's defaults
// first, as every reading), while a table as read or written here stays as it is in memory.
TEST_F(DokumentartenTest, DieArtenEinesAnderenProgrammsGeltenNachDemAuffrischen) {
    QStringList zeilen{QStringLiteral("4"), QStringLiteral(" 1")};
    zeilen << art_zeilen(0, 4) << art_zeilen(1, 4) << schalter_zeilen();
    datei_anlegen(QStringLiteral("FIRMA/kalk.REA"), reazeilen(zeilen));
    QString ordner = Mandantenkontext.Mandantenordner;
    dokumentarten_lesen(ordner, QStringLiteral("kalk"), 0);
    ASSERT_EQ(Dokumentarten[1].Name, QStringLiteral("DATEIART1"));
    // A change in memory only. It serves as a mark that any reading would wipe out, since every
    // reading starts with the defaults.
    Dokumentarten[5].Name = QStringLiteral("nur hier");
    dokumentarten_auffrischen();
    EXPECT_EQ(Dokumentarten[5].Name, QStringLiteral("nur hier"));
    // Storing changes the file, yet the refresh after it must not take the program's own write for
    // a foreign one and read it back.
    ASSERT_TRUE(dokumentarten_speichern(Mandantenkontext.Mandantenordner + QStringLiteral("kalk")));
    dokumentarten_auffrischen();
    EXPECT_EQ(Dokumentarten[5].Name, QStringLiteral("nur hier"));
    const int gelesen = vorbelegt_;
    // Index 2 is the name of kind 0, after the version and the last index. The file written next
    // ends at kind 1, so kind 5 falls back to its default.
    zeilen[2] = QStringLiteral("RECHNUNG NEU");
    datei_anlegen(QStringLiteral("FIRMA/kalk.REA"), reazeilen(zeilen));
    dokumentarten_auffrischen();
    EXPECT_EQ(vorbelegt_, gelesen + 1);
    EXPECT_EQ(Dokumentarten[0].Name, QStringLiteral("RECHNUNG NEU"));
    EXPECT_EQ(Dokumentarten[5].Name, QStringLiteral("VORGABE5"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}
