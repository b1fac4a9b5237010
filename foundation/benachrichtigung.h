#pragma once
// The one way up for news: a shared unit that changed something the program's windows show
// announces it here, and whoever shows it listens. Nothing here asks for an answer; a unit
// that needs one from its program calls a hook of the hook set (foundation/hostmodul.h).
//
// Every listener connects with a context object (its window), so that a window that is gone
// is never called:
//     QObject::connect(&benachrichtigung(), &Benachrichtigung::gebucht, this,
//                      [this](const QStringList& konten) { ... });
// A sender announces with emit, saying what changed:
//     emit benachrichtigung().stammdaten_geaendert(Stammdatenart::konten, nummer);
#include <QObject>
#include <QString>
#include <QStringList>

// Which master data stammdaten_geaendert announces.
enum class Stammdatenart {
    alle,              // any of them: a window that shows them all, the main window's refresh
    konten,            // the chart of accounts: an account made or changed
    gliederungen,      // the balance-sheet structures
    steuersaetze,      // the tax rates and their accounts
    bankverbindungen,  // the firm's bank connections
};

// A listener takes the arguments it needs, or none: a lambda without parameters connects to
// any of these signals and hears only that something changed.
class Benachrichtigung : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The main window is to show the current client, year, settings and rights again (it
    // reads them where they are kept).
    void hauptfenster_geaendert();
    // Bookings were posted: balances and the lists that show them have changed. konten: the
    // number of every account whose balance changed, each once (a run or a press of several
    // bookings announces all of them once at its end).
    void gebucht(const QStringList& konten);
    // The client (or its data folder) changes: windows that keep a database, a recordset or a
    // file of the old client open close now. It names no client: some senders announce it
    // before the new one is chosen, some at the program's end, and every listener lets go of
    // all it holds of the client's data.
    void mandant_gewechselt();
    // Master data changed: windows that show them read them again. art says which, konto is
    // the number of the account made when one account was made (empty otherwise).
    void stammdaten_geaendert(Stammdatenart art, const QString& konto);
};

// The notifier of the running program.
Benachrichtigung& benachrichtigung();
