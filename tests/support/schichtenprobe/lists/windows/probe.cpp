// The windows of the lists may use the windows and the logic below them, never those of
// the planning above them.
#include "lists/windows/probe.h"
#include "foundation/windows/gitter.h"
#include "lists/probe.h"
#include "planning/windows/Form5.h"
#include "planning/termin.h"
