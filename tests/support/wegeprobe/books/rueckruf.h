#pragma once
// A setter of one call added without its entry in the list of ways.
#include <functional>

void rueckruf_setzen(std::function<void(int)> rueckruf);
