// Import of handed-over invoices: each line posted once, also after an import that ended
// early; lines appended meanwhile kept; VAT from the tax row of the digit, to the cent.
#include "jahrtest.h"

#include "books/buchungsspeicher.h"
#include "books/rechnungsimport.h"
#include "foundation/mandantenkontext.h"
#include "foundation/steuerarten.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/laufzeit.h"
#include "platform/meldung.h"
#include "platform/sperrdatei.h"

#include <QFile>
#include <QRandomGenerator>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
QString uebergabezeile(const char* beleg, const char* datum, const char* soll, const char* haben, double betrag,
                       char steuer, const char* text, char splitt = '0') {
    return QString::fromLatin1(beleg).leftJustified(9) + QString::fromLatin1(datum) +
           QString::fromLatin1(soll).leftJustified(5) + QString::fromLatin1(haben).leftJustified(5) +
           QString::number(betrag, 'f', 2).rightJustified(15) + QLatin1Char(steuer) + QString(15, QLatin1Char(' ')) +
           QString::fromLatin1(text).leftJustified(40) + QString(80, QLatin1Char(' ')) + QLatin1Char(splitt);
}
}  // namespace

class Rechnungsimport : public JahrTest {
protected:
    void SetUp() override {
        JahrTest::SetUp();
        zugriffsrechte_vorbelegen();
        JahrOffen = 1;
        Jahresstatus = 0;
        konto_eintragen(1, 0, QStringLiteral("1400"));
        konto_eintragen(8, 0, QStringLiteral("8400"));
        konto_eintragen(4, 0, QStringLiteral("4800"));
        konto_eintragen(2, 0, QStringLiteral("2600"));
        Kontentabelle[8][0].Art2 = -1;
        jahr_anlegen();
        steuerarten_vorbelegen();
        Steuerarten[2].Konto = QStringLiteral("4800 ");
        Steuerarten[2].Satz = 19;
    }
    void TearDown() override {
        JahrOffen = 0;
        JahrTest::TearDown();
    }
    void uebergabe(const QStringList& zeilen) {
        ASSERT_TRUE(textdatei_schreiben(uebergabedatei_pfad(), zeilen));
    }
    QList<JournalSatz> journal() const {
        QList<JournalSatz> l;
        const QByteArray b = inhalt(QStringLiteral("FJOURNAL.KON"));
        for (int i = 0; i + JOURNALSATZ_LAENGE <= b.size(); i += JOURNALSATZ_LAENGE)
            l << JournalSatz::aus_satz(Satz(b.mid(i, JOURNALSATZ_LAENGE)));
        return l;
    }
};

TEST_F(Rechnungsimport, AbbruchUndWiederholungBuchtJedeZeileEinmal) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins"),
               uebergabezeile("R2", "32.03", "1400", "8400", 200, '0', "zwei"),
               uebergabezeile("R3", "07.03", "1400", "8400", 300, '0', "drei")});
    // Yes to the list and to R1; R2 has day 32 and ends the import.
    rechnungsuebergabe_buchen();
    QList<JournalSatz> j = journal();
    ASSERT_EQ(j.size(), 1);
    EXPECT_EQ(rechts_trimmen(j[0].Beleg), QStringLiteral("R1"));
    EXPECT_EQ(meldungen_.meldungen().last().text, QStringLiteral("Solche Tage gibt es nicht !"));
    EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
    QStringList rest;
    ASSERT_TRUE(textdatei_lesen(uebergabedatei_pfad(), rest));
    ASSERT_EQ(rest.size(), 2);
    EXPECT_TRUE(rest[0].startsWith(QStringLiteral("R2")));
    // The faulty line is mended by hand, a new invoice is appended; run again.
    rest[0].replace(9, 2, QStringLiteral("06"));
    rest << uebergabezeile("R4", "08.03", "1400", "8400", 400, '0', "vier");
    uebergabe(rest);
    meldungen_.leeren();
    rechnungsuebergabe_buchen();
    j = journal();
    ASSERT_EQ(j.size(), 4);
    QStringList belege;
    for (const JournalSatz& s : j) belege << rechts_trimmen(s.Beleg);
    EXPECT_EQ(belege, (QStringList{"R1", "R2", "R3", "R4"}));
    EXPECT_EQ(meldungen_.meldungen().last().titel, QStringLiteral("ZELVO_RU.DAT"));
    EXPECT_FALSE(QFile::exists(uebergabedatei_pfad()));
    EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
}

TEST_F(Rechnungsimport, AbgelehnteZeilenBleibenGebuchteNicht) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins"),
               uebergabezeile("R2", "06.03", "1400", "8400", 200, '0', "zwei"),
               uebergabezeile("R3", "06.03", "1400", "9999", 50, '0', "fehlt")});
    // Yes to the list, No to R1, Yes to R2, Yes to R3 (missing account), No to deleting.
    meldungen_.antworten({ANTWORT_JA, ANTWORT_NEIN, ANTWORT_JA, ANTWORT_JA, ANTWORT_OK, ANTWORT_NEIN});
    rechnungsuebergabe_buchen();
    ASSERT_EQ(journal().size(), 1);
    QStringList rest;
    ASSERT_TRUE(textdatei_lesen(uebergabedatei_pfad(), rest));
    ASSERT_EQ(rest.size(), 2);
    EXPECT_TRUE(rest[0].startsWith(QStringLiteral("R1")));
    EXPECT_TRUE(rest[1].startsWith(QStringLiteral("R3")));
}

TEST_F(Rechnungsimport, UmsatzsteuerAusDerZeileDerZiffer) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '2', "Ware"),
               uebergabezeile("R2", "05.03", "1400", "8400", 50, '5', "ohne")});
    rechnungsuebergabe_buchen();
    const QList<JournalSatz> j = journal();
    ASSERT_EQ(j.size(), 3);
    EXPECT_EQ(j[1].Soll, QStringLiteral("8400 "));
    EXPECT_EQ(j[1].Haben, QStringLiteral("4800 "));
    EXPECT_DOUBLE_EQ(j[1].Betrag, 15.97);  // 100 * 19 / 119, to the cent
    EXPECT_EQ(rechts_trimmen(j[1].Text1), QStringLiteral("USt:Ware"));
    // Row 5 is empty: said so, no VAT booking.
    bool gemeldet = false;
    for (const auto& m : meldungen_.meldungen()) gemeldet |= m.text.contains(QStringLiteral("Steuerart 5"));
    EXPECT_TRUE(gemeldet);
}

TEST_F(Rechnungsimport, NurImOffenenJahrMitBuchungsrecht) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins")});
    for (int fall = 0; fall < 3; ++fall) {
        JahrOffen = fall == 0 ? 0 : 1;
        Jahresstatus = fall == 1 ? -1 : 0;
        Zugriffsrechte.Benutzer[0].recht(1) = fall == 2 ? 0 : -1;
        rechnungsuebergabe_buchen();
    }
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(journal().isEmpty());
    EXPECT_TRUE(QFile::exists(uebergabedatei_pfad()));
}

namespace {
// How the child of the kill test dies: at a chosen whole-file write (the noted step, the
// work file, the hand-over file), at a chosen record write (journal, account files, the
// posting log), or at a random moment.
enum class Todesart { dateischreiben, satzschreiben, zufall };
}  // namespace

class RechnungsimportAbsturz : public Rechnungsimport {
protected:
    void SetUp() override {
        Rechnungsimport::SetUp();
        Steuerarten[1].Konto = QStringLiteral("4800 ");
        Steuerarten[1].Satz = 19;
    }
    // Four lines, two with VAT, under documents of their own for the round.
    QStringList zeilen_der_runde(int runde) const {
        QStringList z;
        for (int n = 0; n < 4; ++n) {
            const QByteArray beleg = QStringLiteral("K%1-%2").arg(runde).arg(n).toLatin1();
            z << uebergabezeile(beleg.constData(), "05.03", "1400", "8400", 100 + n, n % 2 ? '0' : '1', "Ware");
        }
        return z;
    }
    // Each line's booking is in the journal once, its VAT booking once for the lines with
    // tax digit 1 (the even ones), none for the others.
    void jede_zeile_einmal_gebucht(const QStringList& zeilen) {
        const QList<JournalSatz> j = journal();
        for (int n = 0; n < zeilen.size(); ++n) {
            const QString beleg = rechts_trimmen(zeilen[n].left(9));
            int haupt = 0, steuer = 0;
            for (const JournalSatz& s : j)
                if (rechts_trimmen(s.Beleg) == beleg) (s.Text1.startsWith(QStringLiteral("USt:")) ? steuer : haupt) += 1;
            EXPECT_EQ(haupt, 1) << beleg.toStdString();
            EXPECT_EQ(steuer, n % 2 ? 0 : 1) << beleg.toStdString();
        }
    }
    // Imports in a forked child that dies as told; true when it was killed.
    bool importieren_bis_zum_tod(Todesart art, int schritt, QRandomGenerator& zufall) {
        // No flush of this process in the background may be under way in the child.
        buchungsspeicher_schliessen();
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The parent's open files are the parent's: their locks would outlive the child.
            buchungsspeicher_schliessen();
            for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
            if (!saldendatei_oeffnen()) ::_exit(10);
            int geschrieben = 0;
            if (art == Todesart::dateischreiben)
                Schreibpruefpunkt = [&geschrieben, schritt](const QString&) {
                    if (geschrieben++ == schritt) ::raise(SIGKILL);
                    return true;
                };
            else if (art == Todesart::satzschreiben)
                satzdatei_testfehler_setzen(schritt, -1);
            // The second line is declined and the list kept: it goes back into the hand-over file.
            meldungen_.antworten({ANTWORT_JA, ANTWORT_JA, ANTWORT_NEIN, ANTWORT_JA, ANTWORT_JA, ANTWORT_NEIN});
            rechnungsuebergabe_buchen();
            ::_exit(0);
        }
        if (art == Todesart::zufall) {
            ::usleep(useconds_t(zufall.bounded(30000)));
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

// The import killed at every whole-file write and every record write it makes, and at
// random moments: the next import finishes it, and every line is posted exactly once (the
// line the killed import was told to keep by the next one), the VAT of a line with tax
// digit 1 once too; what the next import found is said.
TEST_F(RechnungsimportAbsturz, JedeZeileUndIhreSteuerGenauEinmalNachJedemKill) {
    QRandomGenerator zufall(20261214);
    int runde = 0, getoetet = 0, schon_gebucht = 0;
    for (const Todesart art : {Todesart::dateischreiben, Todesart::satzschreiben, Todesart::zufall}) {
        for (int schritt = 0; schritt < 200; ++schritt) {
            SCOPED_TRACE("art " + std::to_string(int(art)) + " schritt " + std::to_string(schritt));
            const QStringList zeilen = zeilen_der_runde(runde++);
            for (const QString& z : zeilen)
                ASSERT_TRUE(textzeile_gesperrt_anhaengen(uebergabedatei_pfad(), z, nullptr, 2000, Dateirechte::nur_besitzer));
            const bool tot = importieren_bis_zum_tod(art, schritt, zufall);
            getoetet += tot;
            // The next start: the year opens (a posting log is worked in), the import follows.
            meldungen_.leeren();
            const bool liegt_an = QFile::exists(uebergabe_arbeitsdatei_pfad());
            buchungen_pruefen();
            QStringList vorher;  // posted before the kill: offered no more
            for (const JournalSatz& j : journal()) vorher << rechts_trimmen(j.Beleg);
            rechnungsuebergabe_buchen();
            if (liegt_an) {
                bool gesagt = false;
                for (const auto& m : meldungen_.meldungen()) {
                    gesagt |= m.text.startsWith(QStringLiteral("Die letzte Übernahme der Offene-Posten-Übergabe-Liste wurde unterbrochen."));
                    schon_gebucht += m.text.contains(QStringLiteral("war schon gebucht"));
                }
                EXPECT_TRUE(gesagt);
            }
            for (const auto& m : meldungen_.meldungen())
                for (const QString& beleg : vorher)
                    EXPECT_FALSE(m.text.contains(QStringLiteral("Beleg:") + beleg.leftJustified(9))) << beleg.toStdString();
            jede_zeile_einmal_gebucht(zeilen);
            for (const QString& p : {uebergabedatei_pfad(), uebergabe_arbeitsdatei_pfad()})
                EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
            if (HasFailure()) return;
            // Killed no more: every step was met (the random moments get fifteen rounds).
            if (art == Todesart::zufall ? schritt == 14 : !tot) break;
        }
    }
    EXPECT_GT(getoetet, 12);  // every whole-file step, and record writes of each line
    EXPECT_GT(schon_gebucht, 0);
}

// Under the usual umask 022 the work file, the noted step and the lines given back are
// their owner's alone, through their temporary files; a hand-over file that others could
// read is tightened when it is taken over.
TEST_F(Rechnungsimport, UebergabedateienGehoerenNurDemBesitzer) {
    uebergabe({uebergabezeile("R1", "05.03", "1400", "8400", 100, '0', "eins"),
               uebergabezeile("R2", "32.03", "1400", "8400", 200, '0', "zwei")});
    ASSERT_EQ(::chmod(QFile::encodeName(uebergabedatei_pfad()).constData(), 0644), 0);
    Umask022 umask({Mandantenkontext.Mandantenordner});
    rechnungsuebergabe_buchen();
    ASSERT_EQ(journal().size(), 1);
    const std::map<QString, QString> modi = umask.modi();
    for (const char* name : {"ZELVO_RU.DAT", "ZELVO_RU.ARB", "ZELVO_RU.LAU", "temporär .ZELVO_RU.DAT.",
                             "temporär .ZELVO_RU.ARB.", "temporär .ZELVO_RU.LAU."}) {
        const auto gesehen = modi.lower_bound(QString::fromUtf8(name));
        ASSERT_TRUE(gesehen != modi.end() && gesehen->first.startsWith(QString::fromUtf8(name))) << name;
    }
    for (const auto& [name, modus] : modi)
        if (name.contains(QStringLiteral("ZELVO_RU."))) EXPECT_EQ(modus, QStringLiteral("600")) << name.toStdString();
}

// A write of the books that fails in the middle of the import (a full disk) ends it with the
// failure reported; the next import posts what is left, and every line once.
TEST_F(RechnungsimportAbsturz, EinMisslungenesSchreibenBuchtNichtsDoppelt) {
    for (int schritt = 0; schritt < 24; schritt += 3) {
        SCOPED_TRACE("schritt " + std::to_string(schritt));
        const QStringList zeilen = zeilen_der_runde(schritt);
        for (const QString& z : zeilen)
            ASSERT_TRUE(textzeile_gesperrt_anhaengen(uebergabedatei_pfad(), z, nullptr, 2000, Dateirechte::nur_besitzer));
        meldungen_.leeren();
        satzdatei_testfehler_setzen(schritt, 61);
        rechnungsuebergabe_buchen();
        satzdatei_testfehler_setzen(-1, 0);
        buchungen_pruefen();
        rechnungsuebergabe_buchen();
        jede_zeile_einmal_gebucht(zeilen);
        EXPECT_FALSE(QFile::exists(uebergabedatei_pfad()));
        EXPECT_FALSE(QFile::exists(uebergabe_arbeitsdatei_pfad()));
        if (HasFailure()) return;
    }
}
