#pragma once
// Starting another program and ending this one. A program is started with an
// argument list, never through a shell, so no argument can change the command.
// Tests install a stand-in that records instead of starting or ending anything.
#include <QString>
#include <QStringList>

#include <functional>

// Starts the program file detached from this process; true when it started.
bool programm_starten(const QString& programm, const QStringList& argumente);
// Ends this program at once with the exit code.
void programm_beenden(int code);

struct Programmstarter {
    std::function<bool(const QString& programm, const QStringList& argumente)> starten;
    std::function<void(int code)> beenden;
};
// Installs the stand-in; empty members restore the real start and end.
void programmstarter_setzen(Programmstarter starter);
