#pragma once
// A struct of ports added without its entry in the list of ways.
#include <functional>

struct Neudienste {
    std::function<void(int nummer)> fenster_zeigen;
};
inline Neudienste Neuports;
