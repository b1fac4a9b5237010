// Posting of executed transfers through the books' posting routine.
#include "zahlungstest.h"

#include "payments/ueberweisungen_buchen.h"
#include "platform/dateien.h"

namespace {

// Posts the transfers of a bank to the journal and checks the journal records, the balances, the
// marks on the transfers and the message boxes. The run date is passed in, so the expected journal
// dates do not depend on the day of the test. A test enters transfers, registers the answer to the
// question titled "Buchen", runs the posting and then reads the records back from the files. The
// mark on a transfer keeps a later run from booking it again, and it is stored with the list.
const QDate ZAHLUNGEN_BUCHEN_HEUTE(2026, 12, 13);

// Sets up a year with accounts and the state a finished DTA run leaves: the name of the ordering
// bank and its index. Posting picks the transfers by that bank name.
class Ueberweisungsbuchung : public ZahlungsTest {
protected:
    void SetUp() override {
        ZahlungsTest::SetUp();
        jahr_mit_konten();
        DtaAuswahl.Auftraggeberbank = text_fest(QStringLiteral("Stadtsparkasse"), 27);
        DtaSummen.Bankindex = 1;
    }
    JournalSatz journal(int nr) const {
        // Reads record nr straight from the journal file, so the checks see what was stored and
        // not what is still in memory.
        return JournalSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, nr)));
    }
};

}  // namespace

TEST_F(Ueberweisungsbuchung, ZweimalAngebotenEinmalGebucht) {
    // Entered out of alphabetical order, with the short code KOST as debit account and 1200 as
    // credit account.
    ASSERT_TRUE(ueberweisung(QStringLiteral("Zacharias Langername"), 100, QStringLiteral("1"),
                             QStringLiteral("10020030"), QStringLiteral("Stadtsparkasse"), QStringLiteral("KOST"),
                             QStringLiteral("1200")));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 50.25));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Andere Bank"), 7, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Volksbank")));
    ASSERT_TRUE(ueberweisungen_speichern());
    antwort(QStringLiteral("Buchen"), ANTWORT_JA);
    ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
    // Three transfers are listed, but only two belong to the Stadtsparkasse.
    ASSERT_EQ(journalbuchungen(), 2);
    // In slot order: Anton first; the other bank's transfer is not touched.
    const JournalSatz a = journal(1);
    EXPECT_EQ(a.Beleg, text_fest(QStringLiteral("B-Anton"), 9));
    // The journal date carries day and month only; the year comes from the books.
    EXPECT_EQ(a.Datum, QStringLiteral("13.12"));
    EXPECT_EQ(a.Soll, QStringLiteral("1600 "));
    EXPECT_EQ(a.Haben, QStringLiteral("1200 "));
    EXPECT_DOUBLE_EQ(a.Betrag, 50.25);
    // "ÜW:" takes 3 characters, the bank name 27 and the slash 1, so 9 of the 40 are left for the
    // recipient. "Anton" is padded to fill them.
    EXPECT_EQ(a.Text1, text_fest(QStringLiteral("ÜW:Stadtsparkasse             /Anton"), 40));
    EXPECT_EQ(a.Text2, text_fest(QStringLiteral("Rechnung Anton"), 40));
    EXPECT_EQ(a.Text3, text_fest(QStringLiteral("Zweck 2"), 40));
    // A booking that is not split still fills the split fields: the debit account is at index 0,
    // the credit account at index 4 together with the full amount.
    EXPECT_EQ(a.Splittkonten[0], QStringLiteral("1600 "));
    EXPECT_EQ(a.Splittkonten[4], QStringLiteral("1200 "));
    EXPECT_DOUBLE_EQ(a.Splittbetraege[4], 50.25);
    // A short code is booked under its account's number; a long name ends after 9 characters.
    const JournalSatz z = journal(2);
    EXPECT_EQ(z.Soll, QStringLiteral("4900 "));
    EXPECT_EQ(z.Text1, QStringLiteral("ÜW:Stadtsparkasse             /Zacharias"));
    // Slots: "Andere Bank" (the other bank), "Anton", "Zacharias ...".
    EXPECT_FALSE(Ueberweisungsliste.Eintrag[1].gebucht());
    EXPECT_TRUE(Ueberweisungsliste.Eintrag[2].gebucht());
    EXPECT_TRUE(Ueberweisungsliste.Eintrag[3].gebucht());

    // Offered again (slips after the file, a second run): nothing more is booked.
    ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
    EXPECT_EQ(journalbuchungen(), 2);
    // Also after the program started again: the mark was stored with the list.
    ueberweisungen_loeschen();
    // Without this reset the load below would keep the list in memory and never read the stored
    // marks.
    Ueberweisungsliste.Geladen = false;
    ueberweisungen_einmal_laden();
    // An empty list would also leave the journal at two bookings, so the reload has to be proven
    // first.
    ASSERT_EQ(Ueberweisungsliste.Anzahl, 3);
    ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
    EXPECT_EQ(journalbuchungen(), 2);
    // The balances carry each booking once.
    const SaldoSatz bank =
        SaldoSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(1, 0))));
    // Both transfers are credited to account 1200: 100 + 50.25 = 150.25. The 7 of the other bank
    // is not in it.
    EXPECT_DOUBLE_EQ(bank.SummeHaben, 150.25);
    EXPECT_DOUBLE_EQ(bank.SummeSoll, 0);
}

TEST_F(Ueberweisungsbuchung, NeinBuchtNichts) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    antwort(QStringLiteral("Buchen"), ANTWORT_NEIN);
    ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
    EXPECT_EQ(journalbuchungen(), 0);
    EXPECT_FALSE(Ueberweisungsliste.Eintrag[1].gebucht());
}

TEST_F(Ueberweisungsbuchung, FehlendesKontoWirdGemeldetDerRestGebucht) {
    // Anton has a blank debit account. Cäsar, below, names accounts the year does not have, and
    // only Berta can be booked.
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Stadtsparkasse"), QString()));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 20));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Cäsar"), 30, QStringLiteral("1"), QStringLiteral("10020030"),
                             QStringLiteral("Stadtsparkasse"), QStringLiteral("9999"), QStringLiteral("8888")));
    antwort(QStringLiteral("Buchen"), ANTWORT_JA);
    ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
    EXPECT_EQ(journalbuchungen(), 1);
    EXPECT_DOUBLE_EQ(journal(1).Betrag, 20);
    // The question comes first, then one message for Anton and one for Cäsar; a transfer that
    // cannot be booked does not stop the run.
    ASSERT_EQ(titel(), QStringList({"Buchen", "Überweisungen buchen", "Überweisungen buchen"}));
    EXPECT_EQ(kaesten()[1].text, QStringLiteral("Ich kann hierzu keine Buchung durchführen !\r") +
                                     text_fest(QStringLiteral("ÜW:Stadtsparkasse             /Anton"), 40));
    // A transfer that was not booked stays unmarked and can be offered again.
    EXPECT_FALSE(Ueberweisungsliste.Eintrag[1].gebucht());
}

TEST_F(Ueberweisungsbuchung, JahrOhneBuchungenWirdAbgewiesen) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    antwort(QStringLiteral("Buchen"), ANTWORT_JA);
    struct Fall {
        int16_t offen, status;
        const char* grund;
    };
    // An open year with status -1 is reported as closed, status 2 without an open year points to
    // the opening balance, and status 0 means that no year is there.
    const Fall faelle[] = {{1, -1, "abgeschlossen"}, {0, 2, "Eröffnungsbilanz"}, {0, 0, "kein Jahr"}};
    for (const Fall& f : faelle) {
        JahrOffen = f.offen;
        Jahresstatus = f.status;
        const qsizetype vorher = kaesten().size();
        ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
        // Exactly one more box per case: the refusal comes instead of the question, so the
        // registered Yes is not used.
        ASSERT_EQ(kaesten().size(), vorher + 1);
        EXPECT_EQ(kaesten().last().titel, QStringLiteral("Überweisungen buchen"));
        EXPECT_TRUE(kaesten().last().text.contains(QString::fromUtf8(f.grund))) << f.grund;
    }
    EXPECT_EQ(journalbuchungen(), 0);
}

TEST_F(Ueberweisungsbuchung, TagDenDasJahrNichtHat) {
    // The day and month of the run are carried into the booking year. 29 February does not exist
    // in 2023, so a reason is returned; an empty string means that posting is possible.
    Buchungsjahr = QStringLiteral("2023");
    EXPECT_NE(ueberweisungen_buchung_unmoeglich(QDate(2024, 2, 29)), QString());
    EXPECT_EQ(ueberweisungen_buchung_unmoeglich(QDate(2024, 2, 28)), QString());
    Buchungsjahr = QStringLiteral("2024");
    EXPECT_EQ(ueberweisungen_buchung_unmoeglich(QDate(2025, 2, 29 - 1)), QString());
    // 29 February 2028 becomes 29 February 2024, which exists because the booking year is a leap
    // year too.
    EXPECT_EQ(ueberweisungen_buchung_unmoeglich(QDate(2028, 2, 29)), QString());
}

TEST_F(Ueberweisungsbuchung, OhneBankDesLaufsKeinAngebot) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    // 0 lies before the first bank and 3 is one past the last. Both mean that the run has no bank,
    // so not even the question appears.
    for (int16_t index : {int16_t(0), int16_t(3)}) {
        DtaSummen.Bankindex = index;
        ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
    }
    EXPECT_TRUE(kaesten().isEmpty());
    EXPECT_EQ(journalbuchungen(), 0);
}

TEST_F(Ueberweisungsbuchung, MarkeNichtGespeichertEndetDenLauf) {
    ASSERT_TRUE(ueberweisung(QStringLiteral("Anton"), 10));
    ASSERT_TRUE(ueberweisung(QStringLiteral("Berta"), 20));
    ASSERT_TRUE(ueberweisungen_speichern());
    // The transfers file refuses every write from here.
    schreibpruefpunkt() = [](const QString& pfad) { return !pfad.endsWith(QStringLiteral(".UEB")); };
    antwort(QStringLiteral("Buchen"), ANTWORT_JA);
    ueberweisungen_verbuchen_am(nullptr, ZAHLUNGEN_BUCHEN_HEUTE);
    // The hook is global and a failing ASSERT leaves the test at once, so it is removed before the
    // checks.
    schreibpruefpunkt() = nullptr;
    // Anton is booked before his mark is stored. When storing fails the run ends, so that Berta is
    // not booked without a lasting mark.
    EXPECT_EQ(journalbuchungen(), 1);
    // The question and the error message; there is no further box for Berta.
    ASSERT_EQ(kaesten().size(), 2);
    EXPECT_TRUE(kaesten()[1].titel.startsWith(QStringLiteral("Überweisungen: Fehler !")));
    EXPECT_FALSE(Ueberweisungsliste.Eintrag[2].gebucht());
}
