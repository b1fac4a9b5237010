#pragma once
// A setter of one call whose parameter has a default argument.
#include <functional>

void vorgabe_setzen(std::function<void(int)> rueckruf = {});
