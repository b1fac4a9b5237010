#pragma once
// A struct of ports whose one instance is written with braces.
#include <functional>

struct Klammerdienste {
    std::function<void()> zeigen;
};
inline Klammerdienste Klammerports{};
