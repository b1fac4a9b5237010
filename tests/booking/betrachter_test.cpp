// The reading logic of the book viewers: journal, account statement and cash book.
#include "betrachtertest.h"

#include "booking/journalansicht.h"
#include "booking/kassenbuch.h"
#include "booking/kontoauszug.h"

#include <QDate>
#include <QDir>

namespace {
QString ordner() { return jahresordner(); }
}  // namespace

TEST_F(BetrachterTest, journal_von_2000_saetzen_zeigt_die_letzten_1951) {
    // A new journal already holds its header as record 1, so booking n is record n + 1 and 1999
    // bookings make 2000 records. The view starts at 2000 - 1950 = 50 and includes both ends,
    // which gives 1951 rows.
    buchungen(1999);
    Journalansicht a;
    journalansicht_laden(ordner(), true, a);
    EXPECT_EQ(a.Satzanzahl, 2000);
    EXPECT_EQ(a.ErsterSatz, 50);
    ASSERT_EQ(a.Saetze.size(), 1951u);
    // Record 50 is booking 49; the last row is record 2000.
    EXPECT_EQ(trimmen(a.Saetze.front().Beleg), QStringLiteral("B49"));
    EXPECT_EQ(trimmen(a.Saetze.back().Beleg), QStringLiteral("B1999"));
    // Column 1 is the date, 2 the debit account, 3 the credit account, 4 the amount, 5 the text
    // and 6 the mark. Odd bookings debit 1000 and credit 8400, even ones the reverse, and the
    // amount is the booking number plus 0.25.
    const auto zeile = journal_gitterzeile(a.Saetze.front(), false);
    EXPECT_EQ(trimmen(zeile[1]), datum(49));
    EXPECT_EQ(trimmen(zeile[2]), QStringLiteral("1000"));
    EXPECT_EQ(trimmen(zeile[3]), QStringLiteral("8400"));
    EXPECT_EQ(zeile[4], QStringLiteral("49,25"));
    EXPECT_EQ(trimmen(zeile[5]), QStringLiteral("Buchung 49"));
    EXPECT_EQ(zeile[6], QString());
    // With the second argument set, the text is indented by two blanks.
    EXPECT_TRUE(journal_gitterzeile(a.Saetze.front(), true)[5].startsWith(QStringLiteral("  Buchung 49")));
    const JournalSatz s = journal_satz_lesen(ordner(), 50);
    EXPECT_TRUE(
        buchungstexte(50, s.Text1, s.Text2, s.Text3, QLatin1Char('\r')).startsWith(QStringLiteral(" 50:Buchung 49")));

    // The search covers the whole journal, also the records before the grid.
    const QList<Suchtreffer> t = journal_durchsuchen(ordner(), QStringLiteral("B12 "));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].Satz, 13);
    EXPECT_EQ(t[0].Zeile, QStringLiteral("B12       ") + datum(12) + QStringLiteral(" 8400  1000         12,25  ") +
                              text_fest(QStringLiteral("Buchung 12"), 41));
}

TEST_F(BetrachterTest, journalsuche_haelt_sich_an_gross_und_kleinschreibung_und_endet_bei_681_zeilen) {
    buchungen(700);
    // An empty term matches every record: the header and the first 680 bookings.
    const QList<Suchtreffer> alle = journal_durchsuchen(ordner(), QString());
    ASSERT_EQ(alle.size(), ANSICHT_SUCHZEILEN);
    EXPECT_EQ(alle.front().Satz, 1);
    EXPECT_EQ(alle.back().Satz, 681);
    // The header record does not contain "Buchung", so the 681 hits begin at record 2 and end at
    // 682. With the empty term the header takes up one of the lines, and the list ends at record
    // 681.
    EXPECT_EQ(journal_durchsuchen(ordner(), QStringLiteral("Buchung")).size(), ANSICHT_SUCHZEILEN);
    EXPECT_EQ(journal_durchsuchen(ordner(), QStringLiteral("Buchung")).back().Satz, 682);
    EXPECT_TRUE(journal_durchsuchen(ordner(), QStringLiteral("buchung")).isEmpty());
    // An amount by its display text and by its number with a point.
    EXPECT_EQ(journal_durchsuchen(ordner(), QStringLiteral("333,25")).value(0).Satz, 334);
    EXPECT_EQ(journal_durchsuchen(ordner(), QStringLiteral(" 333.25")).value(0).Satz, 334);
}

TEST_F(BetrachterTest, neues_journal_zeigt_seinen_kopfsatz) {
    Journalansicht a;
    journalansicht_laden(ordner(), true, a);
    EXPECT_EQ(a.ErsterSatz, 1);
    ASSERT_EQ(a.Saetze.size(), 1u);
    EXPECT_EQ(trimmen(a.Saetze[0].Text1), QStringLiteral(":angelegt"));
}

TEST_F(BetrachterTest, erster_satz_rechnet_ueber_32767_saetze_hinaus) {
    // The first record is the count less 1950, but at least 1: 1951 records still start at 1, 1952
    // at 2, and 34718 at 32768, just beyond what a signed 16-bit number can hold.
    const struct {
        int64_t anzahl, erster;
    } faelle[] = {{0, 1}, {1, 1}, {1950, 1}, {1951, 1}, {1952, 2}, {2000, 50}, {34718, 32768}, {100000, 98050}};
    for (const auto& f : faelle) EXPECT_EQ(journal_erster_satz(f.anzahl), f.erster) << f.anzahl;
    // The statement uses a number of records to skip, not a first record: the count less 1950, but
    // at least 0. It therefore shows at most 1950 rows, one fewer than the journal, and 1951
    // records already skip one.
    const struct { int64_t anzahl, versatz; } auszug[] = {{1, 0}, {1950, 0}, {1951, 1}, {2000, 50}, {50000, 48050}};
    for (const auto& f : auszug) EXPECT_EQ(auszug_versatz(f.anzahl), f.versatz) << f.anzahl;
}

TEST_F(BetrachterTest, markierung_im_journal_zweimal_umgeschaltet_ist_wie_vorher) {
    buchungen(3);
    const QByteArray vorher = inhalt(QStringLiteral("FJOURNAL.KON"));
    // Toggling returns the new state of the mark, -1 for set and 0 for cleared.
    EXPECT_EQ(journal_markierung_umschalten(ordner(), 3), -1);
    QByteArray erwartet = vorher;
    // Record 3 begins after two whole records. The mark is a 16-bit number at offset 170 of the
    // record, and -1 is stored as two FF bytes. Comparing the complete file shows that no other
    // byte has changed.
    erwartet[2 * JOURNALSATZ_LAENGE + 170] = char(0xFF);
    erwartet[2 * JOURNALSATZ_LAENGE + 171] = char(0xFF);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), erwartet);
    EXPECT_EQ(journal_gitterzeile(journal_satz_lesen(ordner(), 3), false)[6], QStringLiteral("X"));
    EXPECT_EQ(journal_markierung_umschalten(ordner(), 3), 0);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), vorher);
    // Three bookings and the header make four records, so record 5 does not exist and the call
    // throws.
    EXPECT_THROW(journal_markierung_umschalten(ordner(), 5), Laufzeitfehler);
}

TEST_F(BetrachterTest, kontoauszug_von_2000_saetzen_laufsaldo_und_summen) {
    buchungen(1999);
    Kontoauszugsdaten d;
    // The account number is accepted with a blank at its end. Every booking of the test touches
    // account 1000, so its file has 1999 bookings plus the creation record.
    kontoauszug_lesen(QStringLiteral("2024"), QStringLiteral("1000 "), true, d);
    EXPECT_EQ(d.Satzanzahl, 2000);
    EXPECT_EQ(d.Versatz, 50);
    ASSERT_EQ(d.Zeilen.size(), 1950u);
    // Row 1 is record 51 (booking 50); its running balance includes records 1 to 51.
    EXPECT_EQ(trimmen(d.Zeilen.front().Satz.Beleg), QStringLiteral("B50"));
    EXPECT_DOUBLE_EQ(d.Zeilen.front().Laufsaldo, saldo_1000(50));
    // Odd bookings add to account 1000 and even ones subtract, so each pair such as 1.25 - 2.25
    // gives -1, and the 25 pairs up to booking 50 give -25.
    EXPECT_DOUBLE_EQ(d.Zeilen.front().Laufsaldo, -25);
    EXPECT_DOUBLE_EQ(d.Zeilen[1].Laufsaldo, saldo_1000(51));
    EXPECT_DOUBLE_EQ(d.Zeilen.back().Laufsaldo, saldo_1000(1999));
    // The totals cover the whole file and not just the rows shown. Debit has the 1000 odd numbers
    // up to 1999: 1000000 + 1000 * 0.25 = 1000250. Credit has the 999 even ones: 999000 + 249.75 =
    // 999249.75.
    EXPECT_DOUBLE_EQ(d.SummeSoll, 1000250);
    EXPECT_DOUBLE_EQ(d.SummeHaben, 999249.75);
    // Booking 50 is a credit on account 1000. Column 2 shows the counter account, the debit column
    // 3 stays empty, 4 has the amount and 5 the running balance.
    const auto zeile = auszug_gitterzeile(d.Zeilen.front(), false);
    EXPECT_EQ(trimmen(zeile[2]), QStringLiteral("8400"));
    EXPECT_EQ(zeile[3], QString());
    EXPECT_EQ(zeile[4], QStringLiteral("50,25"));
    EXPECT_EQ(zeile[5], QStringLiteral("-25,00"));
    // The balance appears on one side only: 1000250 - 999249.75 = 1000.25 is a debit balance, so
    // the credit text is empty.
    const Auszugssaldo s = auszug_saldo(d.SummeSoll, d.SummeHaben);
    EXPECT_EQ(s.Soll, QStringLiteral("1000,25"));
    EXPECT_EQ(s.Haben, QString());
    const KontenblattSatz b = auszug_satz_lesen(QStringLiteral("2024"), QStringLiteral("1000"), 51);
    EXPECT_TRUE(
        buchungstexte(51, b.Text1, b.Text2, b.Text3, QLatin1Char('\n')).startsWith(QStringLiteral(" 51:Buchung 50")));
}

TEST_F(BetrachterTest, neues_konto_zeigt_seinen_anlagesatz_und_keinen_saldo) {
    Kontoauszugsdaten d;
    kontoauszug_lesen(QStringLiteral("2024"), QStringLiteral("4000"), true, d);
    ASSERT_EQ(d.Zeilen.size(), 1u);
    EXPECT_EQ(trimmen(d.Zeilen[0].Satz.Beleg), QStringLiteral("ZEL-VO"));
    const auto zeile = auszug_gitterzeile(d.Zeilen[0], false);
    EXPECT_EQ(zeile[3], QString());
    EXPECT_EQ(zeile[4], QString());
    EXPECT_EQ(d.SummeSoll, 0);
    EXPECT_EQ(d.SummeHaben, 0);
    const Auszugssaldo s = auszug_saldo(0, 0);
    EXPECT_TRUE(s.Soll.isEmpty() && s.Haben.isEmpty());
    // The difference of 0.004 is less than half a cent and counts as balanced, so no side shows
    // 0,00.
    EXPECT_TRUE(auszug_saldo(10.004, 10).Soll.isEmpty());
    // A surplus on the credit side is shown there without a sign: 1 - 3.5 gives 2,50 under Haben.
    EXPECT_EQ(auszug_saldo(1, 3.5).Haben, QStringLiteral("2,50"));
    // A missing file is not made.
    EXPECT_THROW(kontoauszug_lesen(QStringLiteral("2024"), QStringLiteral("7777"), true, d), Laufzeitfehler);
    EXPECT_FALSE(QFile::exists(jahresordner() + QStringLiteral("F7777.KON")));
}

TEST_F(BetrachterTest, auszugssuche_und_kurzliste) {
    buchungen(700);
    // Uses document number B3 a second time, with a counter account that no other booking here
    // has. After the creation record and 700 bookings it becomes record 702.
    ASSERT_TRUE(buchen(QStringLiteral("B3"), QStringLiteral("02.02"), QStringLiteral("1000"), QStringLiteral("1200"), 7,
                       QStringLiteral("Nachtrag")));
    const QString j = QStringLiteral("2024");
    // By the display text and by the number form of an amount; not by the counter account.
    EXPECT_EQ(auszug_durchsuchen(j, QStringLiteral("1000"), QStringLiteral("333,25")).value(0).Satz, 334);
    EXPECT_EQ(auszug_durchsuchen(j, QStringLiteral("1000"), QStringLiteral(" 333.25")).value(0).Satz, 334);
    EXPECT_TRUE(auszug_durchsuchen(j, QStringLiteral("1000"), QStringLiteral("1200")).isEmpty());
    EXPECT_TRUE(auszug_durchsuchen(j, QStringLiteral("1000"), QStringLiteral("nachtrag")).isEmpty());
    // The limit of the journal search holds here as well: 700 records contain the word, and the
    // list stops after 681 of them, from record 2 to 682.
    EXPECT_EQ(auszug_durchsuchen(j, QStringLiteral("1000"), QStringLiteral("Buchung")).size(), ANSICHT_SUCHZEILEN);
    EXPECT_EQ(auszug_durchsuchen(j, QStringLiteral("1000"), QStringLiteral("Buchung")).back().Satz, 682);
    const QList<Suchtreffer> t = auszug_durchsuchen(j, QStringLiteral("1000"), QStringLiteral("Nachtrag"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].Zeile, QStringLiteral("B3        02.02 1200          7,00                ") +
                              text_fest(QStringLiteral("Nachtrag"), 40));

    // Two bookings with document number B3 stand under one key, in the order of the file.
    const std::vector<Kurzlisteneintrag> k = kurzliste_bilden(j, QStringLiteral("1000"));
    ASSERT_EQ(k.size(), 702u);
    // Keys may repeat but never descend. They are document numbers padded with blanks to ten
    // characters, and a blank sorts before a digit, so B1 comes before B10.
    for (size_t i = 1; i < k.size(); ++i) EXPECT_LE(k[i - 1].Schluessel, k[i].Schluessel);
    std::vector<QString> b3;
    for (const Kurzlisteneintrag& e : k)
        if (e.Schluessel == QStringLiteral("B3        ")) b3.push_back(e.Zeile);
    ASSERT_EQ(b3.size(), 2u);
    EXPECT_TRUE(b3[0].contains(QStringLiteral("Buchung 3")) || b3[1].contains(QStringLiteral("Buchung 3")));
    EXPECT_TRUE(b3[0].contains(QStringLiteral("Nachtrag")) || b3[1].contains(QStringLiteral("Nachtrag")));
    // The creation record is part of the list too, but its key starts with ZEL-VO and sorts behind
    // the B numbers, so booking 1 comes first.
    EXPECT_EQ(k.front().Schluessel, QStringLiteral("B1        "));
    EXPECT_EQ(k.front().Zeile, datum(1) + QStringLiteral(" 8400          1,25                ") +
                                   text_fest(QStringLiteral("Buchung 1"), 40));
}

TEST_F(BetrachterTest, markierung_geht_in_die_gezeigte_datei_auch_wenn_eine_andere_offen_ist) {
    buchungen(4);
    const QByteArray andere = inhalt(QStringLiteral("F8400.KON"));
    // Keeps the sheet of account 8400 open under file number 2 while a record of account 1000 is
    // marked. The mark must go by the account passed in, so the bytes of 8400 are compared with
    // the copy taken before.
    kontenblatt_oeffnen(QStringLiteral("2024"), QStringLiteral("8400"), 2);
    EXPECT_EQ(auszug_markierung_umschalten(QStringLiteral("2024"), QStringLiteral("1000"), 3), -1);
    buecherdatei_schliessen(2);
    EXPECT_EQ(inhalt(QStringLiteral("F8400.KON")), andere);
    // The mark of an account record sits at offset 170 and takes two bytes, as in the journal.
    EXPECT_EQ(satz_bytes(QStringLiteral("F1000.KON"), KONTENBLATTSATZ_LAENGE, 3).mid(170, 2),
              QByteArray(2, char(0xFF)));
    EXPECT_EQ(auszug_markierung_umschalten(QStringLiteral("2024"), QStringLiteral("1000"), 3), 0);
    EXPECT_EQ(satz_bytes(QStringLiteral("F1000.KON"), KONTENBLATTSATZ_LAENGE, 3).mid(170, 2), QByteArray(2, '\0'));
    // The selection sum: Soll minus Haben of the records of the rows.
    EXPECT_DOUBLE_EQ(auszug_auswahlsumme(QStringLiteral("2024"), QStringLiteral("1000"), 2, 4),
                     betrag(1) - betrag(2) + betrag(3));
}

TEST_F(BetrachterTest, auszugsjahr_muss_ein_ordner_des_mandanten_sein) {
    EXPECT_TRUE(auszugsjahr_vorhanden(QStringLiteral(" 2024")));
    EXPECT_TRUE(auszugsjahr_vorhanden(QStringLiteral("2024")));
    EXPECT_FALSE(auszugsjahr_vorhanden(QStringLiteral(" 2023")));
    // An empty text, ".." and "2024/../2024" could all lead to an existing folder when joined to a
    // path. They are refused because the text has to be the plain name of a year folder.
    EXPECT_FALSE(auszugsjahr_vorhanden(QString()));
    EXPECT_FALSE(auszugsjahr_vorhanden(QStringLiteral("..")));
    EXPECT_FALSE(auszugsjahr_vorhanden(QStringLiteral("2024/../2024")));
}

TEST_F(BetrachterTest, kassenbuch_anfangsbestand_aus_den_daten) {
    // Money received debits the cash account 1000 against 8400; money paid out debits 4000 and
    // credits 1000. The document number also serves as the booking text. A failed ASSERT leaves
    // only the lambda, not the test.
    const auto kasse = [this](const char* beleg, const char* datum, bool einnahme, double betrag) {
        ASSERT_TRUE(buchen(QLatin1String(beleg), QLatin1String(datum),
                           einnahme ? QStringLiteral("1000") : QStringLiteral("4000"),
                           einnahme ? QStringLiteral("8400") : QStringLiteral("1000"), betrag, QLatin1String(beleg)));
    };
    kasse("K1", "05.03", true, 100);    // the 5th
    kasse("K2", "03.03", true, 40);     // the 3rd, entered between
    kasse("K3", "05.03", false, 30.5);  // the 5th again
    kasse("K4", "01.02", true, 10);     // February, entered last
    kasse("K5", "06.03", false, 1);

    Kassentag k = kassentag_lesen(QStringLiteral("1000 "), 5, 3);
    ASSERT_EQ(k.Zeilen.size(), 2u);
    // Everything dated before the day counts, wherever it stands in the file; the
    // creation record of 01.01 has no amounts.
    EXPECT_DOUBLE_EQ(k.Anfangsbestand, 50);
    EXPECT_DOUBLE_EQ(k.TagSoll, 100);
    EXPECT_DOUBLE_EQ(k.TagHaben, 30.5);
    // The subtotals start from the opening stock and follow the day's bookings: 50 + 100 = 150,
    // then 150 - 30.5 = 119.5, which is also the closing stock.
    EXPECT_DOUBLE_EQ(k.Zeilen[0].Zwischensumme, 150);
    EXPECT_DOUBLE_EQ(k.Zeilen[1].Zwischensumme, 119.5);
    EXPECT_DOUBLE_EQ(k.Endbestand, 119.5);
    const auto zeile = kassen_gitterzeile(k.Zeilen[1]);
    EXPECT_EQ(trimmen(zeile[0]), QStringLiteral("K3"));
    EXPECT_EQ(trimmen(zeile[2]), QStringLiteral("4000"));
    EXPECT_EQ(zeile[3], QString());
    EXPECT_EQ(zeile[4], QStringLiteral("30,50"));
    EXPECT_EQ(zeile[5], QStringLiteral("119,50"));

    // A day without bookings shows the stock of the days before it.
    k = kassentag_lesen(QStringLiteral("1000"), 4, 3);
    EXPECT_TRUE(k.Zeilen.empty());
    EXPECT_DOUBLE_EQ(k.Anfangsbestand, 50);
    EXPECT_DOUBLE_EQ(k.Endbestand, 50);
    k = kassentag_lesen(QStringLiteral("1000"), 31, 12);
    // By the last day of the year all five bookings lie in the past: 100 + 40 + 10 - 30.5 - 1 =
    // 118.5.
    EXPECT_DOUBLE_EQ(k.Anfangsbestand, 118.5);
    // The creation day lists the creation record with empty amounts.
    k = kassentag_lesen(QStringLiteral("1000"), 1, 1);
    ASSERT_EQ(k.Zeilen.size(), 1u);
    EXPECT_EQ(trimmen(k.Zeilen[0].Satz.Beleg), QStringLiteral("ZEL-VO"));
    EXPECT_EQ(kassen_gitterzeile(k.Zeilen[0])[3], QString());
    EXPECT_DOUBLE_EQ(k.Anfangsbestand, 0);
}

TEST_F(BetrachterTest, kassentag_ausserhalb_wird_heute) {
    const QDate heute = QDate::currentDate();
    const struct {
        // Day and month are corrected independently of each other: day 32 in month 3 keeps the
        // month, and day 1 in month 13 keeps the day. Only the part out of range is replaced by
        // today's.
        int tag, monat, erwartet_tag, erwartet_monat;
    } faelle[] = {{0, 3, heute.day(), 3},
                  {32, 3, heute.day(), 3},
                  {-1, 0, heute.day(), heute.month()},
                  {31, 12, 31, 12},
                  {1, 13, 1, heute.month()}};
    for (const auto& f : faelle) {
        int t = f.tag, m = f.monat;
        // Changes both arguments in place, so the loop works on copies and the table keeps the
        // input for the failure messages.
        kassentag_bereinigen(t, m);
        EXPECT_EQ(t, f.erwartet_tag) << f.tag;
        EXPECT_EQ(m, f.erwartet_monat) << f.monat;
    }
}

TEST_F(BetrachterTest, kontoauszug_ueber_mehrere_leseblocke) {
    // 9,000 records written straight into the file of 4000: the totals and the running
    // balance run across the blocks the file is read in.
    Satzdatei d;
    d.oeffnen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("4000")), KONTENBLATTSATZ_LAENGE);
    double soll = 0, haben = 0, saldo_vor_zeile1 = 0;
    // Starts at 2 because record 1 is the creation record of the account. Every third record is a
    // debit of r / 100, the others are credits of 0.01, so both totals grow across the whole file.
    for (int r = 2; r <= 9000; ++r) {
        KontenblattSatz b;
        b.Beleg = QStringLiteral("R%1").arg(r);
        b.Datum = QStringLiteral("01.02");
        b.Sollbetrag = r % 3 == 0 ? r / 100.0 : 0;
        b.Habenbetrag = r % 3 == 0 ? 0 : 0.01;
        d.schreiben(r, b.satz());
        soll += b.Sollbetrag;
        haben += b.Habenbetrag;
        // The view skips 9000 - 1950 = 7050 records, so its first row is record 7051. The running
        // balance of a row includes the row itself, hence the comparison with <=.
        if (r <= 7051) saldo_vor_zeile1 += b.Sollbetrag - b.Habenbetrag;
    }
    // Closes the file before the statement is read, because kontoauszug_lesen opens it by year and
    // account on its own.
    d.schliessen();
    Kontoauszugsdaten a;
    kontoauszug_lesen(QStringLiteral("2024"), QStringLiteral("4000"), true, a);
    EXPECT_EQ(a.Satzanzahl, 9000);
    EXPECT_EQ(a.Versatz, 7050);
    ASSERT_EQ(a.Zeilen.size(), 1950u);
    EXPECT_EQ(trimmen(a.Zeilen.front().Satz.Beleg), QStringLiteral("R7051"));
    EXPECT_EQ(trimmen(a.Zeilen.back().Satz.Beleg), QStringLiteral("R9000"));
    // Running balances are rounded to cents, so the expected sum is rounded the same way before it
    // is compared.
    EXPECT_DOUBLE_EQ(a.Zeilen.front().Laufsaldo, cent_runden(saldo_vor_zeile1));
    // Adding thousands of fractions can leave tiny differences in the last digits, so the totals
    // are compared with a tolerance. The last balance is rounded to cents and may differ from the
    // unrounded sum by up to half a cent.
    EXPECT_NEAR(a.SummeSoll, soll, 1e-6);
    EXPECT_NEAR(a.SummeHaben, haben, 1e-6);
    EXPECT_NEAR(a.Zeilen.back().Laufsaldo, soll - haben, 0.005);
}

// The journal's and the account statement's search lists and the statement's short list show
// every amount whole: one that fits keeps its 13 characters, a wider one widens its line and
// stands a blank apart from what comes before it.
TEST_F(BetrachterTest, suchlisten_und_kurzliste_zeigen_jeden_betrag_ganz) {
    struct Fall {
        double betrag;
        const char* gezeigt;
    };
    // 9999999999,99 has exactly 13 characters and fills its column without a blank. One digit more
    // makes 14, so a separating blank is put in front and the line grows. 12,50 is padded on the
    // left to 13.
    const Fall faelle[] = {{9999999999999.99, " 9999999999999,99"},
                           {10000000000, " 10000000000,00"},
                           {9999999999.99, "9999999999,99"},
                           {12.5, "        12,50"}};
    const QString j = QStringLiteral("2024");
    // Stands for the empty amount column: an entry has either a debit or a credit, and the other
    // side keeps its 13 blanks.
    const QString leer(13, QLatin1Char(' '));
    QList<QString> kurz;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gezeigt);
        // kurz grows by one line per case, so its size numbers the cases: G0 with "Posten A", G1
        // with "Posten B" and so on. The differing last letter lets each search find exactly one
        // booking.
        const QString beleg = QStringLiteral("G%1").arg(kurz.size());
        const QString text = QStringLiteral("Posten ") + QChar(char16_t(u'A' + kurz.size()));
        ASSERT_TRUE(
            buchen(beleg, QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), f.betrag, text));
        const QString betrag = QString::fromLatin1(f.gezeigt);
        const QList<Suchtreffer> jt = journal_durchsuchen(ordner(), text);
        ASSERT_EQ(jt.size(), 1);
        EXPECT_EQ(jt[0].Zeile, text_fest(beleg, 10) + QStringLiteral("01.02 1000  8400 ") + betrag +
                                   QStringLiteral("  ") + text_fest(text, 41));
        const QList<Suchtreffer> soll = auszug_durchsuchen(j, QStringLiteral("1000"), text);
        ASSERT_EQ(soll.size(), 1);
        EXPECT_EQ(soll[0].Zeile, text_fest(beleg, 10) + QStringLiteral("01.02 8400 ") + betrag + QStringLiteral("  ") +
                                     leer + QLatin1Char(' ') + text_fest(text, 40));
        // The same booking seen from the other account: the amount moves to the credit column, the
        // counter account is 1000, and the blank debit column comes first.
        const QList<Suchtreffer> haben = auszug_durchsuchen(j, QStringLiteral("8400"), text);
        ASSERT_EQ(haben.size(), 1);
        EXPECT_EQ(haben[0].Zeile, text_fest(beleg, 10) + QStringLiteral("01.02 1000 ") + leer + QStringLiteral("  ") +
                                      betrag + QLatin1Char(' ') + text_fest(text, 40));
        // The short list line leaves out the document number, which is the key of the entry. The
        // expected lines are collected in case order, and the keys G0 to G3 sort in that same
        // order.
        kurz << QStringLiteral("01.02 8400 ") + betrag + QStringLiteral("  ") + leer + QLatin1Char(' ') +
                    text_fest(text, 40);
    }
    QList<QString> gezeigt;
    // Keeps only the entries of this test; the creation record of account 1000 has another key and
    // drops out.
    for (const Kurzlisteneintrag& e : kurzliste_bilden(j, QStringLiteral("1000")))
        if (e.Schluessel.startsWith(QLatin1Char('G'))) gezeigt << e.Zeile;
    EXPECT_EQ(gezeigt, kurz);
}
