#pragma once
// The one way up for news: a shared unit that changed something the program's windows show
// announces it here, and whoever shows it listens. Nothing here asks for an answer; a unit
// that needs one from its program calls a hook of the hook set (foundation/hostmodul.h).
//
// Every listener connects with a context object (its window), so that a window that is gone
// is never called:
//     QObject::connect(&benachrichtigung(), &Benachrichtigung::gebucht, this, [this] { ... });
// A sender announces with emit:
//     emit benachrichtigung().hauptfenster_geaendert();
#include <QObject>

class Benachrichtigung : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The main window is to show the current client, year, settings and rights again.
    void hauptfenster_geaendert();
    // Bookings were posted: balances and the lists that show them have changed.
    void gebucht();
    // The client (or its data folder) changes: windows that keep a database, a recordset or a
    // file of the old client open close now.
    void mandant_gewechselt();
    // Master data (firm data, chart, structures, tax keys) changed: windows that show them
    // read them again.
    void stammdaten_geaendert();
};

// The notifier of the running program.
Benachrichtigung& benachrichtigung();
