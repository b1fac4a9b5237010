#pragma once
// Naming a class of the books' namespace is no declaration of the program's own.
namespace buecher {
struct Berichtssatz;
}

void probe_starten();
