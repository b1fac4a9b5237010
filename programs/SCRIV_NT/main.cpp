#include "foundation/windows/programmrahmen.h"
#include "programs/SCRIV_NT/briefhost.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("SCRV NT"), QStringLiteral("5.06-05.043"));
    // The command line is one Kontextzeile: base path, client and year, separated by commas.
    briefprogramm_starten(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
    return app.exec();
}
