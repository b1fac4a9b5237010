#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("Kontaxa NT"), QStringLiteral("5.06-07.047"));
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("Kontaxa NT"));
}
