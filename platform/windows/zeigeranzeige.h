#pragma once

namespace plattform {

// The mouse pointer and the wave sounds drawn and played with the running program's
// application object. Each installs itself as the display of its platform port.
void zeigeranzeige_einrichten();
void klangspieler_einrichten();

}  // namespace plattform
