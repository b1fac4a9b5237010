#pragma once
// Older includes of the firm master data procedures; they live in stammdaten.h.
#include "foundation/stammdaten.h"
