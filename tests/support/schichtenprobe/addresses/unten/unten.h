#pragma once
// A file of the subfolder that includes the file of its folder that includes it.
#include "addresses/oben.h"
