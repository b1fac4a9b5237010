/*
 * Closes groups of windows by passing their object names to the window kit.
 */
#include "books/windows/fenster_schliessen.h"

#include "foundation/windows/fensterdienste.h"

#include <QStringList>

namespace buecher {

void andere_fenster_schliessen(int16_t n) {
    QStringList namen;
    if (n != 34) namen << QStringLiteral("Form34");
    if (n != 49) namen << QStringLiteral("Form49");
    if (n != 48) namen << QStringLiteral("Form48");
    // The one number that differs from the window's name: 58 spares Form330. A number matching no
    // entry spares none.
    if (n != 58) namen << QStringLiteral("Form330");
    if (n != 94) namen << QStringLiteral("Form94");
    if (n != 80) namen << QStringLiteral("form80a");
    grundlage::fenster_schliessen(namen);
}

void kontoansichten_schliessen() {
    grundlage::fenster_schliessen({QStringLiteral("Form17"), QStringLiteral("Form18")});
}

}  // namespace buecher
