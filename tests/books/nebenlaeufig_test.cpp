// Two programs posting into one year at the same time lose no booking.
#include "jahrtest.h"

#include "books/salden.h"
#include "foundation/mandantenkontext.h"
#include "platform/laufzeit.h"

#include <QHash>
#include <QProcess>

namespace {

const char* const NEBENLAEUFIG_KONTEN[] = {"1000", "1200", "1400", "8400"};
// 400 is 25 full rounds of the 16-step account pattern in the child task, so each account is
// debited 100 times and credited 100 times per process.
constexpr int BUCHUNGEN_JE_PROZESS = 400;

}  // namespace

// Arguments: the client folder's base path, the document prefix, the number of bookings.
KINDAUFGABE(buchen_im_jahr) {
    if (!jahr_im_kindprozess_oeffnen(argumente.value(0))) return 10;
    const QString praefix = argumente.value(1);
    // A missing or unreadable count becomes 0, which posts nothing and can still exit with 0.
    const int anzahl = argumente.value(2).toInt();
    buchungslauf_beginnen();
    for (int n = 0; n < anzahl; ++n) {
        QString soll = QString::fromLatin1(NEBENLAEUFIG_KONTEN[n % 4]);
        // The credit account moves one place further every four bookings, so the pairs vary. For n
        // = 4 the debit index is 0 and the credit index (4 + 1 + 1) % 4 = 2. For n = 12 to 15 the
        // formula would hit the debit account itself, so (n + 2) % 4 is taken instead; n = 12
        // gives 0 against 2.
        QString haben =
            QString::fromLatin1(NEBENLAEUFIG_KONTEN[(n + 1 + n / 4) % 4 == n % 4 ? (n + 2) % 4 : (n + 1 + n / 4) % 4]);
        if (!konto_pruefen(soll)) return 11;
        // Copied because the check of the credit account reuses the global Kontoposition.
        const KontopositionSatz ps = Kontoposition;
        if (!konto_pruefen(haben)) return 12;
        const KontopositionSatz ph = Kontoposition;
        // The amount differs for each n: n = 7 gives 8.07 and n = 399 gives 400.99. Padding to two
        // digits keeps 7 from becoming .7.
        journalsatz_fuellen_einfach(praefix + QString::number(n), QStringLiteral("01.06"), soll, haben,
                                    QStringLiteral("%1.%2").arg(n + 1).arg(n % 100, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("parallel"));
        if (!buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                               Journalsatz.Betrag))
            return 13;
    }
    return buchungslauf_beenden() ? 0 : 14;
}

class Nebenlaeufig : public JahrTest {};

TEST_F(Nebenlaeufig, ZweiProzesseBuchenOhneVerlust) {
    konto_eintragen(1, 0, QStringLiteral("1000"));
    konto_eintragen(1, 2, QStringLiteral("1200"));
    konto_eintragen(1, 4, QStringLiteral("1400"));
    konto_eintragen(8, 4, QStringLiteral("8400"));
    jahr_anlegen();

    // Both children are started before either is waited for, so that their runs can overlap. The
    // prefixes A and B keep their document numbers apart.
    QProcess a, b;
    const QString n = QString::number(BUCHUNGEN_JE_PROZESS);
    a.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("buchen_im_jahr"), programmordner(),
                                  QStringLiteral("A"), n});
    b.start(testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("buchen_im_jahr"), programmordner(),
                                  QStringLiteral("B"), n});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    // Every booking is in the journal once, and its record numbers point at its records.
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(journal.size(), 2 * BUCHUNGEN_JE_PROZESS * JOURNALSATZ_LAENGE);
    // 800 records with 800 different document numbers mean that none is missing or doubled.
    QHash<QString, int> belege;
    QHash<QString, int> verweise;
    for (int i = 0; i < 2 * BUCHUNGEN_JE_PROZESS; ++i) {
        const JournalSatz j = JournalSatz::aus_satz(Satz(journal.mid(i * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
        ++belege[trimmen(j.Beleg)];
        const KontenblattSatz s =
            KontenblattSatz::aus_satz(Satz(satz_bytes(QStringLiteral("F") + trimmen(j.Soll) + QStringLiteral(".KON"),
                                                      KONTENBLATTSATZ_LAENGE, static_cast<int>(j.SollSatznummer))));
        const KontenblattSatz h =
            KontenblattSatz::aus_satz(Satz(satz_bytes(QStringLiteral("F") + trimmen(j.Haben) + QStringLiteral(".KON"),
                                                      KONTENBLATTSATZ_LAENGE, static_cast<int>(j.HabenSatznummer))));
        ASSERT_EQ(s.Beleg, j.Beleg);
        ASSERT_EQ(s.Sollbetrag, j.Betrag);
        ASSERT_EQ(s.Gegenkonto, j.Haben);
        ASSERT_EQ(h.Beleg, j.Beleg);
        ASSERT_EQ(h.Habenbetrag, j.Betrag);
        ++verweise[trimmen(j.Soll)];
        ++verweise[trimmen(j.Haben)];
    }
    EXPECT_EQ(belege.size(), 2 * BUCHUNGEN_JE_PROZESS);
    // Each account file holds one record more than the journal's references to it, here 1 + 400.
    for (const char* k : NEBENLAEUFIG_KONTEN)
        EXPECT_EQ(inhalt(QStringLiteral("F%1.KON").arg(QLatin1String(k))).size(),
                  (1 + verweise.value(QLatin1String(k))) * KONTENBLATTSATZ_LAENGE)
            << k;

    // The totals both programs built are those of the account files, and the books balance.
    const QByteArray gebucht = inhalt(QStringLiteral("FSALDEN.DAT"));
    ASSERT_TRUE(salden_aufbauen());
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), gebucht);
    double soll = 0, haben = 0;
    for (int r = 0; r < KONTENZELLEN; ++r) {
        const SaldoSatz z = SaldoSatz::aus_satz(Satz(gebucht.mid(r * 32, 32)));
        soll += z.SummeSoll;
        haben += z.SummeHaben;
    }
    // Without this, totals that are all zero would pass as balanced.
    EXPECT_GT(soll, 0);
    EXPECT_NEAR(soll, haben, 1e-6);
}
