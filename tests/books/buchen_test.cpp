// Posting: the account lookup, the exact bytes a booking leaves in the books, and what
// happens when a check or a write fails.
#include "jahrtest.h"

#include "books/buchungsspeicher.h"
#include "books/kontodienste.h"
#include "books/salden.h"
#include "foundation/benachrichtigung.h"
#include "foundation/windows/gitter.h"
#include "foundation/mandantenkontext.h"
#include "platform/geld.h"
#include "platform/laufzeit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include <functional>

#include <unistd.h>

namespace {

// Builds the account-file record expected for one plain booking. The amount goes into either soll
// or haben, with 0 for the other. The eight split accounts of five characters start at byte 182,
// and the amounts of eight bytes start at 222. A plain booking uses place 0 for its Soll account
// and place 4 for its Haben account, so betrag stands at 222 and at 222 + 4 * 8 = 254. The records
// of both sides of a booking share this split part and differ in the opposite account and in the
// soll and haben columns.
QByteArray kontenblattbuchung(const char* gegenkonto, double soll, double haben, const char* beleg, const char* datum,
                              const char* text, const char* sollkonto, const char* habenkonto, double betrag) {
    Bytes b(KONTENBLATTSATZ_LAENGE);
    b.text(0, 5, "00000").text(13, 9, beleg).text(22, 5, datum).text(27, 5, gegenkonto);
    b.f64(32, soll).f64(40, haben).text(48, 40, text).text(88, 40, "").text(128, 40, "");
    for (int i = 0; i < 8; ++i) b.text(182 + 5 * i, 5, i == 0 ? sollkonto : i == 4 ? habenkonto : "");
    b.f64(222, betrag).f64(222 + 32, betrag);
    return b.daten();
}

}  // namespace

// Gives each test a fresh year with three accounts: 1000 at class 1 slot 0, 1200 at class 1 slot 2
// and 8400 at class 8 slot 4. The tests pass these places to zellensatz and buchung_verbuchen as
// bare numbers, so moving an account here means changing those numbers too.
class Buchen : public JahrTest {
protected:
    void SetUp() override {
        // The base set-up has to run before the chart is filled. The accounts are entered before
        // jahr_anlegen, and each of the three then has an account file holding just its header
        // record.
        JahrTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1000"), QStringLiteral("KA"));
        konto_eintragen(1, 2, QStringLiteral("1200"), QStringLiteral("BK"));
        konto_eintragen(8, 4, QStringLiteral("8400"), QStringLiteral("ERL"));
        jahr_anlegen();
        // Clears what the set-up may have reported, so that a test can count its own messages from
        // zero.
        meldungen_.leeren();
    }
};

// konto_pruefen rewrites its argument to the five-character account number and leaves the place
// found in Kontoposition. The table fixes the order of the lookup: number first, then short code,
// with the last match in slot order winning. GEM stands at slot 1 of classes 4 and 5 and at slot 2
// of class 0, so 0100 is found although its class is the lowest.
TEST_F(Buchen, KontoPruefen) {
    konto_eintragen(3, 7, QStringLiteral("3000"), QStringLiteral("1200"));  // short code = another's number
    konto_eintragen(4, 1, QStringLiteral("4000"), QStringLiteral("GEM"));
    konto_eintragen(5, 1, QStringLiteral("5000"), QStringLiteral("GEM"));  // same short code, later slot-major
    konto_eintragen(0, 2, QStringLiteral("0100"), QStringLiteral("GEM"));  // same short code, later still (slot 2)
    const struct {
        const char* eingabe;
        bool gefunden;
        const char* text;
        int klasse, slot;
    } faelle[] = {
        {"1000", true, "1000 ", 1, 0},      // blank-filled to five characters
        {"KA", true, "1000 ", 1, 0},        // short code gives the number
        {"1200", true, "1200 ", 1, 2},      // the number wins over another account's short code
        {"GEM", true, "0100 ", 0, 2},       // shared short code: the last in slot-major order
        {"8400 xyz", true, "8400 ", 8, 4},  // cut to five characters
        {"", false, "     ", -1, -1},
        {"   ", false, "     ", -1, -1},  // free cells have blank numbers: still not found
        {"9999", false, "9999 ", -1, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // Without this reset a row would start with the place found by the row before it: the
        // empty input after "8400 xyz" could still show class 8, slot 4.
        Kontoposition = {-1, -1};
        QString t = QString::fromLatin1(f.eingabe);
        EXPECT_EQ(konto_pruefen(t), f.gefunden);
        EXPECT_EQ(t, QString::fromLatin1(f.text));
        EXPECT_EQ(Kontoposition.Klasse, f.klasse);
        EXPECT_EQ(Kontoposition.Slot, f.slot);
    }
    // konto_eintragen took this short code above without objecting; the rule that a short code may
    // not equal another account's number is kept by kurzzeichen_zulaessig. Sharing a short code
    // with another account is allowed, as GEM shows.
    EXPECT_FALSE(kurzzeichen_zulaessig(QStringLiteral("1200"), 3, 7));
    EXPECT_TRUE(kurzzeichen_zulaessig(QStringLiteral("1200"), 1, 2));  // its own number
    EXPECT_TRUE(kurzzeichen_zulaessig(QStringLiteral("GEM"), 3, 7));
}

// The Soll account is given by its short code KA, yet the books must hold its number 1000, so this
// also covers the resolving of accounts inside buchen.
TEST_F(Buchen, BuchungInEinNeuesJahrErgibtGenauDieseBytes) {
    ASSERT_TRUE(buchen(QStringLiteral("RE1"), QStringLiteral("15.03"), QStringLiteral("KA"), QStringLiteral("8400"),
                       119.0, QStringLiteral("Verkauf")));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    // This is the record number in the account files, where the header is record 1 and the booking
    // record 2. In the journal the same booking is record 1, because this year starts without a
    // journal header.
    EXPECT_EQ(Satznummer, 2);

    const QByteArray kopf = kontenblatt_kopf("01.01.2024");
    EXPECT_EQ(inhalt(QStringLiteral("F1000.KON")).toHex(),
              (kopf + kontenblattbuchung("8400", 119, 0, "RE1", "15.03", "Verkauf", "1000", "8400", 119)).toHex());
    EXPECT_EQ(inhalt(QStringLiteral("F8400.KON")).toHex(),
              (kopf + kontenblattbuchung("1000", 0, 119, "RE1", "15.03", "Verkauf", "1000", "8400", 119)).toHex());
    // An account that takes no part in the booking keeps its bare header.
    EXPECT_EQ(inhalt(QStringLiteral("F1200.KON")), kopf);

    Bytes j(JOURNALSATZ_LAENGE);
    // The first two numbers link the journal to the account files: the booking's record number in
    // the Soll file at byte 0 and in the Haben file at byte 8. Both are 2 here, after one header
    // each.
    j.f64(0, 2).f64(8, 2).text(16, 9, "RE1").text(25, 5, "15.03").text(30, 5, "1000").text(35, 5, "8400");
    j.f64(40, 119).text(48, 40, "Verkauf").text(88, 40, "").text(128, 40, "");
    for (int i = 0; i < 8; ++i) j.text(194 + 5 * i, 5, i == 0 ? "1000" : i == 4 ? "8400" : "");
    j.f64(234, 119).f64(234 + 32, 119);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).toHex(), j.daten().toHex());

    QByteArray salden(SALDENDATEI_LAENGE, '\0');
    // zellensatz counts records from 1, hence the - 1 for the byte offset. A balance record holds
    // four numbers: Soll total at 0, Haben total at 8, Soll balance at 16 and Haben balance at 24.
    // Account 1000 is booked in Soll and fills 0 and 16, account 8400 is booked in Haben and fills
    // 8 and 24.
    salden.replace((zellensatz(1, 0) - 1) * 32, 32, Bytes(32).f64(0, 119).f64(16, 119).daten());
    salden.replace((zellensatz(8, 4) - 1) * 32, 32, Bytes(32).f64(8, 119).f64(24, 119).daten());
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden);

    // A second booking goes to record 3 of each file and adds to the totals.
    ASSERT_TRUE(
        buchen(QStringLiteral("RE2"), QStringLiteral("16.03"), QStringLiteral("8400"), QStringLiteral("1000"), 19.5));
    EXPECT_EQ(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 2).left(16),
              Bytes(16).f64(0, 3).f64(8, 3).daten());
    // Account 1000 now has 119 in Soll and 19.5 in Haben. The totals are kept apart, while the
    // balance is their difference on the heavier side: 119 - 19.5 = 99.5 in Soll.
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(1, 0)),
              Bytes(32).f64(0, 119).f64(8, 19.5).f64(16, 99.5).daten());
}

// Checks two bookings that touch the balances less than a plain one does. A zero amount still
// leaves a record in both account files and in the journal, but no byte of the balance file
// changes.
TEST_F(Buchen, NullbetragUndSplittzeileAendernNurWasSieSollen) {
    ASSERT_TRUE(
        buchen(QStringLiteral("N"), QStringLiteral("01.01"), QStringLiteral("1000"), QStringLiteral("8400"), 0));
    EXPECT_EQ(inhalt(QStringLiteral("F1000.KON")).size(), 2 * KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(inhalt(QStringLiteral("F8400.KON")).size(), 2 * KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), JOURNALSATZ_LAENGE);
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), QByteArray(SALDENDATEI_LAENGE, '\0'));

    // A split line: the Haben side is the placeholder "-DoB-" without a place in the chart.
    journalsatz_fuellen(0, 0, QStringLiteral("S1"), QStringLiteral("02.01"), QStringLiteral("1000"),
                        QStringLiteral("-DoB-"), QStringLiteral("50"), QStringLiteral("Teil"), {}, {}, -1, 0, 0, 0, 0,
                        0, 0, {QStringLiteral("1000"), QStringLiteral("1200")}, {50, 25});
    // buchung_verbuchen posts the record that journalsatz_fuellen has just put into the shared
    // Journalsatz, so the two calls belong together. The place -1, -1 for the Haben side means
    // that there is no balance to update there, so the 50 reaches account 1000 alone.
    ASSERT_TRUE(buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, -1, 1, 0, -1, -1, 50));
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(1, 0)),
              Bytes(32).f64(0, 50).f64(16, 50).daten());
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(8, 4)), QByteArray(32, '\0'));
    // The placeholder's file has no header: the booking is its record 1.
    EXPECT_EQ(inhalt(QStringLiteral("F-DoB-.KON")).size(), KONTENBLATTSATZ_LAENGE);
    const JournalSatz j =
        JournalSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 2)));
    // Record 3 follows the header and the zero booking in F1000.KON. The split part is stored as
    // given, with its accounts blank-filled to five characters.
    EXPECT_EQ(j.SollSatznummer, 3);
    EXPECT_EQ(j.HabenSatznummer, 1);
    EXPECT_EQ(j.Splittkennung, -1);
    EXPECT_EQ(j.Splittkonten[1], QStringLiteral("1200 "));
    EXPECT_EQ(j.Splittbetraege[1], 25);
    const KontenblattSatz k = KontenblattSatz::aus_satz(Satz(satz_bytes(QStringLiteral("F1000.KON"), 286, 3)));
    EXPECT_EQ(k.Splittkennung, -1);
    EXPECT_EQ(k.Gegenkonto, QStringLiteral("-DoB-"));
}

// Each row breaks one precondition of buchung_verbuchen: a class beyond the table, a place that
// belongs to another account (class 1 slot 2 is 1200, not 1000), an account name with path
// characters, an empty account, and an amount that is not a number. All must be refused with
// exactly one message before the first write.
TEST_F(Buchen, UngueltigeBuchungSchreibtNichts) {
    const struct {
        const char* fall;
        const char* soll;
        const char* haben;
        int soll_klasse, soll_slot;
        double betrag;
    } faelle[] = {
        {"Platz ausserhalb der Tabelle", "1000", "8400", 12, 0, 10},
        {"Platz eines anderen Kontos", "1000", "8400", 1, 2, 10},
        {"Konto mit Pfadzeichen", "../x", "8400", -1, -1, 10},
        {"leeres Konto", "", "8400", -1, -1, 10},
        {"Betrag keine Zahl", "1000", "8400", 1, 0, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        meldungen_.leeren();
        // The record is filled with the amount 10 in every row; the amount under test goes in as
        // the last argument of buchung_verbuchen. The not-a-number case therefore proves that this
        // argument is checked, not just the typed text.
        journalsatz_fuellen_einfach(QStringLiteral("X"), QStringLiteral("01.01"), QString::fromLatin1(f.soll),
                                    QString::fromLatin1(f.haben), QStringLiteral("10"), QStringLiteral("x"));
        EXPECT_FALSE(
            buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, f.soll_klasse, f.soll_slot, 8, 4, f.betrag));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Buchen: Fehler !"));
        EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 0);
        // One record's length means that the header is still alone in the file.
        EXPECT_EQ(inhalt(QStringLiteral("F1000.KON")).size(), KONTENBLATTSATZ_LAENGE);
        EXPECT_EQ(inhalt(QStringLiteral("F8400.KON")).size(), KONTENBLATTSATZ_LAENGE);
        EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), QByteArray(SALDENDATEI_LAENGE, '\0'));
    }
    EXPECT_FALSE(QFile::exists(programmordner() + QStringLiteral("FIRMA/x.KON")));
}

// Fixes the order of the writes: the account files come before the journal and the balances. A
// booking that fails at an account file therefore never appears in the journal or in the totals.
TEST_F(Buchen, HaeltBeimErstenFehlgeschlagenenSchreibenAn) {
    // The Haben account's file cannot be written (a folder stands in its place).
    QFile::remove(pfad(QStringLiteral("F8400.KON")));
    // A folder of the same name makes opening the file fail whatever rights the test runs with.
    QDir().mkpath(pfad(QStringLiteral("F8400.KON")));
    EXPECT_FALSE(
        buchen(QStringLiteral("RE1"), QStringLiteral("15.03"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].titel.startsWith(QStringLiteral("Buchensave: Fehler ! ")));
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Ein Fehler ist aufgetreten !\r")));
    // Nothing after the failed write: no journal record, no totals.
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 0);
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), QByteArray(SALDENDATEI_LAENGE, '\0'));
}

TEST_F(Buchen, GesperrterSaldosatzWirdGemeldet) {
    Satzdatei fremd;  // another program holds the Soll account's balance record
    fremd.oeffnen(pfad(QStringLiteral("FSALDEN.DAT")), SALDOSATZ_LAENGE);
    const KurzeSperrwartezeit kurz;
    // The range runs from a first to a last record, so giving the same number twice locks just the
    // balance record of account 1000. It must be released with the same range.
    fremd.satz_sperren(zellensatz(1, 0), zellensatz(1, 0));
    EXPECT_FALSE(
        buchen(QStringLiteral("RE1"), QStringLiteral("15.03"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Buchen: Fehler ! 70"));
    // The balance record is locked before the first write: the refused booking left no
    // record anywhere, and the rebuild from the account files finds nothing.
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 0);
    EXPECT_EQ(inhalt(QStringLiteral("F1000.KON")).size(), KONTENBLATTSATZ_LAENGE);
    EXPECT_EQ(inhalt(QStringLiteral("F8400.KON")).size(), KONTENBLATTSATZ_LAENGE);
    fremd.satz_entsperren(zellensatz(1, 0), zellensatz(1, 0));
    // The rebuild adds up the account files. These hold nothing but headers, so a file full of
    // zeros shows that the refused booking left no trace in them.
    ASSERT_TRUE(salden_aufbauen());
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), QByteArray(SALDENDATEI_LAENGE, '\0'));
    // Once free, the booking posts.
    ASSERT_TRUE(
        buchen(QStringLiteral("RE1"), QStringLiteral("15.03"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(1, 0)), Bytes(32).f64(0, 5).f64(16, 5).daten());
}

// Record numbers must go past the range of a signed 16-bit integer. The next number follows from
// the file's length: 40000 records make the new booking record 40001 in F1000.KON, while it is
// record 2 in F8400.KON. The journal has to store both unshortened.
TEST_F(Buchen, SatznummernUeber32767) {
    QFile f(pfad(QStringLiteral("F1000.KON")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(qint64(40000) * KONTENBLATTSATZ_LAENGE));
    f.close();
    ASSERT_TRUE(
        buchen(QStringLiteral("GROSS"), QStringLiteral("15.03"), QStringLiteral("1000"), QStringLiteral("8400"), 1));
    const JournalSatz j =
        JournalSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 1)));
    EXPECT_EQ(j.SollSatznummer, 40001.0);
    EXPECT_EQ(j.HabenSatznummer, 2.0);
}

// Follows the table of the last five bookings through posting and loading. Six shown bookings go
// into five rows, so B1 drops out at the top and rows 0 to 4 hold B2 to B6.
TEST_F(Buchen, LetzteBuchungenImGitter) {
    QWidget form;
    auto* gitter = new grundlage::Gitter(5, 6, &form);
    // buchung_verbuchen is handed just the form, so the grid's parent and this object name are
    // what connect it to posting.
    gitter->setObjectName(QStringLiteral("gitter(0)"));
    for (int i = 1; i <= 6; ++i) {
        QString s = QStringLiteral("1000"), h = QStringLiteral("8400");
        konto_pruefen(s);
        journalsatz_fuellen_einfach(QStringLiteral("B%1").arg(i), QStringLiteral("0%1.02").arg(i), s, h,
                                    QStringLiteral("%1.5").arg(i), QStringLiteral("Text %1").arg(i));
        // The second argument is the show flag: with -1 the booking moves into LetzteBuchungen and
        // into the form's grid. The amount is read back from Journalsatz, where the typed "6.5"
        // has become a number.
        ASSERT_TRUE(buchung_verbuchen(QStringLiteral("00000"), -1, &form, 0, 1, 0, 8, 4, Journalsatz.Betrag));
    }
    EXPECT_EQ(LetzteBuchungen[4].Beleg, QStringLiteral("B6       "));
    EXPECT_EQ(LetzteBuchungen[0].Beleg, QStringLiteral("B2       "));
    EXPECT_EQ(trimmen(LetzteBuchungen[4].Betrag), QStringLiteral("6,50"));
    // item() returns null for a cell that was never filled; an empty text then makes the
    // comparison fail instead of crashing the test.
    const auto zelle = [gitter](int z, int s) { return gitter->item(z, s) ? gitter->item(z, s)->text() : QString(); };
    EXPECT_EQ(zelle(4, 0), QStringLiteral("B6       "));
    EXPECT_EQ(zelle(4, 1), QStringLiteral("06.02"));
    // The account columns are padded to nine characters here, not to the five used in the books.
    EXPECT_EQ(zelle(4, 2), QStringLiteral("1000     "));
    EXPECT_EQ(zelle(4, 3), QStringLiteral("8400     "));
    EXPECT_EQ(zelle(4, 4), QStringLiteral("6,50"));
    EXPECT_EQ(zelle(4, 5), text_fest(QStringLiteral("Text 6"), 40));
    EXPECT_EQ(zelle(0, 0), QStringLiteral("B2       "));

    // With the show flag 0 the table stays as it is.
    const auto vorher = LetzteBuchungen;
    // buchen posts without the show flag, so B7 reaches the journal but not the table. That is why
    // it turns up below once the table is loaded from the journal.
    ASSERT_TRUE(
        buchen(QStringLiteral("B7"), QStringLiteral("07.02"), QStringLiteral("1000"), QStringLiteral("8400"), 7));
    EXPECT_EQ(LetzteBuchungen[4].Beleg, vorher[4].Beleg);

    // Loading a year reads the last five bookings of the journal, the newest in row 4.
    LetzteBuchungen = {};
    letzte_buchungen_laden();
    EXPECT_EQ(LetzteBuchungen[0].Beleg, QStringLiteral("B3       "));
    EXPECT_EQ(LetzteBuchungen[4].Beleg, QStringLiteral("B7       "));
    EXPECT_EQ(trimmen(LetzteBuchungen[4].Betrag), QStringLiteral("7,00"));
}

// The grid of the last bookings shows every amount whole, as posted and as loaded again: one
// wider than the 15 characters of its column loses no digit.
TEST_F(Buchen, LetzteBuchungenZeigenJedenBetragGanz) {
    const struct {
        const char* getippt;
        // The first amount has 13 digits, a comma and two decimals, 16 characters in all and so
        // one too many for the column. The second has exactly 15 and the third is short.
        const char* gezeigt;
    } faelle[] = {{"9999999999999.99", "9999999999999,99"}, {"123456789012.34", "123456789012,34"}, {"6.5", "6,50"}};
    QWidget form;
    auto* gitter = new grundlage::Gitter(5, 6, &form);
    gitter->setObjectName(QStringLiteral("gitter(0)"));
    QStringList gezeigt;
    for (const auto& f : faelle) {
        QString s = QStringLiteral("1000"), h = QStringLiteral("8400");
        konto_pruefen(s);
        journalsatz_fuellen_einfach(QStringLiteral("B1"), QStringLiteral("01.02"), s, h, QLatin1String(f.getippt),
                                    QStringLiteral("Text"));
        ASSERT_TRUE(buchung_verbuchen(QStringLiteral("00000"), -1, &form, 0, 1, 0, 8, 4, Journalsatz.Betrag));
        // A posted booking always enters at the bottom, in row 4.
        EXPECT_EQ(gitter->item(4, 4)->text(), QLatin1String(f.gezeigt));
        gezeigt << QLatin1String(f.gezeigt);
    }
    LetzteBuchungen = {};
    letzte_buchungen_laden();
    QStringList geladen;
    // Loading fewer than five bookings fills the table from the top, so the three amounts stand in
    // rows 0 to 2, in the order of posting.
    for (int z = 0; z < 3; ++z) geladen << trimmen(LetzteBuchungen[size_t(z)].Betrag);
    EXPECT_EQ(geladen, gezeigt);
}

// Loading must skip the journal's header without losing a booking that resembles it. B1 has the
// amount 0, so a zero amount cannot serve as the sign of a header.
TEST_F(Buchen, LetzteBuchungenLadenMitWenigerAlsFuenf) {
    // A journal begun with a header record: the header is no booking.
    JournalSatz kopf;
    kopf.Datum = QStringLiteral("01.01");
    kopf.Text1 = QStringLiteral(":angelegt");
    QFile j(pfad(QStringLiteral("FJOURNAL.KON")));
    // Opening with WriteOnly empties the file, which makes the header record 1. Closing it before
    // the first booking puts the header on disk, so that posting appends after it.
    ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    j.write(kopf.satz().daten());
    j.close();
    // Marks two rows beyond the two bookings to come. Loading writes just the rows it has bookings
    // for and leaves the others as they were, so these marks must survive.
    LetzteBuchungen[2].Beleg = QStringLiteral("davor");
    LetzteBuchungen[3].Beleg = QStringLiteral("alt");
    ASSERT_TRUE(
        buchen(QStringLiteral("B1"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 0));
    ASSERT_TRUE(
        buchen(QStringLiteral("B2"), QStringLiteral("02.02"), QStringLiteral("1000"), QStringLiteral("8400"), 2));
    letzte_buchungen_laden();
    EXPECT_EQ(LetzteBuchungen[0].Beleg, QStringLiteral("B1       "));
    EXPECT_EQ(trimmen(LetzteBuchungen[0].Betrag), QString());  // zero shown empty
    EXPECT_EQ(LetzteBuchungen[1].Beleg, QStringLiteral("B2       "));
    EXPECT_EQ(LetzteBuchungen[2].Beleg, QStringLiteral("davor"));
    EXPECT_EQ(LetzteBuchungen[3].Beleg, QStringLiteral("alt"));
    // The bookings after the header are records 2 and 3 of the journal.
    EXPECT_EQ(JournalSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 3))).Beleg,
              QStringLiteral("B2       "));
}

// What shows the balances hears of a posting, with the accounts whose balance changed: a
// single booking at once, a press of the booking window and a bulk run once at their end,
// each account once.
TEST_F(Buchen, BuchenMeldetDieSaldenEinmalJeBuchungDruckUndLauf) {
    // Serves as the context of both connections: once it is destroyed they end, and no later
    // posting can call lambdas that refer to this test's local variables.
    QObject empfaenger;
    int gemeldet = 0;
    QList<QStringList> konten;
    QObject::connect(&benachrichtigung(), &Benachrichtigung::gebucht, &empfaenger, [&gemeldet] { ++gemeldet; });
    QObject::connect(&benachrichtigung(), &Benachrichtigung::gebucht, &empfaenger,
                     [&konten](const QStringList& k) { konten << k; });
    const QString k1000 = QStringLiteral("1000"), k1200 = QStringLiteral("1200"), k8400 = QStringLiteral("8400");
    ASSERT_TRUE(
        buchen(QStringLiteral("E1"), QStringLiteral("01.01"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    EXPECT_EQ(gemeldet, 1);
    // value() gives an empty list if the signal never came, so a missing signal is reported as a
    // failed comparison.
    EXPECT_EQ(konten.value(0), QStringList({k1000, k8400}));

    buchungsabschnitt_beginnen();
    ASSERT_TRUE(
        buchen(QStringLiteral("E2"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    ASSERT_TRUE(
        buchen(QStringLiteral("E2"), QStringLiteral("02.01"), QStringLiteral("1200"), QStringLiteral("8400"), 5));
    EXPECT_EQ(gemeldet, 1);
    EXPECT_TRUE(buchungsabschnitt_beenden());
    EXPECT_EQ(gemeldet, 2);
    // Account 8400 was booked twice and is named once. The list runs by account number, not in the
    // order of posting, which would have been 1000, 8400, 1200.
    EXPECT_EQ(konten.value(1), QStringList({k1000, k1200, k8400}));

    buchungslauf_beginnen();
    ASSERT_TRUE(
        buchen(QStringLiteral("E3"), QStringLiteral("03.01"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    ASSERT_TRUE(
        buchen(QStringLiteral("E4"), QStringLiteral("04.01"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    EXPECT_EQ(gemeldet, 2);
    EXPECT_TRUE(buchungslauf_beenden());
    EXPECT_EQ(gemeldet, 3);
    EXPECT_EQ(konten.value(2), QStringList({k1000, k8400}));

    // A balance posted on its own names its account.
    QString konto = k1200;
    // Puts the account's place into Kontoposition for the next call. It also pads konto to "1200
    // ", while the signal names the account without blanks.
    ASSERT_TRUE(konto_pruefen(konto));
    ASSERT_TRUE(saldo_buchen(7, Kontoposition.Klasse, Kontoposition.Slot, 1));
    EXPECT_EQ(gemeldet, 4);
    EXPECT_EQ(konten.value(3), QStringList({k1200}));
}

// A missing balance file is no error, unlike a locked balance record: the booking goes into the
// journal without a message, and posting does not create the file anew.
TEST_F(Buchen, OhneSaldendateiBleibenDieSaldenUnveraendert) {
    buecherdatei_schliessen(5);
    QFile::remove(pfad(QStringLiteral("FSALDEN.DAT")));
    EXPECT_TRUE(
        buchen(QStringLiteral("RE1"), QStringLiteral("15.03"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("FSALDEN.DAT"))));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), JOURNALSATZ_LAENGE);
}

// A bulk run must leave the same books as single bookings once buchungslauf_beenden has returned
// true, so the files are read after that. The sum is 20 * 1.25 = 25, which binary numbers hold
// exactly, so the bytes can be compared.
TEST_F(Buchen, SammellaufSchreibtAmEndeAufDieFestplatte) {
    buchungslauf_beginnen();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(buchen(QStringLiteral("L%1").arg(i), QStringLiteral("01.04"), QStringLiteral("1000"),
                           QStringLiteral("1200"), 1.25));
    EXPECT_TRUE(buchungslauf_beenden());
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 20 * JOURNALSATZ_LAENGE);
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(1, 2)),
              Bytes(32).f64(8, 25).f64(24, 25).daten());
}

// Two bookings at the booking box's bound keep their cents in the balance file; a booking
// whose totals would pass the limit of the file's 8-byte numbers is refused in words before
// anything is stored, on every road that writes a balance.
TEST_F(Buchen, SaldenBehaltenIhreCentBisZurGrenzeUndDarueberWirdNichtGebucht) {
    const auto saldo = [&](int klasse, int slot) {
        return SaldoSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(klasse, slot))));
    };
    ASSERT_TRUE(buchen(QStringLiteral("G1"), QStringLiteral("01.01"), QStringLiteral("1000"), QStringLiteral("8400"),
                       9999999999999.99));
    ASSERT_TRUE(buchen(QStringLiteral("G2"), QStringLiteral("01.01"), QStringLiteral("1000"), QStringLiteral("8400"),
                       9999999999999.99));
    // Compares the amounts as text with two decimals, which shows whether the cents survived the
    // way through the file: 2 * 9999999999999.99 = 19999999999999.98.
    EXPECT_EQ(festkomma_text(saldo(1, 0).SummeSoll, 2), QStringLiteral("19999999999999.98"));
    EXPECT_EQ(festkomma_text(saldo(1, 0).SaldoSoll, 2), QStringLiteral("19999999999999.98"));
    EXPECT_EQ(festkomma_text(saldo(8, 4).SummeHaben, 2), QStringLiteral("19999999999999.98"));
    // Up to the limit itself it is booked.
    ASSERT_TRUE(buchen(QStringLiteral("G3"), QStringLiteral("01.01"), QStringLiteral("1200"), QStringLiteral("8400"),
                       (Geld::aus_cent(GELD_HOECHSTENS_CENT) - Geld::aus_wert(19999999999999.98)).wert()));
    // The third amount is worked out in whole cents with Geld, so that account 8400 lands exactly
    // on the limit. From here on a single cent more in its Haben must be refused. The limit named
    // in the message, 35184372088831.99, lies one cent below 2^45, where neighbouring 8-byte
    // numbers are 1/256 apart.
    EXPECT_EQ(saldo(8, 4).SummeHaben, Geld::aus_cent(GELD_HOECHSTENS_CENT).wert());

    const QStringList dateien = {QStringLiteral("FJOURNAL.KON"), QStringLiteral("F1000.KON"),
                                 QStringLiteral("F1200.KON"), QStringLiteral("F8400.KON"),
                                 QStringLiteral("FSALDEN.DAT")};
    // Reads the files a booking between these accounts could change, so that a refusal can be
    // checked byte for byte.
    const auto stand = [&] {
        QList<QByteArray> s;
        for (const QString& d : dateien) s << inhalt(d);
        return s;
    };
    const struct {
        const char* weg;
        // w.buchen() runs the row's lambda, while buchen(...) inside the lambdas is the posting
        // function itself.
        std::function<bool()> buchen;
    } wege[] = {
        {"einzeln",
         [&] {
             return buchen(QStringLiteral("X"), QStringLiteral("02.01"), QStringLiteral("1200"), QStringLiteral("8400"),
                           0.01);
         }},
        {"im Sammellauf",
         [&] {
             buchungslauf_beginnen();
             const bool ok = buchen(QStringLiteral("X"), QStringLiteral("02.01"), QStringLiteral("1200"),
                                    QStringLiteral("8400"), 0.01);
             // The run is ended first and ok is tested second. The other way round, a refused
             // booking would skip buchungslauf_beenden and leave the run open for the rows that
             // follow.
             return buchungslauf_beenden() && ok;
         }},
        {"zweite Zeile eines Drucks",
         [&] {
             buchungsabschnitt_beginnen();
             const bool erste = buchen(QStringLiteral("X"), QStringLiteral("02.01"), QStringLiteral("1000"),
                                       QStringLiteral("1200"), 5);
             const bool zweite = buchen(QStringLiteral("X"), QStringLiteral("02.01"), QStringLiteral("1200"),
                                        QStringLiteral("8400"), 0.01);
             // The first line of this press would be fine on its own, but the second takes 8400
             // over the limit. The unchanged files prove that the first line is not written
             // either. As above, the press is ended before the results are looked at.
             return buchungsabschnitt_beenden() && erste && zweite;
         }},
        {"Sollseite",
         [&] {
             // Account 1000 already has 19999999999999.98 in Soll, so this amount would bring it
             // to 39999999999999.98. Account 1200 would have just 20000000000000 in Haben, below
             // the limit, so it is the Soll side that must cause the refusal.
             return buchen(QStringLiteral("X"), QStringLiteral("02.01"), QStringLiteral("1000"), QStringLiteral("1200"),
                           20000000000000.0);
         }},
    };
    for (const auto& w : wege) {
        SCOPED_TRACE(w.weg);
        meldungen_.leeren();
        const QList<QByteArray> vorher = stand();
        EXPECT_FALSE(w.buchen());
        EXPECT_EQ(stand(), vorher);
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("35.184.372.088.831,99")))
            << meldungen_.meldungen()[0].text.toStdString();
    }
}
