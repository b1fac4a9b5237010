#pragma once
// The windows of the appointments: the reminder pop-up and the appointment window, as the
// reminder scan and the appointment file reach them.
#include <QString>

#include <functional>

// What the pop-up shows.
struct Terminmeldung {
    QString Datum;        // "dd.mm.yyyy"
    QString Uhrzeit;      // "hh:mm"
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

// The windows of the scan, installed by the planning windows.
struct Terminfensterdienste {
    // Shows the pop-up Form112 modally and returns the choice.
    std::function<Terminantwort(const Terminmeldung&)> meldung_zeigen;
    // Closes the appointment window Form5 when it is open (it asks to store its changes).
    std::function<void()> terminfenster_schliessen;
};
inline Terminfensterdienste Terminfensterports;
