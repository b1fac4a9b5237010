// A file with its own header that leads into the loop without lying on it.
#include "books/paar.h"

#include "books/schleife_a.h"
