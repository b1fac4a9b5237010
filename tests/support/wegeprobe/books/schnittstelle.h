#pragma once
// An interface the program installs through a pointer.
class Anzeigeschnittstelle {
public:
    virtual ~Anzeigeschnittstelle() = default;
    virtual void zeigen(int nummer) = 0;
};
inline Anzeigeschnittstelle* Anzeigeziel = nullptr;
