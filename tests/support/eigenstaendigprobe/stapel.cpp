// The probe of the check that every source file compiles on its own: a batch as the unity build
// makes it, of a file that includes what it uses, two that lean on the one before them and one
// that again includes what it uses.
#include "erste.cpp"
#include "zweite.cpp"
#include "ganz.cpp"
