#pragma once
// A record with a member, and a function that takes it.
struct Probezeile {
    int wert = 0;
    int doppelt() const { return 2 * wert; }
};

int zeile_lesen(const Probezeile& z);
