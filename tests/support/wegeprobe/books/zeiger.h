#pragma once
// A struct of ports reached through a pointer that the program sets.
#include <functional>

struct Zeigerdienste {
    std::function<void()> schliessen;
};
inline Zeigerdienste* Zeigerports = nullptr;
