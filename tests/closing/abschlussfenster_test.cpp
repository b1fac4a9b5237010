// The closing-balance window Form16 and the system-accounts window Form115, driven through
// their controls.
#include "abschlussjahr.h"
#include "steuerelemente.h"

#include "books/jahr_anlegen.h"
#include "closing/windows/Form115.h"
#include "closing/windows/Form16.h"
#include "platform/meldung.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using Abschlussfenster = GebuchtesAbschlussJahr;

// One window object passes through both states: Befehl5 runs the closing from inside it, and the
// same object then shows the closed year. Jahresstatus is 0 while the year is open and -1 once it
// is closed.
TEST_F(Abschlussfenster, OffenesJahrWirdAbgeschlossenUndGezeigt) {
    abschluss::Form16 f;
    f.show();
    EXPECT_FALSE(kind<QPushButton>(f, "befehl10")->isVisible());
    EXPECT_TRUE(kind<QGroupBox>(f, "Frame3D1")->isVisible());
    // An account number of four digits carries a trailing blank, so the entry reads "8020 " and a
    // comparison without the blank would fail.
    EXPECT_EQ(kind<QComboBox>(f, "Combo1")->currentText(), QStringLiteral("8020 "));
    EXPECT_EQ(kind<QLabel>(f, "Panel3D3")->text(), QStringLiteral("Gewinn- und Verlust Konto"));
    EXPECT_EQ(kind<QLabel>(f, "Panel3D4")->text(), QStringLiteral("Schlußbilanz"));
    EXPECT_EQ(kind<QTableWidget>(f, "Gitter(1)")->rowCount(), 1);  // heads only while open

    // Queued before the click, because click() comes back only after the closing and its message
    // boxes are through; one answer for each of the three messages counted below.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_OK, ANTWORT_OK});
    kind<QPushButton>(f, "Befehl5")->click();
    ASSERT_EQ(Jahresstatus, -1);
    ASSERT_EQ(meldungen_.meldungen().size(), 3);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Jahresabschluß"));
    // The second button is the default, so Enter pressed by reflex means No and leaves the year
    // open.
    EXPECT_EQ(meldungen_.meldungen()[0].stil, MB_JANEIN | MB_FRAGE | MB_ZWEITER_STANDARD);

    // The view mode on the AKTIV side without reopening.
    EXPECT_EQ(f.seite(), 0);
    EXPECT_FALSE(kind<QPushButton>(f, "Befehl5")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(f, "Befehl5")->isVisible());
    EXPECT_TRUE(kind<QPushButton>(f, "befehl10")->isVisible());
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung6")->text(), QStringLiteral("AKTIV-Seite"));
    auto* g = kind<QTableWidget>(f, "Gitter(0)");
    // Row 0 is the head, so the body runs from row 1 to row 7: row 1 is a title, row 3 the account
    // 0200.
    ASSERT_EQ(g->rowCount(), 1 + 7);
    EXPECT_EQ(g->item(3, 0)->text(), text_fest(QStringLiteral("        0200"), 45));
    EXPECT_EQ(g->item(3, 1)->text(), QStringLiteral("3000,00"));
    EXPECT_EQ(g->item(3, 2)->text(), QString());
    EXPECT_EQ(g->item(1, 1)->text(), QString());  // a title row shows only its text
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung2")->text(), QStringLiteral("14069,75"));
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung3")->text(), QStringLiteral("00"));  // the display pattern of a zero
    EXPECT_TRUE(kind<QLabel>(f, "Bezeichnung7")->isVisible());
    EXPECT_FALSE(kind<QLabel>(f, "Bezeichnung8")->isVisible());

    // The profit-and-loss side: expenses left, revenues right, the profit under the right.
    f.seite_waehlen(2);
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung6")->text(), QStringLiteral("Gewinn- und Verlustrechnung"));
    // The two sides differ by the profit: 5000,00 - 3430,25 = 1569,75, the amount expected in
    // Bezeichnung8.
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung2")->text(), QStringLiteral("3430,25"));
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung3")->text(), QStringLiteral("5000,00"));
    EXPECT_EQ(kind<QLabel>(f, "Bezeichnung8")->text(), QStringLiteral("1569,75"));

    // Reopened, the window reads the closing balances from the file.
    Schlusssalden = {};
    // The balances in memory have just been emptied, so the 14069,75 expected below cannot be left
    // over from the first window.
    abschluss::Form16 wieder;
    wieder.show();
    EXPECT_FALSE(kind<QGroupBox>(wieder, "Frame3D1")->isVisible());
    EXPECT_EQ(kind<QLabel>(wieder, "Bezeichnung2")->text(), QStringLiteral("14069,75"));
}

TEST_F(Abschlussfenster, EineAndereAntwortLaesstDasJahrOffen) {
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    // Each round breaks off one message later: No at the first, Cancel at the second, Cancel at
    // the third.
    for (const auto& antworten : {std::vector<int>{ANTWORT_NEIN}, std::vector<int>{ANTWORT_JA, ANTWORT_ABBRECHEN},
                                  std::vector<int>{ANTWORT_JA, ANTWORT_OK, ANTWORT_ABBRECHEN}}) {
        abschluss::Form16 f;
        meldungen_.leeren();
        for (int a : antworten) meldungen_.antworten({a});
        kind<QPushButton>(f, "Befehl5")->click();
        // As many messages as answers: the refusal ends the sequence and nothing further is asked
        // or reported.
        EXPECT_EQ(meldungen_.meldungen().size(), antworten.size());
        EXPECT_EQ(Jahresstatus, 0);
        // Enabled rather than visible is checked, as this window is never shown and isVisible()
        // would be false for its controls.
        EXPECT_TRUE(kind<QPushButton>(f, "Befehl5")->isEnabled());
    }
    // Compared once after the loop, which covers all three rounds, since nothing restores the
    // journal between them.
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), journal);
}

TEST_F(Abschlussfenster, SystemkontenVerschiebenUndAbweisen) {
    {
        abschluss::Form115 f;
        kind<QLineEdit>(f, "Text18")->setText(QStringLiteral("400"));
        // Both questions get a Yes, so the third message is the refusal of the slot 400 itself.
        meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
        kind<QPushButton>(f, "SSCommand1")->click();
        ASSERT_EQ(meldungen_.meldungen().size(), 3);
        EXPECT_TRUE(meldungen_.meldungen()[2].text.contains(QStringLiteral("Klassen-Zeile")));
        EXPECT_EQ(Systemkonten.EK_Slot, 0);
        EXPECT_EQ(f.result(), 0);  // still open for a correction
    }
    {
        abschluss::Form115 f;
        kind<QLineEdit>(f, "Text18")->setText(QStringLiteral("5"));
        meldungen_.leeren();
        // The slot 5 is accepted further down; here only the No to the second question keeps
        // EK_Slot at 0.
        meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN});
        kind<QPushButton>(f, "SSCommand1")->click();
        EXPECT_EQ(Systemkonten.EK_Slot, 0);
        EXPECT_EQ(f.result(), int(QDialog::Rejected));
    }
    abschluss::Form115 f;
    // The fields still show the account as it was, 3000 in class 3, after the two attempts that
    // came to nothing.
    EXPECT_EQ(kind<QLineEdit>(f, "Text2")->text(), QStringLiteral("3000"));
    EXPECT_EQ(kind<QLineEdit>(f, "Text14")->text(), QStringLiteral("3"));
    kind<QLineEdit>(f, "Text18")->setText(QStringLiteral("5"));
    // Slot and number change together: the account is expected as 3050 in row 3, slot 5 of the
    // chart.
    kind<QLineEdit>(f, "Text2")->setText(QStringLiteral("3050"));
    meldungen_.leeren();
    meldungen_.antworten({ANTWORT_JA, ANTWORT_JA});
    kind<QPushButton>(f, "SSCommand1")->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(Systemkonten.EK_Slot, 5);
    EXPECT_EQ(Kontentabelle[3][5].Nummer, QStringLiteral("3050 "));
    // The old account keeps its place in slot 0: the move fills a new slot and neither renames nor
    // clears the former one.
    EXPECT_EQ(Kontentabelle[3][0].Nummer, QStringLiteral("3000 "));
}

}  // namespace
