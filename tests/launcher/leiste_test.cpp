// The launcher bar's logic: starting a program from the installation folder, the
// accessories from their configured paths, and the settings in Leiste.INI.
#include "leistentest.h"

#include "launcher/leiste.h"
#include "platform/inidatei.h"

#include <QDir>

TEST_F(LeisteTest, ProgrammStartetAusDemInstallationsordnerOhneArgumente) {
    alle_programme_anlegen();
    for (const Leistenprogramm& programm : leistenprogramme()) {
        aufrufe_.clear();
        EXPECT_TRUE(programm_starten(programm.dateiname));
        ASSERT_EQ(aufrufe_.size(), 1);
        EXPECT_EQ(aufrufe_[0].programm, programmordner() + ERWARTETE_PROGRAMME[programm.nummer - 1]);
        EXPECT_TRUE(aufrufe_[0].argumente.isEmpty());
    }
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
}

// A program that cannot be started is named with the error and the full command; the
// bar goes on.
TEST_F(LeisteTest, ProgrammNichtStartbarWirdGemeldet) {
    struct Fall {
        const char* was;
        bool anlegen;
        bool ausfuehrbar;
        bool start_gelingt;
        int nummer;
        QString fehlertext;
        int aufrufe;
    };
    const Fall faelle[] = {
        {"fehlt", false, false, true, 53, QStringLiteral("Datei nicht gefunden"), 0},
        {"nicht ausfuehrbar", true, false, true, 70, QStringLiteral("Zugriff verweigert"), 0},
        {"Start misslingt", true, true, false, 5, QStringLiteral("Unzulässiger Prozeduraufruf"), 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        QFile::remove(programmordner() + QStringLiteral("SCRIV_NT"));
        if (fall.anlegen) programm_anlegen(QStringLiteral("SCRIV_NT"), fall.ausfuehrbar);
        start_gelingt_ = fall.start_gelingt;
        aufrufe_.clear();
        meldungen_.leeren();
        EXPECT_FALSE(programm_starten(QStringLiteral("SCRIV_NT")));
        EXPECT_EQ(aufrufe_.size(), fall.aufrufe);
        ASSERT_EQ(meldungen_.meldungen().size(), 1);
        const GezeigteMeldung& m = meldungen_.meldungen()[0];
        EXPECT_EQ(m.titel, QStringLiteral("Fehler ! %1").arg(fall.nummer));
        EXPECT_EQ(m.text, QStringLiteral("Es ist ein Fehler aufgetreten :\n") + fall.fehlertext + QLatin1Char('\n') +
                              programmordner() + QStringLiteral("SCRIV_NT"));
        EXPECT_EQ(m.stil, 16);
    }
}

// An accessory is only a program configured by its absolute path; a bare name is never
// looked up on the search path.
TEST_F(LeisteTest, ZubehoerNurMitAbsolutemPfad) {
    EXPECT_EQ(zubehoer_befehl(Zubehoer::Uhr), QString());
    EXPECT_EQ(zubehoer_befehl(Zubehoer::Schreibprogramm), QString());
    const QString uhr = programm_anlegen(QStringLiteral("werkzeuge/uhr"));
    const QString langer_pfad = programmordner() + QString(300, QLatin1Char('x')) + QStringLiteral("/schreiben");
    leiste_ini_anlegen(QStringLiteral("[Zubehoer]\r\nUhr=%1\r\nSchreibprogramm=%2\r\n").arg(uhr, langer_pfad).toUtf8());
    EXPECT_EQ(zubehoer_befehl(Zubehoer::Uhr), uhr);
    EXPECT_EQ(zubehoer_befehl(Zubehoer::Schreibprogramm), langer_pfad);
    EXPECT_EQ(zubehoer_befehl(Zubehoer::Keins), QString());

    for (const char* relativ : {"clock", "bin/clock", "./clock", "~/clock"}) {
        leiste_ini_anlegen(QByteArrayLiteral("[Zubehoer]\r\nUhr=") + relativ + "\r\n");
        EXPECT_EQ(zubehoer_befehl(Zubehoer::Uhr), QString()) << relativ;
    }

    EXPECT_TRUE(zubehoer_starten(uhr));
    ASSERT_EQ(aufrufe_.size(), 1);
    EXPECT_EQ(aufrufe_[0].programm, uhr);
    EXPECT_TRUE(aufrufe_[0].argumente.isEmpty());

    EXPECT_FALSE(zubehoer_starten(programmordner() + QStringLiteral("werkzeuge/fehlt")));
    EXPECT_EQ(aufrufe_.size(), 1);
    ASSERT_EQ(meldungen_.meldungen().size(), 1);
    EXPECT_EQ(meldungen_.meldungen()[0].titel, QStringLiteral("Datei_Laden:Fehler"));
    EXPECT_EQ(meldungen_.meldungen()[0].text,
              QStringLiteral("Es ist ein Fehler aufgetreten :( 53)\nDatei nicht gefunden"));
    EXPECT_EQ(meldungen_.meldungen()[0].stil, 16);
}

// The whole-number read of the settings: digits at the start, the default only for a
// missing or empty value, 0 for a negative value or text.
TEST_F(LeisteTest, AnsichtWirdAlsGanzzahlGelesen) {
    const struct {
        const char* datei;
        int ansicht;
    } faelle[] = {
        {nullptr, 1},
        {"[Fenster]\r\n", 1},
        {"[Fenster]\r\nAnsicht=\r\n", 1},
        {"[Fenster]\r\nAnsicht= 0\r\n", 0},
        {"[fenster]\r\nANSICHT=1\r\n", 1},
        {"[Fenster]\r\nAnsicht= 2\r\n", 2},
        {"[Fenster]\r\nAnsicht=-1\r\n", 0},
        {"[Fenster]\r\nAnsicht=kurz\r\n", 0},
        {"[Fenster]\r\nAnsicht=0.9\r\n", 0},
        {"[Fenster]\r\nAnsicht=12abc\r\n", 12},
    };
    for (const auto& fall : faelle) {
        QFile::remove(windowsordner() + QStringLiteral("Leiste.INI"));
        profil_puffer_leeren();
        if (fall.datei) leiste_ini_anlegen(fall.datei);
        EXPECT_EQ(ansicht_lesen(), fall.ansicht) << (fall.datei ? fall.datei : "(keine Datei)");
    }
}

TEST_F(LeisteTest, LageDerLeisteGeschriebenUndGelesen) {
    EXPECT_EQ(leistenlage_lesen().Top, 0);
    EXPECT_EQ(leistenlage_lesen().Left, 0);
    EXPECT_EQ(leistenlage_lesen().WindowState, 0);
    leiste_ini_anlegen("[Fenster]\r\nAnsicht= 0\r\nLeiste_WindowState= 2\r\nLeiste_Top=-300\r\n");
    Leistenlage lage;
    lage.Top = 1200;
    lage.Left = 45;
    lage.Width = 1995;
    lage.Height = 4320;
    ASSERT_TRUE(leistenlage_schreiben(lage));
    // The keys in the order the bar writes them, each a number with its leading blank;
    // the other keys stay.
    EXPECT_EQ(leiste_ini(), QByteArrayLiteral("[Fenster]\r\nAnsicht= 0\r\nLeiste_WindowState= 2\r\nLeiste_Top= 1200\r\n"
                                              "Leiste_Width= 1995\r\nLeiste_Height= 4320\r\nLeiste_Left= 45\r\n"));
    const Leistenlage gelesen = leistenlage_lesen();
    EXPECT_EQ(gelesen.Top, 1200);
    EXPECT_EQ(gelesen.Left, 45);
    EXPECT_EQ(gelesen.WindowState, 2);
}

// A settings file that cannot be written (here a folder stands in its place) gives false:
// nothing is taken as stored.
TEST_F(LeisteTest, NichtGeschriebeneEinstellungIstNichtGespeichert) {
    ASSERT_TRUE(QDir().mkpath(windowsordner() + QStringLiteral("Leiste.INI")));
    EXPECT_FALSE(leistenlage_schreiben(Leistenlage{}));
    EXPECT_FALSE(ansicht_schreiben(ANSICHT_KURZ));
    EXPECT_EQ(ansicht_lesen(), ANSICHT_DETAIL);
}
