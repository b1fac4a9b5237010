#pragma once
// The client FIRMA below the given program folder, with its settings file.
#include "foundation/mandantenkontext.h"

#include <QString>

inline void testmandant_setzen(const QString& programmordner, const QString& mandantendatei) {
    Mandantenkontext = {};
    Mandantenkontext.Basispfad = programmordner;
    Mandantenkontext.Mandant = QStringLiteral("FIRMA");
    Mandantenkontext.Mandantenordner = programmordner + QStringLiteral("FIRMA/");
    Mandantenkontext.Mandantendatei = mandantendatei;
}
