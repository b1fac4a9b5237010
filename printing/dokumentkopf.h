#pragma once
// The header of the calculation document in memory, as far as the print engine reads
// it. The calculation programs fill it; in the bookkeeping program it stays empty.
#include <cstdint>

struct DokumentkopfSatz {
    int16_t Fax = 0;  // -1: the address head prints its extra (fax) line
};
inline DokumentkopfSatz Dokumentkopf;
