// Test main of every test executable: the application object for window tests,
// headless unless a display platform was chosen, with the dialogs' Enter key as every
// program sets it up. The tests run in a fresh current folder of their own, whatever folder
// they were started from (the source tree among them): a file that code under test writes
// relative to the current folder lands there, and the test that left it fails the run. They
// run with a fresh home folder of their own too: what Qt and the programs keep in the user's
// home (the file dialog's history, the documents folder) neither comes from the user's nor
// reaches it, and a home that cannot be written or has a long name changes nothing.
#include <gtest/gtest.h>

#include "foundation/windows/dialogbausteine.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

int testhilfe_kindprozess(int argc, char** argv);
bool testhilfe_kindprozess_mit_fenstern(int argc, char** argv);

namespace {

// After each test: what it left in the current folder is named and removed, so that the next
// test starts in an empty folder again.
class Arbeitsordnerwache : public ::testing::EmptyTestEventListener {
public:
    explicit Arbeitsordnerwache(QString ordner) : ordner_(std::move(ordner)) {}
    void OnTestEnd(const ::testing::TestInfo& test) override {
        QDir ordner(ordner_);
        const QStringList reste =
            ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (reste.isEmpty()) return;
        verstoesse_ << QString::fromLatin1(test.test_suite_name()) + QLatin1Char('.') +
                           QString::fromLatin1(test.name()) + QStringLiteral(": ") + reste.join(QStringLiteral(", "));
        for (const QString& rest : reste) {
            QFileInfo info(ordner.filePath(rest));
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }
    const QStringList& verstoesse() const { return verstoesse_; }

private:
    QString ordner_;
    QStringList verstoesse_;
};

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A test may start this executable again as a helper process; it works in the current
    // folder of the test that started it.
    if (argc > 1 && std::strcmp(argv[1], "--kindprozess") == 0) {
        if (testhilfe_kindprozess_mit_fenstern(argc, argv)) {
            QApplication app(argc, argv);
            return testhilfe_kindprozess(argc, argv);
        }
        QCoreApplication app(argc, argv);
        return testhilfe_kindprozess(argc, argv);
    }
    // Before the application object: Qt's settings take their folder once.
    QTemporaryDir heimordner;
    if (!heimordner.isValid()) {
        std::cerr << "no home folder of the tests' own could be made\n";
        return 1;
    }
    setenv("HOME", QFile::encodeName(heimordner.path()).constData(), 1);
    for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) unsetenv(xdg);
    QApplication app(argc, argv);
    grundlage::vorgabeknoepfe_einrichten(true);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir arbeitsordner;
    if (!arbeitsordner.isValid() || !QDir::setCurrent(arbeitsordner.path())) {
        std::cerr << "no current folder of the tests' own could be made\n";
        return 1;
    }
    auto* wache = new Arbeitsordnerwache(QDir::currentPath());
    ::testing::UnitTest::GetInstance()->listeners().Append(wache);  // gtest owns it
    const int ergebnis = RUN_ALL_TESTS();
    const QStringList verstoesse = wache->verstoesse();
    QDir::setCurrent(QDir::tempPath());
    if (verstoesse.isEmpty()) return ergebnis;
    std::cerr << "These tests wrote into the current folder instead of their own temporary folder:\n";
    for (const QString& v : verstoesse) std::cerr << "  " << v.toStdString() << '\n';
    return 1;
}
