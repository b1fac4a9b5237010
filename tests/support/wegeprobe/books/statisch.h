#pragma once
// A call kept as a static member of a class.
#include <functional>

class Statikfenster {
public:
    static inline std::function<bool(int nummer)> ersatz;
};
