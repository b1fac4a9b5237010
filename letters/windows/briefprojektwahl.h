#pragma once
// The project window of the project database as the letter program opens it: for the pick
// of the letter-head dialog's "P".

namespace briefprogramm {

// The project database's defaults and the project window, installed at the start; and the
// project window unloaded with the database closed (a change of client, the end of the
// program).
void projektwahl_einrichten();
void projektfenster_entladen();

}  // namespace briefprogramm
