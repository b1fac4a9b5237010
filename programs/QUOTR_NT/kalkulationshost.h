#pragma once
// The calculation program's hook set and its start.
#include "foundation/hostmodul.h"

#include <QString>

#include <functional>

namespace kalkulationsprogramm {

// The databases of the current client (articles, sets, times, addresses, projects) closed,
// with the article texts: the program's listener of a change of client (the notifier's
// mandant_gewechselt, also at the program's end), at which their windows go by themselves.
void mandantenfenster_entladen();

}  // namespace kalkulationsprogramm

// The hooks through which the shared units call back into the calculation program.
// mandant_auswaehlen shows the client choice mandantenauswahl, by default (empty) the
// companion programs' client window Form87a, then announces a change of the client's folder
// and loads the client's settings.
Hostmodul kalkulation_hostmodul(std::function<void()> mandantenauswahl = {});
// Installs the hook set and the program's listeners on the notifier: the main window's
// refresh and, at a change of client or data folders, mandantenfenster_entladen.
void kalkulation_hostmodul_einrichten(Hostmodul hooks = kalkulation_hostmodul());

// The start: the address book's windows and the hook set (with the program's listeners)
// installed, then the start through the companion programs' shell: defaults and settings
// before the main window; with a command line the client it names, or, when it names none,
// a new document with the client choice; without one the refreshed main window and, when
// the start assistant is on, the start menu; last the worksheet.
void kalkulation_starten(const QString& kommandozeile, Hostmodul hooks = kalkulation_hostmodul());
