#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("SRVTS NT -Alpha-"), QStringLiteral("5.06-04.038"));
    hostmodul_einrichten(begleitmodul_hostmodul(Begleitprogramm::Kundendienst));
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("SRVTS NT -Alpha-"));
}
