/*
 * Tests the table of tax keys and its file STEUERN.ART in the year folder. Saving writes the table
 * out, reading first returns it to the state of a program start and then fills rows from the file,
 * and refreshing rereads only when the file was changed elsewhere. The table and the client
 * context are globals, so the fixture sets both before each test. The file formats are written out
 * line by line here, so a change to the layout, the padding or the accepted identifiers shows up
 * as a failure.
 */
#include "foundation/steuerarten.h"

#include "diensthilfe.h"
#include "platform/codepage.h"
#include "platform/laufzeit.h"

#include <QDir>

namespace {

// Joins the lines as the file holds them: ANSI bytes, with CR LF after every line including the
// last.
QByteArray steuerzeilen(const QStringList& zeilen) {
    return text_nach_ansi(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// One key of an older file: five lines, or six with MwSt.
QStringList schluessel_zeilen(int i, bool mit_mwst) {
    // The values follow from i, so a row read from the wrong place is noticed: i = 3 gives "3803",
    // " 3.5", "Schlüssel 3", "zwei" and an empty line.
    QStringList z{QStringLiteral("%1").arg(3800 + i), QStringLiteral(" %1").arg(i + 0.5),
                  QStringLiteral("Schlüssel %1").arg(i), QStringLiteral("zwei"), QString()};
    if (mit_mwst) z << QStringLiteral("-1");
    return z;
}

}  // namespace

class SteuerartenTest : public DienstTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the paths below are built on its program folder. The
        // year folder has to exist before a test saves, as saving into a missing folder fails.
        DienstTest::SetUp();
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantenordner = programmordner() + QStringLiteral("FIRMA/");
        Mandantenkontext.Jahresordner = programmordner() + QStringLiteral("FIRMA/2001/");
        QDir().mkpath(Mandantenkontext.Jahresordner);
        steuerarten_vorbelegen();
    }
    // Worked out anew on each call, so it follows a later change of Jahresordner.
    QString steuerdatei() const { return Mandantenkontext.Jahresordner + QStringLiteral("STEUERN.ART"); }
};

TEST_F(SteuerartenTest, DerProgrammstart) {
    EXPECT_EQ(Steuerarten[0].Konto, QStringLiteral("keine"));
    EXPECT_EQ(Steuerarten[0].Satz, 0);
    EXPECT_EQ(trimmen(Steuerarten[0].Text1), QStringLiteral("0-ohne"));
    // Input and output tax at 19 and at 7 %.
    const struct {
        const char* konto;
        double satz;
        const char* text;
    } erwartet[] = {{"2600 ", 19, "Vorsteuer 19 %"},
                    {"4800 ", 19, "Mehrwertsteuer 19 %"},
                    {"2600 ", 7, "Vorsteuer 7 %"},
                    {"4800 ", 7, "Mehrwertsteuer 7 %"}};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Steuerarten[size_t(i)].Konto, QString::fromUtf8(erwartet[i - 1].konto));
        EXPECT_EQ(Steuerarten[size_t(i)].Satz, erwartet[i - 1].satz);
        EXPECT_EQ(trimmen(Steuerarten[size_t(i)].Text1), QString::fromUtf8(erwartet[i - 1].text));
    }
    EXPECT_EQ(trimmen(Steuerarten[5].Konto), QString());
}

TEST_F(SteuerartenTest, DieDateiHatIhreZeilenUndKommtGleichZurueck) {
    // Rows 3 and 12 are filled with values shorter than their stored width, a broken rate, empty
    // texts and both values of MwSt, to cover what the layout has to carry.
    Steuerarten[3] = {QStringLiteral("1576"), 7, QStringLiteral("Vorsteuer 7 %"), QStringLiteral("ermäßigt"), {}, -1};
    Steuerarten[12] = {QStringLiteral("1777"), 16.5, QStringLiteral("Sonder"), {}, QStringLiteral("drei"), 0};
    Steuerarten_Zeile2 = 42;
    ASSERT_TRUE(steuerarten_speichern());
    const QByteArray inhalt = datei_lesen(steuerdatei());
    QStringList zeilen = ansi_nach_text(inhalt.constData(), inhalt.size()).split(QStringLiteral("\r\n"));
    // The file ends in CR LF, so splitting leaves one empty item at the end; it is checked and
    // removed here, before the lines are counted.
    ASSERT_EQ(zeilen.takeLast(), QString());
    // Three head lines and twelve keys of six lines make 75. Rows 5 to 11, which this test does
    // not fill, are stored as well, so that a key keeps its row number.
    ASSERT_EQ(zeilen.size(), 3 + 12 * 6);
    EXPECT_EQ(zeilen[0], QStringLiteral("STEUERN3"));
    EXPECT_EQ(zeilen[1], QStringLiteral(" 42 "));
    EXPECT_EQ(zeilen[2], QStringLiteral(" 12"));
    // Row 1 first: row 0 is never stored.
    EXPECT_EQ(zeilen[3], QStringLiteral("2600 "));
    EXPECT_EQ(zeilen[4], QStringLiteral(" 19"));
    // Row 3 starts after the head and two keys, at index 3 + 2 * 6 = 15. Its account is padded to
    // 5 characters and its three texts to 40.
    EXPECT_EQ(zeilen.mid(3 + 2 * 6, 6), (QStringList{"1576 ", " 7", text_fest("Vorsteuer 7 %", 40),
                                                     text_fest("ermäßigt", 40), QString(40, u' '), "-1"}));
    // The second line of row 12, at index 3 + 11 * 6 + 1 = 70, holds the rate with a decimal
    // point.
    EXPECT_EQ(zeilen[3 + 11 * 6 + 1], QStringLiteral(" 16.5"));
    EXPECT_EQ(zeilen.last(), QStringLiteral(" 0"));

    const auto vorher = Steuerarten;
    // Cleared so that what is compared below must come from the file. Row 0 is left alone because
    // the file does not hold it.
    for (int i = 1; i <= 12; ++i) Steuerarten[static_cast<size_t>(i)] = {};
    Steuerarten_Zeile2 = 0;
    steuerarten_lesen(0);
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        const SteuerartSatz& s = Steuerarten[static_cast<size_t>(i)];
        const SteuerartSatz& v = vorher[static_cast<size_t>(i)];
        // Reading gives padded fields, while rows 3 and 12 were set without padding; the expected
        // value is therefore padded too, "1576" to "1576 ".
        EXPECT_EQ(s.Konto, text_fest(v.Konto, 5));
        EXPECT_EQ(s.Satz, v.Satz);
        EXPECT_EQ(s.Text1, text_fest(v.Text1, 40));
        EXPECT_EQ(s.Text2, text_fest(v.Text2, 40));
        EXPECT_EQ(s.Text3, text_fest(v.Text3, 40));
        EXPECT_EQ(s.MwSt, v.MwSt);
    }
    EXPECT_EQ(Steuerarten_Zeile2, 42);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(SteuerartenTest, AeltereKennungen) {
    // STEUERN1: no count line, six keys of five lines.
    QStringList v1{"STEUERN1", " 3 "};
    for (int i = 1; i <= 6; ++i) v1 << schluessel_zeilen(i, false);
    datei_anlegen(QStringLiteral("FIRMA/2001/STEUERN.ART"), steuerzeilen(v1));
    steuerarten_lesen(0);
    EXPECT_EQ(Steuerarten[6].Konto, QStringLiteral("3806 "));
    EXPECT_EQ(Steuerarten[6].Satz, 6.5);
    // The older formats have no MwSt line, so the field reads as 0.
    EXPECT_EQ(Steuerarten[6].MwSt, 0);
    EXPECT_EQ(Steuerarten[1].Text2, text_fest(QStringLiteral("zwei"), 40));
    EXPECT_EQ(trimmen(Steuerarten[7].Konto), QString());

    // STEUERN2: the count line, five lines a key.
    QStringList v2{"STEUERN2", " 0 ", " 3"};
    for (int i = 1; i <= 3; ++i) v2 << schluessel_zeilen(i, false);
    datei_anlegen(QStringLiteral("FIRMA/2001/STEUERN.ART"), steuerzeilen(v2));
    steuerarten_lesen(0);
    EXPECT_EQ(Steuerarten[3].Konto, QStringLiteral("3803 "));
    // Emptied before reading: the rows the file does not hold are those of a program start.
    EXPECT_EQ(trimmen(Steuerarten[4].Konto), QString());
    EXPECT_EQ(Steuerarten[3].MwSt, 0);

    // STEUERN3 with fewer keys: six lines a key.
    QStringList v3{"STEUERN3", " 0 ", " 2"};
    for (int i = 1; i <= 2; ++i) v3 << schluessel_zeilen(i, true);
    datei_anlegen(QStringLiteral("FIRMA/2001/STEUERN.ART"), steuerzeilen(v3));
    steuerarten_lesen(0);
    EXPECT_EQ(Steuerarten[2].MwSt, -1);
    // Row 3 held "3803 " from the STEUERN2 file; with only two keys in this one it must be five
    // blanks again.
    EXPECT_EQ(Steuerarten[3].Konto, QString(5, u' '));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

TEST_F(SteuerartenTest, DateienDieNichtGelesenWerden) {
    struct Fall {
        const char* name;
        QStringList zeilen;
        // Number of messages expected: an identifier below STEUERN1 is passed over silently, while
        // a count outside the table is reported.
        int meldungen;
    };
    const QList<Fall> faelle{
        {"Kennung unter STEUERN1", {"STEUERN0", " 0 ", " 1", "9999 "}, 0},
        {"mehr als zwoelf", {"STEUERN3", " 0 ", " 13", "9999 "}, 1},
        {"negative Anzahl", {"STEUERN3", " 0 ", "-1", "9999 "}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Messages add up across the cases, so the list is emptied before each one.
        meldungen_.leeren();
        datei_anlegen(QStringLiteral("FIRMA/2001/STEUERN.ART"), steuerzeilen(f.zeilen));
        // A leftover that must vanish: even a rejected file leaves the table as at a program
        // start, with "2600 " in row 1 and not the "9999 " of the file.
        Steuerarten[5].Konto = QStringLiteral("ALT  ");
        steuerarten_lesen(0);
        EXPECT_EQ(Steuerarten[1].Konto, QStringLiteral("2600 "));
        EXPECT_EQ(Steuerarten[5].Konto, QString(5, u' '));
        EXPECT_EQ(meldungen_.meldungen().size(), f.meldungen);
    }
}

TEST_F(SteuerartenTest, FehlendeDateiWirdNurMitMinusEinsGemeldet) {
    // No test step has written a file yet. With 0 its absence is silent, and the keys of the
    // program start remain.
    steuerarten_lesen(0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(Steuerarten[1].Konto, QStringLiteral("2600 "));
    steuerarten_lesen(-1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral(
                  "Kann leider keine STEUER.ART-Datei finden; dadurch werden keine Steuerkennungen angezeigt ..."));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 0);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, Programmname);
    steuerarten_lesen(1);
    // Still the one message from the call with -1: the argument 1 adds none.
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(SteuerartenTest, EinMisslungenesSpeichernWirdGemeldetUndLaesstDieAlteDatei) {
    ASSERT_TRUE(steuerarten_speichern());
    const QByteArray vorher = datei_lesen(steuerdatei());
    // This folder is never created, which is what makes the next save fail.
    Mandantenkontext.Jahresordner = programmordner() + QStringLiteral("FIRMA/2002/");
    EXPECT_FALSE(steuerarten_speichern());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Fehler ! 75"));
    // The path now points to 2002, so the year is replaced to compare the file saved before the
    // failure.
    EXPECT_EQ(datei_lesen(steuerdatei().replace(QStringLiteral("2002"), QStringLiteral("2001"))), vorher);
    // The waiting state must also be ended when saving fails.
    EXPECT_FALSE(warten_aktiv());
}

// Another workstation stores the keys of the year: the next refresh reads them, while the
// keys as read or written here stay as they are in memory.
TEST_F(SteuerartenTest, DieSchluesselEinesAnderenArbeitsplatzesGeltenNachDemAuffrischen) {
    ASSERT_TRUE(steuerarten_speichern());
    // Changed in memory only. The refresh below must keep it, since the file is still the one
    // saved here.
    Steuerarten[2].Text2 = QStringLiteral("nur hier");
    steuerarten_auffrischen();
    EXPECT_EQ(Steuerarten[2].Text2, QStringLiteral("nur hier"));
    QStringList zeilen{
        QStringLiteral("STEUERN3"), QStringLiteral(" 0"),  QStringLiteral(" 1"),
        QStringLiteral("2610 "),    QStringLiteral(" 16"), text_fest(QStringLiteral("Vorsteuer 16 %"), 40),
        QString(40, u' '),          QString(40, u' '),     QStringLiteral("-1")};
    datei_anlegen(QStringLiteral("FIRMA/2001/STEUERN.ART"), steuerzeilen(zeilen));
    steuerarten_auffrischen();
    EXPECT_EQ(Steuerarten[1].Konto, QStringLiteral("2610 "));
    EXPECT_EQ(Steuerarten[1].Satz, 16);
    EXPECT_EQ(trimmen(Steuerarten[1].Text1), QStringLiteral("Vorsteuer 16 %"));
    // The new file holds one key, and rereading replaces the whole table, so the text changed only
    // in memory is gone.
    EXPECT_EQ(trimmen(Steuerarten[2].Text2), QString());
    // The keys of another year's folder, read for a look, are not taken for the open year's.
    steuerarten_lesen_aus(programmordner() + QStringLiteral("FIRMA/2000/"), 0);
    Steuerarten[1].Satz = 5;
    datei_anlegen(QStringLiteral("FIRMA/2001/STEUERN.ART"),
                  steuerzeilen(zeilen.mid(0, 3) << schluessel_zeilen(1, true)));
    steuerarten_auffrischen();
    EXPECT_EQ(Steuerarten[1].Satz, 5);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}
