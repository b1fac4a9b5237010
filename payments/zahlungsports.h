#pragma once
// What the payments ask of their windows, installed by the program that has them
// (payments_fenster_einrichten): the options dialog of the DTA run and the transfer
// database window. A port left empty is skipped, as each field says.
#include <functional>

struct DtaAuswahlSatz;

struct Zahlungsdienste {
    // Shows the options dialog Form92 modally; it fills the choices. Empty or false: no
    // dialog, the run does nothing.
    std::function<bool(DtaAuswahlSatz& auswahl)> optionen_abfragen;
    // Shows the transfer database window (modal when asked); empty: the database is only
    // opened.
    std::function<void(bool modal)> ueberweisungsdatenbank_zeigen;
    // Told after rows were added from outside the window (the DTA run), so an open window
    // shows them.
    std::function<void()> ueberweisungsdatenbank_erweitert;
};
inline Zahlungsdienste Zahlungsports;
