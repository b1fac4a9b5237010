#pragma once
// A window that takes a call as its parameter: no way up, the program keeps no instance.
#include <functional>

class Fensterkit {
public:
    explicit Fensterkit(std::function<void()> schliessen);
    std::function<void()> beim_schliessen;
};
