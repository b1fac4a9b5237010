#include "foundation/windows/programmrahmen.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    programm_einrichten(QStringLiteral("VANTORO"), QStringLiteral(""));
    return leeres_hauptfenster_ausfuehren(app, QStringLiteral("VANTORO"));
}
