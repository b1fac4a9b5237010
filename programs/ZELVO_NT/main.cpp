#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("ZELVO NT"), QStringLiteral("5.06-50.696"));
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("ZELVO NT"));
}
