#include "foundation/windows/programmrahmen.h"
#include "programs/NEXAR_NT/adressprogrammhost.h"

#include <QApplication>

// The address program takes the client context line as its command line.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("Kontaxa NT"), QStringLiteral("5.06-07.047"));
    const QStringList argumente = app.arguments();
    adressprogramm_starten(argumente.size() > 1 ? argumente.at(1) : QString());
    return app.exec();
}
