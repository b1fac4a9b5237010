/*
 * Sets up the Qt application and the program's identity, then starts the project program and runs
 * the event loop.
 */
#include "foundation/windows/programmrahmen.h"
#include "programs/TASKV_NT/projekthost.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("TSKV NT"), QStringLiteral("5.06-8.079"));
    const QStringList argumente = app.arguments();
    // Just the first argument is passed on, so a context line with spaces must arrive as one
    // quoted argument.
    projektprogramm_starten(argumente.size() > 1 ? argumente.at(1) : QString());
    return app.exec();
}
