#pragma once
// The worksheet's logic may not include the documents' logic, which builds on it.
#include "calculation/documents/dokumentdatei.h"
#include "calculation/worksheet/kalkulationsdokument.h"
#include "foundation/dokumentarten.h"
