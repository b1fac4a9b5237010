#pragma once
// The windows of the books may use the print engine's windows, but not the lists above
// them.
#include "foundation/windows/gitter.h"
#include "printing/windows/vorschau.h"
#include "lists/journal_druck.h"
