#pragma once
// A class of a namespace, and its base.
namespace probe {

class Grundfenster {
public:
    explicit Grundfenster(int breite) : breite_(breite) {}
    int breite() const { return breite_; }

private:
    int breite_;
};

class Fenster : public Grundfenster {
public:
    Fenster() : Grundfenster(3) {}
};

struct Punkt {
    int x = 0;
};
// Found through its argument.
inline int laenge(const Punkt& p) { return p.x; }

}  // namespace probe
