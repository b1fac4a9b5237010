/*
 * Creates the application object before the start opens windows, passes the first argument after
 * the program name on as context line, then enters the event loop.
 */
#include "foundation/windows/programmrahmen.h"
#include "programs/ITEMO_NT/artikelhost.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("ITMO NT"), QStringLiteral("5.06-09.104"));
    const QStringList argumente = app.arguments();
    artikelprogramm_starten(argumente.size() > 1 ? argumente.at(1) : QString());
    return app.exec();
}
