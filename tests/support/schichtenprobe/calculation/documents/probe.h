#pragma once
// The documents' logic may include the worksheet's logic, but no window of either.
#include "calculation/worksheet/kalkulationsdokument.h"
#include "calculation/worksheet/windows/Form73.h"
#include "addresses/infodatenbank.h"
