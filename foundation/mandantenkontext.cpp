#include "foundation/mandantenkontext.h"

#include "foundation/globale.h"

QString Abschnittsvorsatz() {
    if (Mandantenkontext.Mandant.isEmpty()) return {};
    return QStringLiteral("Mandant-") + Mandantenkontext.Mandant + QLatin1Char('-');
}

QString mandantendatei_pfad() { return Programmordner + Mandantenkontext.Mandantendatei; }
