#include "addresses/windows/Form131.h"
#include "programs/QUOTR_NT/MDIForm1.h"
#include "foundation/windows/programmrahmen.h"
#include "programs/QUOTR_NT/kalkulationshost.h"

#include <QApplication>
#include <QStringList>

using namespace kalkulation;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    grundlage::programm_einrichten(KALKULATION_PROGRAMMNAME, QStringLiteral("5.06-17.231"));
    adressen::adressfenster_einrichten();
    kalkulation_hostmodul_einrichten();
    const QStringList argumente = QApplication::arguments().mid(1);
    kalkulation_starten(argumente.join(QLatin1Char(' ')));
    return app.exec();
}
