#pragma once
// The hook set through which the shared units call back into the program that
// contains them. Every program installs its own set at start; a hook the program
// does not fill does nothing (a lookup finds nothing, a choice returns empty). What only
// announces a change goes through the notifier (foundation/benachrichtigung.h) instead.
#include "foundation/speicherergebnis.h"

#include <QString>

#include <cstdint>
#include <functional>

class QObject;
class QWidget;

struct Hostmodul {
    // The program's other dialog windows that could lie over the caller are unloaded;
    // the argument is the number of the calling window (63 for Form63).
    std::function<void(int16_t fensternummer)> andere_fenster_schliessen = [](int16_t) {};
    // A client and year are chosen (or the user gave up) when it returns.
    std::function<void(int16_t)> mandant_auswaehlen = [](int16_t) {};
    // The number of the account the user picked, or empty.
    std::function<QString(int16_t)> konto_auswaehlen = [](int16_t) { return QString(); };
    // Whether the text names an account; the text may be completed.
    std::function<void(bool& gefunden, QString& kontotext)> konto_pruefen = [](bool& gefunden, QString&) {
        gefunden = false;
    };
    // The first name line (40 characters) of the account konto_pruefen found last.
    std::function<QString()> kontoname_bilden = [] { return QString(); };
    // The display text of the account in a cell of the chart.
    std::function<QString(int16_t platz, int16_t klasse)> kontotext_bilden = [](int16_t, int16_t) { return QString(); };
    // Whether a cell of the chart holds an account (a program without books has none).
    std::function<bool(int16_t platz, int16_t klasse)> konto_vorhanden = [](int16_t, int16_t) { return false; };
    // One cell of the grid "gitter(index)" of a window is set.
    std::function<void(int16_t index, QObject* fenster, int zeile, int spalte, const QString& text)>
        gitter_zelle_setzen = [](int16_t, QObject*, int, int, const QString&) {};
    // The program's own settings, paths, texts and list files. The writers tell the store
    // that calls them which of their writes were refused; the caller reports them.
    std::function<void()> programm_einstellungen_lesen = [] {};
    std::function<Speicherergebnis(const QString& abschnittsvorsatz)> programm_einstellungen_schreiben =
        [](const QString&) { return Speicherergebnis{}; };
    std::function<void()> programm_pfade_lesen = [] {};
    std::function<Speicherergebnis()> programm_pfade_schreiben = [] { return Speicherergebnis{}; };
    std::function<void(const QString& abschnittsvorsatz)> programm_texte_lesen = [](const QString&) {};
    std::function<Speicherergebnis(const QString& abschnittsvorsatz)> programm_texte_schreiben = [](const QString&) {
        return Speicherergebnis{};
    };
    std::function<void(int16_t meldung)> programm_dateien_laden = [](int16_t) {};
    std::function<Speicherergebnis(const QString& abschnittsvorsatz)> programm_druckeinstellungen_schreiben =
        [](const QString&) { return Speicherergebnis{}; };
    // The document kinds hold the program's defaults.
    std::function<void()> dokumentarten_vorbelegen = [] {};
    // The program's own folder dialog is offered.
    std::function<void()> programm_verzeichnisse_zeigen = [] {};
    // The hidden service window is offered.
    std::function<void()> geheimeinstellungen_oeffnen = [] {};
    // The diagnostics window opens.
    std::function<void()> fehlersuche_zeigen = [] {};
    // The quantity prompt of the set window (only programs that contain that window).
    std::function<void()> menge_abfragen = [] {};
    // The window of that name opens, not modal (the windows the shared windows and menus
    // show by name: Form18, Form22, Form32, Form109 ...).
    std::function<void(const QString& fenstername)> fenster_zeigen = [](const QString&) {};
    // The printer set-up of the settings window, over the window given.
    std::function<void(QWidget* fenster)> druckereinrichtung_zeigen = [](QWidget*) {};
};

// Every hook of the set, for walking all of them (hostmodul_einrichten fills each one left
// empty; a hook added above belongs here as well, which the hook set's size check enforces).
// clang-format off
#define HOSTMODUL_HAKEN(X)                   \
    X(andere_fenster_schliessen)             \
    X(mandant_auswaehlen)                    \
    X(konto_auswaehlen)                      \
    X(konto_pruefen)                         \
    X(kontoname_bilden)                      \
    X(kontotext_bilden)                      \
    X(konto_vorhanden)                       \
    X(gitter_zelle_setzen)                   \
    X(programm_einstellungen_lesen)          \
    X(programm_einstellungen_schreiben)      \
    X(programm_pfade_lesen)                  \
    X(programm_pfade_schreiben)              \
    X(programm_texte_lesen)                  \
    X(programm_texte_schreiben)              \
    X(programm_dateien_laden)                \
    X(programm_druckeinstellungen_schreiben) \
    X(dokumentarten_vorbelegen)              \
    X(programm_verzeichnisse_zeigen)         \
    X(geheimeinstellungen_oeffnen)           \
    X(fehlersuche_zeigen)                    \
    X(menge_abfragen)                        \
    X(fenster_zeigen)                        \
    X(druckereinrichtung_zeigen)
// clang-format on

// The hook set of the running program.
Hostmodul& hostmodul();
// Installs the program's hook set; hooks left empty do nothing. The listeners the program
// installed before connected to the notifier with programmempfaenger() go with its hooks.
void hostmodul_einrichten(Hostmodul hooks);
// The context object of the running program's own listeners on the notifier
// (foundation/benachrichtigung.h: its main window's refresh, its unloaders). It lives as long
// as the program's hook set: a program connects them right after hostmodul_einrichten.
QObject* programmempfaenger();
