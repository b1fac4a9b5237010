#pragma once
// The head of a printed page: the page set-up of a printout, which prints the firm's
// letterhead (briefkopf.h) and the header line through the engine (druckmodul.h).
#include <cstdint>

// Sets up a new page of the target: the print set-up first when einrichten is 1 or -1, the
// page's size, the control frame (on the screen, or with Kontroll_Linie), the base font of
// the list kind (14: the document head's), the letterhead when briefkopf is -1 and, but for
// list kind 13, the header line. nullrand -1 sets rand_links to 0.
void druck_seite_einrichten(int16_t einrichten, int16_t briefkopf, int16_t ziel, int16_t listenart, double& rand_links,
                            double rand_oben, int16_t nullrand);
