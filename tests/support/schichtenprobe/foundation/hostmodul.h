#pragma once
// The probe tree's hook set: two hooks.
#include <functional>

struct Hostmodul {
    std::function<void()> datenfenster_entladen = [] {};
    std::function<void(int)> mandant_auswaehlen = [](int) {};
};

#define HOSTMODUL_HAKEN(X) X(datenfenster_entladen) X(mandant_auswaehlen)

void hostmodul_einrichten(Hostmodul hooks);
