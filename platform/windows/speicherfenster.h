#pragma once

namespace plattform {

// The file dialog for storing an output, drawn with the widgets of the running program.
// Installs itself as the display of speicherdatei_waehlen().
void speicherfenster_einrichten();

}  // namespace plattform
