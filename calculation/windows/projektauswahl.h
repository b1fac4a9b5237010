#pragma once
// The project window of the project database as the calculation program opens it: as a
// normal window from the master-data menu and the toolbar, and for a pick from the header
// dialog's "P". Kept apart from the worksheet's own sources: the project database names
// some of its types as the worksheet names its own.
namespace kalkulation {

// Installs the header dialog's project pick (the projects' own,
// projects/windows/projektwahl.h) at the program's start.
void projektfenster_installieren();
// "&Projektverwaltung" and "Taskvero": the project window as a normal window.
void projektverwaltung_zeigen();
// The change of client and the end of the program: the project window unloaded, the
// database closed, so that the next opening reads the new client's file.
void projektfenster_entladen();

}  // namespace kalkulation
