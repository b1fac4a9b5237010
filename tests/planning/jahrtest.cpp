// The year fixture of the books tests, shared by the planning tests.
#include "../books/jahrtest.cpp"
