// A relative path of the own folder is read as it is; one that leaves the folder names a
// folder above, or hides one below.
#include "probe.h"
#include "windows/probe.h"
#include "../planning/termin.h"
#include "../books/buchen.h"
