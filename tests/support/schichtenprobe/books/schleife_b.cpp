#include "books/schleife_b.h"

#include "books/schleife_a.h"
