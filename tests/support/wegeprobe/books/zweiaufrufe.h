#pragma once
// A setter of two calls added without its entry in the list of ways.
#include <functional>

void neu_setzen(std::function<void()> a, std::function<void()> b);
