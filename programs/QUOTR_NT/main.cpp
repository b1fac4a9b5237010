/*
 * Starts the calculation program: the arguments after the program name, joined by single spaces,
 * become one command line before the event loop runs.
 */
#include "foundation/windows/programmrahmen.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "programs/QUOTR_NT/kalkulationshost.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(kalkulationsprogramm::KALKULATION_PROGRAMMNAME, QStringLiteral("5.06-17.231"));
    kalkulation_starten(QApplication::arguments().mid(1).join(QLatin1Char(' ')));
    return app.exec();
}
