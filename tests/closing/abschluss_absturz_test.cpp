// A year-end closing killed at any write: the next opening of the year finds the closing
// unfinished and puts the books back as they were before it, byte for byte, with one
// message; a closing that ran through stays closed; a closing still running in another
// program is left alone.
#include "abschlussjahr.h"

#include "books/buchen.h"
#include "books/buchungsspeicher.h"
#include "books/buechersicherung.h"
#include "books/jahr_oeffnen.h"
#include "closing/jahresabschluss.h"
#include "closing/monatsabschluss.h"
#include "platform/dateien.h"
#include "platform/geld.h"
#include "platform/meldung.h"
#include "platform/satzdatei.h"

#include <QRandomGenerator>

#include <algorithm>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class AbschlussAbsturz : public GebuchtesAbschlussJahr {
protected:
    // Runs the closing in a child of this process (forked, with the chart as loaded here);
    // a negative fehlernummer kills it with SIGKILL in the middle of the write after
    // schreibvorgaenge writes. True when the child was killed; otherwise abgeschlossen tells
    // whether its closing went through.
    static bool abschluss_im_kind(int64_t schreibvorgaenge, bool& abgeschlossen) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            dateien_des_elternprozesses_schliessen();
            satzdatei_testfehler_setzen(schreibvorgaenge, -1);
            const Abschlussergebnis e = jahresabschluss_ausfuehren(abschlussauftrag());
            ::_exit(e.ausgang == Abschlussausgang::Abgeschlossen ? 0 : 3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        abgeschlossen = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // In a forked child: the open files and locks are the parent's.
    static void dateien_des_elternprozesses_schliessen() {
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
    }

    // Puts every file below the year folder back as it was (the next round starts open).
    void zuruecksetzen(const std::map<QString, QByteArray>& stand) {
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        buchungsspeicher_schliessen();
        QDir(jahresordner()).removeRecursively();
        for (const auto& [name, bytes] : stand) {
            const QString p = jahresordner() + name;
            QDir().mkpath(QFileInfo(p).path());
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        Jahresstatus = 0;
    }
};

TEST_F(AbschlussAbsturz, NachEinemKillSindDieBuecherWieVorDemAbschluss) {
    const auto vorher = buecher();
    QRandomGenerator zufall(20261214);
    int getoetet = 0, durchgelaufen = 0;
    // The closing of this year writes its bookings in some 60 writes, then the closed year
    // header with its chart in some 3,300 and the rebuilt balances: the rounds kill it among
    // the bookings, in the header and past the last write.
    for (int runde = 0; runde < 12; ++runde) {
        SCOPED_TRACE(runde);
        const int64_t schreibvorgaenge = runde < 6    ? int64_t(zufall.bounded(60))
                                         : runde < 10 ? 60 + int64_t(zufall.bounded(3100))
                                                      : 6000 + int64_t(zufall.bounded(1000));
        bool abgeschlossen = false;
        const bool kill = abschluss_im_kind(schreibvorgaenge, abgeschlossen);
        meldungen_.leeren();
        if (kill) {
            ++getoetet;
            // The next opening of the year: the closing is undone and said once.
            if (runde % 2 == 0) {
                ASSERT_TRUE(unterbrochene_aenderungen_zuruecksetzen());
            } else {
                JahrOffen = 0;
                Jahresstatus = -1;
                ASSERT_TRUE(jahresdaten_laden());
                EXPECT_EQ(Jahresstatus, 0);
                EXPECT_EQ(JahrOffen, 1);
            }
            // Said once, before anything of the year is read (the opening goes on to the
            // access codes, which this fixture leaves unset).
            ASSERT_GE(meldungen_.meldungen().size(), 1);
            EXPECT_EQ(std::count_if(meldungen_.meldungen().begin(), meldungen_.meldungen().end(),
                                    [](const auto& m) { return m.text.contains(QStringLiteral("Jahresabschluß")); }),
                      1);
            EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
                QStringLiteral("Der Jahresabschluß wurde nicht zu Ende geführt")))
                << meldungen_.meldungen()[0].text.toStdString();
            EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Jahresabschluß"));
            const auto nachher = buecher();
            ASSERT_EQ(nachher.size(), vorher.size());
            for (const auto& [name, bytes] : vorher) {
                ASSERT_TRUE(nachher.count(name)) << name.toStdString();
                EXPECT_TRUE(nachher.at(name) == bytes) << name.toStdString();
            }
            // A second opening finds nothing left to do.
            meldungen_.leeren();
            ASSERT_TRUE(unterbrochene_aenderungen_zuruecksetzen());
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
        } else {
            // The kill lay past the last write: the year is closed and stays closed.
            ++durchgelaufen;
            ASSERT_TRUE(abgeschlossen);
            const auto abgeschlossen_stand = buecher();
            ASSERT_TRUE(unterbrochene_aenderungen_zuruecksetzen());
            EXPECT_TRUE(meldungen_.meldungen().isEmpty());
            EXPECT_TRUE(buecher() == abgeschlossen_stand);
            kopfdatei_oeffnen();
            EXPECT_EQ(trimmen(kopfsatz_lesen(13)), QStringLiteral("-1"));
            buecherdatei_schliessen(3);
            EXPECT_TRUE(abgeschlossen_stand.count(QStringLiteral("ABSCHLUS.SBK")));
            EXPECT_TRUE(abgeschlossen_stand.count(ABSCHLUSS_SICHERUNG + QStringLiteral("/FJOURNAL.KON")));
            EXPECT_FALSE(abgeschlossen_stand.count(ABSCHLUSS_SICHERUNG + QLatin1Char('/') + SICHERUNGSMARKE));
        }
        zuruecksetzen(vorher);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(getoetet, 10);
    EXPECT_EQ(durchgelaufen, 2);

    // After a put-back the closing runs as if nothing had happened.
    meldungen_.leeren();
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
    EXPECT_EQ(Schlusssalden[8][2], -1569.75);
}

TEST_F(AbschlussAbsturz, EinLaufenderAbschlussWirdNichtZurueckgesetzt) {
    // The closing of another program is under way: its mark is held, so the opening here
    // leaves its books alone.
    Buechersicherung laufend(ABSCHLUSS_SICHERUNG, QStringLiteral("Jahresabschluß"));
    QString fehler;
    ASSERT_TRUE(laufend.anlegen(fehler)) << fehler.toStdString();
    ASSERT_TRUE(buchen("X1", "01.12", "1000", "8400", 5));
    const auto stand = buecher();
    const pid_t pid = ::fork();
    if (pid == 0) {
        dateien_des_elternprozesses_schliessen();
        ::_exit(unterbrochene_aenderungen_zuruecksetzen() ? 0 : 3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(buecher() == stand);
    // Once it is done its copy stays and nothing is put back.
    ASSERT_TRUE(laufend.abschliessen(true, fehler)) << fehler.toStdString();
    ASSERT_TRUE(unterbrochene_aenderungen_zuruecksetzen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_TRUE(inhalt(QStringLiteral("FJOURNAL.KON")).size() == stand.at(QStringLiteral("FJOURNAL.KON")).size());
}

// What a kill left before any change of the books goes at the next opening, silently: a
// closing copy stopped before its mark (the books were not touched yet) and the temporary
// file of a month sheet whose write was stopped before its rename.
TEST_F(AbschlussAbsturz, ResteOhneAenderungGehenBeimOeffnen) {
    const auto vorher = buecher();
    bool abgeschlossen = false;
    ASSERT_TRUE(abschluss_im_kind(0, abgeschlossen));  // at the write of the copy's mark
    EXPECT_TRUE(QFileInfo::exists(pfad(ABSCHLUSS_SICHERUNG + QStringLiteral(".NEU"))));
    EXPECT_FALSE(QFileInfo::exists(pfad(ABSCHLUSS_SICHERUNG)));
    const pid_t pid = ::fork();
    if (pid == 0) {
        dateien_des_elternprozesses_schliessen();
        schreibpruefpunkt() = [](const QString&) -> bool {
            ::raise(SIGKILL);
            return false;
        };
        monatszeile_speichern(1, monatszeile_bilden(Geld::aus_cent(100), Geld(), QStringLiteral("31.01.2024")));
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const auto rest = [] {
        const QStringList alle = QDir(jahresordner()).entryList(QDir::Files | QDir::Hidden);
        return std::count_if(alle.begin(), alle.end(), [](const QString& e) { return ist_atomarer_rest(e); });
    };
    EXPECT_EQ(rest(), 1);
    meldungen_.leeren();
    ASSERT_TRUE(unterbrochene_aenderungen_zuruecksetzen());
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    EXPECT_EQ(rest(), 0);
    EXPECT_FALSE(QFileInfo::exists(pfad(ABSCHLUSS_SICHERUNG + QStringLiteral(".NEU"))));
    EXPECT_TRUE(buecher() == vorher);
    // The closing then runs through.
    ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
}

}  // namespace
