#pragma once
// A file of the folder that includes a file of its subfolder, which includes it back.
#include "addresses/unten/unten.h"
