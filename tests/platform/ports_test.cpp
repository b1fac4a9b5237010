/*
 * Exercises the program's ports for the mouse pointer, sound, program start and disk space, and
 * the lookup of system folders. The ports are free functions whose work can be handed to a
 * replacement installed by a setter, so a test can record calls or fix an answer. Such a
 * replacement belongs to the process and not to the test, so the fixture takes it back after each
 * one. The program start is also tried for real, with this test binary as the child.
 */
#include "platform/datentraeger.h"
#include "platform/klang.h"
#include "platform/mauszeiger.h"
#include "platform/programmstart.h"
#include "platform/windows/zeigeranzeige.h"

#include "testhilfe.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QStorageInfo>

#include <cstdlib>
#include <QThread>

class PortTest : public OrdnerTest {
protected:
    // The player and starter the tests install write to lists local to the test body, which are
    // gone by now. Left installed, they would be called with dangling references.
    void TearDown() override {
        mauszeigeranzeige_setzen({});
        klangspieler_setzen({});
        programmstarter_setzen({});
        speicherplatzabfrage_setzen({});
        mauszeiger_setzen(ZEIGER_STANDARD);
        OrdnerTest::TearDown();
    }
};

TEST_F(PortTest, SanduhrStapeltNicht) {
    plattform::zeigeranzeige_einrichten();
    mauszeiger_setzen(ZEIGER_SANDUHR);
    // Qt keeps override cursors on a stack. If this second call pushed another, the single reset
    // below would leave one wait cursor and the nullptr check would fail.
    mauszeiger_setzen(ZEIGER_SANDUHR);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(mauszeiger_aktuell(), 11);
    mauszeiger_setzen(ZEIGER_STANDARD);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(mauszeiger_aktuell(), 0);
}

TEST_F(PortTest, KlangSuchtDieDatei) {
    QStringList gespielt;
    klang_abspielen(QStringLiteral("Ding.WAV"));  // no player: silence, no error
    klangspieler_setzen([&](const QString& d) { gespielt << d; });
    datei_anlegen(QStringLiteral("DING.wav"), "RIFF");
    QFile w(windowsordner() + QStringLiteral("Tusch.wav"));
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.close();
    klang_abspielen(QStringLiteral("ding.WAV"));
    klang_abspielen(QStringLiteral("TUSCH.WAV"));
    klang_abspielen(QStringLiteral("  "));
    klang_abspielen(programmordner() + QStringLiteral("ding.wav"));
    // Five calls give three entries: the one before the player was set and the blank name add
    // none. Each path carries the spelling on disk, not the one asked for.
    EXPECT_EQ(gespielt,
              (QStringList{programmordner() + QStringLiteral("DING.wav"), windowsordner() + QStringLiteral("Tusch.wav"),
                           programmordner() + QStringLiteral("DING.wav")}));
}

KINDAUFGABE(argumente_schreiben) {
    // argumente: target file, then the arguments as this process received them; the file
    // appears whole (written beside it, then renamed)
    QFile f(argumente[0] + QStringLiteral(".neu"));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    // One argument per line, so a context split at its spaces would come back with line breaks and
    // fail the comparison.
    f.write(argumente.mid(1).join(QLatin1Char('\n')).toUtf8());
    f.close();
    return QFile::rename(f.fileName(), argumente[0]) ? 0 : 1;
}

TEST_F(PortTest, ProgrammstartOhneShell) {
    const QString ziel = programmordner() + QStringLiteral("argumente.txt");
    const QString boese = programmordner() + QStringLiteral("boese");
    // A shell would split this at the blank and run both touch commands, creating the file boese.
    const QString kontext = QStringLiteral("/daten/a b,FIRMA,1997; touch ") + boese + QStringLiteral(" $(touch ") +
                            boese + QStringLiteral(")");
    ASSERT_TRUE(programm_starten(
        testprogramm_pfad(), {QStringLiteral("--kindprozess"), QStringLiteral("argumente_schreiben"), ziel, kontext}));
    const QDeadlineTimer frist(60000);  // only against a hang
    while (!QFile::exists(ziel) && !frist.hasExpired()) QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(ziel));
    EXPECT_EQ(QString::fromUtf8(datei_lesen(ziel)), kontext);
    EXPECT_FALSE(QFile::exists(boese));
    EXPECT_FALSE(programm_starten(QString(), {}));

    QStringList aufrufe;
    Programmstarter s;
    s.starten = [&](const QString& p, const QStringList& a) {
        aufrufe << p + QLatin1Char(':') + a.join(QLatin1Char('|'));
        return false;
    };
    // With the ending replaced, programm_beenden returns here instead of ending the test process.
    s.beenden = [&](int code) { aufrufe << QStringLiteral("ende ") + QString::number(code); };
    programmstarter_setzen(s);
    EXPECT_FALSE(programm_starten(QStringLiteral("QUOTR_NT"), {kontext}));
    programm_beenden(3);
    EXPECT_EQ(aufrufe, (QStringList{QStringLiteral("QUOTR_NT:") + kontext, QStringLiteral("ende 3")}));
}

TEST_F(PortTest, FreierSpeicherplatz) {
    // Other tests write files at the same time: the free space may move a little between calls.
    const auto ungefaehr = [](int64_t a, int64_t b) { return std::llabs(a - b) < (int64_t(1) << 30); };
    EXPECT_PRED2(ungefaehr, freier_speicherplatz(programmordner()), QStorageInfo(programmordner()).bytesAvailable());
    // For a folder that does not exist, the space of the existing one above it is expected.
    EXPECT_PRED2(ungefaehr, freier_speicherplatz(programmordner() + QStringLiteral("fehlt/tiefer/")),
                 QStorageInfo(programmordner()).bytesAvailable());
    speicherplatzabfrage_setzen([](const QString&) { return int64_t(1) << 40; });
    EXPECT_EQ(freier_speicherplatz(QStringLiteral("/")), int64_t(1) << 40);
}

TEST_F(PortTest, Systemordner) {
    EXPECT_EQ(bibliotheksordner_ermitteln(), QLibraryInfo::path(QLibraryInfo::LibrariesPath));
    // Unlike programmordner(), to which the tests append file names directly.
    EXPECT_FALSE(pluginordner_ermitteln().endsWith(QLatin1Char('/')));
}
