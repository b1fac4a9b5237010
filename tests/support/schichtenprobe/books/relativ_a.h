#pragma once
// Two files of one folder that include each other through relative paths.
#include "relativ_b.h"
