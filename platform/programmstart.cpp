#include "platform/programmstart.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdlib>

namespace {
Programmstarter& programmstarter() {
    static Programmstarter s;
    return s;
}
}  // namespace

bool programm_starten(const QString& programm, const QStringList& argumente) {
    if (programmstarter().starten) return programmstarter().starten(programm, argumente);
    if (programm.isEmpty()) return false;
    return QProcess::startDetached(programm, argumente);
}

void programm_beenden(int code) {
    if (programmstarter().beenden) {
        programmstarter().beenden(code);
        return;
    }
    std::exit(code);
}

void programmstarter_setzen(Programmstarter starter) { programmstarter() = std::move(starter); }
