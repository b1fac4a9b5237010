#pragma once
// The second of the two files in two subfolders of one folder that include each other.
#include "addresses/karte/karte.h"
