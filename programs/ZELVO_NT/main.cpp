/*
 * Sets up the application object and program identity, hands over the first argument as context
 * line, then runs the event loop.
 */
#include "foundation/windows/programmrahmen.h"
#include "programs/ZELVO_NT/buchhaltungshost.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("ZELVO NT"), QStringLiteral("5.06-50.696"));
    const QStringList argumente = app.arguments();
    buchhaltung_starten(argumente.size() > 1 ? argumente.at(1) : QString());
    return app.exec();
}
