#pragma once
// What the database layer tells the program's windows without being asked.
#include <QObject>

class Datenbankmeldungen : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A connection to the server that the server had lost was opened anew. Every row read
    // before may have changed meanwhile (another program may have stored while this one could
    // not hear it), and a list read during the loss may have come back empty: a window reads
    // its lists again. Sent once the work that opened the connection has returned (queued),
    // never from inside it.
    void wiederverbunden();
};

// The layer's announcer of the running program.
Datenbankmeldungen& datenbankmeldungen();
// Sends wiederverbunden once the program next works its events.
void wiederverbindung_melden();
