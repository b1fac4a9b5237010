/*
 * Tests reading the hand-over texts from files in the per-user folder into the table
 * Uebergabetexte. The argument picks the file: -1 the short text, 0 the long one. The result is
 * the number of lines, and the lines themselves stand from index 1 on.
 */
#include "foundation/uebergabetexte.h"

#include "diensthilfe.h"

#include <QFile>

// The hand-over texts lie in the suite's private per-user folder.
class UebergabetexteTest : public DienstTest {
protected:
    void ablegen(const QString& name, const QByteArray& inhalt) const {
        // The file is closed when this object goes out of scope, so its content is complete before
        // a test reads it.
        QFile f(windowsordner() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

TEST_F(UebergabetexteTest, KurztextMitCrAlleinUndAnsi) {
    // A lone CR ends a line just as CR LF does, and the last three letters are single ANSI bytes.
    ablegen(QStringLiteral("Kurztext.TXT"), "Schraube M6\rVerzinkt \xe4\xf6\xfc\r\n");
    EXPECT_EQ(uebergabetext_lesen(-1), 2);
    EXPECT_EQ(Uebergabetexte[1], QStringLiteral("Schraube M6"));
    EXPECT_EQ(Uebergabetexte[2], QStringLiteral("Verzinkt äöü"));
}

TEST_F(UebergabetexteTest, LangtextKommtGanzAuchUeber199Zeilen) {
    QByteArray inhalt;
    for (int i = 1; i <= 250; ++i) inhalt += "Zeile " + QByteArray::number(i) + "\r\n";
    ablegen(QStringLiteral("langtext.txt"), inhalt);
    EXPECT_EQ(uebergabetext_lesen(0), 250);
    // One entry more than there are lines, because index 0 holds none of them.
    ASSERT_EQ(Uebergabetexte.size(), 251);
    EXPECT_EQ(Uebergabetexte[1], QStringLiteral("Zeile 1"));
    EXPECT_EQ(Uebergabetexte[199], QStringLiteral("Zeile 199"));
    EXPECT_EQ(Uebergabetexte[250], QStringLiteral("Zeile 250"));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // Beyond what a 16-bit count holds the text is cut, and that is said.
    ablegen(QStringLiteral("langtext.txt"), QByteArray("x\r\n").repeated(32768));
    EXPECT_EQ(uebergabetext_lesen(0), 32767);
    EXPECT_EQ(Uebergabetexte.size(), 32768);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("32768")));
}

TEST_F(UebergabetexteTest, FehlendeOderLeereDateiLeertDieTabelle) {
    ablegen(QStringLiteral("langtext.txt"), "alt 1\r\nalt 2\r\n");
    EXPECT_EQ(uebergabetext_lesen(0), 2);
    QFile::remove(windowsordner() + QStringLiteral("langtext.txt"));
    EXPECT_EQ(uebergabetext_lesen(0), 0);
    // Entries 1 and 2 can still be read after a missing file; they are empty and no longer hold
    // the old lines.
    EXPECT_EQ(Uebergabetexte[1], QString());
    EXPECT_EQ(Uebergabetexte[2], QString());
    ablegen(QStringLiteral("langtext.txt"), "");
    EXPECT_EQ(uebergabetext_lesen(0), 0);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A link in the place of a hand-over text is not read: another file is never taken for it.
TEST_F(UebergabetexteTest, EinLinkWirdNichtGelesen) {
    ablegen(QStringLiteral("fremd.txt"), "fremde Zeile\r\n");
    // Asserted, because without the link the file would simply be missing and the checks below
    // would prove nothing.
    ASSERT_TRUE(
        QFile::link(windowsordner() + QStringLiteral("fremd.txt"), windowsordner() + QStringLiteral("langtext.txt")));
    EXPECT_EQ(uebergabetext_lesen(0), 0);
    EXPECT_EQ(Uebergabetexte[1], QString());
}
