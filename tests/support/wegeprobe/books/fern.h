#pragma once
// A struct of ports declared here and defined in a source.
#include <functional>

struct Fernedienste {
    std::function<int()> abfragen;
};
extern Fernedienste Fernports;
