// Includes what it uses, opens the namespace and keeps a helper of its own.
#include "fenster.h"
#include "makro.h"
#include "zeile.h"

using namespace probe;

namespace {
int erste_hilfe() { return PROBE_BREITE; }
}  // namespace

int zeile_lesen(const Probezeile& z) { return z.doppelt() + erste_hilfe() + Fenster().breite(); }
