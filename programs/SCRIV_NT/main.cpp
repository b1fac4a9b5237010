#include "foundation/hostmodul.h"
#include "foundation/windows/programmrahmen.h"
#include "programs/SCRIV_NT/briefhost.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("SCRV NT"), QStringLiteral("5.06-05.043"));
    brief_hostmodul_einrichten();
    // The command line is one Kontextzeile: base path, client and year, separated by commas.
    const QString kontextzeile = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    briefprogramm_starten(kontextzeile);
    return app.exec();
}
