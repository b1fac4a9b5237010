#pragma once

namespace buecher {

// The bookkeeping program's access-code prompt for opening a year: installs the window
// Form15 as the year load's access-code prompt (the port Buecherports.codeabfrage).
void codeabfrage_einrichten();

}  // namespace buecher
