#pragma once
// A struct of ports whose fields are of a type that names a call, defined in another header.
#include "books/typname.h"

struct Typfelddienste {
    Meldungsruf hinweis_zeigen;
};
inline Typfelddienste Typfeldports;
