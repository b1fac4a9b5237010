// Makes a ready export chart <name>.KPL from its table: kontenplan_erzeugen <table> <file>.
// The build runs it for SKR 03 and SKR 04 and puts the files beside the programs.
#include "accounts/kontenplan_export.h"
#include "accounts/kontenplan_tabelle.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() != 3) {
        std::fprintf(stderr, "kontenplan_erzeugen <Tabelle> <Datei.KPL>\n");
        return 2;
    }
    QString fehler;
    if (!kontenplan_aus_tabelle(argumente.at(1), fehler)) {
        std::fprintf(stderr, "%s\n", fehler.toLocal8Bit().constData());
        return 1;
    }
    return kontenplan_schreiben(argumente.at(2)) ? 0 : 1;
}
