#include "foundation/windows/programmrahmen.h"
#include "programs/LUMO_NT/leistenstart.h"

#include <QApplication>
#include <QWidget>

using namespace startleistenprogramm;

// The launcher bar takes no command line.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(QStringLiteral("VANTORO"), QStringLiteral(""));
    QWidget* fenster = leiste_oeffnen();
    if (!fenster) return 0;
    // The program lives as long as its one window.
    QObject::connect(fenster, &QObject::destroyed, &app, [] { QCoreApplication::quit(); });
    return app.exec();
}
