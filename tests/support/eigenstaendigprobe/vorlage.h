#pragma once
// A template whose instance calls what its user hands it.
template <class F>
int vorlage_rufen(F f) {
    return f(1);
}
