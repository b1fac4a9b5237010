#pragma once
// A struct of ports that the list of ways names.
#include <functional>

struct Buecherdienste {
    std::function<void()> codeabfrage;
};
inline Buecherdienste Buecherports;
