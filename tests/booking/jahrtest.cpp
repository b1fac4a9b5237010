// The year fixture of the books tests, shared by the booking tests.
#include "../books/jahrtest.cpp"
