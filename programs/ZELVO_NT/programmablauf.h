#pragma once
// The steps of the program's flow that its main window, its start assistant and its window
// list call: the restart, the choice of client, the start assistant and the count the
// system report shows. Only declarations: the main window and the assistant, which the
// host builds, call them without including the host (buchhaltungshost.cpp defines them,
// form80a.cpp the assistant).

namespace buecher {
struct BerichtsbestandSatz;
}

void programm_neu_starten();
// The client and year chosen in the client window Form87 (a year open is closed first by a
// restart); a new client asked for there is made.
void buchhaltung_mandant_auswaehlen();
// What the system report shows of the side lists, the structure in use and the booking
// changes counted in the header of the open year.
buecher::BerichtsbestandSatz berichtsbestand_ermitteln();

namespace buchhaltungsprogramm {

// Shows the start assistant form80a (not modal); an open one is brought to the front.
void startassistent_zeigen();

}  // namespace buchhaltungsprogramm
