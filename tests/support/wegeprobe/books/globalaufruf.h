#pragma once
// A call kept as a variable of its own at namespace scope.
#include <functional>

inline std::function<void(int nummer)> rueckmeldung;
