#pragma once
// Starting another program and ending this one. A program is started with an
// argument list, never through a shell, so no argument can change the command.
// Tests install a stand-in that records instead of starting or ending anything.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Starts the program file detached from this process; true when it started.
bool programm_starten(const QString& programm, const QStringList& argumente);
// Ends this program at once with the exit code.
void programm_beenden(int code);

// Runs a program to its end and keeps what it wrote. umgebung holds "NAME=wert" entries
// added to this program's environment. A program that cannot be started gives
// gestartet false; one that does not end within zeitlimit_ms is ended and gives code -1.
struct Programmergebnis {
    bool gestartet = false;
    int code = -1;
    QByteArray ausgabe;
    QByteArray fehlerausgabe;
};
Programmergebnis programm_ausfuehren(const QString& programm, const QStringList& argumente,
                                     const QStringList& umgebung = {}, int zeitlimit_ms = 300000);
// The full path of a program found on the search path, or empty.
QString programm_finden(const QString& name);

struct Programmstarter {
    std::function<bool(const QString& programm, const QStringList& argumente)> starten;
    std::function<void(int code)> beenden;
    std::function<Programmergebnis(const QString& programm, const QStringList& argumente, const QStringList& umgebung)>
        ausfuehren;
    std::function<QString(const QString& name)> finden;
};
// Installs the stand-in; empty members restore the real start and end.
void programmstarter_setzen(Programmstarter starter);
