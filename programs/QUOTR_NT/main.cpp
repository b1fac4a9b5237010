#include "addresses/windows/Form131.h"
#include "calculation/documents/dokumentarten_vorgaben.h"
#include "calculation/documents/kalkulationseinstellungen.h"
#include "foundation/windows/begleitmodul.h"
#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("QUOTRIX NT"), QStringLiteral("5.06-17.231"));
    Hostmodul hooks = begleitmodul_hostmodul(Begleitprogramm::Kalkulation);
    hooks.dokumentarten_vorbelegen = dokumentarten_vorbelegen;
    hooks.programm_druckeinstellungen_schreiben = [](const QString&) {
        QString abschnitt;
        return kalkulationsdruck_einstellungen_schreiben(abschnitt);
    };
    adressbuch_einrichten(hooks);
    hostmodul_einrichten(hooks);
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("QUOTRIX NT"));
}
