#include "probe/windows/fenster.h"

#include "platform/hilfe.h"

// Context 100 has its page, 200 has none.
void fenster_zeigen(bool anlegen) { hilfe_zeigen(anlegen ? 100 : 200); }

// A context the source does not name; a call written in a comment is none:
// hilfe_zeigen(777);
void fenster_hilfe(int kontext) { hilfe_zeigen(kontext); }
