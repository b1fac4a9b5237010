// Includes what it uses: a name found through its argument, a base named in a constructor, names
// written with their namespace and a template instance that calls a lambda of this file pass.
#include "fenster.h"
#include "vorlage.h"

namespace {

class Eigenes : public probe::Grundfenster {
public:
    Eigenes() : Grundfenster(5) {}
};

}  // namespace

int ganz() {
    const probe::Punkt p{4};
    return laenge(p) + Eigenes().breite() + probe::Fenster().breite() + vorlage_rufen([](int i) { return i + 1; });
}
