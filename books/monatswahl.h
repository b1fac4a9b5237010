#pragma once
// The month chosen in the month choice: 1 to 12, 0 for the whole year. It keeps its value
// after the window closes.
#include <cstdint>

inline int16_t Monatswahl = 0;
