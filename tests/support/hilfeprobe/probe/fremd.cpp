// A source of another folder that includes the window's header first belongs to that header
// no more than any other includer: no program reaches it.
#include "probe/windows/fenster.h"

#include "platform/hilfe.h"

void fremd() { hilfe_zeigen(888); }
