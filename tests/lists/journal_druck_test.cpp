// The journal printed from a small year: the two day prompts, the range, head, columns.
#include "listentest.h"

#include "booking/journal_druck.h"

namespace {
const double JOURNAL_DRUCK_EPS = 1e-6;

class JournalTest : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        konto_eintragen(8, 0, QStringLiteral("8400"));
        jahr_anlegen();
    }
    // Bookings in journal order: 01.02, 31.01, 15.06, 31.12, and one of amount 0.
    void buchungen() {
        ASSERT_TRUE(
            buchen(QStringLiteral("J-1"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
        ASSERT_TRUE(buchen(QStringLiteral("J-2"), QStringLiteral("31.01"), QStringLiteral("1000"),
                           QStringLiteral("8400"), 1234.5));
        ASSERT_TRUE(
            buchen(QStringLiteral("J-3"), QStringLiteral("15.06"), QStringLiteral("8400"), QStringLiteral("1000"), 0));
        ASSERT_TRUE(buchen(QStringLiteral("J-4"), QStringLiteral("31.12"), QStringLiteral("8400"),
                           QStringLiteral("1000"), 7.05));
    }
    QStringList belege() const {
        QStringList r;
        for (const Druckoperation& op : drucker_.operationen)
            if (op.art == Druckoperationsart::Text && op.text.startsWith(QStringLiteral("J-"))) r << op.text;
        return r;
    }
};

TEST_F(JournalTest, DefaultDaysListTheWholeYearInJournalOrder) {
    buchungen();
    journal_drucken(ZIEL_DRUCKER);
    EXPECT_EQ(eingaben_, QStringList({"Bitte Start-Tag eingeben. Format :tt.mm|Tages-Journal ausdrucken|01.01",
                                      "Bitte End-Tag eingeben. Format :tt.mm|Tages-Journal ausdrucken|31.12"}));
    EXPECT_EQ(belege(), QStringList({"J-1", "J-2", "J-3", "J-4"}));
    const auto& ops = drucker_.operationen;
    const double h = zeilenhoehe_tab();

    const Druckoperation* titel = text_suchen(ops, QStringLiteral("JOURNAL  2024, Stand: ") + heute());
    ASSERT_NE(titel, nullptr);
    EXPECT_NEAR(titel->x1, 2 * 567, JOURNAL_DRUCK_EPS);
    EXPECT_NEAR(titel->y1, 5 * 567 - 2 * h, JOURNAL_DRUCK_EPS);
    EXPECT_EQ(titel->schrift, schrift("Arial", 8));
    // Heads after an empty line under the title; the amount head ends at its column.
    EXPECT_EQ(zeile(ops, QStringLiteral("Beleg")), QStringList({"Beleg", "Datum", "Soll", "Haben", "Betrag", "Text"}));
    const Druckoperation* beleg = text_suchen(ops, QStringLiteral("Beleg"));
    EXPECT_NEAR(beleg->y1, titel->y1 + 2 * h, JOURNAL_DRUCK_EPS);
    EXPECT_NEAR(beleg->x1, 1 * 567, JOURNAL_DRUCK_EPS);
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("Beleg"), QStringLiteral("Betrag"))), 11 * 567, 0.01);
    // Lines: the amount ends at FO_JO_BETRAG; a zero amount is an empty field.
    EXPECT_EQ(zeile(ops, QStringLiteral("J-2")), QStringList({"J-2", "31.01", "1000", "8400", "1234,50", "Test"}));
    EXPECT_NEAR(ende(*auf_zeile(ops, QStringLiteral("J-2"), QStringLiteral("1234,50"))), 11 * 567, 0.01);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("J-2"))->y1, text_suchen(ops, QStringLiteral("J-1"))->y1 + h,
                JOURNAL_DRUCK_EPS);
    EXPECT_EQ(zeile(ops, QStringLiteral("J-3")), QStringList({"J-3", "15.06", "8400", "1000", "Test"}));
    // The end: a help rule across the page only with Druck_Linie; no sums.
    EXPECT_EQ(text_suchen(ops, QStringLiteral("Summen")), nullptr);
    EXPECT_EQ(alle(Druckoperationsart::Linie).size(), 1);
    EXPECT_FALSE(buecherdatei(1).offen());
}

TEST_F(JournalTest, DayRangesAndCancelledPrompts) {
    buchungen();
    struct Fall {
        const char* von;
        const char* bis;
        QStringList belege;
    };
    const Fall faelle[] = {
        {"31.01", "31.01", {"J-2"}},         // key 62
        {"01.02", "15.06", {"J-1", "J-3"}},  // 63 .. 201; 31.01 (62) lies before 01.02
        {"01.07", "30.06", {}},              // start after end: nothing
        {"", "31.01", {"J-2"}},              // a cancelled first box starts at key 0
        {"01.01", "", {}},                   // a cancelled second box lists nothing
    };
    for (const Fall& f : faelle) {
        drucker_.operationen.clear();
        antworten_ = {QString::fromUtf8(f.von), QString::fromUtf8(f.bis)};
        journal_drucken(ZIEL_DRUCKER);
        EXPECT_EQ(belege(), f.belege) << f.von << " - " << f.bis;
        // Head and footer stand also when nothing is listed.
        EXPECT_NE(text_suchen(drucker_.operationen, QStringLiteral("Beleg")), nullptr);
    }
}

TEST_F(JournalTest, DayKeysOfTheAnswers) {
    struct Fall {
        const char* antwort;
        int schluessel;
    };
    const Fall faelle[] = {{"01.01", 32}, {"31.12", 403}, {"31.01", 62}, {"01.02", 63},
                           {"", 0},       {"xx.05", 155}, {"1.5", 16},   {"5", 160}};
    for (const Fall& f : faelle)
        EXPECT_EQ(journal_tagesschluessel(QString::fromUtf8(f.antwort)), f.schluessel) << f.antwort;
}

TEST_F(JournalTest, FollowUpTextsPageBreaksAndRules) {
    journalsatz_fuellen_einfach(QStringLiteral("T-1"), QStringLiteral("02.01"), QStringLiteral("1000"),
                                QStringLiteral("8400"), QStringLiteral("5"), QStringLiteral("erste"),
                                QStringLiteral("  zweite"), QStringLiteral("   "));
    ASSERT_TRUE(buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, 1, 0, 8, 0, 5));
    buchungslauf_beginnen();
    for (int i = 0; i < 140; ++i)
        ASSERT_TRUE(buchen(QStringLiteral("J-%1").arg(i), QStringLiteral("03.01"), QStringLiteral("1000"),
                           QStringLiteral("8400"), 1));
    ASSERT_TRUE(buchungslauf_beenden());
    Druck_Zeile = -1;
    Druck_Linie = -1;
    journal_zeitraum_drucken(ZIEL_DRUCKER, 32, 403);
    const auto& ops = drucker_.operationen;
    const double h = zeilenhoehe_tab();
    // Second text on a line of its own at the text column; the blank third text leaves none.
    const Druckoperation* zweite = text_suchen(ops, QStringLiteral("  zweite"));
    ASSERT_NE(zweite, nullptr);
    EXPECT_NEAR(zweite->x1, 11.5 * 567, JOURNAL_DRUCK_EPS);
    EXPECT_NEAR(zweite->y1, text_suchen(ops, QStringLiteral("T-1"))->y1 + h, JOURNAL_DRUCK_EPS);
    EXPECT_NEAR(text_suchen(ops, QStringLiteral("J-0"))->y1, zweite->y1 + h, JOURNAL_DRUCK_EPS);

    const auto s = seiten();
    ASSERT_GE(s.size(), 3);
    EXPECT_EQ(belege().size(), 140);
    for (int i = 0; i < s.size(); ++i) {
        EXPECT_NE(text_suchen(s[i], QStringLiteral("JOURNAL  2024, Stand: ") + heute()), nullptr) << i;
        int senkrecht = 0;
        for (const Druckoperation& op : nur(s[i], Druckoperationsart::Linie)) senkrecht += op.x1 == op.x2;
        EXPECT_EQ(senkrecht, 6) << i;
        // A frame closes every page but the last; the last ends with a rule across the page.
        EXPECT_EQ(nur(s[i], Druckoperationsart::Rechteck).size(), i + 1 < s.size() ? 1 : 0) << i;
    }
    const auto letzte = nur(s.last(), Druckoperationsart::Linie);
    EXPECT_EQ(letzte.last().x1, 0);
    EXPECT_NEAR(letzte.last().x2, 11906, JOURNAL_DRUCK_EPS);
}

}  // namespace
