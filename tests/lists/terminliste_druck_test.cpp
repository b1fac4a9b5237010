// The print of the appointment list.
#include "listentest.h"

#include "books/termine.h"
#include "lists/terminliste_druck.h"

// Prints the appointment list to the recording printer sink and checks the recorded operations:
// the title and heading, the rules, one row per appointment, and the page breaks. The appointments
// live in a global store, so it is emptied both before and after a test and no entry leaks into
// the next one. A test enters appointments, sets the global print switches, prints, and then reads
// the texts and positions back from drucker_.
class TerminlisteDruck : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        Terminliste.leeren();
    }
    void TearDown() override {
        Terminliste.leeren();
        ListenTest::TearDown();
    }
    // The texts from the left edge of the page, from the heading on (the letterhead above it aside).
    QStringList zeilentexte() const {
        QStringList r;
        // Collecting starts at the column heading: while r is empty only that exact text is
        // accepted, afterwards any text at x1 == 0 is taken.
        for (const Druckoperation& op : alle(Druckoperationsart::Text))
            if (op.x1 == 0 && (!r.isEmpty() || op.text == QStringLiteral("Tag      Zeit  Termin"))) r << op.text;
        return r;
    }
};

TEST_F(TerminlisteDruck, OhneTermineKopfUeberschriftUndSchlusslinie) {
    // Switches the rules on; the checks on the last two lines below depend on them.
    Druck_Linie = -1;
    terminliste_drucken(ZIEL_DRUCKER);
    const auto& ops = drucker_.operationen;
    const Druckoperation* titel = text_suchen(ops, QStringLiteral("Termin-Liste, Stand: ") + heute());
    ASSERT_NE(titel, nullptr);
    // Layout positions are in centimetres and recorded ones in printer units, 567 to the
    // centimetre.
    EXPECT_NEAR(titel->x1, DruckLayout.Rand_links * 567, 1e-6);
    EXPECT_NEAR(titel->y1, DruckLayout.Zeichen_oben * 567, 1e-6);
    EXPECT_EQ(zeilentexte(), QStringList{QStringLiteral("Tag      Zeit  Termin")});
    // The rule under the heading and the closing help rule, both across the page.
    const auto linien = alle(Druckoperationsart::Linie);
    // Guards the index size() - 2 below.
    ASSERT_GE(linien.size(), 2);
    for (const Druckoperation& l : {linien[linien.size() - 2], linien.last()}) {
        EXPECT_EQ(l.x1, 0);
        EXPECT_EQ(l.x2, Druckzustand.Seitenbreite);
    }
}

TEST_F(TerminlisteDruck, EineZeileJeTerminZweiteZeileNachSchalter) {
    termin_eintragen(QStringLiteral("15.03.1999"), QStringLiteral("10:00"), QStringLiteral("Zahnarzt"),
                     QStringLiteral("Praxis Müller"), 0, 0, 0, 0, 0);
    termin_eintragen(QStringLiteral("01.01.2000"), QStringLiteral("07:05"), QStringLiteral("Sicherung"), QString(), 0,
                     0, 0, 0, 1);
    terminliste_drucken(ZIEL_DRUCKER);
    const QString zahnarzt = QStringLiteral("15.03.1999 10:00 ") + text_fest(QStringLiteral("Zahnarzt"), 40);
    EXPECT_EQ(zeilentexte(),
              (QStringList{QStringLiteral("Tag      Zeit  Termin"), zahnarzt,
                           QStringLiteral("01.01.2000 07:05 ") + text_fest(QStringLiteral("Sicherung"), 40)}));
    // The sink keeps adding operations, so the first print has to go before the second is counted.
    drucker_.operationen.clear();
    // Switches the line for the second text on.
    Druck_Zeile = -1;
    terminliste_drucken(ZIEL_DRUCKER);
    const QStringList z = zeilentexte();
    ASSERT_EQ(z.size(), 4);  // no second line for the blank second text
    // The second text is indented by 15 blanks, while date, time and their blanks take 10 + 1 + 5
    // + 1 = 17 characters, so the two texts do not line up.
    EXPECT_EQ(z[2], QString(15, QLatin1Char(' ')) + text_fest(QStringLiteral("Praxis Müller"), 40));
}

TEST_F(TerminlisteDruck, SeitenumbruchMitKopfAufJederSeite) {
    // With the second text printed, 99 appointments need 198 lines, more than one page holds.
    for (int i = 0; i < 99; ++i)
        termin_eintragen(QStringLiteral("15.03.1999"), QStringLiteral("10:00"), QString::number(i), QStringLiteral("x"),
                         0, 0, 0, 0, 0);
    Druck_Zeile = -1;
    terminliste_drucken(ZIEL_DRUCKER);
    const auto s = seiten();
    ASSERT_GE(s.size(), 2);
    int termine = 0;
    for (const auto& seite : s) {
        EXPECT_NE(text_suchen(seite, QStringLiteral("Tag      Zeit  Termin")), nullptr);
        for (const Druckoperation& op : nur(seite, Druckoperationsart::Text))
            if (op.text.startsWith(QStringLiteral("15.03.1999 10:00"))) {
                ++termine;
                // Checks the first line of an appointment against the bottom margin; the second
                // lines ("x") are not looked at.
                EXPECT_LE(op.y1, Druckzustand.Seitenhoehe - DruckLayout.Rand_unten * 567);
            }
    }
    // The count over all pages shows that no appointment is lost or printed twice at a page break.
    EXPECT_EQ(termine, 99);
}
