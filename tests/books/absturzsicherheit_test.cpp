// Posting that fails or is killed in the middle: a failed write takes the booking back,
// a kill leaves a marker that the next opener repairs, and a bulk run holds the books.
#include "frueheretreiber.h"
#include "jahrtest.h"

#include "books/buchungsprotokoll.h"
#include "books/buchungsspeicher.h"
#include "books/hintergrundsicherung.h"
#include "books/laufmarke.h"
#include "books/salden.h"
#include "foundation/mandantenkontext.h"
#include "platform/inidatei.h"
#include "platform/laufzeit.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const ABSTURZ_KONTEN[] = {"1000", "1200", "1400", "8400"};

bool kind_buchen(const QString& beleg, int n) {
    QString soll = QString::fromLatin1(ABSTURZ_KONTEN[n % 4]);
    QString haben = QString::fromLatin1(ABSTURZ_KONTEN[(n + 1 + (n / 4) % 3) % 4]);
    if (!konto_pruefen(soll)) return false;
    const KontopositionSatz ps = Kontoposition;
    if (!konto_pruefen(haben)) return false;
    const KontopositionSatz ph = Kontoposition;
    journalsatz_fuellen_einfach(beleg, QStringLiteral("%1.06").arg(n % 28 + 1, 2, 10, QLatin1Char('0')), soll, haben,
                                QStringLiteral("%1.%2").arg(n + 1).arg(n % 100, 2, 10, QLatin1Char('0')),
                                QStringLiteral("Lauf"));
    return buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, 0, ps.Klasse, ps.Slot, ph.Klasse, ph.Slot,
                             Journalsatz.Betrag);
}

}  // namespace

// Posts in a child of this process (forked: a process start per round would take longer
// than the rounds) until the write hook kills it; the child writes "OK <document>" into the
// pipe for every booking it acknowledged: each single booking, the 30 bookings of a bulk
// run at its end. Returns what the child wrote; getoetet when SIGKILL ended it.
QByteArray buchen_bis_zum_abbruch(bool lauf, int64_t schreibvorgaenge, const QString& praefix, bool& getoetet) {
    int rohr[2];
    if (::pipe(rohr) != 0) return {};
    // No flush of this process in the background may be under way in the child.
    buchungsspeicher_schliessen();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rohr[0]);
        // The parent's open files are the parent's: locks on them would outlive this child. The
        // chart is the parent's, as loaded.
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        if (!saldendatei_oeffnen()) ::_exit(10);
        satzdatei_testfehler_setzen(schreibvorgaenge, -1);
        if (lauf) buchungslauf_beginnen();
        QByteArray gebucht;
        for (int n = 0; n < (lauf ? 30 : 100000); ++n) {
            const QString beleg = praefix + QString::number(n);
            if (!kind_buchen(beleg, n)) ::_exit(11);
            const QByteArray zeile = "OK " + beleg.toLatin1() + '\n';
            if (lauf)
                gebucht += zeile;
            else if (::write(rohr[1], zeile.constData(), size_t(zeile.size())) < 0)
                ::_exit(12);
        }
        if (lauf && buchungslauf_beenden() && ::write(rohr[1], gebucht.constData(), size_t(gebucht.size())) < 0)
            ::_exit(12);
        ::_exit(0);
    }
    ::close(rohr[1]);
    QByteArray ausgabe;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        ausgabe.append(puffer, n);
    }
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    getoetet = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return ausgabe;
}

// Arguments: base path, the number of bookings before and after the pause. A bulk run
// that holds the books in the middle: prints "LAEUFT" there and goes on at a line on its input.
KINDAUFGABE(sammellauf_mit_pause) {
    if (!jahr_im_kindprozess_oeffnen(argumente.value(0))) return 10;
    const int anzahl = argumente.value(1).toInt();
    buchungslauf_beginnen();
    for (int n = 0; n < 2 * anzahl; ++n) {
        if (n == anzahl) melden_und_warten("LAEUFT");
        if (!kind_buchen(QStringLiteral("L%1").arg(n), n)) return 11;
    }
    return buchungslauf_beenden() ? 0 : 12;
}

// Arguments: a file. Holds a lock of the whole file until it is let go or ended; prints
// "GESPERRT".
KINDAUFGABE(datei_sperren) {
    Satzdatei d;
    d.oeffnen(argumente.value(0), 1, false);
    d.sperren();
    melden_und_warten("GESPERRT");
    return 0;
}

class Absturzsicherheit : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        konto_eintragen(1, 0, QStringLiteral("1000"));
        konto_eintragen(1, 2, QStringLiteral("1200"));
        konto_eintragen(1, 4, QStringLiteral("1400"));
        konto_eintragen(8, 4, QStringLiteral("8400"));
        jahr_anlegen();
        meldungen_.leeren();
    }
    void TearDown() override {
        satzdatei_testfehler_setzen(-1, 0);
        buchungsprotokoll_anhalten(false);
        JahrTest::TearDown();
    }

    static constexpr const char* BUECHERDATEIEN[] = {"FJOURNAL.KON", "F1000.KON", "F1200.KON",
                                                     "F1400.KON",    "F8400.KON", "FSALDEN.DAT"};
    QByteArray buecher() const {
        QByteArray alle;
        for (const char* n : BUECHERDATEIEN) alle += QByteArray(n) + ':' + inhalt(QLatin1String(n)) + '\n';
        return alle;
    }
    // The books files one by one, to put them back as a disk that lost later writes has them.
    QHash<QString, QByteArray> buecherdateien() const {
        QHash<QString, QByteArray> dateien;
        for (const char* n : BUECHERDATEIEN) dateien.insert(QLatin1String(n), inhalt(QLatin1String(n)));
        return dateien;
    }
    void buecherdateien_zurueckschreiben(const QHash<QString, QByteArray>& dateien) {
        for (auto it = dateien.cbegin(); it != dateien.cend(); ++it) {
            QFile f(pfad(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(it.value()), it.value().size());
        }
    }

    // Every file under the program folder (the client's, the year's and beside them) with
    // its bytes.
    QMap<QString, QByteArray> alle_dateien() const {
        QMap<QString, QByteArray> dateien;
        QDirIterator it(programmordner(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            dateien.insert(p, datei_lesen(p));
        }
        return dateien;
    }

    // The length of every file under the program folder.
    QMap<QString, qint64> alle_laengen() const {
        QMap<QString, qint64> laengen;
        QDirIterator it(programmordner(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            laengen.insert(it.filePath(), it.fileInfo().size());
        }
        return laengen;
    }

    void lau_schreiben(const QByteArray& bytes) {
        QFile f(pfad(QStringLiteral("FBUCHEN.LAU")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // The check sum of the journal's record nr as the anchors hold it.
    uint64_t journalanker(int nr) const {
        return pruefsumme(inhalt(QStringLiteral("FJOURNAL.KON")).constData() + (nr - 1) * JOURNALSATZ_LAENGE,
                          JOURNALSATZ_LAENGE);
    }

    // The marker file is refused as it stands: one message that names it and says what to
    // do, nothing changed anywhere, and a posting refused with the same words.
    void abgelehnt_pruefen(const QByteArray& lau, const QString& grund,
                           const QString& rat = QStringLiteral("löschen Sie danach die Datei FBUCHEN.LAU")) {
        const QMap<QString, QByteArray> vorher = alle_dateien();
        const QMap<QString, qint64> laengen = alle_laengen();
        meldungen_.leeren();
        buchungen_pruefen();
        // The lengths first: a file written far past its end is not read whole.
        ASSERT_EQ(alle_laengen(), laengen);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const QString text = meldungen_.meldungen()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Die Datei ") + pfad(QStringLiteral("FBUCHEN.LAU"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(grund)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("an den Büchern wurde nichts geändert"))) << text.toStdString();
        EXPECT_TRUE(text.contains(rat)) << text.toStdString();
        EXPECT_EQ(alle_dateien(), vorher);
        EXPECT_EQ(inhalt(QStringLiteral("FBUCHEN.LAU")), lau);

        meldungen_.leeren();
        EXPECT_FALSE(
            buchen(QStringLiteral("Z"), QStringLiteral("05.02"), QStringLiteral("1000"), QStringLiteral("8400"), 1));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(grund)) << meldungen_.meldungen()[0].text.toStdString();
        EXPECT_EQ(alle_dateien(), vorher);
    }

    QProcess* kind(const QStringList& argumente) {
        auto* p = new QProcess;
        p->start(testprogramm_pfad(), QStringList{QStringLiteral("--kindprozess")} + argumente);
        return p;
    }

    // The balance file balances: the Soll totals of all accounts equal their Haben totals.
    void salden_ausgeglichen() const {
        double soll = 0, haben = 0;
        const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
        for (int r = 0; r < KONTENZELLEN; ++r) {
            const SaldoSatz z = SaldoSatz::aus_satz(Satz(salden.mid(r * SALDOSATZ_LAENGE, SALDOSATZ_LAENGE)));
            soll += z.SummeSoll;
            haben += z.SummeHaben;
        }
        EXPECT_NEAR(soll, haben, 1e-6);
    }

    // The books are whole: every account-file record after the header is the record of
    // exactly one journal booking, the balances are those of a rebuild, debits equal credits,
    // and no marker or log entry is left.
    void buecher_pruefen(const QSet<QString>& quittiert) {
        const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
        ASSERT_EQ(journal.size() % JOURNALSATZ_LAENGE, 0);
        QHash<QString, QSet<int>> verweise;
        QSet<QString> belege;
        for (int i = 0; i < journal.size() / JOURNALSATZ_LAENGE; ++i) {
            const JournalSatz j = JournalSatz::aus_satz(Satz(journal.mid(i * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
            belege.insert(trimmen(j.Beleg));
            for (int seite = 0; seite < 2; ++seite) {
                const QString konto = trimmen(seite == 0 ? j.Soll : j.Haben);
                const int nr = int(seite == 0 ? j.SollSatznummer : j.HabenSatznummer);
                ASSERT_FALSE(verweise[konto].contains(nr)) << konto.toStdString() << " " << nr;
                verweise[konto].insert(nr);
                const KontenblattSatz k = KontenblattSatz::aus_satz(
                    Satz(satz_bytes(QStringLiteral("F") + konto + QStringLiteral(".KON"), KONTENBLATTSATZ_LAENGE, nr)));
                ASSERT_EQ(k.Beleg, j.Beleg);
                ASSERT_EQ(seite == 0 ? k.Sollbetrag : k.Habenbetrag, j.Betrag);
            }
        }
        for (const QString& b : quittiert) ASSERT_TRUE(belege.contains(b)) << "lost: " << b.toStdString();
        for (const char* k : ABSTURZ_KONTEN) {
            const QByteArray blatt = inhalt(QStringLiteral("F%1.KON").arg(QLatin1String(k)));
            ASSERT_EQ(blatt.size(), (1 + verweise.value(QLatin1String(k)).size()) * KONTENBLATTSATZ_LAENGE) << k;
        }
        const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
        salden_ausgeglichen();
        ASSERT_TRUE(salden_aufbauen());
        EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden);
        EXPECT_FALSE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVO"));
    }
};

TEST_F(Absturzsicherheit, FehlgeschlagenesSchreibenNimmtDieBuchungZurueck) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    // Every write of a booking fails once in turn (its log entry, journal, both account
    // files, both balances): the books stay as they were, and the failure is reported.
    int fehlgeschlagen = 0;
    QString gebucht_beleg;
    for (int n = 0; n < 20; ++n) {
        SCOPED_TRACE(n);
        const QByteArray vorher = buecher();
        meldungen_.leeren();
        satzdatei_testfehler_setzen(n, 61);
        const bool gebucht = buchen(QStringLiteral("F%1").arg(n), QStringLiteral("02.02"), QStringLiteral("1200"),
                                    QStringLiteral("8400"), 7.5);
        satzdatei_testfehler_setzen(-1, 0);
        if (!satzdatei_testfehler_ausgeloest()) {
            // The hook lay past the booking's last write.
            ASSERT_TRUE(gebucht);
            gebucht_beleg = QStringLiteral("F%1").arg(n);
            break;
        }
        ASSERT_FALSE(gebucht);
        ++fehlgeschlagen;
        EXPECT_EQ(buecher(), vorher);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].titel.endsWith(QStringLiteral("Fehler ! 61")));
    }
    EXPECT_GE(fehlgeschlagen, 6);
    ASSERT_FALSE(gebucht_beleg.isEmpty());
    buecher_pruefen({QStringLiteral("A"), gebucht_beleg});

    // In a bulk run the failed booking is taken back, those before it stay.
    buchungslauf_beginnen();
    ASSERT_TRUE(
        buchen(QStringLiteral("L1"), QStringLiteral("03.02"), QStringLiteral("1000"), QStringLiteral("1400"), 3));
    satzdatei_testfehler_setzen(1, 61);
    EXPECT_FALSE(
        buchen(QStringLiteral("L2"), QStringLiteral("03.02"), QStringLiteral("1400"), QStringLiteral("8400"), 4));
    satzdatei_testfehler_setzen(-1, 0);
    EXPECT_TRUE(satzdatei_testfehler_ausgeloest());
    ASSERT_TRUE(buchungslauf_beenden());
    buecher_pruefen({QStringLiteral("A"), gebucht_beleg, QStringLiteral("L1")});
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 3 * JOURNALSATZ_LAENGE);
}

TEST_F(Absturzsicherheit, EineVonEinemAnderenProgrammGehalteneKontodateiWeistDieBuchungAb) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
    std::unique_ptr<QProcess> sperre(kind({QStringLiteral("datei_sperren"), pfad(QStringLiteral("F8400.KON"))}));
    ASSERT_TRUE(zeile_abwarten(*sperre, "GESPERRT")) << sperre->readAllStandardError().toStdString();

    // The Haben account's file is held: nothing of the booking is written anywhere.
    const QByteArray vorher = buecher();
    EXPECT_FALSE(
        buchen(QStringLiteral("B"), QStringLiteral("02.02"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    EXPECT_EQ(buecher(), vorher);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Buchensave: Fehler ! 70"));

    // The rebuild stops at the held file, names it and leaves FSALDEN.DAT as it was.
    meldungen_.leeren();
    QFile f(pfad(QStringLiteral("FSALDEN.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(QByteArray(64, '\x55'));
    f.close();
    const QByteArray verdorben = inhalt(QStringLiteral("FSALDEN.DAT"));
    EXPECT_FALSE(salden_aufbauen());
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), verdorben);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("F8400.KON")))
        << meldungen_.meldungen()[0].text.toStdString();

    sperre->kill();
    sperre->waitForFinished();
    // A missing account file sums to zero; the rest is rebuilt as posted.
    QFile::remove(pfad(QStringLiteral("F1200.KON")));
    EXPECT_TRUE(salden_aufbauen());
    EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden);
}

TEST_F(Absturzsicherheit, NachEinemKillIstJedeBuchungGanzOderWeg) {
    QSet<QString> quittiert;
    QRandomGenerator zufall(20261213);
    int repariert = 0;
    for (const char* art : {"einzeln", "lauf"}) {
        for (int runde = 0; runde < 20; ++runde) {
            SCOPED_TRACE(std::string(art) + " " + std::to_string(runde));
            // A single booking makes 6 writes, the bulk run 2 + 3 per booking + 1.
            const int schreibvorgaenge = int(zufall.bounded(art[0] == 'e' ? 40 : 93));
            bool getoetet = false;
            const QByteArray ausgabe = buchen_bis_zum_abbruch(
                art[0] == 'l', schreibvorgaenge, QStringLiteral("%1%2-").arg(QLatin1Char(art[0])).arg(runde), getoetet);
            ASSERT_TRUE(getoetet);
            for (const QByteArray& zeile : ausgabe.split('\n'))
                if (zeile.startsWith("OK ")) quittiert.insert(QString::fromLatin1(zeile.mid(3)));
            // The year opens: what the killed program left is repaired and said once.
            meldungen_.leeren();
            buchungen_pruefen();
            if (!meldungen_.meldungen().isEmpty()) {
                ++repariert;
                ASSERT_EQ(meldungen_.meldungen().size(), 1);
                EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Das letzte Buchen")));
            }
            buecher_pruefen(quittiert);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(repariert, 10);
    EXPECT_FALSE(quittiert.isEmpty());
}

TEST_F(Absturzsicherheit, EinSammellaufHaeltDieBuecherUndSchreibtWieEinzelbuchungen) {
    // Single bookings and the same bookings in a bulk run give the same bytes.
    const auto alle_buchen = [] {
        for (int n = 0; n < 60; ++n) ASSERT_TRUE(kind_buchen(QStringLiteral("G%1").arg(n), n));
    };
    alle_buchen();
    const QByteArray einzeln = buecher();
    jahr_anlegen();
    buchungslauf_beginnen();
    alle_buchen();
    ASSERT_TRUE(buchungslauf_beenden());
    EXPECT_EQ(buecher(), einzeln);

    // Another program's bulk run holds the books: a booking meanwhile gets "in use" and
    // writes nothing; the run loses nothing, and the booking posts once the run is done.
    jahr_anlegen();
    std::unique_ptr<QProcess> lauf(
        kind({QStringLiteral("sammellauf_mit_pause"), programmordner(), QStringLiteral("40")}));
    ASSERT_TRUE(zeile_abwarten(*lauf, "LAEUFT")) << lauf->readAllStandardError().toStdString();
    meldungen_.leeren();
    EXPECT_FALSE(
        buchen(QStringLiteral("X"), QStringLiteral("02.02"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Buchen: Fehler ! 70"));
    lauf->write("weiter\n");
    ASSERT_TRUE(lauf->waitForFinished(60000));
    ASSERT_EQ(lauf->exitCode(), 0) << lauf->readAllStandardError().toStdString();
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 80 * JOURNALSATZ_LAENGE);
    ASSERT_TRUE(
        buchen(QStringLiteral("X"), QStringLiteral("02.02"), QStringLiteral("1000"), QStringLiteral("8400"), 5));
    QSet<QString> alle{QStringLiteral("X")};
    for (int n = 0; n < 80; ++n) alle.insert(QStringLiteral("L%1").arg(n));
    buecher_pruefen(alle);
}

// A press is safe once its log entry is on the disk: a kill in the middle of the entry
// leaves nothing, a kill in the middle of any file write after it is completed by the next
// opener, which says so.
TEST_F(Absturzsicherheit, EinDruckIstMitSeinemProtokolleintragSicher) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    const QByteArray vorher = buecher();
    struct Fall {
        int schreibvorgaenge;  // the writes before the killed one
        bool vollendet;        // the booking is there after the repair
    };
    // The log entry, the journal record, the Soll and Haben records, the two balances.
    for (const Fall f : {Fall{0, false}, Fall{1, true}, Fall{2, true}, Fall{3, true}, Fall{5, true}}) {
        SCOPED_TRACE(f.schreibvorgaenge);
        const QString beleg = QStringLiteral("K%1-0").arg(f.schreibvorgaenge);
        bool getoetet = false;
        const QByteArray ausgabe =
            buchen_bis_zum_abbruch(false, f.schreibvorgaenge, QStringLiteral("K%1-").arg(f.schreibvorgaenge), getoetet);
        ASSERT_TRUE(getoetet);
        EXPECT_TRUE(ausgabe.isEmpty());
        meldungen_.leeren();
        buchungen_pruefen();
        if (f.vollendet) {
            ASSERT_EQ(meldungen_.meldungen().size(), 1);
            EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(QStringLiteral("Das letzte Buchen")));
            EXPECT_TRUE(
                meldungen_.meldungen()[0].text.contains(QStringLiteral("Zu Ende geschrieben: 1 Buchung(en): ") + beleg))
                << meldungen_.meldungen()[0].text.toStdString();
            buecher_pruefen({QStringLiteral("A"), beleg});
            EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 2 * JOURNALSATZ_LAENGE);
        } else {
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_EQ(buecher(), vorher);
            buecher_pruefen({QStringLiteral("A")});
        }
        if (HasFatalFailure()) return;
        // The next case starts from the books as they were.
        jahr_anlegen();
        ASSERT_TRUE(
            buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
        ASSERT_EQ(buecher(), vorher);
    }
}

// A power loss after a press was acknowledged: the files on the disk lack its writes (they
// were still waiting for their flush), the log holds them. The next opener writes them.
TEST_F(Absturzsicherheit, NachEinemStromausfallSchreibtDasProtokollDenDruckZuEnde) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    const QByteArray auf_der_platte = buecher();
    const QHash<QString, QByteArray> dateien = buecherdateien();

    // A press of two postings, as the booking window makes one; its log entry is kept.
    buchungsprotokoll_anhalten(true);
    buchungsabschnitt_beginnen();
    ASSERT_TRUE(
        buchen(QStringLiteral("B"), QStringLiteral("02.02"), QStringLiteral("1200"), QStringLiteral("8400"), 119));
    ASSERT_TRUE(
        buchen(QStringLiteral("B"), QStringLiteral("02.02"), QStringLiteral("1400"), QStringLiteral("1200"), 19));
    // Nothing reaches the files before the end of the press.
    EXPECT_EQ(buecher(), auf_der_platte);
    ASSERT_TRUE(buchungsabschnitt_beenden());
    const QByteArray log = inhalt(QStringLiteral("FBUCHEN.LAU"));
    ASSERT_TRUE(log.startsWith("ZELVOPRO"));
    const QByteArray nach_dem_druck = buecher();
    EXPECT_NE(nach_dem_druck, auf_der_platte);

    // The disk after the power loss: the books as before the press, the log with its entry.
    buchungsspeicher_schliessen();
    buecherdateien_zurueckschreiben(dateien);
    QFile f(pfad(QStringLiteral("FBUCHEN.LAU")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(log), log.size());
    f.close();
    // A torn entry after it (a press that never returned) is left out.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Behind the log's two entries: the tag entry that begins the cycle, then the press's.
    qint64 ende = 0;
    for (int eintrag = 0; eintrag < 2; ++eintrag) {
        qint64 laenge = 0;  // of the entry's content, after its 40-byte header
        std::memcpy(&laenge, log.constData() + ende + 24, 8);
        ASSERT_GT(laenge, 0);
        ende += 40 + laenge;
    }
    ASSERT_LT(ende, log.size());
    ASSERT_TRUE(f.seek(ende));
    f.write(QByteArray("ZELVOPRO") + QByteArray(80, '\x11'));
    f.close();

    meldungen_.leeren();
    buchungen_pruefen();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Zu Ende geschrieben: 2 Buchung(en)")))
        << meldungen_.meldungen()[0].text.toStdString();
    EXPECT_EQ(buecher(), nach_dem_druck);
    buecher_pruefen({QStringLiteral("A"), QStringLiteral("B")});

    // Worked in: the next opener finds nothing to do.
    meldungen_.leeren();
    buchungen_pruefen();
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A flush in the background that fails loses no press: the log keeps it, and the next press,
// opener or leaving of the year works it in (the files may lack its writes, their flush having
// failed) and reports what fails then. The hook fails the flush's write that empties the log.
TEST_F(Absturzsicherheit, EinMisslungenesSichernImHintergrundHoltDerNaechsteNach) {
    enum class Wer { druck, oeffnen, schliessen };
    const auto weiter = [this](Wer wer) {
        switch (wer) {
        case Wer::druck:
            return buchen(QStringLiteral("C"), QStringLiteral("03.02"), QStringLiteral("1400"), QStringLiteral("1000"),
                          5);
        case Wer::oeffnen: buchungen_pruefen(); break;
        case Wer::schliessen: buchungsspeicher_schliessen(); break;
        }
        return true;
    };
    // Who works the log in first (and fails), and who then: a year left is worked in by its
    // next opener.
    const std::pair<Wer, Wer> faelle[] = {{Wer::druck, Wer::druck},
                                          {Wer::oeffnen, Wer::oeffnen},
                                          {Wer::schliessen, Wer::oeffnen}};
    for (const auto& [zuerst, danach] : faelle) {
        SCOPED_TRACE(int(zuerst));
        jahr_anlegen();
        meldungen_.leeren();
        ASSERT_TRUE(
            buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
        buchungsspeicher_schliessen();
        const QHash<QString, QByteArray> vor_dem_druck = buecherdateien();

        buchungsprotokoll_anhalten(true);
        ASSERT_TRUE(
            buchen(QStringLiteral("B"), QStringLiteral("02.02"), QStringLiteral("1200"), QStringLiteral("8400"), 20));
        satzdatei_testfehler_setzen(0, 57, Testfehlerfaden::andere);
        sicherer().warten();
        satzdatei_testfehler_setzen(-1, 0);
        buchungsprotokoll_anhalten(false);
        ASSERT_TRUE(satzdatei_testfehler_ausgeloest());
        ASSERT_TRUE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOPRO"));
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        // The disk as a failed flush may leave it: the files without the press.
        buecherdateien_zurueckschreiben(vor_dem_druck);
        const QByteArray ohne_den_druck = buecher();

        // The next one fails too while it works the log in: it says so, and changes nothing.
        meldungen_.leeren();
        satzdatei_testfehler_setzen(0, 61);
        weiter(zuerst);
        satzdatei_testfehler_setzen(-1, 0);
        ASSERT_TRUE(satzdatei_testfehler_ausgeloest());
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].titel.endsWith(QStringLiteral("Fehler ! 61")))
            << meldungen_.meldungen()[0].titel.toStdString();
        EXPECT_EQ(buecher(), ohne_den_druck);
        EXPECT_TRUE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOPRO"));

        // Then it goes through: the press is written to its end and said once.
        meldungen_.leeren();
        ASSERT_TRUE(weiter(danach));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Zu Ende geschrieben: 1 Buchung(en): B")))
            << meldungen_.meldungen()[0].text.toStdString();
        buchungsspeicher_schliessen();
        QSet<QString> quittiert{QStringLiteral("A"), QStringLiteral("B")};
        if (danach == Wer::druck) quittiert.insert(QStringLiteral("C"));
        buecher_pruefen(quittiert);
        EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), qsizetype(quittiert.size()) * JOURNALSATZ_LAENGE);
        if (HasFatalFailure()) return;
    }
}

// A log left over from books that were replaced since (the year made anew) is not worked
// into the new books, nor emptied: the opening says that it does not belong to them.
TEST_F(Absturzsicherheit, EinAltesProtokollGehoertNichtZuNeuenBuechern) {
    buchungsprotokoll_anhalten(true);
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    ASSERT_TRUE(
        buchen(QStringLiteral("B"), QStringLiteral("02.02"), QStringLiteral("1200"), QStringLiteral("8400"), 20));
    const QByteArray log = inhalt(QStringLiteral("FBUCHEN.LAU"));
    ASSERT_TRUE(log.startsWith("ZELVOPRO"));
    buchungsspeicher_schliessen();
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("N"), QStringLiteral("03.02"), QStringLiteral("1400"), QStringLiteral("1000"), 5));
    buchungsspeicher_schliessen();
    const QByteArray neu = buecher();
    QFile f(pfad(QStringLiteral("FBUCHEN.LAU")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(log), log.size());
    f.close();

    // Not worked in, and not emptied either: refused in words, the log kept.
    EXPECT_EQ(buecher(), neu);
    abgelehnt_pruefen(log, QStringLiteral("(das Protokoll des Buchens) gehört nicht zu den Büchern, wie sie jetzt "
                                          "stehen: Im Journal FJOURNAL.KON steht als Satz 1 eine andere Buchung"));
}

// A log whose press wrote an account file that was deleted or renamed by hand since: refused,
// the words name the missing file.
TEST_F(Absturzsicherheit, EinProtokollOhneSeineKontodateiNenntSie) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    buchungsprotokoll_anhalten(true);
    ASSERT_TRUE(
        buchen(QStringLiteral("B"), QStringLiteral("02.02"), QStringLiteral("1200"), QStringLiteral("8400"), 20));
    const QByteArray log = inhalt(QStringLiteral("FBUCHEN.LAU"));
    ASSERT_TRUE(log.startsWith("ZELVOPRO"));
    // The disk as a kill after the press left it, then the account file renamed.
    buchungsspeicher_schliessen();
    lau_schreiben(log);
    ASSERT_TRUE(QFile::rename(pfad(QStringLiteral("F1200.KON")), pfad(QStringLiteral("F1200.ALT"))));
    abgelehnt_pruefen(log, QStringLiteral("(das Protokoll des Buchens) braucht eine Datei, die fehlt. Die Kontodatei "
                                          "F1200.KON fehlt (gelöscht oder umbenannt?)"));
}

// A bulk-run marker is acted on only when it is whole, belongs to the journal as it is,
// names account files only and counts no more records than their files hold. A marker of
// the tag and a count of 1 used to cut every booking off the journal.
TEST_F(Absturzsicherheit, EineUnpassendeLaufmarkeKuerztNichts) {
    for (int n = 0; n < 6; ++n) ASSERT_TRUE(kind_buchen(QStringLiteral("M%1").arg(n), n));
    buchungsspeicher_schliessen();
    const QByteArray vorher = buecher();
    const QByteArray kopf = laufmarke_kopf(2, journalanker(2));
    const auto eintraege = [](const QByteArray& k, int64_t anzahl_1000) {
        return laufmarke_eintrag(k, QStringLiteral("F1000.KON"), anzahl_1000) +
               laufmarke_eintrag(k, QStringLiteral("F8400.KON"), 1);
    };
    QByteArray alt(32, '\0');
    std::memcpy(alt.data(), "ZELVOLAU", 8);
    alt[8] = 1;
    QByteArray beschaedigt = kopf + eintraege(kopf, 1);
    beschaedigt[LAUFMARKE_KOPF + 17] = 0x02;  // a count changed after its check sum
    const QByteArray veraltet = laufmarke_kopf(2, journalanker(3));
    const QByteArray zu_lang = laufmarke_kopf(int64_t(1) << 62, 0);
    const QByteArray zu_viele = kopf + eintraege(kopf, int64_t(1) << 61);
    const QByteArray fremd = kopf + laufmarke_eintrag(kopf, QStringLiteral("F"), 0) +
                             laufmarke_eintrag(kopf, QStringLiteral("FKONTEN.REL"), 0);
    const struct {
        const char* fall;
        QByteArray lau;
        QString grund;
    } faelle[] = {
        {"older layout", alt, QStringLiteral("älteren Programmversion")},
        {"damaged", beschaedigt, QStringLiteral("ist beschädigt")},
        {"stale anchor", veraltet + eintraege(veraltet, 1), QStringLiteral("(veraltet)")},
        {"journal count beyond the journal", zu_lang + eintraege(zu_lang, 1), QStringLiteral("(veraltet)")},
        {"account count beyond its file", zu_viele, QStringLiteral("(veraltet)")},
        {"other files", fremd, QStringLiteral("\"F\", \"FKONTEN.REL\"")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        lau_schreiben(f.lau);
        abgelehnt_pruefen(f.lau, f.grund);
        EXPECT_EQ(buecher(), vorher);
        if (HasFatalFailure()) return;
    }
    // Once the user has removed it, the books post as before.
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("FBUCHEN.LAU"))));
    ASSERT_TRUE(
        buchen(QStringLiteral("Z"), QStringLiteral("05.02"), QStringLiteral("1000"), QStringLiteral("8400"), 1));
    QSet<QString> alle{QStringLiteral("Z")};
    for (int n = 0; n < 6; ++n) alle.insert(QStringLiteral("M%1").arg(n));
    buecher_pruefen(alle);
}

// The press log's replay writes only into the books files of its year folder: a log that
// names any other file (beside or above the folder, the chart, an absolute path) is refused
// whole, though its check sums and its anchor hold.
TEST_F(Absturzsicherheit, EinProtokollMitFremdenNamenSchreibtNichts) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    const QByteArray vorher = buecher();
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    const QString aussen = QDir(programmordner()).absoluteFilePath(QStringLiteral("AUSSEN.DAT"));
    for (const QString& name : {QStringLiteral("..\\X"), QStringLiteral("fkonten.rel"), aussen}) {
        SCOPED_TRACE(name.toStdString());
        Protokolleintrag e;
        e.journal_anzahl = 1;
        e.journal_summe = journalanker(1);
        e.schreiben.push_back({QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, journal.left(JOURNALSATZ_LAENGE)});
        e.schreiben.push_back({name, 0, QByteArray("UEBERSCHRIEBEN")});
        const QByteArray lau = protokolleintrag_kodieren(77, 1, protokolleintrag_inhalt(e)) + QByteArray(4096, '\0');
        lau_schreiben(lau);
        abgelehnt_pruefen(lau,
                          QStringLiteral("nicht zu den Büchern dieses Jahres gehören: \"") + name + QLatin1Char('"'));
        EXPECT_EQ(buecher(), vorher);
        EXPECT_FALSE(QFile::exists(aussen));
        if (HasFatalFailure()) return;
    }
}

// A whole entry (its check sum holds) that this version cannot read, as a later version may
// write one: the log is refused in words and kept, not taken for a torn entry and emptied.
TEST_F(Absturzsicherheit, EinUnlesbarerGanzerEintragLeertDasProtokollNicht) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    Protokolleintrag e;
    e.journal_anzahl = 0;
    e.journal_summe = 0;
    e.schreiben.push_back({QStringLiteral("FJOURNAL.KON"), 0, journal.left(JOURNALSATZ_LAENGE)});
    // A statement of a kind this version does not know (an empty name at position 9).
    QByteArray eintrag = protokolleintrag_inhalt(e);
    eintrag += QByteArray(1, '\0') + QByteArray("\x09\0\0\0\0\0\0\0\x01\0\0\0", 12) + QByteArray("x");
    const QByteArray lau = protokolleintrag_kodieren(0x5A17, 1, protokollkennung_inhalt()) +
                           protokolleintrag_kodieren(0x5A17, 2, eintrag) + QByteArray(4096, '\0');
    lau_schreiben(lau);
    abgelehnt_pruefen(lau, QStringLiteral("(das Protokoll des Buchens) enthält einen Eintrag, den diese "
                                          "Programmversion nicht lesen kann"));
}

// The press log's replay writes only inside each press's own window in each file, in whole
// records at record boundaries: into the journal its own records from the count of its
// anchor on, into an account file of the chart its own records from the file's end before
// the press on, balance records of accounts of the chart in place in FSALDEN.DAT. A log that
// asks for anything else, though its check sums and its anchor hold, is refused whole as
// damaged and leaves every file as it was (one written a gigabyte past the journal's end
// once made the journal a sparse file of that size; one over a journal record before its
// anchor rewrote an earlier booking; one over an account file's first record or with half
// a record at a file's end left the books apart or an account file that no opening reads);
// one that reaches exactly as far is written to its end.
TEST_F(Absturzsicherheit, EinProtokollSchreibtNurWoSeineDrueckeGeschriebenHabenKoennen) {
    // An account in the chart's last cell: the last balance record is a press's largest position.
    konto_eintragen(KLASSEN - 1, SLOTS - 1, QStringLiteral("9990"));
    jahr_anlegen();
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    const QHash<QString, QByteArray> dateien = buecherdateien();
    const QByteArray journalsatz = inhalt(QStringLiteral("FJOURNAL.KON")).right(JOURNALSATZ_LAENGE);
    const QByteArray kontosatz = inhalt(QStringLiteral("F1000.KON")).right(KONTENBLATTSATZ_LAENGE);
    const QByteArray saldosatz = inhalt(QStringLiteral("FSALDEN.DAT")).right(SALDOSATZ_LAENGE);
    const int64_t n = inhalt(QStringLiteral("FJOURNAL.KON")).size() / JOURNALSATZ_LAENGE;
    ASSERT_EQ(n, 1);
    // F1000.KON and F8400.KON hold their header and the booking, F1200.KON its header alone.
    ASSERT_EQ(inhalt(QStringLiteral("F1000.KON")).size(), 2 * KONTENBLATTSATZ_LAENGE);
    ASSERT_EQ(inhalt(QStringLiteral("F8400.KON")).size(), 2 * KONTENBLATTSATZ_LAENGE);
    ASSERT_EQ(inhalt(QStringLiteral("F1200.KON")).size(), KONTENBLATTSATZ_LAENGE);

    // The writes of a press of two bookings, 1200 to 8400 and 1000 to 1200, as the booking
    // window makes one: the journal's records from the count of its anchor on, the account
    // files' records from their ends on (the lengths before the press), and the last balance
    // record. The last write into each file stands at the largest position its press can reach.
    enum : size_t { JOURNAL_1 = 0, F1200_1 = 1, F8400 = 2, JOURNAL_2 = 3, F1000 = 4, F1200_2 = 5, SALDO = 6 };
    const auto druck = [&](int64_t anker, const QHash<QString, int64_t>& laenge) {
        Protokolleintrag e;
        e.journal_anzahl = anker;
        e.journal_summe = anker == n ? journalanker(int(n)) : 0;
        const int64_t l1200 = laenge.value(QStringLiteral("F1200.KON"));
        e.schreiben = {{QStringLiteral("FJOURNAL.KON"), anker * JOURNALSATZ_LAENGE, journalsatz},
                       {QStringLiteral("F1200.KON"), l1200, kontosatz},
                       {QStringLiteral("F8400.KON"), laenge.value(QStringLiteral("F8400.KON")), kontosatz},
                       {QStringLiteral("FJOURNAL.KON"), (anker + 1) * JOURNALSATZ_LAENGE, journalsatz},
                       {QStringLiteral("F1000.KON"), laenge.value(QStringLiteral("F1000.KON")), kontosatz},
                       {QStringLiteral("F1200.KON"), l1200 + KONTENBLATTSATZ_LAENGE, kontosatz},
                       {QStringLiteral("FSALDEN.DAT"), SALDENDATEI_LAENGE - SALDOSATZ_LAENGE, saldosatz}};
        return e;
    };
    constexpr int64_t WEIT = 1000000000;  // about a gigabyte
    constexpr int64_t J = JOURNALSATZ_LAENGE, K = KONTENBLATTSATZ_LAENGE, S = SALDOSATZ_LAENGE;
    const QString split = QStringLiteral("F-DoB-.KON");  // the split bookings' counter file
    // Another workstation made account 1500 and stored the split bookings' counter text "-SpB-"
    // after this one read the chart and the settings: on disk, not here.
    const int64_t saldo_1500 = int64_t(zellensatz(1, 5) - 1) * SALDOSATZ_LAENGE;
    const QStringList von_dort = {QStringLiteral("F1500.KON"), QStringLiteral("F-SpB-.KON")};
    konto_eintragen(1, 5, QStringLiteral("1500"));
    ASSERT_TRUE(konto_speichern(5, 1));
    Kontentabelle[1][5] = KontoSatz();
    kontenindex_erneuern();
    const auto zurueck =
        qScopeGuard([alt = Mandantenkontext.Mandantendatei] { Mandantenkontext.Mandantendatei = alt; });
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    ASSERT_TRUE(profil_schreiben(mandantendatei_pfad(), QStringLiteral("Buchen"), QStringLiteral("BUCHUNG_DOP_TEXT"),
                                 QStringLiteral("-SpB-")));
    const struct {
        const char* fall;
        int drucke;                     // presses in the log, each after the one before
        bool ohne_f1200;                // the account file F1200.KON is missing: the press makes it
        std::vector<size_t> schreiben;  // writes of the last press moved from where its press puts them
        int64_t weiter;                 // by so many bytes (back when below 0)
        int64_t kuerzer;                // the last of them cut short by so many bytes
        const char* datei;              // the file they go into instead (nullptr: their own)
        int64_t anker_weiter;           // the last press's anchor past its place, in records
        bool erlaubt;
    } faelle[] = {
        {"one press, each file to its largest position", 1, false, {}, 0, 0, nullptr, 0, true},
        {"two presses, the second after the first", 2, false, {}, 0, 0, nullptr, 0, true},
        {"a press that makes its account file", 1, true, {}, 0, 0, nullptr, 0, true},
        {"a press that makes the split counter file", 1, true, {F1200_1, F1200_2}, 0, 0, "F-DoB-.KON", 0, true},
        {"a press that makes the file of an account made elsewhere since",
         1,
         true,
         {F1200_1, F1200_2},
         0,
         0,
         "F1500.KON",
         0,
         true},
        {"a press that makes the split counter file of a text stored elsewhere since",
         1,
         true,
         {F1200_1, F1200_2},
         0,
         0,
         "F-SpB-.KON",
         0,
         true},
        // The journal: before, inside and past the window.
        {"journal: over the record before its anchor", 1, false, {JOURNAL_2}, -2 * J, 0, nullptr, 0, false},
        {"journal: both records one back", 1, false, {JOURNAL_1, JOURNAL_2}, -J, 0, nullptr, 0, false},
        {"journal: the second press one record back", 2, false, {}, 0, 0, nullptr, -1, false},
        {"journal: its second record over its first", 1, false, {JOURNAL_2}, -J, 0, nullptr, 0, false},
        {"journal: its second record half a record back", 1, false, {JOURNAL_2}, -J / 2, 0, nullptr, 0, false},
        {"journal: its last record torn in half", 1, false, {JOURNAL_2}, 0, J / 2, nullptr, 0, false},
        {"journal: one byte past", 1, false, {JOURNAL_2}, 1, 0, nullptr, 0, false},
        {"journal: one record past", 1, false, {JOURNAL_2}, J, 0, nullptr, 0, false},
        {"journal: far past", 1, false, {JOURNAL_2}, WEIT, 0, nullptr, 0, false},
        {"journal: the second press one record past", 2, false, {JOURNAL_2}, J, 0, nullptr, 0, false},
        {"journal: its first record one on, a gap", 1, false, {JOURNAL_1}, J, 0, nullptr, 0, false},
        {"journal: the second press's anchor far past", 2, false, {}, 0, 0, nullptr, WEIT / J, false},
        // An account file: before, inside and past the window.
        {"account file: its record over the file's first record", 1, false, {F1000}, -2 * K, 0, nullptr, 0, false},
        {"account file: its record over the file's last record", 1, false, {F8400}, -K, 0, nullptr, 0, false},
        {"account file of a header alone: over its header", 1, false, {F1200_1, F1200_2}, -K, 0, nullptr, 0, false},
        {"account file: the second press one record back", 2, false, {F1200_1, F1200_2}, -K, 0, nullptr, 0, false},
        {"account file: its second record over its first", 1, false, {F1200_2}, -K, 0, nullptr, 0, false},
        {"account file: its second record half a record back", 1, false, {F1200_2}, -K / 2, 0, nullptr, 0, false},
        {"account file: its last record torn in half", 1, false, {F1200_2}, 0, K / 2, nullptr, 0, false},
        {"missing account file: its last record torn in half", 1, true, {F1200_2}, 0, K / 2, nullptr, 0, false},
        {"account file: one byte past", 1, false, {F1200_2}, 1, 0, nullptr, 0, false},
        {"account file: one record past", 1, false, {F1200_2}, K, 0, nullptr, 0, false},
        {"account file: far past", 1, false, {F1200_2}, WEIT, 0, nullptr, 0, false},
        {"account file: the second press one record past", 2, false, {F1200_2}, K, 0, nullptr, 0, false},
        {"account file: first record one on, a gap", 1, false, {F1200_1}, K, 0, nullptr, 0, false},
        {"missing account file: one record past", 1, true, {F1200_2}, K, 0, nullptr, 0, false},
        {"missing account file: far past", 1, true, {F1200_2}, WEIT, 0, nullptr, 0, false},
        {"a file of no account", 1, false, {F8400}, -2 * K, 0, "F9999.KON", 0, false},
        // FSALDEN.DAT: the records of accounts of the chart, each whole.
        {"balance record: half a record back", 1, false, {SALDO}, -S / 2, 0, nullptr, 0, false},
        {"balance record: torn in half", 1, false, {SALDO}, 0, S / 2, nullptr, 0, false},
        {"balance record of a cell without account", 1, false, {SALDO}, -S, 0, nullptr, 0, false},
        {"balance record of an account made elsewhere since",
         1,
         false,
         {SALDO},
         saldo_1500 - (SALDENDATEI_LAENGE - S),
         0,
         nullptr,
         0,
         true},
        {"balance record: one byte past FSALDEN.DAT", 1, false, {SALDO}, 1, 0, nullptr, 0, false},
        {"balance record: far past FSALDEN.DAT", 1, false, {SALDO}, WEIT, 0, nullptr, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Every case from the books as they were.
        buchungsspeicher_schliessen();
        buecherdateien_zurueckschreiben(dateien);
        QFile::remove(pfad(split));
        for (const QString& name : von_dort) QFile::remove(pfad(name));
        if (f.ohne_f1200) ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("F1200.KON"))));
        QHash<QString, int64_t> laenge;
        for (auto it = dateien.cbegin(); it != dateien.cend(); ++it) laenge.insert(it.key(), it.value().size());
        if (f.ohne_f1200) laenge.insert(QStringLiteral("F1200.KON"), 0);

        QByteArray lau;
        std::vector<Protokolleintrag> eintraege;
        for (int d = 0; d < f.drucke; ++d) {
            const bool letzter = d + 1 == f.drucke;
            eintraege.push_back(druck(n + 2 * d + (letzter ? f.anker_weiter : 0), laenge));
            std::vector<Protokollschreiben>& schreiben = eintraege.back().schreiben;
            if (letzter) {
                for (const size_t w : f.schreiben) {
                    schreiben[w].position += f.weiter;
                    if (f.datei) schreiben[w].name = QLatin1String(f.datei);
                }
                if (f.kuerzer > 0) schreiben[f.schreiben.back()].bytes.chop(f.kuerzer);
            }
            for (const Protokollschreiben& w : schreiben)
                laenge[w.name] = std::max(laenge.value(w.name), w.position + int64_t(w.bytes.size()));
            lau += protokolleintrag_kodieren(0x5A17, uint64_t(d + 1), protokolleintrag_inhalt(eintraege.back()));
        }
        lau += QByteArray(4096, '\0');
        lau_schreiben(lau);
        if (!f.erlaubt && f.datei) {
            // The file of an account this workstation does not know: the words say how to give
            // the log what it needs.
            abgelehnt_pruefen(lau, QStringLiteral("schreibt in die Kontodatei F9999.KON"),
                              QStringLiteral("wurde das Konto 9999 gelöscht, legen Sie es wieder an"));
            continue;
        }
        if (!f.erlaubt) {
            abgelehnt_pruefen(lau, QStringLiteral("(das Protokoll des Buchens) ist beschädigt."));
            continue;
        }
        meldungen_.leeren();
        buchungen_pruefen();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const QString text = meldungen_.meldungen()[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Das letzte Buchen"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Zu Ende geschrieben: %1 Buchung(en)").arg(2 * f.drucke)))
            << text.toStdString();
        // Each write where its press put it (the balances are summed again after), each file
        // as long as its last write reaches.
        for (const Protokolleintrag& e : eintraege)
            for (const Protokollschreiben& w : e.schreiben)
                if (w.name != QStringLiteral("FSALDEN.DAT"))
                    EXPECT_EQ(inhalt(w.name).mid(w.position, w.bytes.size()), w.bytes)
                        << w.name.toStdString() << " " << w.position;
        for (auto it = laenge.cbegin(); it != laenge.cend(); ++it)
            EXPECT_EQ(QFileInfo(pfad(it.key())).size(), it.value()) << it.key().toStdString();
        EXPECT_FALSE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVO"));
    }

    // A real press of a split booking of five lines, two of them on an account whose file the
    // press makes: a kill after any of its writes, or in the middle of one, leaves what the
    // replay writes to the end.
    buchungsspeicher_schliessen();
    buecherdateien_zurueckschreiben(dateien);
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("FBUCHEN.LAU"))));
    ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("F1400.KON"))));
    const char* const zeilen[][2] = {{"1200", "8400"},
                                     {"1400", "1200"},
                                     {"1000", "1400"},
                                     {"8400", "1000"},
                                     {"1200", "1000"}};
    buchungsprotokoll_anhalten(true);
    buchungsabschnitt_beginnen();
    for (const auto& z : zeilen)
        ASSERT_TRUE(buchen(QStringLiteral("S"), QStringLiteral("04.02"), QLatin1String(z[0]), QLatin1String(z[1]), 3));
    ASSERT_TRUE(buchungsabschnitt_beenden());
    const QByteArray log = inhalt(QStringLiteral("FBUCHEN.LAU"));
    const QByteArray gebucht = buecher();
    buchungsspeicher_schliessen();
    buchungsprotokoll_anhalten(false);
    const Protokollinhalt p = protokoll_dekodieren(log);
    ASSERT_EQ(p.eintraege.size(), 1u);
    const std::vector<Protokollschreiben>& schreiben = p.eintraege[0].schreiben;
    for (size_t k = 0; k < 2 * schreiben.size(); ++k) {
        SCOPED_TRACE("killed at write " + std::to_string(k / 2) + (k % 2 ? ", in its middle" : ""));
        buecherdateien_zurueckschreiben(dateien);
        ASSERT_TRUE(QFile::remove(pfad(QStringLiteral("F1400.KON"))));
        for (size_t i = 0; i <= k / 2 && i < schreiben.size(); ++i) {
            const Protokollschreiben& w = schreiben[i];
            QFile f(pfad(w.name));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(w.position));
            const QByteArray teil = i < k / 2 ? w.bytes : w.bytes.left(k % 2 ? w.bytes.size() / 2 : 0);
            ASSERT_EQ(f.write(teil), teil.size());
        }
        lau_schreiben(log);
        // (Half a balance record may be all it lacked: the replay then has nothing to say.)
        const bool fehlt = buecher() != gebucht;
        meldungen_.leeren();
        buchungen_pruefen();
        ASSERT_EQ(meldungen_.meldungen().size(), fehlt ? 1 : 0);
        if (fehlt)
            EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Zu Ende geschrieben: 5 Buchung(en)")))
                << meldungen_.meldungen()[0].text.toStdString();
        // The books as the press left them (the new account file without a header, as posting
        // makes it), the balances summed again.
        EXPECT_EQ(buecher(), gebucht);
        EXPECT_FALSE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVO"));
        buchungsspeicher_schliessen();
    }
}

// A split booking killed after its log entry is written, and the split counter text changed
// (stored by another workstation) before the next start: the log names the counter file it
// wrote, so the press is completed and posting stays open. Killed after the entry, after the
// first journal record, after the first account record.
TEST_F(Absturzsicherheit, EinSplittDruckWirdNachEinemAnderenSplittTextZuEndeGeschrieben) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    const QHash<QString, QByteArray> vorher = buecherdateien();
    const auto zurueck = qScopeGuard([alt = Mandantenkontext.Mandantendatei, text = BUCHUNG_DOP_TEXT] {
        Mandantenkontext.Mandantendatei = alt;
        BUCHUNG_DOP_TEXT = text;
    });
    Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    const auto splittext = [](const QString& text) {
        BUCHUNG_DOP_TEXT = text;
        return profil_schreiben(mandantendatei_pfad(), QStringLiteral("Buchen"), QStringLiteral("BUCHUNG_DOP_TEXT"),
                                text);
    };
    for (const int schreibvorgaenge : {1, 2, 3}) {
        SCOPED_TRACE(schreibvorgaenge);
        buecherdateien_zurueckschreiben(vorher);
        QFile::remove(pfad(QStringLiteral("F-DoB-.KON")));
        ASSERT_TRUE(splittext(QStringLiteral("-DoB-")));
        ASSERT_TRUE(beim_schreiben_toeten(schreibvorgaenge, [] {
            buchungsabschnitt_beginnen();
            for (const char* konto : {"1000", "1200"}) {
                QString k = QLatin1String(konto);
                if (!konto_pruefen(k)) ::_exit(11);
                const KontopositionSatz p = Kontoposition;
                journalsatz_fuellen(0, 0, QStringLiteral("S"), QStringLiteral("04.02"), k, QStringLiteral("-DoB-"),
                                    QStringLiteral("25"), QStringLiteral("Teil"), {}, {}, -1, 0, 0, 0, 0, 0, 0, {}, {});
                if (!buchung_verbuchen(QStringLiteral("00000"), 0, nullptr, -1, p.Klasse, p.Slot, -1, -1, 25))
                    ::_exit(12);
            }
            buchungsabschnitt_beenden();
        }));
        ASSERT_TRUE(splittext(QStringLiteral("-SpB-")));

        meldungen_.leeren();
        buchungen_pruefen();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Zu Ende geschrieben: 2 Buchung(en)")))
            << meldungen_.meldungen()[0].text.toStdString();
        EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 3 * JOURNALSATZ_LAENGE);
        EXPECT_EQ(inhalt(QStringLiteral("F-DoB-.KON")).size(), 2 * KONTENBLATTSATZ_LAENGE);
        EXPECT_EQ(inhalt(QStringLiteral("F1200.KON")).size(), 2 * KONTENBLATTSATZ_LAENGE);
        meldungen_.leeren();
        ASSERT_TRUE(
            buchen(QStringLiteral("Z"), QStringLiteral("05.02"), QStringLiteral("1400"), QStringLiteral("8400"), 1));
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        buchungsspeicher_schliessen();
        const QByteArray salden = inhalt(QStringLiteral("FSALDEN.DAT"));
        ASSERT_TRUE(salden_aufbauen());
        EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), salden);
        if (HasFatalFailure()) return;
    }
}

// Another workstation stores account 1600 and posts on it, and is killed after its log entry;
// this one, whose chart in memory lacks the account, completes the press: the balances are
// summed from the account files of the chart on disk, 1600's with them.
TEST_F(Absturzsicherheit, DasNachholenSummiertDenSaldoEinesAnderswoAngelegtenKontos) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    konto_eintragen(1, 6, QStringLiteral("1600"));
    ASSERT_TRUE(konto_speichern(6, 1));
    ASSERT_TRUE(beim_schreiben_toeten(1, [this] {
        if (!buchen(QStringLiteral("N"), QStringLiteral("03.02"), QStringLiteral("1600"), QStringLiteral("8400"),
                    66.66))
            ::_exit(11);
    }));
    Kontentabelle[1][6] = KontoSatz();
    kontenindex_erneuern();

    meldungen_.leeren();
    buchungen_pruefen();
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Zu Ende geschrieben: 1 Buchung(en): N")))
        << meldungen_.meldungen()[0].text.toStdString();
    const SaldoSatz neu =
        SaldoSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(1, 6))));
    EXPECT_DOUBLE_EQ(neu.SummeSoll, 66.66);
    salden_ausgeglichen();
}

// Another workstation stores account 4800 and posts 66,66 on it; the chart this one read lacks
// it. Every rebuild of the balances this one makes sums 4800 from its file as the chart on disk
// names it: the rebuild of "Berechnen" and of the chart window (salden_aufbauen) and the repair
// of a bulk run of this one killed at each of its first writes.
TEST_F(Absturzsicherheit, JederNeuaufbauDerSaldenBehaeltDasKontoEinesAnderenArbeitsplatzes) {
    ASSERT_TRUE(konto_eines_anderen_arbeitsplatzes(4, 20, QStringLiteral("4800"), QStringLiteral("8400"), 66.66));
    const QByteArray blatt_4800 = inhalt(QStringLiteral("F4800.KON"));
    const auto saldo_4800 = [this] {
        return SaldoSatz::aus_satz(
            Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(4, 20))));
    };
    const auto behalten = [&] {
        EXPECT_EQ(inhalt(QStringLiteral("F4800.KON")), blatt_4800);
        EXPECT_DOUBLE_EQ(saldo_4800().SummeSoll, 66.66);
        EXPECT_DOUBLE_EQ(saldo_4800().SaldoSoll, 66.66);
        salden_ausgeglichen();
    };
    ASSERT_TRUE(salden_aufbauen());
    behalten();

    const QHash<QString, QByteArray> vorher = buecherdateien();
    bool repariert = false;
    for (const int schreibvorgaenge : {1, 2, 3, 4}) {
        SCOPED_TRACE(schreibvorgaenge);
        buecherdateien_zurueckschreiben(vorher);
        bool getoetet = false;
        buchen_bis_zum_abbruch(true, schreibvorgaenge, QStringLiteral("L"), getoetet);
        ASSERT_TRUE(getoetet);
        repariert |= inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOLA");
        meldungen_.leeren();
        buchungen_pruefen();
        EXPECT_FALSE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVO"));
        behalten();
        if (HasFailure()) return;
    }
    EXPECT_TRUE(repariert);
}

// A press of this version killed at each of its writes, its flush held so that its log entry
// stays; then a workstation of the earlier version (a real process of it) opens the year. It
// writes nothing: an empty log is nothing to it, and this version's log it refuses in words that
// say what to do, keeping it. This version then leaves the books before or after the press. With
// the log standing, the earlier version's posting is refused as well.
TEST_F(Absturzsicherheit, EinProtokollDieserFassungLeertKeinArbeitsplatzDerFrueheren) {
    const QString treiber = frueher_treiber_pfad(QStringLiteral("frueher_jahr"));
    if (treiber.isEmpty()) GTEST_SKIP() << "the clone holds no earlier version to build its workstation from";
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    const QHash<QString, QByteArray> dateien = buecherdateien();
    const QByteArray vorher = buecher();
    // A split press of two bookings: the log entry names its accounts, which the earlier version
    // does not read.
    const auto drucken = [this] {
        buchungsabschnitt_beginnen();
        const bool ok =
            buchen(QStringLiteral("S"), QStringLiteral("04.02"), QStringLiteral("1200"), QStringLiteral("8400"), 25) &&
            buchen(QStringLiteral("S"), QStringLiteral("04.02"), QStringLiteral("1400"), QStringLiteral("8400"), 25.5);
        return buchungsabschnitt_beenden() && ok;
    };
    ASSERT_TRUE(drucken());
    buchungsspeicher_schliessen();
    const QByteArray nachher = buecher();
    const auto frueher = [&](const QString& was) {
        QProcess p;
        p.start(treiber, {programmordner(), was, QStringLiteral("F")});
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    bool abgelehnt = false;
    bool ganz = false;  // the press was not killed: its entry stands whole
    for (int schreibvorgaenge = 0; !ganz; ++schreibvorgaenge) {
        SCOPED_TRACE(schreibvorgaenge);
        ASSERT_LT(schreibvorgaenge, 30);
        buecherdateien_zurueckschreiben(dateien);
        ganz = !beim_schreiben_toeten(schreibvorgaenge, [&] {
            buchungsprotokoll_anhalten(true);
            drucken();
        });
        const QMap<QString, QByteArray> gelassen = alle_dateien();
        const bool protokoll = inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOPRO");
        const QString ausgabe = frueher(ganz ? QStringLiteral("buchen") : QStringLiteral("oeffnen"));
        EXPECT_EQ(alle_dateien(), gelassen) << ausgabe.toStdString();
        if (protokoll) {
            abgelehnt = true;
            EXPECT_TRUE(ausgabe.contains(QStringLiteral("MELDUNG Buchen: Die Datei ")) &&
                        ausgabe.contains(QString::fromUtf8(PROTOKOLL_FASSUNG)) &&
                        ausgabe.contains(QStringLiteral("an den Büchern wurde nichts geändert")))
                << ausgabe.toStdString();
        } else {
            EXPECT_FALSE(ausgabe.contains(QStringLiteral("MELDUNG"))) << ausgabe.toStdString();
        }
        if (ganz) EXPECT_TRUE(ausgabe.contains(QStringLiteral("ABGEWIESEN"))) << ausgabe.toStdString();
        meldungen_.leeren();
        buchungen_pruefen();
        buchungsspeicher_schliessen();
        const QByteArray jetzt = buecher();
        EXPECT_TRUE(jetzt == vorher || jetzt == nachher);
        EXPECT_FALSE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOPRO"));
        if (HasFailure()) return;
    }
    EXPECT_TRUE(abgelehnt);
}

// This workstation presses in quick succession (their entries stay in the log while their
// flush waits); another opens the year meanwhile and is killed while it works that log in.
// This one posts on: every balance agrees with the account files in the end.
TEST_F(Absturzsicherheit, EinBeimNachholenGetoetetesOeffnenLaesstKeineAlterenSalden) {
    bool getoetet = false;
    for (int schreibvorgaenge = 0; schreibvorgaenge < 6; ++schreibvorgaenge) {
        SCOPED_TRACE(schreibvorgaenge);
        buchungsspeicher_schliessen();
        jahr_anlegen();
        QSet<QString> quittiert;
        buchungsprotokoll_anhalten(true);
        for (int n = 0; n < 6; ++n) {
            ASSERT_TRUE(kind_buchen(QStringLiteral("B%1").arg(n), n));
            quittiert.insert(QStringLiteral("B%1").arg(n));
        }
        ASSERT_TRUE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOPRO"));
        getoetet |= beim_schreiben_toeten(schreibvorgaenge, [] { buchungen_pruefen(); });
        for (int n = 6; n < 10; ++n) {
            ASSERT_TRUE(kind_buchen(QStringLiteral("B%1").arg(n), n));
            quittiert.insert(QStringLiteral("B%1").arg(n));
        }
        buchungsprotokoll_anhalten(false);
        buchungsspeicher_schliessen();
        buecher_pruefen(quittiert);
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(getoetet);
}

// A crafted log of two presses: the first anchored two records back and writing what stands
// there, the second writing another record over the last booking. Every press's journal
// write is compared with what stands there: refused, nothing written, the log kept.
TEST_F(Absturzsicherheit, EinProtokollSchreibtKeinenZweitenDruckUeberEineBuchung) {
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(kind_buchen(QStringLiteral("M%1").arg(n), n));
    buchungsspeicher_schliessen();
    const QByteArray journal = inhalt(QStringLiteral("FJOURNAL.KON"));
    ASSERT_EQ(journal.size(), 3 * JOURNALSATZ_LAENGE);
    const auto satz = [&](int nr) { return journal.mid((nr - 1) * JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE); };
    Protokolleintrag erster, zweiter;
    erster.journal_anzahl = 1;
    erster.journal_summe = journalanker(1);
    erster.schreiben = {{QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, satz(2)}};
    zweiter.journal_anzahl = 2;
    zweiter.journal_summe = journalanker(2);
    zweiter.schreiben = {{QStringLiteral("FJOURNAL.KON"), 2 * JOURNALSATZ_LAENGE, satz(1)}};
    const QByteArray lau = protokolleintrag_kodieren(0x5A17, 1, protokolleintrag_inhalt(erster)) +
                           protokolleintrag_kodieren(0x5A17, 2, protokolleintrag_inhalt(zweiter)) +
                           QByteArray(4096, '\0');
    lau_schreiben(lau);
    abgelehnt_pruefen(lau, QStringLiteral("(das Protokoll des Buchens) ist beschädigt."));
}

// The journal and account views set a mark in place (the two bytes at 170 of a record) while
// a press's log entry still stands; the press is killed. The next opener completes the press
// and keeps the marks, on the record before the press (the log's anchor) and on the press's
// own records. Killed after the journal record (the anchor and it marked), and after both
// account records (these, or the press's three records, marked).
TEST_F(Absturzsicherheit, EineMarkierungDerAnsichtHaeltDasNachholenNichtAuf) {
    ASSERT_TRUE(
        buchen(QStringLiteral("A"), QStringLiteral("01.02"), QStringLiteral("1000"), QStringLiteral("8400"), 10));
    buchungsspeicher_schliessen();
    const QHash<QString, QByteArray> vorher = buecherdateien();
    struct Markierung {
        const char* datei;
        int satzlaenge, nr;
    };
    const Markierung anker{"FJOURNAL.KON", JOURNALSATZ_LAENGE, 1}, journal{"FJOURNAL.KON", JOURNALSATZ_LAENGE, 2},
        soll{"F1000.KON", KONTENBLATTSATZ_LAENGE, 3}, haben{"F1200.KON", KONTENBLATTSATZ_LAENGE, 2};
    struct Fall {
        int schreibvorgaenge;  // the writes before the killed one
        std::vector<Markierung> markiert;
    };
    for (const Fall& f : {Fall{2, {anker, journal}}, Fall{4, {soll, haben}}, Fall{4, {journal, soll, haben}}}) {
        SCOPED_TRACE(f.schreibvorgaenge);
        buecherdateien_zurueckschreiben(vorher);
        bool getoetet = false;
        buchen_bis_zum_abbruch(false, f.schreibvorgaenge, QStringLiteral("K"), getoetet);
        ASSERT_TRUE(getoetet);
        ASSERT_TRUE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOPRO"));
        for (const Markierung& m : f.markiert) {
            QFile d(pfad(QLatin1String(m.datei)));
            ASSERT_TRUE(d.open(QIODevice::ReadWrite));
            ASSERT_TRUE(d.seek(qint64(m.nr - 1) * m.satzlaenge + 170));
            ASSERT_EQ(d.write("\xFF\xFF", 2), 2);
        }

        meldungen_.leeren();
        buchungen_pruefen();
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QStringLiteral("Zu Ende geschrieben: 1 Buchung(en): K0")))
            << meldungen_.meldungen()[0].text.toStdString();
        for (const Markierung& m : f.markiert)
            EXPECT_EQ(satz_bytes(QLatin1String(m.datei), m.satzlaenge, m.nr).mid(170, 2), QByteArray("\xFF\xFF", 2))
                << m.datei << " " << m.nr;
        buecher_pruefen({QStringLiteral("A"), QStringLiteral("K0")});
        meldungen_.leeren();
        ASSERT_TRUE(
            buchen(QStringLiteral("Z"), QStringLiteral("05.02"), QStringLiteral("1400"), QStringLiteral("8400"), 1));
        EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        buchungsspeicher_schliessen();
        if (HasFatalFailure()) return;
    }
}
