// The year fixture of the books tests, built into the print tests as well: the lists are
// printed from years made with the books' own posting routines.
#include "../books/jahrtest.cpp"
