#pragma once
// How many records of the year header the diagnostics window shows; set from the box
// "Such-Anzahl:" of the service window before the diagnostics open.
#include <cstdint>

inline int16_t Suchanzahl = 3;
