#pragma once
// A struct of ports handed out by reference from an accessor defined in the header.
#include <functional>

struct Zugriffsdienste {
    std::function<void()> melden;
};
inline Zugriffsdienste& zugriffsdienste() {
    static Zugriffsdienste dienste;
    return dienste;
}
