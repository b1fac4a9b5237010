#pragma once
// Includes the other file of a loop of its folder, whose source includes this one.
#include "books/schleife_b.h"
