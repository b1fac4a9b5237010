#pragma once

namespace plattform {

// The input box drawn with the widgets of the running program.
// Installs itself as the display of eingabebox_zeigen().
void eingabefenster_einrichten();

}  // namespace plattform
