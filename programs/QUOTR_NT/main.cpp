#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("QUOTRIX NT"), QStringLiteral("5.06-17.231"));
    hostmodul_einrichten(begleitmodul_hostmodul(Begleitprogramm::Kalkulation));
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("QUOTRIX NT"));
}
