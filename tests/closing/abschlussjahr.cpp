// The year fixture of the books tests, built into the closing tests as well. Only one file
// of the closing tests brings it in.
#include "../books/jahrtest.cpp"
