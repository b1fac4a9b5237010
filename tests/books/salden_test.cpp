// Account totals and the balance file: the rebuild gives the bytes posting built.
#include "jahrtest.h"

#include "books/salden.h"
#include "foundation/formate.h"
#include "foundation/meldungen.h"
#include "foundation/windows/gitter.h"
#include "platform/laufzeit.h"

#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QWidget>

// Checks that balance totals come out the same whether they grow booking by booking or are summed
// again from the account files. The fixture lays out a year with 40 accounts; the tests post
// through the program's own routines or append raw records to account files, then compare the
// bytes of FSALDEN.DAT, the global results of kontosummen_berechnen() or the cells of a balance
// list. These tests share the global chart, totals and year files, so the order of calls matters:
// a booking run has to be ended, and a file closed, before its bytes are read back.
class Salden : public JahrTest {
protected:
    // Account i goes to class i % 10, slot 3 + i * 7, under number 1000 + i * 10; i = 1 is class
    // 1, slot 10, number 1010. The highest slot is 3 + 39 * 7 = 276, within the 331 slots of a
    // class. The chart is filled before jahr_anlegen(), and the messages are emptied last so that
    // a test counts just its own.
    void SetUp() override {
        JahrTest::SetUp();
        for (int i = 0; i < 40; ++i) konto_eintragen(i % 10, 3 + i * 7, QStringLiteral("%1").arg(1000 + i * 10));
        jahr_anlegen();
        meldungen_.leeren();
    }
    // Has to follow the numbering in SetUp(), or the tests would post to accounts the chart does
    // not hold.
    QString konto(int i) const { return QStringLiteral("%1").arg(1000 + i * 10); }
    // Appends raw bookings to an account file.
    void kontenblatt_mit(const QString& nummer, const QList<std::tuple<const char*, double, double>>& buchungen) {
        // The name is built from the bare number, so nummer is passed without padding blanks. f
        // closes when it goes out of scope, which puts the records on disk before the caller sums
        // them.
        QFile f(pfad(QStringLiteral("F") + nummer + QStringLiteral(".KON")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        // A record carries just the three fields summing needs: the date at byte 22, Soll at 32
        // and Haben at 40.
        for (const auto& [datum, soll, haben] : buchungen)
            f.write(Bytes(KONTENBLATTSATZ_LAENGE).text(22, 5, datum).f64(32, soll).f64(40, haben).daten());
    }
};

TEST_F(Salden, NeuaufbauNachTausendenZufallsbuchungenGibtDieselbenBytes) {
    // The fixed seed yields the same 3000 bookings in each run, so a failure can be repeated.
    QRandomGenerator zufall(20241213);
    buchungslauf_beginnen();
    for (int n = 0; n < 3000; ++n) {
        const int s = zufall.bounded(40);
        int h = zufall.bounded(40);
        // Keeps the two sides on different accounts; 39 against 39 wraps round to 0.
        if (h == s) h = (h + 1) % 40;
        // Amounts in cents, some negative, some zero, some large.
        const qint64 cent = n % 50 == 0 ? 0 : zufall.bounded(-20000, 20000000);
        // bounded() excludes its upper limit, so days run from 01 to 28 and months from 01 to 12.
        // Each pair is a real date, and the zero padding keeps the text at the five characters of
        // the date field.
        const QString datum = QStringLiteral("%1.%2")
                                  .arg(zufall.bounded(1, 29), 2, 10, QLatin1Char('0'))
                                  .arg(zufall.bounded(1, 13), 2, 10, QLatin1Char('0'));
        if (n % 97 == 0) {
            // A split line against the placeholder: only the Soll side has totals.
            QString sk = konto(s);
            // konto_pruefen() leaves the cell it found in the global Kontoposition, so it has to
            // run before the copy is taken. The class and slot in that copy go to the Soll side of
            // buchung_verbuchen(); the Haben side gets -1, -1 because the placeholder has no cell.
            konto_pruefen(sk);
            const KontopositionSatz p = Kontoposition;
            journalsatz_fuellen(0, 0, QStringLiteral("S%1").arg(n), datum, sk, QStringLiteral("-DoB-"),
                                zahl_text(cent / 100.0), QStringLiteral("Split"), {}, {}, -1, 0, 0, 0, 0, 0, 0, {}, {});
            // Takes the amount from the global Journalsatz, which journalsatz_fuellen() has to
            // have filled first.
            ASSERT_TRUE(buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, -1, p.Klasse, p.Slot, -1, -1,
                                          Journalsatz.Betrag));
        } else {
            ASSERT_TRUE(buchen(QStringLiteral("Z%1").arg(n), datum, konto(s), konto(h), cent / 100.0));
        }
    }
    ASSERT_TRUE(buchungslauf_beenden());
    // These bytes, written by posting, are the reference for both rebuilds below.
    const QByteArray gebucht = inhalt(QStringLiteral("FSALDEN.DAT"));
    ASSERT_EQ(gebucht.size(), SALDENDATEI_LAENGE);
    // Without this check, a posting that stored nothing and a rebuild that summed nothing would
    // agree on a file of zeros.
    ASSERT_NE(gebucht, QByteArray(SALDENDATEI_LAENGE, '\0'));

    // Rebuilt from zero bytes, then from a scrambled file: the same bytes both times.
    QFile f(pfad(QStringLiteral("FSALDEN.DAT")));
    // An empty file has the wrong length, which is what makes saldendatei_pruefen() rebuild it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    saldendatei_pruefen();
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), gebucht);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(SALDENDATEI_LAENGE, '\x55'));
    f.close();
    // The scrambled file has the right length, so saldendatei_pruefen() would leave it alone; the
    // rebuild is called directly.
    ASSERT_TRUE(salden_aufbauen());
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), gebucht);
    EXPECT_FALSE(warten_aktiv());

    // The books balance: Soll totals equal Haben totals over all accounts but the split lines' sides.
    double soll = 0, haben = 0;
    // r counts from 0 and covers all 32-byte records of the file, used cells and free ones alike.
    for (int r = 0; r < KONTENZELLEN; ++r) {
        const SaldoSatz z = SaldoSatz::aus_satz(Satz(gebucht.mid(r * 32, 32)));
        soll += z.SummeSoll;
        haben += z.SummeHaben;
    }
    double split = 0;
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(journal.size(), 3000 * JOURNALSATZ_LAENGE);
    // Each pass of the posting loop wrote one journal record, so booking n lies at n *
    // JOURNALSATZ_LAENGE. The step of 97 picks the same n as the split branch: 0, 97 and so on up
    // to 2910, 31 records.
    for (int n = 0; n < 3000; n += 97)
        split += JournalSatz::aus_satz(Satz(journal.mid(n * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE))).Betrag;
    // The split amounts entered Soll without a Haben side and are taken off first. The tolerance
    // absorbs the rounding that builds up when thousands of doubles are added.
    EXPECT_NEAR(soll - split, haben, 1e-4);
}

TEST_F(Salden, SaldendateiRichtigerLaengeBleibtUnangetastet) {
    QFile f(pfad(QStringLiteral("FSALDEN.DAT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(SALDENDATEI_LAENGE, '\x01'));
    f.close();
    saldendatei_pruefen();
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), QByteArray(SALDENDATEI_LAENGE, '\x01'));
    // One byte too many is enough for a rebuild. No bookings exist here, so the rebuilt totals are
    // all zero.
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("x");
    f.close();
    saldendatei_pruefen();
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")).left(SALDENDATEI_LAENGE), QByteArray(SALDENDATEI_LAENGE, '\0'));
}

// The key is month * 31 + day, which sorts dates by month and then by day: 31.12 gives 12 * 31 +
// 31 = 403, and " 1. 2" gives 2 * 31 + 1 = 63. Blanks in place of leading zeros are accepted. For
// text that is no date just the return value is checked.
TEST_F(Salden, Datumsschluessel) {
    const struct {
        const char* datum;
        bool ok;
        int schluessel;
    } faelle[] = {{"31.12", true, 403}, {"01.01", true, 32}, {" 1. 2", true, 63}, {"ab.cd", false, 0}, {"", false, 0}};
    for (const auto& f : faelle) {
        int k = 0;
        EXPECT_EQ(datumsschluessel(QString::fromLatin1(f.datum), k), f.ok) << f.datum;
        if (f.ok) {
            EXPECT_EQ(k, f.schluessel) << f.datum;
        }
    }
}

TEST_F(Salden, KontosummenAufDenCentUndNachMonaten) {
    // Cent step: 1.006 becomes 1.01, 1.004 1.00, -1.006 -1.01, -1.004 -1.00.
    const struct {
        double betrag;
        double summe;
    } faelle[] = {{1.006, 1.01}, {1.004, 1.00}, {-1.006, -1.01}, {-1.004, -1.00}};
    for (const auto& f : faelle) {
        // kontenblatt_mit() appends, so the file of the case before has to go or its amount would
        // be added.
        QFile::remove(pfad(QStringLiteral("F1000.KON")));
        kontenblatt_mit(QStringLiteral("1000"), {{"05.05", f.betrag, 0}});
        kontosummen_berechnen(0, QStringLiteral("1000 "), 0, 0, 0, 0, 31, 13);
        EXPECT_EQ(Kontosummen[0], f.summe) << f.betrag;
        EXPECT_EQ(Laufsaldo, f.summe) << f.betrag;
    }

    QFile::remove(pfad(QStringLiteral("F1010.KON")));
    kontenblatt_mit(QStringLiteral("1010"), {{"01.01", 0, 0},  // the header: its amounts are 0
                                             {"15.01", 10, 0},
                                             {"xx.yy", 5, 0},  // no date: counts as the date before
                                             {"28.02", 0, 3},
                                             {"31.12", 2, 0}});
    // Set beforehand to show that summing clears the month's Werte but leaves its Datum.
    Monatssummen[1].Datum = QStringLiteral("31.01.2024");
    kontosummen_berechnen(0, QStringLiteral("1010"), 0, 0, 0, 0, 31, 13);
    // Soll is 10 + 5 + 2 = 17 and Haben 3, which leaves a running balance of 14. The undated 5
    // follows 15.01, so January holds 15. Werte[2] is the Soll side of a month and Werte[3] the
    // Haben side.
    EXPECT_EQ(Kontosummen[0], 17);
    EXPECT_EQ(Kontosummen[1], 3);
    EXPECT_EQ(Laufsaldo, 14);
    EXPECT_EQ(Monatssummen[1].Werte[2], 15);
    EXPECT_EQ(Monatssummen[2].Werte[3], 3);
    EXPECT_EQ(Monatssummen[12].Werte[2], 2);
    EXPECT_EQ(Monatssummen[1].Datum, QStringLiteral("31.01.2024"));
    // Only February.
    kontosummen_berechnen(0, QStringLiteral("1010"), 0, 0, 1, 2, 31, 2);
    // The range 1, 2 to 31, 2 is day and month from, day and month to. The 3 of 28.02 remains, and
    // January, which held 15 after the previous call, is back at 0.
    EXPECT_EQ(Kontosummen[0], 0);
    EXPECT_EQ(Kontosummen[1], 3);
    EXPECT_EQ(Monatssummen[1].Werte[2], 0);
    // A missing account file gives totals of 0 and no message.
    kontosummen_berechnen(0, QStringLiteral("7777"), 0, 0, 0, 0, 31, 13);
    EXPECT_EQ(Kontosummen[0], 0);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("F7777.KON"))));
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());

    // Summing a cell with the store flag -1 writes nothing: a balance record is written by
    // posting and by the rebuild of the whole file alone.
    const QByteArray vorher = satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(1, 10));
    kontosummen_berechnen(-1, QString(), 3 + 1 * 7, 1, 0, 0, 31, 13);
    EXPECT_EQ(Kontosummen[0], 17);
    EXPECT_EQ(satz_bytes(QStringLiteral("FSALDEN.DAT"), 32, zellensatz(1, 10)), vorher);
}

TEST_F(Salden, SaldenlisteFuellen) {
    QWidget form;
    // The list routine is handed just the form, so grid and labels carry the object names it looks
    // for. The form is their parent and deletes them.
    auto* gitter = new grundlage::Gitter(332, 6, &form);
    gitter->setObjectName(QStringLiteral("Gitter(0)"));
    QLabel* labels[4];
    const char* namen[4] = {"Bezeichnung1", "Bezeichnung8", "Bezeichnung9", "Bezeichnung10"};
    for (int i = 0; i < 4; ++i) {
        labels[i] = new QLabel(&form);
        labels[i]->setObjectName(QLatin1String(namen[i]));
    }
    ASSERT_TRUE(buchen(QStringLiteral("A"), QStringLiteral("01.03"), konto(0), konto(10), 100));  // both class 0
    ASSERT_TRUE(buchen(QStringLiteral("B"), QStringLiteral("01.03"), konto(1), konto(0), 30));    // class 1 -> class 0
    const QString null = betrag_formatieren(0.0, 0, -1, -1, 2);  // the display form of a zero amount
    // Class 12 does not exist; the reference parameter comes back as 0, the class that is then
    // listed.
    int16_t klasse = 12;
    saldenliste_fuellen(klasse, &form);
    EXPECT_EQ(klasse, 0);
    // A cell without an item reads as an empty text, so both kinds of empty cell compare alike.
    const auto zelle = [gitter](int z, int s) { return gitter->item(z, s) ? gitter->item(z, s)->text() : QString(); };
    // Row 4 belongs to slot 3: a slot's row is its number plus 1.
    EXPECT_EQ(zelle(4, 0), QStringLiteral("1000 "));
    EXPECT_EQ(zelle(4, 2), QStringLiteral("100,00"));
    EXPECT_EQ(zelle(4, 3), QStringLiteral("30,00"));
    EXPECT_EQ(zelle(4, 4), QStringLiteral("70,00"));
    EXPECT_EQ(zelle(4, 5), QString());           // zero: empty cell
    EXPECT_EQ(trimmen(zelle(1, 0)), QString());  // free cell
    EXPECT_EQ(zelle(1, 2), QString());
    // Class 0 has 100 Soll, and 30 + 100 = 130 Haben from accounts 1000 and 1100. The surplus of
    // 30 is on the Haben side, so the Soll difference shows zero.
    EXPECT_EQ(labels[0]->text(), QStringLiteral("100,00"));
    EXPECT_EQ(labels[1]->text(), QStringLiteral("130,00"));
    EXPECT_EQ(labels[2]->text(), null);
    EXPECT_EQ(labels[3]->text(), QStringLiteral("30,00"));
    // Class 1 holds 30 Soll; equal totals show 0 in both difference labels.
    ASSERT_TRUE(buchen(QStringLiteral("C"), QStringLiteral("01.03"), konto(0), konto(1), 30));
    klasse = 1;
    saldenliste_fuellen(klasse, &form);
    EXPECT_EQ(labels[2]->text(), null);
    EXPECT_EQ(labels[3]->text(), null);
}

// An account file whose last record was cut in the middle is damaged: the balance rebuild
// names it, writes nothing, and the balance file stays as it was; cut back to whole records
// the rebuild counts it.
TEST_F(Salden, EineZerrisseneKontodateiBautKeineSaldenAuf) {
    kontenblatt_mit(konto(3), {{"05.05", 250, 0}});
    ASSERT_TRUE(salden_aufbauen());
    const QByteArray ganz = inhalt(QStringLiteral("FSALDEN.DAT"));
    kontenblatt_mit(konto(3), {{"06.05", 1000, 0}});
    QFile f(pfad(QStringLiteral("F") + konto(3) + QStringLiteral(".KON")));
    const qint64 laenge = f.size();
    // Cuts the second booking in half, so the file no longer ends on a record boundary.
    ASSERT_TRUE(f.resize(laenge - KONTENBLATTSATZ_LAENGE / 2));
    meldungen_.leeren();
    EXPECT_FALSE(salden_aufbauen());
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(
        meldungen_.meldungen()[0].text.contains(QStringLiteral("F") + konto(3) + QStringLiteral(".KON ist beschädigt")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), ganz);
    // Summing the one account refuses as well, and gives 0 rather than the 250 of the intact
    // record.
    EXPECT_FALSE(kontosummen_berechnen(0, konto(3), 0, 0, 0, 0, 31, 13));
    EXPECT_EQ(Kontosummen[0], 0);
    // laenge was taken before the first cut, so this removes the second booking entirely and
    // leaves the state that ganz was built from.
    ASSERT_TRUE(f.resize(laenge - KONTENBLATTSATZ_LAENGE));
    meldungen_.leeren();
    ASSERT_TRUE(salden_aufbauen());
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), ganz);
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}
