#include "addresses/windows/Form131.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("TSKV NT"), QStringLiteral("5.06-8.079"));
    Hostmodul hooks = begleitmodul_hostmodul(Begleitprogramm::Projekte);
    adressbuch_einrichten(hooks);
    hostmodul_einrichten(hooks);
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("TSKV NT"));
}
