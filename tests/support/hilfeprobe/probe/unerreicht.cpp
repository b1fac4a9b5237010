// A source no program reaches: its help call is not looked at.
#include "platform/hilfe.h"

void unerreicht() { hilfe_zeigen(999); }
