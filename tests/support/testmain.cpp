// Test main of every test executable: the application object for window tests,
// headless unless a display platform was chosen, with the dialogs' Enter key as every
// program sets it up.
#include <gtest/gtest.h>

#include "foundation/windows/dialogbausteine.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

int testhilfe_kindprozess(int argc, char** argv);

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A test may start this executable again as a helper process.
    if (argc > 1 && std::strcmp(argv[1], "--kindprozess") == 0) {
        QCoreApplication app(argc, argv);
        return testhilfe_kindprozess(argc, argv);
    }
    QApplication app(argc, argv);
    grundlage::vorgabeknoepfe_einrichten(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
