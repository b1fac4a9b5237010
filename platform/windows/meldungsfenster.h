#pragma once

namespace plattform {

// The message box drawn with the widgets of the running program.
// Installs itself as the display of meldung_zeigen(), and the input box and the file
// dialog for storing an output with it.
void meldungsfenster_einrichten();

}  // namespace plattform
