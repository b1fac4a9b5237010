#include "foundation/windows/programmrahmen.h"
#include "programs/SERVI_NT/kundendiensthost.h"

#include <QApplication>

// The customer-service program takes the client context line as its command line.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("SRVTS NT -Alpha-"), QStringLiteral("5.06-04.038"));
    const QStringList argumente = app.arguments();
    kundendienstprogramm_starten(argumente.size() > 1 ? argumente.at(1) : QString());
    return app.exec();
}
