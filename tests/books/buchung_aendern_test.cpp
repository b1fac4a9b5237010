// Reversal and change of a booking: the mirrored booking, the original left alone, the
// totals right after every change (equal to a rebuild from the account files).
#include "jahrtest.h"

#include "books/buecherports.h"
#include "books/buchung_aendern.h"
#include "books/buchungsspeicher.h"
#include "books/jahreskopf.h"
#include "books/jahresspeicherung.h"
#include "books/salden.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"

#include <QDate>
#include <QDir>

#include <cmath>
#include <limits>
#include <map>

class BuchungAendern : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        zugriffsrechte_vorbelegen();
        Jahresstatus = 0;
        konto_eintragen(1, 0, QStringLiteral("1200"));
        konto_eintragen(8, 0, QStringLiteral("8400"));
        konto_eintragen(1, 1, QStringLiteral("1000"));
        jahr_anlegen();
        journal_kopf_schreiben(QStringLiteral("01.01.2024"));
        kopfdatei_oeffnen();
        buecherdatei_schliessen(3);
        ASSERT_TRUE(buchen(QStringLiteral("4711"), QStringLiteral("05.03"), QStringLiteral("1200"),
                           QStringLiteral("8400"), 119, QStringLiteral("Erlös")));
        ASSERT_TRUE(buchen(QStringLiteral("4712"), QStringLiteral("06.03"), QStringLiteral("1000"),
                           QStringLiteral("8400"), 50));
        Buecherports.jahr_speichern = [this] {
            ++gespeichert_;
            return true;
        };
    }
    void TearDown() override {
        Buecherports.jahr_speichern = nullptr;
        JahrTest::TearDown();
    }
    JournalSatz journal(int nr) const {
        return JournalSatz::aus_satz(Satz(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, nr)));
    }
    SaldoSatz saldo(int klasse, int slot) const {
        return SaldoSatz::aus_satz(
            Satz(satz_bytes(QStringLiteral("FSALDEN.DAT"), SALDOSATZ_LAENGE, zellensatz(klasse, slot))));
    }
    // The balance file as it stands equals a rebuild from the account files.
    void salden_wie_neu_aufgebaut() {
        const QByteArray jetzt = inhalt(QStringLiteral("FSALDEN.DAT"));
        ASSERT_TRUE(salden_aufbauen());
        EXPECT_EQ(inhalt(QStringLiteral("FSALDEN.DAT")), jetzt);
    }
    // Every books file of the year folder; the log of the presses is posting's working file,
    // emptied in the background.
    std::map<QString, QByteArray> buecher() const {
        std::map<QString, QByteArray> b;
        for (const QString& name : QDir(jahresordner()).entryList(QDir::Files))
            if (name != QStringLiteral("FBUCHEN.LAU")) b[name] = inhalt(name);
        return b;
    }
    // The files a posting writes, one by one and as one text, and put back as they were.
    std::map<QString, QByteArray> buchungsdateien() const {
        std::map<QString, QByteArray> dateien;
        for (const char* n : {"FJOURNAL.KON", "F1000.KON", "F1200.KON", "F8400.KON", "FSALDEN.DAT"})
            dateien[QLatin1String(n)] = inhalt(QLatin1String(n));
        return dateien;
    }
    QByteArray buchungsdateien_text() const {
        QByteArray alle;
        for (const auto& [n, bytes] : buchungsdateien()) alle += n.toLatin1() + ':' + bytes;
        return alle;
    }
    void buchungsdateien_zurueckschreiben(const std::map<QString, QByteArray>& dateien) {
        for (const auto& [n, bytes] : dateien) {
            QFile f(pfad(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
    }
    int gespeichert_ = 0;
};

TEST_F(BuchungAendern, JournalKopfSatz) {
    const JournalSatz kopf = journal(1);
    EXPECT_EQ(kopf.Datum, QStringLiteral("01.01"));
    EXPECT_EQ(rechts_trimmen(kopf.Text1), QStringLiteral(":angelegt"));
    EXPECT_EQ(kopf.Betrag, 0);
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 3 * JOURNALSATZ_LAENGE);
}

TEST_F(BuchungAendern, StornoSpiegeltBuchung) {
    GewaehlteBuchung b;
    ASSERT_TRUE(buchung_lesen(1, b));  // the first booking is record 2
    EXPECT_EQ(rechts_trimmen(b.Journal.Beleg), QStringLiteral("4711"));
    EXPECT_EQ(b.Artcode, QStringLiteral("00000"));
    const QByteArray original = satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 2);
    ASSERT_TRUE(storno_buchen(b));
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("STORNO ?"));
    EXPECT_EQ(satz_bytes(QStringLiteral("FJOURNAL.KON"), JOURNALSATZ_LAENGE, 2), original);
    const JournalSatz s = journal(4);
    EXPECT_EQ(s.Soll, QStringLiteral("8400 "));
    EXPECT_EQ(s.Haben, QStringLiteral("1200 "));
    EXPECT_DOUBLE_EQ(s.Betrag, 119);
    EXPECT_EQ(s.Beleg, b.Journal.Beleg);
    EXPECT_EQ(s.Datum, QStringLiteral("05.03"));
    EXPECT_EQ(s.Text1, b.Journal.Text1);
    EXPECT_EQ(rechts_trimmen(s.Text3), QStringLiteral("(STORNO)"));
    EXPECT_EQ(s.Splittkonten[0], QStringLiteral("8400 "));
    EXPECT_EQ(s.Splittkonten[4], QStringLiteral("1200 "));
    // Both accounts are back to zero for this booking.
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 119);
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeHaben, 119);
    EXPECT_DOUBLE_EQ(saldo(8, 0).SummeSoll, 119);
    EXPECT_DOUBLE_EQ(saldo(8, 0).SummeHaben, 169);
    salden_wie_neu_aufgebaut();
}

TEST_F(BuchungAendern, StornoAbgelehnt) {
    GewaehlteBuchung b;
    ASSERT_TRUE(buchung_lesen(1, b));
    const qint64 laenge = inhalt(QStringLiteral("FJOURNAL.KON")).size();
    for (int16_t status : {int16_t(2), int16_t(-1)}) {
        Jahresstatus = status;
        meldungen_.leeren();
        EXPECT_FALSE(storno_buchen(b));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Änderungen"));
    }
    Jahresstatus = 0;
    Zugriffsrechte.Benutzer[0].recht(1) = 0;  // no booking right
    EXPECT_FALSE(storno_buchen(b));
    Zugriffsrechte.Benutzer[0].recht(1) = -1;
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(storno_buchen(b));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), laenge);
    // No booking 3.
    meldungen_.leeren();
    EXPECT_FALSE(buchung_lesen(3, b));
    EXPECT_EQ(meldungen_.meldungen().size(), 1);
}

TEST_F(BuchungAendern, BetragsaenderungKorrigiertSalden) {
    GewaehlteBuchung b;
    ASSERT_TRUE(buchung_lesen(1, b));
    Jahresstatus = 2;  // a change is allowed while the opening balance is open
    Buchungsaenderung a{QStringLiteral("4711A"),
                        QStringLiteral("07.03"),
                        QStringLiteral("120.00"),
                        QStringLiteral("neu"),
                        QString(),
                        QString(),
                        QString(),
                        QString(),
                        1};
    ASSERT_TRUE(buchung_aendern(b, a));
    const JournalSatz j = journal(2);
    EXPECT_DOUBLE_EQ(j.Betrag, 120);
    EXPECT_EQ(rechts_trimmen(j.Beleg), QStringLiteral("4711A"));
    EXPECT_EQ(j.Datum, QStringLiteral("07.03"));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), 3 * JOURNALSATZ_LAENGE);
    const KontenblattSatz soll = KontenblattSatz::aus_satz(
        Satz(datei_lesen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("1200")))
                 .mid(int(j.SollSatznummer - 1) * KONTENBLATTSATZ_LAENGE, KONTENBLATTSATZ_LAENGE)));
    EXPECT_DOUBLE_EQ(soll.Sollbetrag, 120);
    EXPECT_EQ(soll.Buchungsartcode, QStringLiteral("00001"));
    EXPECT_EQ(rechts_trimmen(soll.Text1), QStringLiteral("neu"));
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 120);
    EXPECT_DOUBLE_EQ(saldo(8, 0).SummeHaben, 170);
    salden_wie_neu_aufgebaut();
    // Counted in the header values the year store writes as records 23 and 24.
    EXPECT_EQ(Aenderungszaehler, 1);
    EXPECT_EQ(Aenderungsdatum, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(gespeichert_, 1);
}

TEST_F(BuchungAendern, KontowechselAlsStornoUndNeubuchung) {
    GewaehlteBuchung b;
    ASSERT_TRUE(buchung_lesen(2, b));
    Buchungsaenderung a{QStringLiteral("4712"),
                        QStringLiteral("06.03"),
                        QStringLiteral("50"),
                        QStringLiteral("Kasse"),
                        QString(),
                        QString(),
                        QStringLiteral("1200"),
                        QString(),
                        0};
    ASSERT_TRUE(buchung_aendern(b, a));
    // The original stays; its reversal and the new booking follow.
    EXPECT_EQ(journal(3).Soll, QStringLiteral("1000 "));
    EXPECT_EQ(journal(4).Soll, QStringLiteral("8400 "));
    EXPECT_EQ(journal(4).Haben, QStringLiteral("1000 "));
    EXPECT_EQ(journal(5).Soll, QStringLiteral("1200 "));
    EXPECT_EQ(journal(5).Haben, QStringLiteral("8400 "));
    EXPECT_DOUBLE_EQ(saldo(1, 1).SummeSoll - saldo(1, 1).SummeHaben, 0);
    EXPECT_DOUBLE_EQ(saldo(1, 0).SummeSoll, 169);
    salden_wie_neu_aufgebaut();
    // An unknown account: nothing is posted.
    const qint64 laenge = inhalt(QStringLiteral("FJOURNAL.KON")).size();
    a.Haben = QStringLiteral("9999");
    ASSERT_TRUE(buchung_lesen(4, b));
    EXPECT_FALSE(buchung_aendern(b, a));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")).size(), laenge);
}

TEST_F(BuchungAendern, AenderungAbgelehnt) {
    GewaehlteBuchung b;
    ASSERT_TRUE(buchung_lesen(1, b));
    const QByteArray vorher = inhalt(QStringLiteral("FJOURNAL.KON"));
    Buchungsaenderung a{QStringLiteral("x"), QStringLiteral("05.03"), QStringLiteral("1"), {}, {}, {}, {}, {}, 0};
    Jahresstatus = -1;
    EXPECT_FALSE(buchung_aendern(b, a));
    Jahresstatus = 0;
    GewaehlteBuchung split = b;
    split.Journal.Splittkennung = -1;
    EXPECT_FALSE(buchung_aendern(split, a));
    meldungen_.antworten({ANTWORT_NEIN});
    EXPECT_FALSE(buchung_aendern(b, a));
    EXPECT_EQ(inhalt(QStringLiteral("FJOURNAL.KON")), vorher);
    EXPECT_EQ(gespeichert_, 0);
}

// A journal record whose record numbers do not name the booking's records in its account
// files (damaged, foreign, another booking's): reading and changing it report the file
// and leave every books file as it was, byte for byte.
TEST_F(BuchungAendern, BeschaedigteSatznummernAendernKeineDatei) {
    const QByteArray journal_vorher = inhalt(QStringLiteral("FJOURNAL.KON"));
    const double unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        bool soll;  // which side is damaged
        double nummer;
        const char* datei;
    };
    for (const Fall& f :
         {Fall{true, 1e300, "F1200.KON"}, Fall{true, unendlich, "F1200.KON"}, Fall{false, -unendlich, "F8400.KON"},
          Fall{false, std::nan(""), "F8400.KON"}, Fall{false, 10000000, "F8400.KON"}, Fall{true, 0, "F1200.KON"},
          Fall{false, -3, "F8400.KON"}, Fall{true, 1, "F1200.KON"}, Fall{true, 2.5, "F1200.KON"},
          Fall{false, 3, "F8400.KON"}}) {  // record 3 of F8400.KON is the second booking's
        SCOPED_TRACE((f.soll ? "Soll " : "Haben ") + std::to_string(f.nummer));
        QByteArray journal = journal_vorher;
        JournalSatz j = JournalSatz::aus_satz(Satz(journal.mid(JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE)));
        (f.soll ? j.SollSatznummer : j.HabenSatznummer) = f.nummer;
        journal.replace(JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE, j.satz().daten());
        ASSERT_TRUE(datei_atomar_schreiben(pfad(QStringLiteral("FJOURNAL.KON")), journal));
        const std::map<QString, QByteArray> vorher = buecher();
        meldungen_.leeren();
        GewaehlteBuchung b;
        EXPECT_FALSE(buchung_lesen(1, b));
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        EXPECT_TRUE(meldungen_.meldungen()[0].text.contains(QLatin1String(f.datei)))
            << meldungen_.meldungen()[0].text.toStdString();
        // The change with the record as the window held it, asked and answered with yes.
        b.Index = 1;
        b.Journal = j;
        meldungen_.leeren();
        Buchungsaenderung a{
            QStringLiteral("4711"), QStringLiteral("05.03"), QStringLiteral("130"), {}, {}, {}, {}, {}, 0};
        EXPECT_FALSE(buchung_aendern(b, a));
        ASSERT_FALSE(meldungen_.meldungen().isEmpty());
        EXPECT_TRUE(meldungen_.meldungen().last().text.contains(QLatin1String(f.datei)));
        EXPECT_EQ(buecher(), vorher);
        EXPECT_EQ(gespeichert_, 0);
    }
}

TEST(Direktbearbeitung, CodeAusEinstellung) {
    EXPECT_TRUE(direktbearbeitung_code_passt(QStringLiteral("KORVU")));
    EXPECT_FALSE(direktbearbeitung_code_passt(QStringLiteral("korvu")));
    EXPECT_FALSE(direktbearbeitung_code_passt(QStringLiteral("KORVUX")));
    Direktbearbeitung_Code = QStringLiteral("geheim");
    EXPECT_FALSE(direktbearbeitung_code_passt(QStringLiteral("KORVU")));
    EXPECT_TRUE(direktbearbeitung_code_passt(QStringLiteral("geheim")));
    Direktbearbeitung_Code.clear();
    EXPECT_FALSE(direktbearbeitung_code_passt(QString()));
    Direktbearbeitung_Code = QStringLiteral("KORVU");
}

// A change of a booking killed at each of its writes (the log entry, the journal record, both
// account records, both balances): the next opening leaves the books as they were before the
// change or after it. The amount changes in place; another account is a reversal and a new
// booking, one press.
TEST_F(BuchungAendern, EineGetoeteteAenderungLaesstDieBuecherVorherOderNachher) {
    buchungsspeicher_schliessen();
    const std::map<QString, QByteArray> dateien = buchungsdateien();
    const auto buecher = [this] { return buchungsdateien_text(); };
    const auto zuruecksetzen = [&] { buchungsdateien_zurueckschreiben(dateien); };
    for (const QString& soll : {QString(), QStringLiteral("1000")}) {
        SCOPED_TRACE(soll.isEmpty() ? "the amount" : "another account");
        const auto aendern = [soll] {
            GewaehlteBuchung b;
            if (!buchung_lesen(1, b)) return false;
            const Buchungsaenderung a{QStringLiteral("4711"),
                                      QStringLiteral("05.03"),
                                      QStringLiteral("999.99"),
                                      QStringLiteral("Erlös"),
                                      {},
                                      {},
                                      soll,
                                      {},
                                      0};
            return buchung_aendern(b, a);
        };
        zuruecksetzen();
        const QByteArray vorher = buecher();
        ASSERT_TRUE(aendern());
        buchungsspeicher_schliessen();
        const QByteArray nachher = buecher();
        ASSERT_NE(nachher, vorher);
        salden_wie_neu_aufgebaut();

        bool ganz = false;  // a kill past the change's last write
        for (int schreibvorgaenge = 0; !ganz; ++schreibvorgaenge) {
            SCOPED_TRACE(schreibvorgaenge);
            ASSERT_LT(schreibvorgaenge, 30);
            zuruecksetzen();
            ganz = !beim_schreiben_toeten(schreibvorgaenge, [&] { aendern(); });
            meldungen_.leeren();
            buchungen_pruefen();
            buchungsspeicher_schliessen();
            const QByteArray jetzt = buecher();
            EXPECT_TRUE(jetzt == vorher || jetzt == nachher);
            salden_wie_neu_aufgebaut();
            if (HasFailure()) return;
        }
    }
}

// A booking is made and at once changed while its press's entry is still in the log (its flush
// held): the change of that booking or of the one before it, of the amount or of an account,
// killed at each write of the two presses. The next opening leaves the books as before the
// booking, after it, or after both: it works the whole log in, never empties it unreplayed.
TEST_F(BuchungAendern, EineGetoeteteAenderungHinterEinemDruckImProtokollLaesstVorherZwischenOderNachher) {
    buchungsspeicher_schliessen();
    const std::map<QString, QByteArray> dateien = buchungsdateien();
    const auto buecher = [this] { return buchungsdateien_text(); };
    const auto zuruecksetzen = [&] { buchungsdateien_zurueckschreiben(dateien); };
    // The journal: the header, 4711 (1200/8400), 4712 (1000/8400), then the new 4713.
    const struct {
        const char* was;
        int index;     // the booking changed: 3 the new one, 2 the one before it (the log's anchor)
        QString soll;  // empty: the amount alone
    } faelle[] = {{"the new booking's amount", 3, {}},
                  {"the new booking's account", 3, QStringLiteral("1200")},
                  {"the amount of the booking before", 2, {}},
                  {"the account of the booking before", 2, QStringLiteral("1200")}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const auto buchen_und_aendern = [this, &fall](bool aendern) {
            if (!buchen(QStringLiteral("4713"), QStringLiteral("08.03"), QStringLiteral("1000"), QStringLiteral("8400"),
                        30))
                return false;
            if (!aendern) return true;
            GewaehlteBuchung b;
            if (!buchung_lesen(fall.index, b)) return false;
            const Buchungsaenderung a{b.Journal.Beleg,
                                      b.Journal.Datum,
                                      QStringLiteral("77.77"),
                                      QStringLiteral("neu"),
                                      {},
                                      {},
                                      fall.soll,
                                      {},
                                      0};
            return buchung_aendern(b, a);
        };
        zuruecksetzen();
        const QByteArray vorher = buecher();
        ASSERT_TRUE(buchen_und_aendern(false));
        buchungsspeicher_schliessen();
        const QByteArray zwischen = buecher();
        salden_wie_neu_aufgebaut();
        zuruecksetzen();
        ASSERT_TRUE(buchen_und_aendern(true));
        buchungsspeicher_schliessen();
        const QByteArray nachher = buecher();
        ASSERT_NE(nachher, zwischen);
        salden_wie_neu_aufgebaut();

        bool ganz = false;  // a kill past the change's last write
        for (int schreibvorgaenge = 0; !ganz; ++schreibvorgaenge) {
            SCOPED_TRACE(schreibvorgaenge);
            ASSERT_LT(schreibvorgaenge, 40);
            zuruecksetzen();
            ganz = !beim_schreiben_toeten(schreibvorgaenge, [&] {
                // The booking's entry stays in the log: its flush waits.
                buchungsprotokoll_anhalten(true);
                buchen_und_aendern(true);
            });
            meldungen_.leeren();
            buchungen_pruefen();
            for (const GezeigteMeldung& m : meldungen_.meldungen())
                EXPECT_FALSE(m.text.contains(QStringLiteral("FBUCHEN.LAU"))) << m.text.toStdString();
            buchungsspeicher_schliessen();
            const QByteArray jetzt = buecher();
            // Each of the three states holds balances equal to a rebuild (checked above).
            EXPECT_TRUE(jetzt == vorher || jetzt == zwischen || jetzt == nachher);
            EXPECT_FALSE(inhalt(QStringLiteral("FBUCHEN.LAU")).startsWith("ZELVOPRO"));
            if (HasFailure()) return;
        }
    }
}

// A changed amount whose difference would take an account's totals past what the balance
// file keeps to the cent is refused in words before any file is written.
TEST_F(BuchungAendern, BetragUeberDieSaldengrenzeAendertNichts) {
    ASSERT_TRUE(buchen(QStringLiteral("4713"), QStringLiteral("07.03"), QStringLiteral("1000"), QStringLiteral("8400"),
                       30000000000000.0));
    GewaehlteBuchung b;
    ASSERT_TRUE(buchung_lesen(1, b));
    Jahresstatus = 2;
    Buchungsaenderung a{QStringLiteral("4711"),
                        QStringLiteral("05.03"),
                        QStringLiteral("9999999999999.99"),
                        QStringLiteral("Erlös"),
                        QString(),
                        QString(),
                        QString(),
                        QString(),
                        1};
    const QStringList dateien = {QStringLiteral("FJOURNAL.KON"), QStringLiteral("FSALDEN.DAT")};
    QList<QByteArray> vorher;
    for (const QString& d : dateien) vorher << inhalt(d);
    const QByteArray konto_vorher = datei_lesen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("8400")));
    meldungen_.leeren();
    EXPECT_FALSE(buchung_aendern(b, a));
    QList<QByteArray> nachher;
    for (const QString& d : dateien) nachher << inhalt(d);
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(datei_lesen(kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("8400"))), konto_vorher);
    ASSERT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(meldungen_.meldungen().back().text.contains(QStringLiteral("35.184.372.088.831,99")))
        << meldungen_.meldungen().back().text.toStdString();
    EXPECT_EQ(gespeichert_, 0);
}

// Workstation B changes a booking its window still shows as it was, while A has since changed
// the booking's text or a view has marked it. The record as shown is compared whole with the
// journal under the lock, but for the mark: another's change is refused in words and nothing
// written (A's text stays); a mark alone is no change, and the view's mark stays.
TEST_F(BuchungAendern, EineInzwischenGeaenderteBuchungWirdNichtUeberschrieben) {
    buchungsspeicher_schliessen();
    const std::map<QString, QByteArray> anfang = buecher();
    struct Fall {
        const char* was;
        QString soll;   // empty: the amount changes in place; else the account, reversed and booked anew
        bool markiert;  // a view's mark; else A's new text
    };
    for (const Fall& f : {Fall{"amount, text", {}, false}, Fall{"account, text", QStringLiteral("1000"), false},
                          Fall{"amount, mark", {}, true}, Fall{"account, mark", QStringLiteral("1000"), true}}) {
        SCOPED_TRACE(f.was);
        for (const auto& [name, bytes] : anfang) ASSERT_TRUE(datei_atomar_schreiben(pfad(name), bytes));
        GewaehlteBuchung b;
        ASSERT_TRUE(buchung_lesen(1, b));
        JournalSatz jetzt = b.Journal;
        if (f.markiert)
            jetzt.Markierung = -1;
        else
            jetzt.Text1 = text_fest(QStringLiteral("von A"), 40);
        QByteArray journal_neu = inhalt(QStringLiteral("FJOURNAL.KON"));
        journal_neu.replace(JOURNALSATZ_LAENGE, JOURNALSATZ_LAENGE, jetzt.satz().daten());
        ASSERT_TRUE(datei_atomar_schreiben(pfad(QStringLiteral("FJOURNAL.KON")), journal_neu));
        const std::map<QString, QByteArray> vorher = buecher();
        meldungen_.leeren();
        const Buchungsaenderung a{QStringLiteral("4711"),
                                  QStringLiteral("05.03"),
                                  QStringLiteral("130"),
                                  QStringLiteral("Erlös"),
                                  {},
                                  {},
                                  f.soll,
                                  {},
                                  0};
        const bool geaendert = buchung_aendern(b, a);
        buchungsspeicher_schliessen();
        if (!f.markiert) {
            EXPECT_FALSE(geaendert);
            EXPECT_EQ(buecher(), vorher);
            ASSERT_FALSE(meldungen_.meldungen().isEmpty());
            EXPECT_TRUE(meldungen_.meldungen().last().text.contains(QStringLiteral("wurde inzwischen geändert")))
                << meldungen_.meldungen().last().text.toStdString();
            EXPECT_EQ(gespeichert_, 0);
            continue;
        }
        EXPECT_TRUE(geaendert);
        EXPECT_EQ(journal(2).Markierung, -1);
        EXPECT_DOUBLE_EQ((f.soll.isEmpty() ? journal(2) : journal(5)).Betrag, 130);
        salden_wie_neu_aufgebaut();
    }
}

// Another account is a reversal and a new booking in one press: when the new booking fails
// (its account file cannot be opened), the press writes nothing, the reversal neither.
TEST_F(BuchungAendern, KontowechselMitFehlgeschlagenerNeubuchungSchreibtNichts) {
    buchungsspeicher_schliessen();
    const QString f1200 = kontenblatt_pfad(QStringLiteral("2024"), QStringLiteral("1200"));
    ASSERT_TRUE(QFile::remove(f1200));
    ASSERT_TRUE(QDir().mkdir(f1200));
    GewaehlteBuchung b;
    ASSERT_TRUE(buchung_lesen(2, b));
    const std::map<QString, QByteArray> vorher = buecher();
    meldungen_.leeren();
    const Buchungsaenderung a{QStringLiteral("4712"),
                              QStringLiteral("06.03"),
                              QStringLiteral("50"),
                              {},
                              {},
                              {},
                              QStringLiteral("1200"),
                              {},
                              0};
    EXPECT_FALSE(buchung_aendern(b, a));
    buchungsspeicher_schliessen();
    EXPECT_EQ(buecher(), vorher);
    EXPECT_FALSE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(gespeichert_, 0);
}
