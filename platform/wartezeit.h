#pragma once
// A wait of the program for something outside it (its database server to come back, another
// program's lock), on the thread of its windows. The wait runs in short slices: between two
// of them the program's display paints the windows (the note and the busy pointer of the wait
// among them, from the first moment), holds the user's input to the windows back, and after a
// few seconds offers to cancel the wait. The display is installed by the program
// (platform/windows/wartefenster.h); without one a wait only sleeps and cannot be cancelled.
//
// A wait never runs inside the painting of a window: painting must end quickly and cannot
// take another painting inside it. A wait asked for there only sleeps (nothing is painted,
// nothing can be cancelled); work that would wait long is put off until the painting is done
// (see datenbank_postgres.cpp).
#include <QString>

#include <functional>

// What the program's display does for a wait.
struct Warteanzeige {
    // The wait begins (the note that says why, empty: none of its own).
    std::function<void(const QString& hinweis)> beginnen;
    // Between two slices of the wait: the windows painted, the user's input to them held back,
    // the offer to cancel shown once the wait is long enough. True when the user cancelled it.
    std::function<bool()> zwischendurch;
    // The wait is over.
    std::function<void()> enden;
    // Whether a window is being painted just now.
    std::function<bool()> beim_malen;
    // Paints at once what is to be painted (a note just set), and nothing else of the events.
    std::function<void()> jetzt_malen;
};
// Installs the display; an empty one restores the plain sleep.
void warteanzeige_setzen(Warteanzeige anzeige);

// Paints at once what the windows are to show (a note set before work that may wait inside
// the engine), unless a window is being painted just now.
void fenster_jetzt_malen();

// One wait, from its construction to its end. Only the outermost of nested ones shows and can
// be cancelled; an inner one, and one on a thread other than the windows', only sleeps.
class Wartezeit {
public:
    explicit Wartezeit(const QString& hinweis = {});
    ~Wartezeit();
    Wartezeit(const Wartezeit&) = delete;
    Wartezeit& operator=(const Wartezeit&) = delete;

    // Waits up to ms milliseconds in short slices; false as soon as the user cancelled.
    bool warten(int ms);
    // One slice between two steps of the caller's own (a look at a socket): false when the
    // user cancelled.
    bool zwischendurch();
    bool abgebrochen() const { return abgebrochen_; }

    // The longest slice (the caller's own steps take no longer either).
    static constexpr int SCHEIBE_MS = 20;
    // Whether a wait that shows runs now (on the windows' thread, when the caller is on it).
    static bool laeuft();
    // Whether a window of the program is being painted just now (the caller on the windows' thread).
    static bool beim_malen();

private:
    bool zeigt_ = false;
    bool abgebrochen_ = false;
};
