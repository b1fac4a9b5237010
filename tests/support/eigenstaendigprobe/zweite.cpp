// Leans on the file before it: the record's member, the macro, the helper and the namespace come
// from there; the header it includes leans on it too.
#include "fenster.h"
#include "kopf.h"
#include "vorwaerts.h"

int zweite(const Probezeile* z) { return z->wert + PROBE_BREITE + erste_hilfe() + Fenster().breite(); }
