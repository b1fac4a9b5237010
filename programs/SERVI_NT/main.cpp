#include "addresses/adressdateien_alt.h"
#include "addresses/windows/Form131.h"
#include "foundation/einstellungswerte.h"
#include "foundation/startschritte.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("SRVTS NT -Alpha-"), QStringLiteral("5.06-04.038"));
    Hostmodul hooks = begleitmodul_hostmodul(Begleitprogramm::Kundendienst);
    // Each client's settings load reads the head table of the older address files.
    hooks.programm_dateien_laden = [](int16_t meldung) {
        adressdatei_alt_lesen(Adressen_Pfad, Dateinamen.Adressen, meldung);
    };
    adressbuch_einrichten(hooks);
    hostmodul_einrichten(hooks);
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("SRVTS NT -Alpha-"));
}
