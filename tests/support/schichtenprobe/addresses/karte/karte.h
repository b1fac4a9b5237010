#pragma once
// The first of two files in two subfolders of one folder that include each other.
#include "addresses/liste/liste.h"
