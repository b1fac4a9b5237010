// The year fixture of the books tests, compiled into these tests as well.
#include "../books/jahrtest.cpp"
