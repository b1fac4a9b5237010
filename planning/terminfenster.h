#pragma once
// The reminder pop-up as the reminder scan reaches it. (The appointment window closes
// itself when a client's appointment file is read: the notifier's mandant_gewechselt.)
#include <QString>

#include <functional>

// What the pop-up shows.
struct Terminmeldung {
    QString Datum;    // "dd.mm.yyyy"
    QString Uhrzeit;  // "hh:mm"
    QString Textzeile1;
    QString Textzeile2;
    QString Ueberschrift;
    bool vorbei = false;  // past, not announced ahead
};

// The user's choice in the pop-up: remind again after the interval (0 "10 Minuten",
// 1 " 1 Tag", 2 " 3 Tage", 3 " 1 Woche"), or not. A pop-up closed by its frame chose nothing.
struct Terminantwort {
    bool wieder = false;
    int intervall = 0;
};

// The window of the scan, installed by the planning windows.
struct Terminfensterdienste {
    // Closes the appointment window Form5 when it is open (it asks to store its changes:
    // the scan then changes the list), shows the pop-up Form112 modally and returns the
    // choice.
    std::function<Terminantwort(const Terminmeldung&)> meldung_zeigen;
};
inline Terminfensterdienste Terminfensterports;
