#include "platform/programmstart.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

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

Programmergebnis programm_ausfuehren(const QString& programm, const QStringList& argumente, const QStringList& umgebung,
                                     int zeitlimit_ms) {
    if (programmstarter().ausfuehren) return programmstarter().ausfuehren(programm, argumente, umgebung);
    Programmergebnis e;
    if (programm.isEmpty()) return e;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& eintrag : umgebung) {
        const qsizetype gleich = eintrag.indexOf(QLatin1Char('='));
        // An entry without a name before the = is skipped. Only the first = divides, so "A=b=c"
        // sets A to "b=c", in place of an inherited A.
        if (gleich > 0) env.insert(eintrag.left(gleich), eintrag.mid(gleich + 1));
    }
    p.setProcessEnvironment(env);
    p.setProgram(programm);
    p.setArguments(argumente);
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted()) return e;
    e.gestartet = true;
    if (!p.waitForFinished(zeitlimit_ms)) {
        p.kill();
        // The second wait lets the killed process end before its output is read, so what it wrote
        // up to then is still returned.
        p.waitForFinished();
        e.code = -1;
    } else {
        e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    e.ausgabe = p.readAllStandardOutput();
    e.fehlerausgabe = p.readAllStandardError();
    return e;
}

QString programm_finden(const QString& name) {
    if (programmstarter().finden) return programmstarter().finden(name);
    return QStandardPaths::findExecutable(name);
}

void programmstarter_setzen(Programmstarter starter) { programmstarter() = std::move(starter); }
