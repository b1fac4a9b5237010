// The year fixture of the books tests, used by the interest tests (zinsjahr.h). Only one
// file of the planning tests may bring it in.
#include "../books/jahrtest.cpp"
