// An opening-balance takeover killed at any write: the closed year stays as it was, the
// next year is either complete in its place (every opening booking in its journal and
// account files) or not there at all; the next opening of the closed year removes what the
// takeover left with one message, and the takeover then runs again.
#include "abschlussjahr.h"

#include "books/buchungsspeicher.h"
#include "books/eroeffnungsbilanz.h"
#include "books/jahr_oeffnen.h"
#include "books/jahresuebernahme.h"
#include "books/salden.h"
#include "closing/eroeffnung.h"
#include "foundation/mandantenkontext.h"
#include "foundation/zugriffscodes.h"
#include "platform/dateien.h"
#include "platform/meldung.h"

#include <QRandomGenerator>

#include <algorithm>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class UebernahmeAbsturz : public AbschlussJahr {
protected:
    void SetUp() override {
        AbschlussJahr::SetUp();
        alte_jahre_ = Jahresliste;
        Jahresliste = QStringList{QStringLiteral("2023"), QStringLiteral("2024"), QStringLiteral("2025")};
        Mandantenkontext.Jahresindex = 1;
        Eroeffnungsbilanzvorbereitung = [] {
            QString fehler;
            eroeffnungsbilanz_einlesen(fehler);
        };
        Fensteranzeige = [](const QString&) {};
        jahr_buchen();
        ASSERT_EQ(jahresabschluss_ausfuehren(abschlussauftrag()).ausgang, Abschlussausgang::Abgeschlossen);
        meldungen_.leeren();
    }
    void TearDown() override {
        uebernahme_abbrechen();
        Eroeffnungsbilanzvorbereitung = nullptr;
        Fensteranzeige = nullptr;
        Uebernahmeseiten = {};
        AlterJahresordner.clear();
        NeuesJahr.clear();
        Jahresliste = alte_jahre_;
        AbschlussJahr::TearDown();
    }

    QString mandant() const { return Mandantenkontext.Mandantenordner; }
    QString ordner(const char* jahr) const { return mandant() + QString::fromLatin1(jahr) + QLatin1Char('/'); }

    // The closed year as the context to start from, nothing open.
    void altes_jahr_waehlen() {
        buecherzustand_zuruecksetzen();
        Mandantenkontext.Jahresordner = ordner("2024");
        Mandantenkontext.Jahresindex = 1;
        NeuesJahrModus = 0;
        JahrOffen = 0;
    }

    // "EBK aus SBK" and "EBK bilden" from the closed year.
    bool uebernehmen() {
        altes_jahr_waehlen();
        NeuesJahrModus = -1;
        if (!jahr_oeffnen(mandant())) return false;
        QString fehler;
        return eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler);
    }

    // The takeover in a child of this process; a kill after schreibvorgaenge writes. True
    // when the child was killed; otherwise fertig tells whether the takeover went through.
    // With ganze_dateien the kill comes at the whole-file write after that many others
    // (its content in the temporary file, the rename next).
    bool uebernahme_im_kind(int64_t schreibvorgaenge, bool& fertig, bool ganze_dateien = false) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            buchungsspeicher_schliessen();
            for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
            if (ganze_dateien) {
                Schreibpruefpunkt = [schreibvorgaenge](const QString&) mutable {
                    if (schreibvorgaenge-- == 0) ::raise(SIGKILL);
                    return true;
                };
            } else {
                satzdatei_testfehler_setzen(schreibvorgaenge, -1);
            }
            ::_exit(uebernehmen() ? 0 : 3);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        fertig = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::map<QString, QByteArray> ordnerinhalt(const QString& o) const {
        std::map<QString, QByteArray> b;
        QDirIterator it(o, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            b[QDir(o).relativeFilePath(p)] = datei_lesen(p);
        }
        return b;
    }

    // The next year opens, is in the normal state and holds every opening booking: six in
    // the journal, each in the account files of both its accounts, EBK balanced.
    void neues_jahr_pruefen() {
        buecherzustand_zuruecksetzen();
        Mandantenkontext.Jahresordner = ordner("2025");
        Mandantenkontext.Jahresindex = 2;
        ASSERT_TRUE(jahresdaten_laden());
        EXPECT_EQ(Jahresstatus, 0);
        EXPECT_EQ(JahrOffen, 1);
        const QByteArray j = inhalt(QStringLiteral("FJOURNAL.KON"));
        EXPECT_EQ(j.size(), 7 * JOURNALSATZ_LAENGE);
        double soll = 0, haben = 0;
        int buchungen = 0;
        for (int klasse = 0; klasse < KLASSEN; ++klasse)
            for (int slot = 0; slot < SLOTS; ++slot) {
                const KontoSatz& k = kontozelle(klasse, slot);
                if (!k.ist_konto()) continue;
                const Jahressummen s = jahressummen_lesen(k.Nummer);
                soll += s.soll;
                haben += s.haben;
                buchungen += int(QFileInfo(kontenblatt_pfad(aktuelles_jahr(), k.Nummer)).size() / KONTENBLATTSATZ_LAENGE) - 1;
            }
        EXPECT_EQ(buchungen, 12);  // six bookings, each on two accounts
        EXPECT_DOUBLE_EQ(cent_runden(soll), cent_runden(haben));
        EXPECT_DOUBLE_EQ(saldo(8, 0).SummeHaben, 14069.75);
        EXPECT_DOUBLE_EQ(saldo(8, 0).SummeSoll, 14069.75);
    }

    bool reste_da() const {
        return QFileInfo::exists(mandant() + QStringLiteral("2025.NEU")) ||
               QFileInfo::exists(mandant() + QStringLiteral("2025.UEB")) ||
               QFileInfo::exists(mandant() + QStringLiteral("2025.UEB.NEU"));
    }

    QStringList alte_jahre_;
};

TEST_F(UebernahmeAbsturz, NachEinemKillGibtEsKeinOderEinVollstaendigesNeuesJahr) {
    const auto altes_jahr = ordnerinhalt(ordner("2024"));
    QRandomGenerator zufall(20261214);
    int getoetet = 0, unfertig = 0;
    // The takeover makes the new year's mark, account files and journal in 16 record writes
    // and its header and side files as whole files; the six bookings follow, then the store
    // of the year with its chart in some 3,300 writes: the rounds kill it among all of them.
    for (int runde = 0; runde < 10; ++runde) {
        SCOPED_TRACE(runde);
        const bool ganze_dateien = runde >= 8;
        const int64_t schreibvorgaenge = runde < 3   ? int64_t(zufall.bounded(16))
                                         : runde < 5 ? 16 + int64_t(zufall.bounded(60))
                                         : runde < 8 ? 76 + int64_t(zufall.bounded(3250))
                                                     : int64_t(zufall.bounded(4));
        bool fertig = false;
        const bool kill = uebernahme_im_kind(schreibvorgaenge, fertig, ganze_dateien);
        if (kill) {
            ++getoetet;
        } else {
            EXPECT_TRUE(fertig);
        }
        const bool halb = QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025"));
        if (halb) ++unfertig;
        // The closed year opens as it was; what the takeover left goes, said once.
        meldungen_.leeren();
        altes_jahr_waehlen();
        ASSERT_TRUE(jahresdaten_laden());
        EXPECT_EQ(Jahresstatus, -1);
        const auto meldungen = meldungen_.meldungen();
        EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(),
                                [](const auto& m) { return m.text.contains(QStringLiteral("Übernahme der Eröffnungsbilanz")); }),
                  halb ? 1 : 0);
        EXPECT_FALSE(reste_da());
        buecherzustand_zuruecksetzen();
        EXPECT_TRUE(ordnerinhalt(ordner("2024")) == altes_jahr);
        // The next year is complete in its place or not there; then the takeover runs again.
        if (QFileInfo::exists(ordner("2025"))) {
            neues_jahr_pruefen();
        } else {
            EXPECT_TRUE(kill);
            meldungen_.leeren();
            ASSERT_TRUE(uebernehmen());
            neues_jahr_pruefen();
        }
        buecherzustand_zuruecksetzen();
        QDir(ordner("2025")).removeRecursively();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(getoetet, 10);
    EXPECT_GE(unfertig, 8);
}

// The next year opened while the takeover was killed half-way: it is not there, what was
// built of it goes with one message, and the takeover is not blocked.
TEST_F(UebernahmeAbsturz, DasHalbeNeueJahrBlockiertKeineNeueUebernahme) {
    bool fertig = false;
    ASSERT_TRUE(uebernahme_im_kind(10, fertig));
    ASSERT_TRUE(QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025")));
    ASSERT_FALSE(QFileInfo::exists(ordner("2025")));
    meldungen_.leeren();
    buecherzustand_zuruecksetzen();
    Mandantenkontext.Jahresordner = ordner("2025");
    Mandantenkontext.Jahresindex = 2;
    EXPECT_FALSE(jahresdaten_laden());
    EXPECT_FALSE(reste_da());
    ASSERT_GE(meldungen_.meldungen().size(), 1);
    EXPECT_TRUE(meldungen_.meldungen()[0].text.startsWith(
        QStringLiteral("Die Übernahme der Eröffnungsbilanz in das Jahr 2025 wurde nicht zu Ende geführt.")))
        << meldungen_.meldungen()[0].text.toStdString();
    meldungen_.leeren();
    ASSERT_TRUE(uebernehmen());
    EXPECT_TRUE(std::none_of(meldungen_.meldungen().begin(), meldungen_.meldungen().end(), [](const auto& m) {
        return m.text.contains(QStringLiteral("Dieses Jahr gibt es auf diesem Laufwerk schon !"));
    }));
    neues_jahr_pruefen();
}

// A takeover under way in another program is left alone by an opening here.
TEST_F(UebernahmeAbsturz, EineLaufendeUebernahmeBleibtStehen) {
    altes_jahr_waehlen();
    NeuesJahrModus = -1;
    ASSERT_TRUE(jahr_oeffnen(mandant()));
    ASSERT_TRUE(QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025/fkonten.dat")));
    const pid_t pid = ::fork();
    if (pid == 0) {
        buchungsspeicher_schliessen();
        for (int i = 1; i < 16; ++i) buecherdatei_schliessen(i);
        unfertige_uebernahmen_entfernen(mandant());
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(QFileInfo::exists(mandant() + QStringLiteral("2025.NEU/2025/fkonten.dat")));
    QString fehler;
    ASSERT_TRUE(eroeffnungsbilanz_buchen(QStringLiteral("EBK"), QStringLiteral("01.01"), nullptr, fehler))
        << fehler.toStdString();
    EXPECT_FALSE(reste_da());
    neues_jahr_pruefen();
}

}  // namespace
