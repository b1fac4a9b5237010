// A real program of the build started by the bar through the real program start: the
// button of the customer-service program starts its executable from the installation
// folder, and the process runs.
#include "leistentest.h"

#include "programs/LUMO_NT/Form1.h"
#include "platform/programmstart.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/types.h>

using namespace startleistenprogramm;

namespace {
// The process whose executable is pfad, or 0.
pid_t prozess_von(const QString& pfad) {
    const QStringList eintraege = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& eintrag : eintraege) {
        bool zahl = false;
        const pid_t pid = eintrag.toInt(&zahl);
        if (!zahl) continue;
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == pfad) return pid;
    }
    return 0;
}

// Ends the started process when the test ends, however it ends.
struct Prozessende {
    pid_t pid = 0;
    ~Prozessende() {
        if (pid > 0) ::kill(pid, SIGKILL);
    }
};

}  // namespace

TEST_F(LeisteTest, KnopfStartetEchtesProgramm) {
    programmstarter_setzen({});  // the real program start
    const QString gebaut = QStringLiteral(ZELVO_PROGRAMMAUSGABE "/SERVI_NT");
    ASSERT_TRUE(QFileInfo::exists(gebaut)) << gebaut.toStdString();
    const QString programm = programmordner() + QStringLiteral("SERVI_NT");
    ASSERT_TRUE(QFile::copy(gebaut, programm));
    const QString echt = QFileInfo(programm).canonicalFilePath();

    // The started program keeps its settings in a folder of this test, shows its windows
    // on no screen, and finds an empty installation folder.
    QTemporaryDir konfiguration;
    ASSERT_TRUE(konfiguration.isValid());
    Prozessende ende;
    {
        Umgebung xdg("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
        Umgebung anzeige("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        Form1 leiste;
        kind<QPushButton>(leiste, "SSCommand7")->click();
    }
    EXPECT_TRUE(meldungen_.meldungen().isEmpty());
    const QDeadlineTimer frist(60000);  // only against a hang
    while ((ende.pid = prozess_von(echt)) == 0 && !frist.hasExpired()) QThread::msleep(10);
    EXPECT_GT(ende.pid, 0) << "no process runs " << echt.toStdString();
}
