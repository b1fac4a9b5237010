#pragma once
// What the books ask of the windows and of the folders above them, installed by the
// program: the prompts and windows that creating, opening and closing a year show, and the
// stores of the higher folders that belong to a year. A port left empty is skipped, as
// each field says.
#include <functional>

struct Dauerbuchungsvorschlag;

struct Buecherdienste {
    // Shows the system-accounts window modally while a year is created; empty: nothing is
    // shown.
    std::function<void()> systemkontenwahl;
    // Offers a due standing booking in the booking window, modal; empty: the standing
    // bookings are not run.
    std::function<void(const Dauerbuchungsvorschlag& vorschlag)> dauerbuchungsfenster;
    // Prepares the opening-balance takeover of a year just made (the closing balances of the
    // year before into its window); empty: the year is stored and the takeover window is
    // asked for by name.
    std::function<void()> eroeffnungsbilanz_vorbereiten;
    // Shows the access-code prompt modally; it leaves the typed code in Zugriffscode. Empty:
    // no code is typed.
    std::function<void()> codeabfrage;
    // Writes the chart-structure file of the year folder; empty: a next year is made without
    // that file.
    std::function<bool()> kontenarten_speichern;
    // Stores the open year (header and chart); empty: jahresdaten_schreiben
    // (books/jahr_anlegen.h). True when the year was written.
    std::function<bool()> jahr_speichern;
};
inline Buecherdienste Buecherports;
