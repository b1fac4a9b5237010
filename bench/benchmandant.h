#pragma once
// The client FIRMA (settings file ZELVO0.INI) of the settings benchmarks, below a program
// folder in a temporary folder with the Windows folder beside it; the folders go back to
// the real ones at the end.
#include "foundation/globale.h"
#include "foundation/mandantenkontext.h"
#include "platform/dateien.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

struct Benchmandant {
    QTemporaryDir ordner;
    Benchmandant() {
        QDir().mkpath(ordner.path() + QStringLiteral("/programm"));
        QDir().mkpath(ordner.path() + QStringLiteral("/windows"));
        ordner_umlenken(ordner.path() + QStringLiteral("/programm"), ordner.path() + QStringLiteral("/windows"));
        Programmordner = programmordner_ermitteln();
        Mandantenkontext.Basispfad = Programmordner;
        Mandantenkontext.Mandant = QStringLiteral("FIRMA");
        Mandantenkontext.Mandantenordner = Programmordner + QStringLiteral("FIRMA/");
        Mandantenkontext.Mandantendatei = QStringLiteral("ZELVO0.INI");
    }
    ~Benchmandant() { ordner_umlenken({}, {}); }
};
